#include "access/SwitchSettingsScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "access/Joysticks.h"
#include "base/Accessibility.h"
#include "base/Controls.h"
#include "base/Focus.h"
#include "base/Twips.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "settings/AppConfig.h"

namespace vellaro {

namespace {

// The test area keeps this many rows, newest on top; the suggestion reads this many presses.
constexpr int kRowsKept = 40;
constexpr std::size_t kHoldsKept = 8;

QGroupBox* makeGroup(QWidget* parent, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    paintBackground(g, QApplication::palette().color(QPalette::Window));
    paintText(g, QApplication::palette().color(QPalette::WindowText));
    return g;
}

QSpinBox* makeTime(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, kSwitchTimeMaxMs);
    box->setSingleStep(10);
    box->setSuffix(QStringLiteral(" ms"));
    return box;
}

int ms(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000));
}

}  // namespace

SwitchSettingsScreen::SwitchSettingsScreen(AppConfig& config, SwitchMonitor& monitor,
                                           Joysticks& joysticks, const Clock& clock,
                                           MessageBoxes& messages, QWidget* parent)
    : QFrame(parent),
      config_(config),
      monitor_(monitor),
      joysticks_(joysticks),
      clock_(clock),
      messages_(messages),
      due_(new QTimer(this)) {
    setObjectName(QStringLiteral("FrameSwitchSettings"));
    setAccessibleName(QStringLiteral("Switch Settings"));
    setFont(dialogFont());
    paintBackground(this, QColor(64, 0, 64));
    // Fits the smallest screen the program runs on (1000 x 700).
    resize(twipsToPixels(10500), twipsToPixels(9600));
    due_->setSingleShot(true);
    connect(due_, &QTimer::timeout, this, &SwitchSettingsScreen::poll);
    build();
}

SwitchSettingsScreen::~SwitchSettingsScreen() {
    monitor_.setObserver(nullptr);
    joysticks_.setStatusHandler(nullptr);
}

