#include "access/SwitchKeys.h"

#include <QKeySequence>

#include "settings/AppConfig.h"

namespace vellaro {

namespace {

QList<int> keysOf(const QStringList& names, const QStringList& fallback) {
    QList<int> keys;
    for (const QString& name : names)
        if (const int key = SwitchKeys::keyOfName(name); key != 0 && !keys.contains(key))
            keys.append(key);
    if (keys.isEmpty() && names != fallback)
        return keysOf(fallback, fallback);
    return keys;
}

}  // namespace

SwitchKeys SwitchKeys::fromNames(const QStringList& switch1, const QStringList& switch2,
                                 const QList<int>& buttons1, const QList<int>& buttons2) {
    const SwitchSettings defaults;
    SwitchKeys k;
    k.keys_[0] = keysOf(switch1, defaults.Switch1Keys);
    k.keys_[1] = keysOf(switch2, defaults.Switch2Keys);
    // A key or button named for both switches is switch 1's, as it is found first.
    for (int key : k.keys_[0])
        k.keys_[1].removeAll(key);
    k.buttons_[0] = buttons1;
    k.buttons_[1] = buttons2;
    for (int button : k.buttons_[0])
        k.buttons_[1].removeAll(button);
    return k;
}

int SwitchKeys::switchOfKey(int key) const {
    return keys_[0].contains(key) ? 1 : keys_[1].contains(key) ? 2 : 0;
}

int SwitchKeys::switchOfButton(int button) const {
    return buttons_[0].contains(button) ? 1 : buttons_[1].contains(button) ? 2 : 0;
}

void SwitchKeys::learnKey(int switchNumber, int key) {
    if (key == 0 || isModifierKey(key))
        return;
    keys_[switchNumber != 2].removeAll(key);
    if (!keys_[switchNumber == 2].contains(key))
        keys_[switchNumber == 2].append(key);
}

void SwitchKeys::learnButton(int switchNumber, int button) {
    buttons_[switchNumber != 2].removeAll(button);
    if (!buttons_[switchNumber == 2].contains(button))
        buttons_[switchNumber == 2].append(button);
}

void SwitchKeys::reset(int switchNumber) {
    const SwitchSettings defaults;
    const int other = switchNumber == 2 ? 1 : 2;
    keys_[switchNumber == 2] =
        keysOf(switchNumber == 2 ? defaults.Switch2Keys : defaults.Switch1Keys, {});
    buttons_[switchNumber == 2] =
        switchNumber == 2 ? defaults.Switch2Buttons : defaults.Switch1Buttons;
    // The defaults are this switch's again, even where the other had learned them.
    for (int key : keys_[switchNumber == 2])
        keys_[other == 2].removeAll(key);
    for (int button : buttons_[switchNumber == 2])
        buttons_[other == 2].removeAll(button);
}

QStringList SwitchKeys::keyNames(int switchNumber) const {
    QStringList names;
    for (int key : keys(switchNumber))
        names.append(keyName(key));
    return names;
}

QString SwitchKeys::keyName(int key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

int SwitchKeys::keyOfName(const QString& name) {
    // One key without modifiers: "Ctrl+F7" or "F7, F8" is not a key a switch box sends.
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return 0;
    const int key = sequence[0].key();
    return key == Qt::Key_unknown || isModifierKey(key) ? 0 : key;
}

bool SwitchKeys::isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

}  // namespace vellaro
