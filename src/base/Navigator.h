#pragma once

#include <QList>
#include <array>

class QWidget;

namespace vellaro {

struct RunState;

// The screens of the window, and the panels that open over the main menu.
enum class Screen {
    MainMenu,
    Settings,
    Language,
    Editor,
    Picker,
    Player,
    ExitQuestion,
    NewPlaylist,
    ModifyPlaylist,
    CopyPlaylist,
    DeletePlaylist,
    SwitchSettings,
    Config,
    SessionReport,
};

// The one place that shows and hides whole screens. It knows them only as widgets, so every
// folder may use it; the window hands each screen over once it is made.
class Navigator {
  public:
    explicit Navigator(RunState& state) : state_(state) {}

    void add(Screen screen, QWidget* widget) { screens_[index(screen)] = widget; }
    // What enabling and disabling the main menu switches: its buttons, and what stands where
    // the panels open over it (the logo and the buttons under it), which they hide.
    void setMainMenuControls(QList<QWidget*> buttons, QList<QWidget*> underPanels);
    // A control beyond the menu's own buttons, switched with them all the same.
    void switchWithMainMenu(QWidget* control) { menuExtras_.append(control); }

    void show(Screen screen);
    void hide(Screen screen);
    // Shows the screen in the middle of the window.
    void showCentred(Screen screen);
    // The centred screens that show are centred again, as after the window changed its size.
    void recentre();

    void enableMainMenu();
    void disableMainMenu();
    // Back to the enabled main menu from a panel that opened over it.
    void showMainMenu();
    // A panel opens over the main menu, whose buttons wait meanwhile; and closes again.
    void openOverMenu(Screen panel);
    void closeOverMenu(Screen panel);

    const QList<QWidget*>& mainMenuButtons() const { return menuButtons_; }

  private:
    static std::size_t index(Screen screen) { return static_cast<std::size_t>(screen); }
    QWidget* widget(Screen screen) const { return screens_[index(screen)]; }

    RunState& state_;
    std::array<QWidget*, static_cast<std::size_t>(Screen::SessionReport) + 1> screens_{};
    QList<QWidget*> menuButtons_;
    QList<QWidget*> menuExtras_;
    QList<QWidget*> underPanels_;
};

}  // namespace vellaro