void SwitchSettingsScreen::build() {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Switch Settings"), this);
    title->setFont(boldArial(14));
    paintText(title, Qt::white);
    layout->addWidget(title);

    QGroupBox* times = makeGroup(this, QStringLiteral("Times (0 turns each one off)"));
    auto* form = new QFormLayout(times);
    SpinAcceptMs = makeTime(times, "SpinAcceptMs");
    SpinIgnoreRepeatMs = makeTime(times, "SpinIgnoreRepeatMs");
    SpinFirstStepDelayMs = makeTime(times, "SpinFirstStepDelayMs");
    SpinHoldGraceMs = makeTime(times, "SpinHoldGraceMs");
    form->addRow(QStringLiteral("Acceptance time: a press counts once held this long"),
                 SpinAcceptMs);
    form->addRow(QStringLiteral("Ignore repeats: after a press, the same switch waits"),
                 SpinIgnoreRepeatMs);
    form->addRow(QStringLiteral("First step delay of timed scanning"), SpinFirstStepDelayMs);
    form->addRow(QStringLiteral("Hold grace: a release this short does not pause"),
                 SpinHoldGraceMs);
    layout->addWidget(times);
    for (QSpinBox* box : {SpinAcceptMs, SpinIgnoreRepeatMs, SpinHoldGraceMs})
        connect(box, &QSpinBox::valueChanged, this, &SwitchSettingsScreen::timesChanged);

    QGroupBox* switches = makeGroup(this, QStringLiteral("Switches"));
    auto* grid = new QGridLayout(switches);
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("Switch 1 (step):")
                                          : QStringLiteral("Switch 2 (select):"),
                                   switches),
                        i, 0);
        LabSwitchKeys[i] = new QLabel(switches);
        LabSwitchKeys[i]->setObjectName(QStringLiteral("LabSwitchKeys(%1)").arg(i + 1));
        grid->addWidget(LabSwitchKeys[i], i, 1);
        CmdLearn[i] = new QPushButton(QStringLiteral("Learn a key or button"), switches);
        CmdLearn[i]->setObjectName(QStringLiteral("CmdLearn(%1)").arg(i + 1));
        grid->addWidget(CmdLearn[i], i, 2);
        CmdResetKeys[i] = new QPushButton(QStringLiteral("Default"), switches);
        CmdResetKeys[i]->setObjectName(QStringLiteral("CmdResetKeys(%1)").arg(i + 1));
        grid->addWidget(CmdResetKeys[i], i, 3);
        connect(CmdLearn[i], &QPushButton::clicked, this, [this, i] { learn(i + 1); });
        connect(CmdResetKeys[i], &QPushButton::clicked, this, [this, i] {
            keys_.reset(i + 1);
            showKeys();
        });
    }
    grid->setColumnStretch(1, 1);
    LabLearning = new QLabel(switches);
    LabLearning->setObjectName(QStringLiteral("LabLearning"));
    LabLearning->setWordWrap(true);
    makeAnnounced(LabLearning);
    grid->addWidget(LabLearning, 2, 0, 1, 4);
    CheckJoystick =
        new QCheckBox(QStringLiteral("Read switch boxes that are &joysticks"), switches);
    CheckJoystick->setObjectName(QStringLiteral("CheckJoystick"));
    grid->addWidget(CheckJoystick, 3, 0, 1, 4);
    LabJoystickStatus = new QLabel(switches);
    LabJoystickStatus->setObjectName(QStringLiteral("LabJoystickStatus"));
    makeAnnounced(LabJoystickStatus);
    LabJoystickStatus->setWordWrap(true);
    // Room for the longest line (a device this user may not read) without moving the rest.
    LabJoystickStatus->setMinimumHeight(LabJoystickStatus->fontMetrics().lineSpacing() * 3 + 4);
    grid->addWidget(LabJoystickStatus, 4, 0, 1, 4);
    layout->addWidget(switches);

    QGroupBox* test = makeGroup(this, QStringLiteral("Test: press the switches now"));
    auto* testLayout = new QGridLayout(test);
    ListPresses = new QListWidget(test);
    ListPresses->setObjectName(QStringLiteral("ListPresses"));
    ListPresses->setAccessibleName(QStringLiteral("Switch presses"));
    ListPresses->setAccessibleDescription(test->title());
    ListPresses->setFocusPolicy(Qt::NoFocus);
    ListPresses->setSelectionMode(QAbstractItemView::NoSelection);
    testLayout->addWidget(ListPresses, 0, 0, 1, 2);
    LabSuggestion = new QLabel(test);
    LabSuggestion->setObjectName(QStringLiteral("LabSuggestion"));
    makeAnnounced(LabSuggestion);
    testLayout->addWidget(LabSuggestion, 1, 0);
    CmdUseSuggestion = new QPushButton(QStringLiteral("&Use it"), test);
    CmdUseSuggestion->setObjectName(QStringLiteral("CmdUseSuggestion"));
    testLayout->addWidget(CmdUseSuggestion, 1, 1);
    testLayout->setColumnStretch(0, 1);
    layout->addWidget(test, 1);
    connect(CmdUseSuggestion, &QPushButton::clicked, this, [this] {
        std::vector<int> holds(holdsMs_.begin(), holdsMs_.end());
        if (const int suggested = suggestedAcceptMs(holds); suggested >= 0)
            SpinAcceptMs->setValue(suggested);
    });

    CheckDuckUnderSpeech = new QCheckBox(
        QStringLiteral("&Lower the music while a name is spoken, instead of pausing it"), this);
    CheckDuckUnderSpeech->setObjectName(QStringLiteral("CheckDuckUnderSpeech"));
    paintText(CheckDuckUnderSpeech, Qt::white);
    layout->addWidget(CheckDuckUnderSpeech);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CmdSwitchSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSwitchSave->setObjectName(QStringLiteral("CmdSwitchSave"));
    CmdSwitchCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdSwitchCancel->setObjectName(QStringLiteral("CmdSwitchCancel"));
    buttons->addWidget(CmdSwitchSave);
    buttons->addWidget(CmdSwitchCancel);
    layout->addLayout(buttons);
    connect(CmdSwitchSave, &QPushButton::clicked, this, &SwitchSettingsScreen::save);
    connect(CmdSwitchCancel, &QPushButton::clicked, this, &SwitchSettingsScreen::closed);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr,
                                 Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, CmdSwitchCancel, &QPushButton::click);

    // The carer works the screen with Tab, Escape, the underlined letters and Return on a
    // button; every other press of a switch's key is the test's alone.
    pressButtonsWithReturn(this);
    installEventFilter(this);
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* w : controls)
        w->installEventFilter(this);
}

bool SwitchSettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The press that teaches a key, and its release, are the carer's: nothing else acts on them.
    const bool teaching = learning_ != 0 || (teacher_.down && teacher_.code == key->key() &&
                                             teacher_.source == RawSwitchEvent::Source::Key);
    const bool switchKey = keys_.switchOfKey(key->key()) != 0;
    if (!teaching && !switchKey)
        return false;
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!teaching && returnKey && qobject_cast<QPushButton*>(watched))
        return false;
    // Overridden, a shortcut (Escape, a letter) that is a switch's key does not fire; the press
    // then comes as a key, which the switch input sees before it is stopped here.
    event->accept();
    return true;
}

