// The real media engine given files that are not what their names say, that never become ready,
// or that change under it while they play: each is over within a bounded time, and the next good
// file plays as if nothing had happened.
#include <sys/stat.h>

#include <gst/gst.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "StallingDecoder.h"
#include "media/GstMediaEngine.h"

using namespace vellaro;

namespace {

// The engine gives up on a file that has not become ready after three seconds.
constexpr int kLoadBoundMs = 4000;
// Every fixture lasts about a second; with the engine's load that makes at most this.
constexpr int kOverWithinMs = 6000;

QString fixture(const QString& name) {
    return QStringLiteral(VELLARO_MEDIA_FIXTURES "/") + name;
}
QString ownFixture(const QString& name) {
    return QStringLiteral(VELLARO_ROBUSTNESS_FIXTURES "/") + name;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FrameCounter final : public VideoOutput {
  public:
    void showFrame(const VideoFrame&) override { ++frames; }
    void clearFrame() override {}
    int frames = 0;
};

enum class Expect { Refused, Plays, GivenUp };

}  // namespace

Q_DECLARE_METATYPE(Expect)

class GstBadMediaTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        gst_init(nullptr, nullptr);
        vellaro::test::registerStallingDecoder();
        engine_ = std::make_unique<GstMediaEngine>();
        engine_->setVideoOutput(&frames_);
        QCOMPARE(engine_->lastError(), MediaError::None);
    }

    void eachFileIsOverInBoundedTimeAndTheNextPlays_data() {
        QTest::addColumn<QString>("make");  // how the file named song.mp3 comes to be
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("0 bytes") << "empty" << Expect::Refused << false;
        QTest::newRow("a text file") << "text" << Expect::Refused << false;
        QTest::newRow("the first third of an mp3") << "truncated mp3" << Expect::Plays << false;
        QTest::newRow("a wav header alone") << "wav header" << Expect::Plays << false;
        QTest::newRow("half a movie") << "truncated avi" << Expect::Plays << true;
        QTest::newRow("a movie named .mp3") << "movie" << Expect::Plays << true;
        QTest::newRow("a movie without pictures") << "sound-only avi" << Expect::Plays << false;
        QTest::newRow("a decoder that never gets ready") << "stalls" << Expect::GivenUp << false;
        QTest::newRow("a FIFO nobody writes") << "fifo" << Expect::Refused << false;
        QTest::newRow("a folder") << "folder" << Expect::Refused << false;
        QTest::newRow("a link to a device") << "device link" << Expect::Refused << false;
        QTest::newRow("a link to a good file") << "file link" << Expect::Plays << false;
    }

    void eachFileIsOverInBoundedTimeAndTheNextPlays() {
        QFETCH(QString, make);
        QFETCH(Expect, expect);
        QFETCH(bool, pictures);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("song.mp3"));
        QVERIFY(makeFile(make, path));
        frames_.frames = 0;

        QElapsedTimer elapsed;
        elapsed.start();
        engine_->setFileName(path);
        const qint64 loadMs = elapsed.elapsed();
        QVERIFY2(loadMs < kLoadBoundMs, qPrintable(QStringLiteral("load took %1 ms").arg(loadMs)));
        engine_->play();
        QCOMPARE(engine_->playState() == kPlayStatePlaying, expect == Expect::Plays);
        QTRY_VERIFY_WITH_TIMEOUT(engine_->playState() != kPlayStatePlaying, kOverWithinMs);
        QVERIFY(elapsed.elapsed() < kOverWithinMs);
        // None of these is the sound output's fault.
        QVERIFY(engine_->lastError() != MediaError::EngineBroken);
        QCOMPARE(engine_->lastError() == MediaError::None, expect == Expect::Plays);
        if (expect == Expect::GivenUp)
            QVERIFY2(loadMs > 2500, qPrintable(QStringLiteral("%1 ms").arg(loadMs)));
        if (expect == Expect::Refused)
            QVERIFY2(loadMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(loadMs)));
        QCOMPARE(frames_.frames > 0, pictures);

        verifyAGoodFilePlays();
    }

    // The open file is what plays: taking the name away or emptying the file ends the entry
    // early at worst, and a fresh load of the name is refused.
    void aFileRemovedOrEmptiedWhileItPlays_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("removed") << true;
        QTest::newRow("emptied") << false;
    }

    void aFileRemovedOrEmptiedWhileItPlays() {
        QFETCH(bool, remove);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("movie.avi"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("movie.avi")), path));
        engine_->setFileName(path);
        engine_->play();
        QCOMPARE(engine_->playState(), kPlayStatePlaying);
        QTest::qWait(300);
        if (remove)
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile::resize(path, 0));
        QTRY_VERIFY_WITH_TIMEOUT(engine_->playState() != kPlayStatePlaying, kOverWithinMs);
        QVERIFY(engine_->lastError() != MediaError::EngineBroken);

        engine_->setFileName(path);
        QCOMPARE(engine_->lastError(), MediaError::FileUnplayable);
        verifyAGoodFilePlays();
    }

  private:
    bool makeFile(const QString& how, const QString& path) {
        auto write = [&path](const QByteArray& bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        const QByteArray mp3 = bytesOf(fixture(QStringLiteral("tone.mp3")));
        const QByteArray avi = bytesOf(fixture(QStringLiteral("movie.avi")));
        if (how == "empty")
            return write(QByteArray(""));
        if (how == "text")
            return write(QByteArray("Track 1\r\nThis is not a song at all.\r\n").repeated(200));
        if (how == "truncated mp3")
            return write(mp3.left(mp3.size() / 3));
        if (how == "wav header")
            return write(bytesOf(fixture(QStringLiteral("tone.wav"))).left(44));
        if (how == "truncated avi")
            return write(avi.left(avi.size() / 2));
        if (how == "movie")
            return write(avi);
        if (how == "sound-only avi")
            return write(bytesOf(ownFixture(QStringLiteral("sound-only.avi"))));
        if (how == "stalls")
            return write(vellaro::test::stallingFileContents());
        if (how == "fifo")
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (how == "folder")
            return QDir().mkdir(path);
        if (how == "device link")
            return QFile::link(QStringLiteral("/dev/zero"), path);
        if (how == "file link")
            return QFile::link(fixture(QStringLiteral("tone.wav")), path);
        return false;
    }

    void verifyAGoodFilePlays() {
        engine_->setFileName(fixture(QStringLiteral("tone.wav")));
        QCOMPARE(engine_->lastError(), MediaError::None);
        engine_->play();
        QCOMPARE(engine_->playState(), kPlayStatePlaying);
        QTRY_COMPARE_WITH_TIMEOUT(engine_->playState(), kPlayStateStopped, kOverWithinMs);
        QCOMPARE(engine_->lastError(), MediaError::None);
    }

    std::unique_ptr<GstMediaEngine> engine_;
    FrameCounter frames_;
};

QTEST_GUILESS_MAIN(GstBadMediaTest)
#include "gst_bad_media.moc"
