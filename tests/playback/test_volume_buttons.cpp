// The volume buttons in a play session: off, the player is as it always was; on, they follow
// Exit in the scan, are named by the carer's words, move the program's volume in steps up to
// the ceiling, and take free space without moving another button.
#include <QtTest>

#include "FileBytes.h"
#include "Input.h"
#include "SessionFixture.h"
#include "base/RunState.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

void configure(SessionFixture& f, const QByteArray& sound) {
    writeFile(f.rig.appDir + QStringLiteral("/vellaro.conf"), "[sound]\n" + sound + "\n");
    f.config().load();
}

// A tab every two seconds from 1 s on, `count` of them: each word has its second and more.
void tabs(SessionFixture& f, int count) {
    for (int i = 0; i < count; ++i)
        f.at(1 + 2 * i, [] { tapKey(Qt::Key_Space); });
}

}  // namespace

class VolumeButtonsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Step scanning with auditory scanning from Pause round to Pause again.
    void scanOrderAndNames_data() {
        QTest::addColumn<QByteArray>("sound");
        QTest::addColumn<QStringList>("words");  // the carer's words 6 and 7
        QTest::addColumn<QStringList>("spoken");
        const QStringList seven = {"Skip",        "Replay", "Previous", "Change Playlist",
                                   "Change Skin", "Exit"};
        QTest::newRow("off: Exit is followed by Pause")
            << QByteArray() << QStringList() << seven + QStringList{"Pause", "Skip", "Replay"};
        QTest::newRow("on: after Exit, then Pause")
            << QByteArray("VolumeButtons=1") << QStringList()
            << seven + QStringList{"Raise Volume", "Lower Volume", "Pause"};
        QTest::newRow("on, with the carer's words")
            << QByteArray("VolumeButtons=1") << QStringList{"Louder", "Softer"}
            << seven + QStringList{"Louder", "Softer", "Pause"};
    }
    void scanOrderAndNames() {
        QFETCH(QByteArray, sound);
        QFETCH(QStringList, words);
        QFETCH(QStringList, spoken);
        Options o = sessionOptions(1, 0, 1);
        if (!words.isEmpty()) {
            o.LangText[6] = words[0];
            o.LangText[7] = words[1];
        }
        SessionFixture f(o);
        configure(f, sound);
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        const int steps = int(spoken.size());
        tabs(f, steps);
        QStringList names;
        f.at(1 + 2 * steps, [&] {
            names = QStringList{f.player().normalPicture(kButtonRaiseVolume)->accessibleName(),
                                f.player().twinPicture(kButtonLowerVolume)->accessibleName()};
        });
        QVERIFY(!f.play(2 + 2 * steps));
        QCOMPARE(f.rig.speech.spoken, spoken);
        if (!sound.isEmpty())
            QCOMPARE(names, spoken.mid(6, 2));
    }

    // Raise twice from 50 reaches the ceiling of 60 and stays there; Lower comes down a step.
    // The entry plays on through each press.
    void pressesMoveTheVolumeUnderTheCeiling() {
        SessionFixture f(sessionOptions(3));
        configure(f, "Volume=50\nVolumeCeiling=60\nVolumeButtons=1");
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QList<int> levels;
        const auto press = [&](double t, qint16 code) {
            f.at(t, [&f, code] { click(f.player().normalPicture(code)); });
            f.at(t + 0.5, [&] { levels.append(f.rig.media.streamLevel.volume); });
        };
        f.at(0.9, [&] { levels.append(f.rig.media.streamLevel.volume); });
        press(1, kButtonRaiseVolume);
        press(2, kButtonRaiseVolume);
        press(3, kButtonLowerVolume);
        QVERIFY(!f.play(4));
        QCOMPARE(levels, (QList<int>{50, 60, 60, 50}));
        QCOMPARE(f.rig.media.streamLevel.ceiling, 60);
        QCOMPARE(f.played(), QStringList{"a.mp3"});
    }

    // The seven buttons keep their places; the volume pair stands clear of every one of them.
    void placedWithoutMovingAnyButton() {
        QList<QRect> off, on;
        for (const QByteArray& sound : {QByteArray(), QByteArray("VolumeButtons=1")}) {
            // Nothing highlighted, so every shown button has its normal picture up.
            SessionFixture f(sessionOptions(3));
            configure(f, sound);
            f.addPlaylist("A", {"a.mp3"});
            f.takeFirstLine();
            QList<QRect>& places = sound.isEmpty() ? off : on;
            f.at(1, [&] {
                for (qint16 code = 1; code <= kLastButtonCode; ++code) {
                    PictureBox* picture = f.player().normalPicture(code);
                    if (!picture->isHidden())
                        places.append(picture->geometry());
                }
            });
            QVERIFY(!f.play(1.5));
        }
        QCOMPARE(off.size(), kButtonCount);
        QCOMPARE(on.size(), kLastButtonCode);
        QCOMPARE(on.mid(0, kButtonCount), off);
        for (const QRect& volume : on.mid(kButtonCount))
            for (const QRect& button : on.mid(0, kButtonCount))
                QVERIFY(!volume.intersects(button));
    }
};

QTEST_MAIN(VolumeButtonsTest)
#include "test_volume_buttons.moc"