void SwitchSettingsScreen::open() {
    const SwitchSettings& s = config_.switches();
    SpinAcceptMs->setValue(s.AcceptMs);
    SpinIgnoreRepeatMs->setValue(s.IgnoreRepeatMs);
    SpinFirstStepDelayMs->setValue(s.FirstStepDelayMs);
    SpinHoldGraceMs->setValue(s.HoldGraceMs);
    CheckJoystick->setChecked(s.Joystick);
    CheckDuckUnderSpeech->setChecked(config_.sound().DuckUnderSpeech);
    keys_ = SwitchKeys::fromNames(s.Switch1Keys, s.Switch2Keys, s.Switch1Buttons, s.Switch2Buttons);
    filter_ = SwitchFilter{};
    timesChanged();
    ListPresses->clear();
    row_[0] = row_[1] = nullptr;
    holdsMs_.clear();
    learning_ = 0;
    teacher_.down = false;
    // The file said what the switches cannot be: the carer is told what they are instead.
    setAnnouncedText(
        LabLearning,
        keys_.namedForBoth().isEmpty()
            ? QString()
            : QStringLiteral("%1 is named for both switches in %2: switch 1 keeps it, and "
                             "switch 2 has its default again, as shown. Save keeps this.")
                  .arg(keys_.namedForBoth().join(QStringLiteral(" and ")), AppConfig::fileName()));
    showKeys();
    showSuggestion();
    showJoysticks();
    monitor_.setObserver([this](const RawSwitchEvent& e) { arrived(e); });
    joysticks_.setStatusHandler([this] { showJoysticks(); });
    focusFirstControl(this);
}

void SwitchSettingsScreen::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    monitor_.setObserver(nullptr);
    joysticks_.setStatusHandler(nullptr);
    due_->stop();
}

void SwitchSettingsScreen::timesChanged() {
    filter_.setTimes({SpinAcceptMs->value() / 1000.0, SpinIgnoreRepeatMs->value() / 1000.0,
                      SpinHoldGraceMs->value() / 1000.0});
    wakeForNextDue();
}

void SwitchSettingsScreen::learn(int switchNumber) {
    learning_ = learning_ == switchNumber ? 0 : switchNumber;
    setAnnouncedText(
        LabLearning,
        learning_ == 0
            ? QString()
            : QStringLiteral("Press switch %1 now: the key or button its switch box sends is "
                             "learned.")
                  .arg(learning_));
}

void SwitchSettingsScreen::arrived(const RawSwitchEvent& e) {
    const bool key = e.source == RawSwitchEvent::Source::Key;
    if (key && SwitchKeys::isModifierKey(e.code))
        return;
    const QString name = key ? SwitchKeys::keyName(e.code) : SwitchKeys::buttonName(e.code);
    // The press that teaches a key is the carer's, not one to test: its release goes too.
    if (learning_ != 0 && e.down) {
        const bool learned =
            key ? keys_.learnKey(learning_, e.code) : keys_.learnButton(learning_, e.code);
        setAnnouncedText(
            LabLearning,
            learned ? QStringLiteral("Learned %1 as switch %2.").arg(name).arg(learning_)
                    : QStringLiteral("%1 is switch %2's already, so it cannot be switch %3's: "
                                     "not learned.")
                          .arg(name)
                          .arg(3 - learning_)
                          .arg(learning_));
        learning_ = 0;
        showKeys();
        teacher_ = {e.source, e.code, true};
        return;
    }
    if (!e.down && teacher_.down && teacher_.source == e.source && teacher_.code == e.code) {
        teacher_.down = false;
        return;
    }
    const int sw = key ? keys_.switchOfKey(e.code) : keys_.switchOfButton(e.code);
    if (sw == 0) {
        // Tab and Shift+Tab move over the screen: they are the carer's, not a switch box's.
        const bool moves = key && (e.code == Qt::Key_Tab || e.code == Qt::Key_Backtab);
        if (e.down && !moves)
            ListPresses->insertItem(0, QStringLiteral("%1 is no switch.").arg(name));
        return;
    }
    if (e.down)
        source_[sw - 1] = name;
    const double now = clock_.now();
    report(e.down ? filter_.down(sw, now) : filter_.up(sw, now));
    wakeForNextDue();
}

void SwitchSettingsScreen::poll() {
    report(filter_.advance(clock_.now()));
    wakeForNextDue();
}

QString SwitchSettingsScreen::pressName(int switchNumber) const {
    return QStringLiteral("Switch %1 (%2)").arg(switchNumber).arg(source_[switchNumber - 1]);
}

