// A long session compressed onto the fake clock: songs, movies and an entry that cannot play in
// a loop, in every access mode with speech on, under a seeded storm of Space, Enter and mouse
// presses at up to 20 a second, during announcements, pauses, the picker and the exit question,
// never answering Yes. The program must neither end nor spin, its state must stay whole, and
// once the storm is over a user with a plan still reaches each goal.
// VELLARO_SOAK_SECONDS sets the storm's length per mode (fake seconds; 120 unless set).
#include <QPixmapCache>
#include <QRandomGenerator>
#include <QtTest>

#include <malloc.h>
#include <fstream>
#include <string>

#include "GoalDriver.h"
#include "Input.h"
#include "SessionFixture.h"
#include "access/ExitConfirmationPanel.h"
#include "app/MainMenuPanel.h"
#include "base/RunState.h"
#include "playback/PlaylistPickerPanel.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

double stormSeconds() {
    bool ok = false;
    const double seconds = qEnvironmentVariable("VELLARO_SOAK_SECONDS").toDouble(&ok);
    return ok && seconds > 0 ? seconds : 120;
}

// Resident memory, and the part of the heap in use: a leak raises both, while the allocator
// keeping freed pages for later raises only the first.
struct Memory {
    long residentKiB = 0;
    long heapKiB = 0;
};

Memory memoryNow() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            m.residentKiB = std::stol(line.substr(6));
    const struct mallinfo2 heap = mallinfo2();
    m.heapKiB = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return m;
}

// One random press of the storm. Exit's picture is never clicked (that leaves at once), and
// nothing that selects (Enter, a click on a picture) comes while the question shows Yes.
class Storm {
  public:
    Storm(SessionFixture& f, quint32 seed) : f_(f), random_(seed) {}

    void press() {
        PlayerScreen& p = f_.player();
        const bool yesShown =
            f_.exitQuestion().isVisible() && f_.exitQuestion().PicNoOffYesOn->isVisible();
        const int kind = random_.bounded(7);
        switch (yesShown && kind >= 3 && kind <= 5 ? 0 : kind) {
            case 0:
                tapKey(Qt::Key_Space);
                break;
            case 1:
                keyDown(Qt::Key_Space);
                break;
            case 2:
                keyUp(Qt::Key_Space);
                break;
            case 3:
                tapKey(Qt::Key_Return);
                break;
            case 4: {
                const qint16 code = static_cast<qint16>(random_.bounded(1, kButtonExit));
                if (p.normalPicture(code)->isVisible())
                    click(p.normalPicture(code));
                break;
            }
            case 5:
                if (p.parts().PicPlayFromPause->isVisible())
                    click(p.parts().PicPlayFromPause);
                break;
            default:
                // Holds and lets go of the skin, as a hand on the touch window would.
                if (random_.bounded(2) == 0)
                    mouseDown(p.parts().PicSkin);
                else
                    mouseUp(p.parts().PicSkin);
                break;
        }
        ++presses;
    }

    double nextGap() { return 0.05 + random_.bounded(0.45); }
    int presses = 0;

  private:
    SessionFixture& f_;
    QRandomGenerator random_;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row's window reads its pictures from a folder of its own, so what the rows before
    // left in the pixmap cache is never asked for again and would only weigh on the figures.
    void init() { QPixmapCache::clear(); }

    void aStormLeavesASessionThatStillAnswers_data() {
        QTest::addColumn<int>("mode");
        for (int mode = 1; mode <= 5; ++mode)
            QTest::addRow("mode %d", mode) << mode;
    }

