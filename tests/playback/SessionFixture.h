#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "TestRig.h"
#include "settings/Options.h"

class QWidget;

namespace vellaro {
class PlayerScreen;
struct RunState;
class Vellaro;
}  // namespace vellaro

namespace vellaro::test {

// The shipped settings with this access mode, speech and auditory scanning off unless asked.
Options sessionOptions(qint16 scanType, qint16 synth = 0, qint16 auditScan = 2);

// A window on fakes, ready for the main menu's Play: the settings file written, the player's
// pictures at their shipped sizes in the application directory, the window active. The fakes'
// logs start empty.
struct SessionFixture {
    explicit SessionFixture(const Options& options);
    ~SessionFixture();

    // The path of a media file in the application directory, made as an empty file.
    QString media(const QString& name, double seconds = 180);
    // A playlist whose lines name these files of the application directory (made by media()
    // unless `missing` lists them).
    void addPlaylist(const QString& name, const QStringList& files,
                     const QStringList& missing = {});

    // Runs `step` at `seconds` after the start of the scenario.
    void at(double seconds, std::function<void()> step);
    // Runs the Play button's whole session, ending the program `quitAfter` seconds after the
    // start unless the session is over before. True when the session ended by itself.
    bool play(double quitAfter);
    // Runs only the picker, the same way.
    bool choose(double quitAfter);
    // Runs `body` the same way.
    bool run(double quitAfter, const std::function<void()>& body);
    double elapsed() const;

    // Runs `step` every `interval` seconds from now on.
    void every(double interval, std::function<void()> step);

    // The base names of the files that the media control was told to play, each once per load,
    // and the times (from the start) at which they were told.
    QStringList played() const;
    QList<double> playedAt() const;

    PlayerScreen& player();
    RunState& state();

    TestRig rig;
    std::unique_ptr<Vellaro> w;
    double start = 0;
};

// A press and release of a key, as a switch gives them.
void tapKey(int key);
// A left click on a control.
void click(QWidget* target);

}  // namespace vellaro::test
