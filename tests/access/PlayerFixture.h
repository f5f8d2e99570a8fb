#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <memory>

class QWidget;

#include "TestRig.h"
#include "settings/Options.h"

namespace vellaro {
class PlayerScreen;
struct RunState;
class Vellaro;
}  // namespace vellaro

namespace vellaro::test {

// Settings for a player test: the shipped ones with this mode, auditory scanning and exactly
// the ControlBut entries given shown.
Options playerOptions(qint16 scanType, qint16 auditScan = 1,
                      std::initializer_list<int> shownEntries = {1, 2, 3, 4, 5, 6});

// A window on fakes with the player screen up as the player set-up leaves it: the settings
// file written and read, the pictures at their shipped sizes, the buttons shown, and the
// window active so that focus events arrive. The fakes' logs start empty.
struct PlayerFixture {
    explicit PlayerFixture(const Options& options);
    ~PlayerFixture();

    PlayerScreen& player();
    RunState& state();

    // A song starts playing in the media control.
    void playSong(const QString& name = QStringLiteral("song.mp3"));
    // Forgets the media calls made so far.
    void clearMediaLog();
    QByteArray optionsFileBytes() const;

    TestRig rig;
    std::unique_ptr<Vellaro> w;
};

// A press and release of a key, as a switch gives them.
void tapKey(int key);
// A left click on a control.
void click(QWidget* target);

}  // namespace vellaro::test