    void aStormLeavesASessionThatStillAnswers() {
        QFETCH(int, mode);
        const double storm = stormSeconds();
        Options o = sessionOptions(static_cast<qint16>(mode), 1, 1);
        o.LatchSeconds = 5;
        SessionFixture f(o);
        f.addPlaylist("A", {"a.mp3", "m.avi", "bad.mp3", "b.wav", "c.mpg"});
        f.addPlaylist("B", {"d.mid", "n.wmv"});
        const QString dir = f.rig.appDir + '/';
        f.rig.media.unplayable = QStringList{dir + "bad.mp3"};
        for (auto [name, seconds] : {std::pair{"a.mp3", 20.0},
                                     {"m.avi", 12.0},
                                     {"b.wav", 7.0},
                                     {"c.mpg", 4.0},
                                     {"d.mid", 9.0},
                                     {"n.wmv", 6.0}})
            f.rig.media.lengths[dir + name] = seconds;
        f.rig.speech.secondsPerText = 1.5;
        f.rig.events.yieldsPerWaitLimit = 2000;

        Storm presses(f, 1000 + static_cast<quint32>(mode));
        QString broken;
        Memory warm;
        std::function<void()> next = [&] {
            if (f.elapsed() > storm)
                return;
            presses.press();
            if (broken.isEmpty())
                broken = inconsistency(f);
            // The fakes log every call. Kept, the logs would grow all session and scatter the
            // heap, making the program's figures meaningless; nothing here reads them.
            f.rig.media.calls.clear();
            f.rig.media.callTimes.clear();
            f.rig.speech.spoken.clear();
            f.rig.cd.calls.clear();
            if (warm.residentKiB == 0 && f.elapsed() > storm / 4)
                warm = memoryNow();
            f.rig.events.after(presses.nextGap(), next);
        };
        f.at(0.2, [] { tapKey(Qt::Key_Return); });
        f.at(0.5, next);
        // Hands off, then the plan: the session must answer it.
        GoalDriver user(f, static_cast<qint16>(mode));
        f.at(storm + 0.1, [&] {
            keyUp(Qt::Key_Space);
            mouseUp(f.player().parts().PicSkin);
            user.start(0.5);
        });
        const int waitsBefore = f.rig.events.waits;
        QVERIFY2(f.play(storm + 90), "the session did not end by the plan");
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY(f.mainMenu().isVisible());
        QCOMPARE(f.rig.exit.ends, 0);
        QVERIFY(f.rig.messages.shown.isEmpty());
        // Every fake second was about sixty waits: no loop ran without waiting.
        QVERIFY(f.rig.events.waits - waitsBefore >= f.elapsed() * 60 * 0.9);
        QVERIFY(presses.presses > storm * 2);
        const Memory end = memoryNow();
        qInfo(
            "mode %d: %d presses over %.0f s, then the plan took %.1f s; after the first quarter "
            "resident %ld KiB, heap %ld KiB in use; at the end %ld and %ld KiB",
            mode, presses.presses, storm, f.elapsed() - storm, warm.residentKiB, warm.heapKiB,
            end.residentKiB, end.heapKiB);
    }

  private:
    // What a consistent session looks like at any moment between two presses.
    static QString inconsistency(SessionFixture& f) {
        const RunState& s = f.state();
        if (s.sessionOver() && !f.mainMenu().isVisible())
            return QStringLiteral("the session is over but the main menu is hidden");
        if (s.sessionOver())
            return QStringLiteral("the session ended without Yes");
        if (s.SongIndex < 0 || s.SongIndex > s.songCount())
            return QStringLiteral("SongIndex %1 of %2").arg(s.SongIndex).arg(s.songCount());
        if (s.ActionCode < 0 || s.ActionCode > kButtonExit)
            return QStringLiteral("ActionCode %1").arg(s.ActionCode);
        if (s.QuietScan)
            return QStringLiteral("a quiet scan was left on");
        const int shown = int(f.player().isVisible()) + int(f.playlistPicker().isVisible()) +
                          int(f.mainMenu().isVisible());
        if (shown != 1)
            return QStringLiteral("%1 of the player, picker and main menu show").arg(shown);
        if (f.exitQuestion().isVisible() && !f.player().isVisible())
            return QStringLiteral("the exit question shows without the player");
        return {};
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
