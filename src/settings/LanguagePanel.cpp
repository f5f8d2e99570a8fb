#include "settings/LanguagePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/Controls.h"
#include "base/Twips.h"

namespace vellaro {

namespace {

// The two buttons at the foot, in twips.
constexpr int kButtonWidth = 1890;
constexpr int kButtonHeight = 300;

struct Word {
    const char* caption;
    double left = 0;  // 0: the word has no visible text box
    double top = 0;
};

constexpr double kLeftColumn = 480;
constexpr double kRightColumn = 3015;
constexpr std::array<double, 7> kRows = {1680, 2340, 3000, 3660, 4320, 4980, 5640};
constexpr double kBoxWidth = 2010;
constexpr double kBoxHeight = 300;
constexpr double kCaptionAbove = 250;

const std::array<Word, kWordCount + 1>& words() {
    static const std::array<Word, kWordCount + 1> table = {{
        {""},
        {"Pause", kLeftColumn, kRows[0]},
        {"Skip", kLeftColumn, kRows[1]},
        {"Replay", kLeftColumn, kRows[2]},
        {"Previous", kLeftColumn, kRows[3]},
        {"Change Playlist", kLeftColumn, kRows[4]},
        {"Raise Volume"},
        {"Lower Volume"},
        {"Change Skin", kLeftColumn, kRows[5]},
        {"Exit", kLeftColumn, kRows[6]},
        {"Now Playing*", kRightColumn, kRows[0]},
        {"Next*", kRightColumn, kRows[1]},
        {"Now Playing the Song", kRightColumn, kRows[2]},
        {"Now Playing the Movie"},
        {"No, Don't Exit", kRightColumn, kRows[3]},
        {"Yes, Exit", kRightColumn, kRows[4]},
        {"Playlist", kRightColumn, kRows[5]},
        {"Play", kRightColumn, kRows[6]},
        {"Music CD"},
    }};
    return table;
}

}  // namespace

LanguagePanel::LanguagePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FrameLang"));
    setFrameShape(QFrame::NoFrame);
    setFont(dialogFont());
    paintBackground(this, QColor(128, 0, 0));
    setGeometry(twipsRect(4200, 240, 5520, 7380));
    setAccessibleName(QStringLiteral("Language Customization"));

    LabelInstruction = makeLabel(
        this, "LabelInstruction",
        QStringLiteral("Enter the phonetic spelling for the English words in yellow which will be "
                       "used by the speech synthesizer.  The entries can be in a different "
                       "language.  Words in yellow that have an asterisk are used to display the "
                       "name of the song on the screen and are not used by the speech "
                       "synthesizer."),
        450, 240, 4650, 1095);
    paintText(LabelInstruction, Qt::white);

    for (int i = 1; i <= kWordCount; ++i) {
        const Word& w = words()[i];
        auto* caption = makeLabel(this, "", QString::fromLatin1(w.caption), w.left,
                                  w.top - kCaptionAbove, kBoxWidth, kCaptionAbove - 15);
        caption->setObjectName(QStringLiteral("LabelLang(%1)").arg(i - 1));
        caption->setWordWrap(false);
        paintText(caption, QColor(255, 255, 128));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TextLang(%1)").arg(i));
        box->setGeometry(twipsRect(w.left, w.top, kBoxWidth, kBoxHeight));
        caption->setBuddy(box);
        const bool shown = w.left > 0;
        caption->setVisible(shown);
        box->setVisible(shown);
        LabelLang[i - 1] = caption;
        TextLang[i] = box;
    }

    CmdLangSave = makeButton(this, "CmdLangSave", QStringLiteral("Save && Exit"),
                             {555, 6465, kButtonWidth, kButtonHeight});
    CmdLangCancel = makeButton(this, "CmdLangCancel", QStringLiteral("Exit without Saving"),
                               {3060, 6465, kButtonWidth, kButtonHeight});
    hide();
}

}  // namespace vellaro
