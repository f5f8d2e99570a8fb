// Every picture of the player and the exit question missing, empty, not a picture, or not a
// regular file: the boxes stay empty at the size the layout expects, and a whole session still
// plays, answers its buttons and leaves through the exit question.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include "Input.h"
#include "SessionFixture.h"
#include "access/ExitConfirmationPanel.h"
#include "base/RunState.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

bool spoil(const QString& path, const QString& how) {
    QFile::remove(path);
    auto write = [&path](const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (how == "missing")
        return true;
    if (how == "empty")
        return write(QByteArray(""));
    if (how == "text")
        return write("This is not a picture.\r\n");
    if (how == "random bytes") {
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(11);
        for (char& byte : noise)
            byte = char(random.bounded(256));
        return write(noise);
    }
    if (how == "a JPEG's first bytes")
        return write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
    if (how == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (how == "folder")
        return QDir().mkdir(path);
    return false;
}

}  // namespace

class BadPicturesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aSessionGoesOnWithEmptyPicturesOfTheirSize_data() {
        QTest::addColumn<QString>("how");
        for (const char* how :
             {"missing", "empty", "text", "random bytes", "a JPEG's first bytes", "fifo", "folder"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void aSessionGoesOnWithEmptyPicturesOfTheirSize() {
        QFETCH(QString, how);
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        const QDir dir(f.rig.appDir);
        const QStringList pictures = dir.entryList({"*.jpg", "*.png"}, QDir::Files);
        QVERIFY(pictures.size() >= 25);
        for (const QString& name : pictures)
            QVERIFY2(spoil(dir.filePath(name), how), qPrintable(name));

        PlayerScreen& p = f.player();
        ExitConfirmationPanel& question = f.exitQuestion();
        TwipRect skin, skip, no;
        QString playingAt3;
        bool questionShown = false;
        f.at(0.2, [] { tapKey(Qt::Key_Return); });  // the first playlist
        f.at(1.5, [] { tapKey(Qt::Key_Space); });   // Pause to Skip
        f.at(2.0, [] { tapKey(Qt::Key_Return); });  // skip to b.mp3
        f.at(3.0, [&] {
            skin = p.parts().PicSkin->twipGeometry();
            skip = p.parts().PicButSkip->twipGeometry();
            playingAt3 = f.rig.media.fileName();
        });
        for (int i = 0; i < 8; ++i)  // on to Exit, one step at a time
            f.at(3.0 + 0.2 * i, [&] {
                if (f.state().ActionCode != kButtonExit)
                    tapKey(Qt::Key_Space);
            });
        f.at(5.0, [] { tapKey(Qt::Key_Return); });
        f.at(6.0, [&] {
            questionShown = question.isVisible();
            no = question.PicNoOnYesOff->twipGeometry();
            tapKey(Qt::Key_Space);  // to Yes
        });
        f.at(6.5, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.play(20));

        QVERIFY(f.elapsed() < 7);
        QCOMPARE(f.played(), (QStringList{"a.mp3", "b.mp3"}));
        QVERIFY(playingAt3.endsWith("/b.mp3"));
        QVERIFY(questionShown);
        QVERIFY(f.mainMenu().isVisible());
        QVERIFY(!p.parts().PicSkin->hasPicture());
        QVERIFY(!p.parts().PicButSkip->hasPicture());
        QVERIFY(!question.PicNoOnYesOff->hasPicture());
        QCOMPARE(skin.width, 15030.0);
        QCOMPARE(skin.height, 9600.0);
        QCOMPARE(skip.width, PictureBox::kDefaultWidth);
        QCOMPARE(skip.height, PictureBox::kDefaultHeight);
        QCOMPARE(no.width, 6000.0);
        QCOMPARE(no.height, 3000.0);
        QVERIFY(f.rig.messages.shown.isEmpty());
    }
};

QTEST_MAIN(BadPicturesTest)
#include "test_bad_pictures.moc"
