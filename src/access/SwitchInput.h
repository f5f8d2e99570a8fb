#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace vellaro {

struct RunState;

// The switches: the Space key (tab), the Enter key (select) and presses of any mouse button on
// the player surface. An application-wide event filter turns them into the input flags of the
// run state; the polling loops read and clear those flags. No key is consumed: the focused
// control still sees it afterwards.
class SwitchInput final : public QObject {
    Q_OBJECT
  public:
    explicit SwitchInput(RunState& state, QObject* parent = nullptr);
    ~SwitchInput() override;

    // Puts the filter ahead of every widget of the application.
    void install();

    // The controls whose presses count as holding the mouse down.
    void setSurface(const QList<QWidget*>& widgets) { surface_ = widgets; }

    // The handlers, by what the window system reports. The key's modifiers are not looked at.
    void KeyDown(int key);
    void KeyUp();
    void MouseDown();
    void MouseUp();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static bool isModifierKey(int key);
    bool isSurface(const QObject* widget) const;
    bool pressLandsOnSurface(QWidget* receiver, const QEvent* event) const;

    RunState& state_;
    QList<QWidget*> surface_;
    bool installed_ = false;
};

}  // namespace vellaro
