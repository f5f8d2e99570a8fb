#pragma once

#include <QString>

namespace vellaro {

// A confirmation's default button is OK, so the select switch answers it; one that destroys
// what cannot be made again defaults to Cancel, so a reflex Enter keeps it.
enum class MessageButtons { Ok, OkCancel, OkCancelDefaultCancel };
enum class MessageAnswer { Ok, Cancel };

inline const QString kAppTitle = QStringLiteral("vellaro");

// Every message box of the program goes through here, so tests can read and answer them.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Closing a confirmation means Cancel; an OK-only box always answers Ok.
    virtual MessageAnswer show(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                               const QString& title = kAppTitle) = 0;
};

}  // namespace vellaro
