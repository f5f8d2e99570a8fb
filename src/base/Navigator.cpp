#include "base/Navigator.h"

#include <QWidget>

#include "base/PanelPlacement.h"
#include "base/RunState.h"

namespace vellaro {

void Navigator::setMainMenuControls(QList<QWidget*> buttons, QList<QWidget*> underPanels) {
    menuButtons_ = std::move(buttons);
    underPanels_ = std::move(underPanels);
}

void Navigator::show(Screen screen) {
    widget(screen)->show();
}

void Navigator::hide(Screen screen) {
    widget(screen)->hide();
}

void Navigator::showCentred(Screen screen) {
    centreInParent(widget(screen));
    widget(screen)->show();
}

void Navigator::recentre() {
    // A window manager maximises the window in its own time, often after activation has centred
    // the screens: the centred screens follow the window's size.
    for (Screen screen : {Screen::MainMenu, Screen::Editor, Screen::Picker, Screen::Settings,
                          Screen::SwitchSettings, Screen::Config})
        if (widget(screen) && !widget(screen)->isHidden())
            centreInParent(widget(screen));
}

void Navigator::enableMainMenu() {
    for (QWidget* b : menuButtons_ + menuExtras_)
        b->setEnabled(true);
    for (QWidget* w : underPanels_)
        w->show();
    state_.PlaylistChanged = 0;
}

void Navigator::disableMainMenu() {
    for (QWidget* b : menuButtons_ + menuExtras_)
        b->setEnabled(false);
    // Greyed, they would still show around the panel that opens in their place.
    for (QWidget* w : underPanels_)
        w->hide();
}

void Navigator::showMainMenu() {
    hide(Screen::NewPlaylist);
    hide(Screen::DeletePlaylist);
    hide(Screen::ModifyPlaylist);
    show(Screen::MainMenu);
    enableMainMenu();
}

void Navigator::openOverMenu(Screen panel) {
    show(panel);
    disableMainMenu();
}

void Navigator::closeOverMenu(Screen panel) {
    hide(panel);
    enableMainMenu();
}

}  // namespace vellaro
