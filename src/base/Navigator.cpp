#include "base/Navigator.h"

#include <QApplication>
#include <QWidget>

#include "base/Focus.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"

namespace vellaro {

Navigator::Navigator(RunState& state) : state_(state) {
    QObject::connect(qApp, &QApplication::focusChanged, &watch_,
                     [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void Navigator::focusMoved(QWidget* now) {
    // The nearest screen round the control: a panel over the main menu is a screen of its own.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        for (std::size_t i = 0; i < kScreens; ++i) {
            if (screens_[i] == w) {
                lastFocus_[i] = now;
                return;
            }
        }
    }
}

void Navigator::focusFirst(Screen screen) {
    focusFirstControl(widget(screen));
}

void Navigator::focusBack(Screen screen) {
    QWidget* last = lastFocus_[index(screen)];
    if (canTakeFocus(last) && widget(screen)->isVisible())
        last->setFocus(Qt::OtherFocusReason);
    else
        focusFirst(screen);
}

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
    state_.PlaylistChanged = false;
}

void Navigator::disableMainMenu() {
    for (QWidget* b : menuButtons_ + menuExtras_)
        b->setEnabled(false);
    // Greyed, they would still show around the panel that opens in their place.
    for (QWidget* w : underPanels_)
        w->hide();
}

void Navigator::showMainMenu() {
    show(Screen::MainMenu);
    enableMainMenu();
    // Before the screen that closes is hidden, so that the focus does not wander meanwhile.
    focusBack(Screen::MainMenu);
    hide(Screen::NewPlaylist);
    hide(Screen::DeletePlaylist);
    hide(Screen::ModifyPlaylist);
}

void Navigator::openOverMenu(Screen panel) {
    show(panel);
    // A disabled button gives the focus to the next, which is disabled in turn: the panel
    // takes it first.
    focusFirst(panel);
    disableMainMenu();
}

void Navigator::closeOverMenu(Screen panel) {
    enableMainMenu();
    focusBack(Screen::MainMenu);
    hide(panel);
}

}  // namespace vellaro