void SwitchSettingsScreen::report(const std::vector<SwitchEvent>& events) {
    for (const SwitchEvent& e : events) {
        QListWidgetItem*& row = row_[e.switchNumber - 1];
        switch (e.kind) {
            case SwitchEventKind::Pressed:
                ListPresses->insertItem(0, pressName(e.switchNumber) + QStringLiteral(": down"));
                row = ListPresses->item(0);
                break;
            case SwitchEventKind::Counted:
                if (row)
                    row->setText(pressName(e.switchNumber) + QStringLiteral(": taken, still held"));
                break;
            case SwitchEventKind::HoldStarted:
                break;
            case SwitchEventKind::HoldEnded:
                if (filter_.times().holdGrace > 0)
                    ListPresses->insertItem(
                        0, QStringLiteral("Switch %1: the hold is over (the music would pause)")
                               .arg(e.switchNumber));
                break;
            case SwitchEventKind::Released: {
                static const QString verdicts[] = {
                    QStringLiteral("taken"),
                    QStringLiteral("dropped, shorter than the acceptance time"),
                    QStringLiteral("dropped, a repeat")};
                const QString text = QStringLiteral("%1: held %2 ms, %3")
                                         .arg(pressName(e.switchNumber))
                                         .arg(ms(e.held))
                                         .arg(verdicts[static_cast<int>(e.verdict)]);
                if (row)
                    row->setText(text);
                row = nullptr;
                // A repeat is the hand's tremor, not a press it meant: it says nothing of how long
                // the hand holds.
                if (e.verdict != PressVerdict::Repeat) {
                    holdsMs_.push_back(ms(e.held));
                    if (holdsMs_.size() > kHoldsKept)
                        holdsMs_.pop_front();
                    showSuggestion();
                }
                break;
            }
        }
    }
    while (ListPresses->count() > kRowsKept) {
        QListWidgetItem* last = ListPresses->takeItem(ListPresses->count() - 1);
        for (QListWidgetItem*& row : row_)
            if (row == last)
                row = nullptr;
        delete last;
    }
}

void SwitchSettingsScreen::wakeForNextDue() {
    const double due = filter_.nextDue();
    if (std::isinf(due)) {
        due_->stop();
        return;
    }
    due_->start(std::max(0, static_cast<int>(std::ceil((due - clock_.now()) * 1000))));
}

void SwitchSettingsScreen::showKeys() {
    for (int n = 1; n <= 2; ++n) {
        QStringList parts = keys_.keyNames(n);
        for (int button : keys_.buttons(n))
            parts.append(SwitchKeys::buttonName(button));
        LabSwitchKeys[n - 1]->setText(parts.join(QStringLiteral(", ")));
    }
}

void SwitchSettingsScreen::showJoysticks() {
    setAnnouncedText(LabJoystickStatus, joystickStatusLine(joysticks_.status()));
}

void SwitchSettingsScreen::showSuggestion() {
    const std::vector<int> holds(holdsMs_.begin(), holdsMs_.end());
    const int suggested = suggestedAcceptMs(holds);
    setAnnouncedText(
        LabSuggestion,
        suggested < 0
            ? QStringLiteral("Press the switch a few times as the user does: a suggested "
                             "acceptance time follows.")
            : QStringLiteral("Suggested acceptance time: %1 ms (from the last %2 presses)")
                  .arg(suggested)
                  .arg(holds.size()));
    CmdUseSuggestion->setEnabled(suggested >= 0);
}

void SwitchSettingsScreen::save() {
    SwitchSettings s = config_.switches();
    s.AcceptMs = SpinAcceptMs->value();
    s.IgnoreRepeatMs = SpinIgnoreRepeatMs->value();
    s.FirstStepDelayMs = SpinFirstStepDelayMs->value();
    s.HoldGraceMs = SpinHoldGraceMs->value();
    s.Switch1Keys = keys_.keyNames(1);
    s.Switch2Keys = keys_.keyNames(2);
    s.Switch1Buttons = keys_.buttons(1);
    s.Switch2Buttons = keys_.buttons(2);
    s.Joystick = CheckJoystick->isChecked();
    SoundSettings sound = config_.sound();
    sound.DuckUnderSpeech = CheckDuckUnderSpeech->isChecked();
    const bool savedSwitches = config_.setSwitches(s);
    if (!config_.setSound(sound) || !savedSwitches)
        messages_.show(QStringLiteral("The switch settings could not be saved in %1. They are "
                                      "used until the program ends.")
                           .arg(config_.path()));
    Q_EMIT closed();
}

}  // namespace vellaro
