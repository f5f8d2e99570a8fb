#include <QTest>

#include "skins/Buttons.h"
#include "skins/PictureFiles.h"

using namespace vellaro;

class LogicPictureFiles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void skins();
    void buttons_data();
    void buttons();
};

void LogicPictureFiles::skins() {
    QCOMPARE(skinPictureFile(1), QStringLiteral("vellaro_big1.jpg"));
    QCOMPARE(skinPictureFile(3), QStringLiteral("vellaro_big3.jpg"));
    QCOMPARE(skinPictureFile(kSkinCount), QStringLiteral("vellaro_big8.jpg"));
}

void LogicPictureFiles::buttons_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("twin");
    QTest::newRow("Pause") << 1 << "metro_pause_button.jpg"
                           << "metro_pause_button_active.jpg";
    QTest::newRow("Skip") << 2 << "metro_skip_button.jpg"
                          << "metro_skip_button_active.jpg";
    QTest::newRow("Replay") << 3 << "metro_rewind_button.jpg"
                            << "metro_rewind_button_active.jpg";
    QTest::newRow("Previous") << 4 << "metro_previous_button.jpg"
                              << "metro_previous_button_active.jpg";
    QTest::newRow("Change Playlist") << 5 << "metro_playlist_button.jpg"
                                     << "metro_playlist_button_active.jpg";
    QTest::newRow("Change Skin") << 6 << "metro_skins_button.jpg"
                                 << "metro_skins_button_active.jpg";
    QTest::newRow("Exit") << 7 << "metro_exit_button.jpg"
                          << "metro_exit_button_active.jpg";
}

void LogicPictureFiles::buttons() {
    QFETCH(int, code);
    QFETCH(QString, normal);
    QFETCH(QString, twin);
    QCOMPARE(buttonPictureFile(static_cast<qint16>(code)), normal);
    QCOMPARE(buttonTwinPictureFile(static_cast<qint16>(code)), twin);
    QCOMPARE(playFromPausePictureFile(), QStringLiteral("metro_play_button.jpg"));
}

QTEST_GUILESS_MAIN(LogicPictureFiles)
#include "logic_picture_files.moc"
