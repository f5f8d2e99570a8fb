#pragma once

#include <QFrame>
#include <array>

#include "settings/Options.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vellaro {

// The Language panel: one text box per word under its English caption. Words that nothing
// shows or speaks keep hidden text boxes, so every save writes them back as they were loaded.
class LanguagePanel final : public QFrame {
    Q_OBJECT
  public:
    explicit LanguagePanel(QWidget* parent);

    // TextLang(i) is the box of word i; LabelLang(i - 1) is its caption.
    std::array<QLineEdit*, kWordCount + 1> TextLang{};
    std::array<QLabel*, kWordCount> LabelLang{};
    QLabel* LabelInstruction;
    QPushButton* CmdLangSave;
    QPushButton* CmdLangCancel;
};

}  // namespace vellaro
