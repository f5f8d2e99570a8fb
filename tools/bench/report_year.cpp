// A year of daily session logs, made with the log's own writer, and the Session Report opened
// over it. Prints "name milliseconds" lines for bench.sh:
//   write_day     one day's session written (the writer's cost for a whole session)
//   open_week     the report screen opened on the last week: read, numbers, charts, painted
//   read_year     every day of the year read and its numbers made
// Usage: vellaro_report_year DIR   (the logs are made once in DIR/logs)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

#include "platform/AppFolders.h"
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/LogLine.h"
#include "sessionlog/LogReader.h"
#include "sessionlog/ReportSeams.h"
#include "sessionlog/SessionLog.h"
#include "sessionlog/SessionReportScreen.h"

using namespace vellaro;

namespace {

constexpr int kDays = 366;
const QDate kLastDay(2026, 3, 1);

struct StepClock final : Clock {
    double now() const override { return t; }
    double t = 10000;
};

// A 45-minute session of timed scanning at 2 s: a highlight every step, a choice now and then,
// a new entry every three minutes, each entry announced.
void writeDay(const QString& folder, const QDate& day, QRandomGenerator& random) {
    StepClock clock;
    SessionLog log(
        clock, [&] { return QDateTime(day, QTime(10, 0)); }, folder);
    SessionSettings settings;
    settings.mode = 2;
    settings.scanSeconds = 2;
    log.sessionStarted(settings);
    log.playlistChosen(QStringLiteral("Favourites"), false);
    const double end = clock.t + 45 * 60;
    int step = 0;
    double nextEntry = clock.t;
    while (clock.t < end) {
        if (clock.t >= nextEntry) {
            const QString name = QStringLiteral("song_%1.mp3").arg(random.bounded(40));
            log.announced(QStringLiteral("Now Playing the Song ") + name);
            log.mediaStarted(name, QStringLiteral("song"));
            nextEntry = clock.t + 180;
        }
        const int code = step % 7 + 1;
        log.highlighted(QStringLiteral("player"), code, loggedButtonName(code));
        if (random.bounded(20) == 0) {
            clock.t += 0.3 + random.bounded(1.5);
            log.switchPressed(LoggedSwitch::Select);
            log.chose(QStringLiteral("player"), loggedButtonName(code));
            clock.t += 0.15;
            log.switchReleased(LoggedSwitch::Select, true);
        }
        clock.t += 2;
        ++step;
    }
    log.sessionEnded();
}

class NoChooser final : public FileChooser {
    QStringList chooseFiles(const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    SaveChoice chooseSaveFile(const QString&, const QString&, const QString&) override {
        return {};
    }
};
class NoMessages final : public MessageBoxes {
    MessageAnswer show(const QString&, MessageButtons, const QString&) override {
        return MessageAnswer::Cancel;
    }
};
class LogOn final : public SessionLogSwitch {
    bool logEnabled() const override { return true; }
    void setLogEnabled(bool) override {}
    QString clearLog() override { return {}; }
    QString logProblem() const override { return {}; }
};

void print(const char* name, double ms) {
    std::printf("%s %.1f\n", name, ms);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vellaro_report_year DIR\n");
        return 2;
    }
    const QString folder = AppFolders::portable(QString::fromLocal8Bit(argv[1])).logs;
    QRandomGenerator random(18);
    if (loggedDays(folder).size() < kDays) {
        QDir(folder).removeRecursively();
        for (int i = kDays - 1; i >= 0; --i) {
            QElapsedTimer t;
            t.start();
            writeDay(folder, kLastDay.addDays(-i), random);
            if (i == 0)
                print("write_day", double(t.nsecsElapsed()) / 1e6);
        }
    }
    LogOn log;
    NoMessages messages;
    NoChooser chooser;
    SessionReportScreen screen(
        folder, log, messages, chooser, [] { return kLastDay; }, nullptr);
    screen.resize(1024, 768);
    screen.show();
    QElapsedTimer t;
    t.start();
    screen.open();
    screen.grab();
    print("open_week", double(t.nsecsElapsed()) / 1e6);

    t.restart();
    const Report year = buildReport(readSessionLogs(folder, kLastDay.addDays(1 - kDays), kLastDay),
                                    kLastDay.addDays(1 - kDays), kLastDay);
    print("read_year", double(t.nsecsElapsed()) / 1e6);
    std::fprintf(stderr, "%lld sessions, %lld reaction times in the year\n",
                 static_cast<long long>(year.sessions.size()),
                 static_cast<long long>(year.reactions.size()));
    return 0;
}
