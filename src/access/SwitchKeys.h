#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vellaro {

// Which keys and joystick buttons are which switch. Keys are Qt key codes without modifiers,
// named in the settings as QKeySequence writes them ("Space", "Return", "F7").
class SwitchKeys {
  public:
    // The names that Qt knows become keys; a list with none that it knows keeps the default.
    static SwitchKeys fromNames(const QStringList& switch1, const QStringList& switch2,
                                const QList<int>& buttons1 = {1}, const QList<int>& buttons2 = {2});

    // 1 or 2, or 0 for a key that is no switch.
    int switchOfKey(int key) const;
    int switchOfButton(int button) const;

    // Makes `key` (or `button`) a switch of `switchNumber` as well, and no longer the other's.
    void learnKey(int switchNumber, int key);
    void learnButton(int switchNumber, int button);
    // Back to the switch's default keys and button alone.
    void reset(int switchNumber);

    const QList<int>& keys(int switchNumber) const { return keys_[switchNumber == 2]; }
    const QList<int>& buttons(int switchNumber) const { return buttons_[switchNumber == 2]; }
    QStringList keyNames(int switchNumber) const;

    // The key's name as the settings file keeps it, "" for a key that has none.
    static QString keyName(int key);
    static int keyOfName(const QString& name);
    // A key that only qualifies others (Shift, Ctrl) is never learned.
    static bool isModifierKey(int key);

  private:
    QList<int> keys_[2];
    QList<int> buttons_[2];
};

}  // namespace vellaro
