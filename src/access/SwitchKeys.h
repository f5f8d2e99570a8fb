#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vellaro {

// Which keys and joystick buttons are which switch; a key or button is never both. Keys are Qt
// key codes without modifiers, named in the settings as QKeySequence writes them ("Space",
// "Return", "F7"), but for the two that a list of the settings file cannot hold as they are.
class SwitchKeys {
  public:
    // The names that Qt knows become keys; a list with none that it knows keeps the default.
    // Where both switches name one key (or button), switch 1 keeps it and switch 2 has its
    // default keys (or buttons) again, less any that switch 1 has.
    static SwitchKeys fromNames(const QStringList& switch1, const QStringList& switch2,
                                const QList<int>& buttons1 = {1}, const QList<int>& buttons2 = {2});
    // The keys and buttons that the names gave to both switches, by name ("Space").
    const QStringList& namedForBoth() const { return namedForBoth_; }

    // 1 or 2, or 0 for a key that is no switch.
    int switchOfKey(int key) const;
    int switchOfButton(int button) const;

    // Makes `key` (or `button`) a switch of `switchNumber` as well. False, and nothing learned,
    // when it is the other switch's: one key for both would leave that switch without it.
    bool learnKey(int switchNumber, int key);
    bool learnButton(int switchNumber, int button);
    // Back to the switch's default keys and button alone.
    void reset(int switchNumber);

    const QList<int>& keys(int switchNumber) const { return keys_[switchNumber == 2]; }
    const QList<int>& buttons(int switchNumber) const { return buttons_[switchNumber == 2]; }
    QStringList keyNames(int switchNumber) const;

    // The key's name as the settings file keeps it, "" for a key that has none.
    static QString keyName(int key);
    static int keyOfName(const QString& name);
    static QString buttonName(int button);
    // A key that only qualifies others (Shift, Ctrl) is never learned.
    static bool isModifierKey(int key);

  private:
    QList<int> keys_[2];
    QList<int> buttons_[2];
    QStringList namedForBoth_;
};

}  // namespace vellaro
