#include "settings/ConfigScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Controls.h"
#include "base/Focus.h"
#include "base/Twips.h"
#include "platform/MessageBoxes.h"
#include "platform/MessageText.h"
#include "settings/AppConfig.h"
#include "settings/ConfigSection.h"

namespace vellaro {

ConfigScreen::ConfigScreen(AppConfig& config, const QList<ConfigSection*>& sections,
                           MessageBoxes& messages, QWidget* parent)
    : QFrame(parent), config_(config), sections_(sections), messages_(messages) {
    setObjectName(QStringLiteral("FrameConfig"));
    setAccessibleName(title());
    setFont(dialogFont());
    paintBackground(this, QColor(64, 0, 64));
    // Fits the smallest screen the program runs on (1000 x 700).
    resize(twipsToPixels(9000), twipsToPixels(9600));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title(), this);
    heading->setFont(boldArial(14));
    paintText(heading, Qt::white);
    layout->addWidget(heading);
    for (ConfigSection* section : sections_) {
        section->setParent(this);
        paintBackground(section, QApplication::palette().color(QPalette::Window));
        paintText(section, QApplication::palette().color(QPalette::WindowText));
        layout->addWidget(section);
    }
    layout->addStretch(1);

    auto* keys = new QLabel(
        QStringLiteral("Tab moves to the next choice, Space ticks it, Enter saves, Escape leaves "
                       "without saving."),
        this);
    keys->setWordWrap(true);
    paintText(keys, Qt::white);
    layout->addWidget(keys);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The keys above stand for the buttons, so the focus stays with the choices.
    CmdConfigSave = new QPushButton(QStringLiteral("Save"), this);
    CmdConfigSave->setObjectName(QStringLiteral("CmdConfigSave"));
    CmdConfigCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CmdConfigCancel->setObjectName(QStringLiteral("CmdConfigCancel"));
    for (QPushButton* b : {CmdConfigSave, CmdConfigCancel}) {
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(CmdConfigSave, &QPushButton::clicked, this, &ConfigScreen::save);
    connect(CmdConfigCancel, &QPushButton::clicked, this, &ConfigScreen::closed);
}

void ConfigScreen::open() {
    config_.load();
    for (ConfigSection* section : sections_)
        section->load(config_);
    focusFirstControl(this);
}

void ConfigScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            save();
            return;
        case Qt::Key_Escape:
            Q_EMIT closed();
            return;
        default:
            QFrame::keyPressEvent(event);
    }
}

void ConfigScreen::save() {
    bool saved = true;
    for (ConfigSection* section : sections_)
        saved = section->save(config_) && saved;
    if (!saved)
        messages_.show(QStringLiteral("The settings could not be saved in %1. They are used "
                                      "until the program ends.")
                           .arg(nameInMessage(config_.path())));
    Q_EMIT closed();
}

}  // namespace vellaro
