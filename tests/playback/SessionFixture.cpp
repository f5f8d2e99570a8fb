#include "SessionFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Input.h"
#include "app/Vellaro.h"
#include "playback/Picker.h"
#include "playback/PlaySession.h"
#include "playlists/MediaKinds.h"
#include "playlists/PlaylistStore.h"

namespace vellaro::test {

Options sessionOptions(qint16 accessMode, qint16 synth, qint16 auditScan) {
    Options o = defaultOptions();
    o.AccessMode = accessMode;
    o.Synth = synth;
    o.AuditScan = auditScan;
    return o;
}

SessionFixture::SessionFixture(const Options& options) : WindowFixture(options) {
    // Each test lays out its own playlists: none of the starters that activation wrote.
    rig.removeAllPlaylists();
    clearMediaLog();
    start = rig.clock.t;
}

QString SessionFixture::media(const QString& name, double seconds) {
    const QString path = rig.appDir + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot make the test file %s", qPrintable(path));
    rig.media.lengths[path] = seconds;
    // Looked inside, it holds what its ending says.
    if (const std::optional<MediaKind> kind = kindByEnding(name))
        rig.probe.kinds[path] = *kind;
    return path;
}

void SessionFixture::addPlaylist(const QString& name, const QStringList& files,
                                 const QStringList& missing) {
    QStringList entries;
    for (const QString& f : files) {
        const QString path = rig.appDir + QLatin1Char('/') + f;
        if (!missing.contains(f) && !QFileInfo::exists(path))
            media(f);
        entries.append(path);
    }
    if (!PlaylistStore(rig.appDir).save(name, entries).isEmpty())
        qFatal("cannot write the test playlist");
}

void SessionFixture::at(double seconds, std::function<void()> step) {
    rig.events.at(start + seconds, std::move(step));
}

void SessionFixture::takeFirstLine() {
    at(kPicked, [] { tapKey(Qt::Key_Return); });
}

double SessionFixture::elapsed() const {
    return rig.clock.t - start;
}

bool SessionFixture::run(double quitAfter, const std::function<void()>& body) {
    at(quitAfter, [this] { w->quitProgram(); });
    rig.events.limit = start + quitAfter + 5;
    try {
        body();
    } catch (const ProgramEnded&) {
        return false;
    }
    return true;
}

bool SessionFixture::play(double quitAfter) {
    return run(quitAfter, [this] { w->session().cmdPlayAllClick(); });
}

bool SessionFixture::choose(double quitAfter) {
    return run(quitAfter, [this] { w->picker().choosePlaylist(); });
}

void SessionFixture::every(double interval, std::function<void()> step) {
    rig.events.after(interval, [this, interval, step] {
        step();
        every(interval, step);
    });
}

namespace {
// Each "play" that follows the load of a file, and with `handOvers` each file that the media
// went on to by itself, as (call index, file).
QList<QPair<qsizetype, QString>> playsAfterLoads(const QStringList& calls, bool handOvers = true) {
    QList<QPair<qsizetype, QString>> out;
    QString loaded;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].startsWith(QStringLiteral("file "))) {
            loaded = calls[i].mid(5);
        } else if (handOvers && calls[i].startsWith(QStringLiteral("started "))) {
            out.append({i, QFileInfo(calls[i].mid(8)).fileName()});
        } else if (calls[i] == QStringLiteral("play") && !loaded.isEmpty()) {
            out.append({i, QFileInfo(loaded).fileName()});
            loaded.clear();
        }
    }
    return out;
}
}  // namespace

QStringList SessionFixture::played() const {
    QStringList out;
    for (const auto& play : playsAfterLoads(rig.media.calls))
        out.append(play.second);
    return out;
}

QList<double> SessionFixture::playedAt() const {
    QList<double> out;
    for (const auto& play : playsAfterLoads(rig.media.calls))
        out.append(rig.media.callTimes[play.first] - start);
    return out;
}

QList<double> SessionFixture::loadedAt() const {
    QList<double> out;
    for (const auto& play : playsAfterLoads(rig.media.calls, false))
        out.append(rig.media.callTimes[play.first] - start);
    return out;
}

}  // namespace vellaro::test
