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

// Switch 2's codes where switch 1 has any of them: its defaults, less switch 1's. The codes they
// had in common are added to `both`, named by `name`.
template <typename Name>
QList<int> secondSwitchOf(const QList<int>& first, const QList<int>& second,
                          const QList<int>& defaults, Name name, QStringList& both) {
    QList<int> common;
    for (int code : second)
        if (first.contains(code))
            common.append(code);
    if (common.isEmpty())
        return second;
    for (int code : common)
        both.append(name(code));
    QList<int> fresh;
    for (int code : defaults)
        if (!first.contains(code))
            fresh.append(code);
    return fresh;
}

}  // namespace

SwitchKeys SwitchKeys::fromNames(const QStringList& switch1, const QStringList& switch2,
                                 const QList<int>& buttons1, const QList<int>& buttons2) {
    const SwitchSettings defaults;
    SwitchKeys k;
    k.keys_[0] = keysOf(switch1, defaults.Switch1Keys);
    k.keys_[1] = secondSwitchOf(k.keys_[0], keysOf(switch2, defaults.Switch2Keys),
                                keysOf(defaults.Switch2Keys, {}), keyName, k.namedForBoth_);
    k.buttons_[0] = buttons1;
    k.buttons_[1] =
        secondSwitchOf(buttons1, buttons2, defaults.Switch2Buttons, buttonName, k.namedForBoth_);
    return k;
}

int SwitchKeys::switchOfKey(int key) const {
    return keys_[0].contains(key) ? 1 : keys_[1].contains(key) ? 2 : 0;
}

int SwitchKeys::switchOfButton(int button) const {
    return buttons_[0].contains(button) ? 1 : buttons_[1].contains(button) ? 2 : 0;
}

bool SwitchKeys::learnKey(int switchNumber, int key) {
    if (key == 0 || isModifierKey(key) || keys_[switchNumber != 2].contains(key))
        return false;
    if (!keys_[switchNumber == 2].contains(key))
        keys_[switchNumber == 2].append(key);
    return true;
}

bool SwitchKeys::learnButton(int switchNumber, int button) {
    if (buttons_[switchNumber != 2].contains(button))
        return false;
    if (!buttons_[switchNumber == 2].contains(button))
        buttons_[switchNumber == 2].append(button);
    return true;
}

void SwitchKeys::reset(int switchNumber) {
    const SwitchSettings defaults;
    const QList<int> defaultKeys[] = {keysOf(defaults.Switch1Keys, {}),
                                      keysOf(defaults.Switch2Keys, {})};
    const QList<int> defaultButtons[] = {defaults.Switch1Buttons, defaults.Switch2Buttons};
    const int self = switchNumber == 2, other = 1 - self;
    keys_[self] = defaultKeys[self];
    buttons_[self] = defaultButtons[self];
    // The defaults are this switch's again, even where the other had them from the file; the
    // other, left with no key, has its own defaults.
    for (int key : keys_[self])
        keys_[other].removeAll(key);
    for (int button : buttons_[self])
        buttons_[other].removeAll(button);
    if (keys_[other].isEmpty())
        keys_[other] = defaultKeys[other];
}

QStringList SwitchKeys::keyNames(int switchNumber) const {
    QStringList names;
    for (int key : keys(switchNumber))
        names.append(keyName(key));
    return names;
}

namespace {

// A list of vellaro.conf splits at a comma, and a semicolon starts a comment there: these keys
// are named in words, which the file holds as they are.
struct WordName {
    int key;
    QLatin1String name;
};
constexpr WordName kWordNames[] = {{Qt::Key_Comma, QLatin1String("Comma")},
                                   {Qt::Key_Semicolon, QLatin1String("Semicolon")}};

}  // namespace

QString SwitchKeys::keyName(int key) {
    for (const WordName& w : kWordNames)
        if (w.key == key)
            return w.name;
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString SwitchKeys::buttonName(int button) {
    return QStringLiteral("joystick button %1").arg(button);
}

int SwitchKeys::keyOfName(const QString& name) {
    for (const WordName& w : kWordNames)
        if (name.compare(w.name, Qt::CaseInsensitive) == 0)
            return w.key;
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
