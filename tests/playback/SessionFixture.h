#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "WindowFixture.h"
#include "settings/Options.h"

namespace vellaro::test {

// When the Enter of SessionFixture::takeFirstLine() comes, from the start of the scenario.
inline constexpr double kPicked = 0.2;

// The shipped settings with this access mode, speech and auditory scanning off unless asked.
Options sessionOptions(qint16 accessMode, qint16 synth = 0, qint16 auditScan = 2);

// The window ready for the main menu's Play, with no playlists but the test's own. The fakes'
// logs start empty.
struct SessionFixture : WindowFixture {
    explicit SessionFixture(const Options& options);

    // The path of a media file in the application directory, made as an empty file.
    QString media(const QString& name, double seconds = 180);
    // A playlist whose lines name these files of the application directory (made by media()
    // unless `missing` lists them).
    void addPlaylist(const QString& name, const QStringList& files,
                     const QStringList& missing = {});

    // Runs `step` at `seconds` after the start of the scenario.
    void at(double seconds, std::function<void()> step);
    // Enter at kPicked: in the picker it takes the first line, in every mode.
    void takeFirstLine();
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
    // or went on to by itself, and the times (from the start) at which they began.
    QStringList played() const;
    QList<double> playedAt() const;
    // The times of the loop's own loads and plays only.
    QList<double> loadedAt() const;

    double start = 0;
};

}  // namespace vellaro::test
