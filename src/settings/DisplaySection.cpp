#include "settings/DisplaySection.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/CarerChord.h"
#include "settings/AppConfig.h"

namespace vellaro {

namespace {

QCheckBox* makeCheck(QWidget* parent, QVBoxLayout* layout, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    layout->addWidget(box);
    return box;
}

// A line under its check box that says what the choice does.
void explain(QWidget* parent, QVBoxLayout* layout, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(24, 0, 0, 6);
    layout->addWidget(label);
}

}  // namespace

DisplaySection::DisplaySection(QWidget* parent) : ConfigSection(QStringLiteral("Display"), parent) {
    setObjectName(QStringLiteral("FrameDisplay"));
    auto* layout = new QVBoxLayout(this);
    CheckFullScreen = makeCheck(this, layout, "CheckFullScreen",
                                QStringLiteral("Full screen while the user plays"));
    explain(this, layout,
            QStringLiteral("The window covers the whole screen, with no title bar: no touch or "
                           "switch can close or leave it. To leave it, press %1: what plays "
                           "stops and the main menu comes back in a normal window. The next "
                           "Play is full screen again.")
                .arg(CarerChord::text()));
    CheckMovieFullScreen = makeCheck(this, layout, "CheckMovieFullScreen",
                                     QStringLiteral("Movies fill the whole player"));
    explain(this, layout,
            QStringLiteral("The buttons stay on top of the movie and the switches work as "
                           "always. From the next movie on."));
    CheckScaleToFit = makeCheck(this, layout, "CheckScaleToFit",
                                QStringLiteral("Every screen scaled to fill the display"));
    explain(this, layout,
            QStringLiteral("Off, the screens keep their design size. From the next start of "
                           "the program on."));
}

void DisplaySection::load(const AppConfig& config) {
    const DisplaySettings& d = config.display();
    CheckScaleToFit->setChecked(d.ScaleToFit);
    CheckFullScreen->setChecked(d.FullScreen);
    CheckMovieFullScreen->setChecked(d.MovieFullScreen);
}

bool DisplaySection::save(AppConfig& config) const {
    DisplaySettings d = config.display();
    d.ScaleToFit = CheckScaleToFit->isChecked();
    d.FullScreen = CheckFullScreen->isChecked();
    d.MovieFullScreen = CheckMovieFullScreen->isChecked();
    return config.setDisplay(d);
}

}  // namespace vellaro
