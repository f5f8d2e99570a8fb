// A spoken name holds its loop no longer than the longest announcement, also when the loop
// sleeps until what it has due and the engine never reports the end.
#include <QtTest>
#include <limits>

#include "FakeClock.h"
#include "Fakes.h"
#include "ScriptedEventLoop.h"
#include "base/RunState.h"
#include "platform/PollLoop.h"
#include "settings/Options.h"
#include "speech/Announcement.h"
#include "speech/SpeechControl.h"

using namespace vellaro;
using namespace vellaro::test;

class AnnouncementTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aHungEngineHoldsTheLoopForTheLongestAnnouncement() {
        FakeClock clock;
        RecordingExit exit;
        ScriptedEventLoop events(clock, exit);
        events.frame = std::numeric_limits<double>::infinity();
        events.limit = clock.t + 60;
        PollLoop loop(events, clock);
        FakeSpeechEngine engine(clock);
        engine.hung = true;
        Options options;
        SpeechControl speech(engine, options);
        RunState state;
        Announcement announcement(speech, loop, state);

        const double start = clock.t;
        QVERIFY(!announcement.speak(QStringLiteral("Playlist"), [] { return false; }));
        QCOMPARE(engine.spoken, QStringList{QStringLiteral("Playlist")});
        QVERIFY2(clock.t - start > kLongestAnnouncementSeconds &&
                     clock.t - start < kLongestAnnouncementSeconds + 0.01,
                 qPrintable(QString::number(clock.t - start)));
    }
};

QTEST_MAIN(AnnouncementTest)
#include "test_announcement.moc"
