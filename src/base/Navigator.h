#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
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
    explicit Navigator(RunState& state);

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

    // The keyboard goes to a screen that is shown: to its first control when it opens afresh,
    // to the control it had last (the one that opened the screen now closed) when it comes back.
    void focusFirst(Screen screen);
    void focusBack(Screen screen);

    const QList<QWidget*>& mainMenuButtons() const { return menuButtons_; }

  private:
    static constexpr std::size_t kScreens = static_cast<std::size_t>(Screen::SessionReport) + 1;
    static std::size_t index(Screen screen) { return static_cast<std::size_t>(screen); }
    QWidget* widget(Screen screen) const { return screens_[index(screen)]; }
    // Each screen keeps the control that had the focus in it last.
    void focusMoved(QWidget* now);

    RunState& state_;
    std::array<QWidget*, kScreens> screens_{};
    std::array<QPointer<QWidget>, kScreens> lastFocus_{};
    QList<QWidget*> menuButtons_;
    QList<QWidget*> menuExtras_;
    QList<QWidget*> underPanels_;
    // Ends the watch on the focus with the navigator.
    QObject watch_;
};

}  // namespace vellaro
