// The program's volume: the carer's level, the buttons' steps, and the ceiling over both.
#include <QtTest>

#include "FakeClock.h"
#include "Fakes.h"
#include "access/ProgramVolume.h"
#include "settings/AppConfig.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {
SoundSettings carer(int volume, int ceiling) {
    SoundSettings s;
    s.Volume = volume;
    s.VolumeCeiling = ceiling;
    return s;
}
}  // namespace

class ProgramVolumeTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Presses: "+" Raise Volume, "-" Lower Volume.
    void presses_data() {
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("ceiling");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("after");
        QTest::newRow("no press: the carer's level") << 70 << 100 << "" << 70;
        QTest::newRow("up in steps to the ceiling, and no further") << 40 << 65 << "++++" << 65;
        QTest::newRow("at full, up stays full") << 100 << 100 << "+" << 100;
        QTest::newRow("down in steps to the floor") << 35 << 100 << "----" << 10;
        QTest::newRow("a carer's level under the floor is kept, not raised")
            << 5 << 100 << "-" << 5;
        QTest::newRow("a ceiling under the floor holds") << 5 << 5 << "+-" << 5;
        QTest::newRow("down then up comes back") << 60 << 100 << "--++" << 60;
        QTest::newRow("silent ceiling") << 0 << 0 << "+++" << 0;
    }
    void presses() {
        QFETCH(int, volume);
        QFETCH(int, ceiling);
        QFETCH(QString, presses);
        FakeClock clock;
        FakeMediaEngine media(clock);
        ProgramVolume v(media);
        v.setSettings(carer(volume, ceiling));
        for (QChar press : presses) {
            if (press == QLatin1Char('+'))
                v.raiseVolume();
            else
                v.lowerVolume();
            QVERIFY(media.streamLevel.volume <= ceiling);
        }
        QTEST(v.volume(), "after");
        QCOMPARE(media.streamLevel.volume, v.volume());
        QCOMPARE(media.streamLevel.ceiling, ceiling);
    }

    // Reading the same file again (every activation does) keeps what the buttons did; the
    // carer's new level or ceiling starts over from the carer's level.
    void carerSettingsOverTheButtons() {
        FakeClock clock;
        FakeMediaEngine media(clock);
        ProgramVolume v(media);
        SoundSettings s = carer(50, 80);
        v.setSettings(s);
        v.raiseVolume();
        s.LevelSongs = true;
        v.setSettings(s);
        QCOMPARE(v.volume(), 60);
        QVERIFY(media.streamLevel.levelSongs);
        v.setSettings(carer(50, 40));
        QCOMPARE(v.volume(), 40);
        QCOMPARE(media.streamLevel, (StreamLevel{40, 40, false}));
    }
};

QTEST_GUILESS_MAIN(ProgramVolumeTest)
#include "logic_program_volume.moc"
