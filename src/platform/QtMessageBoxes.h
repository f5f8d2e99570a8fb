#pragma once

#include "platform/MessageBoxes.h"

class QWidget;

namespace vellaro {

// Each box stands over the active window of the program; `owner`, when no window is active yet.
class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* owner) : owner_(owner) {}
    MessageAnswer show(const QString& text, MessageButtons buttons, const QString& title) override;

  private:
    QWidget* owner_;
};

// A lone CR (as the carer screens' messages use) is a line break; CR LF stays one break.
QString messageBoxText(const QString& text);

}  // namespace vellaro
