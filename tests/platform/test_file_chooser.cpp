// The real file chooser driven by keys alone, as a carer without a mouse uses it.
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/QtFileChooser.h"

using namespace vellaro;

namespace {

// Once a dialog has the focus, types `text` where the focus is and presses `key`.
void typeIntoNextDialog(const QString& text, Qt::Key key) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, text, key] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QWidget* focus = QApplication::focusWidget();
        if (!dialog || !dialog->isVisible() || !focus || !dialog->isAncestorOf(focus))
            return;
        poll->stop();
        poll->deleteLater();
        QTest::keyClicks(focus, text);
        QTest::keyClick(focus, key);
    });
    poll->start();
}

}  // namespace

class FileChooserTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void chosenByKeys_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("a folder, typed and Enter") << true << Qt::Key_Return;
        QTest::newRow("a file, typed and Enter") << false << Qt::Key_Return;
        QTest::newRow("a folder, Escape") << true << Qt::Key_Escape;
        QTest::newRow("a file, Escape") << false << Qt::Key_Escape;
    }
    void chosenByKeys() {
        QFETCH(bool, folder);
        QFETCH(Qt::Key, key);
        QTemporaryDir dir;
        const QString music = dir.filePath(QStringLiteral("Music"));
        QVERIFY(QDir().mkpath(music));
        const QString song = music + QStringLiteral("/a song.flac");
        QFile file(song);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString typed = folder ? music : song;
        QtFileChooser chooser;
        typeIntoNextDialog(typed, key);
        const bool cancelled = key == Qt::Key_Escape;
        if (folder)
            QCOMPARE(chooser.chooseFolder(QStringLiteral("Add Folder")),
                     cancelled ? QString() : typed);
        else
            QCOMPARE(chooser.chooseFiles(QStringLiteral("Add Songs"),
                                         QStringLiteral("Songs and movies (*.flac)")),
                     cancelled ? QStringList() : QStringList{typed});
    }

    // Where a playlist goes out: the name offered, or one typed over it; the kind offered
    // first comes back with it.
    void saveChosenByKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("the name offered, Enter") << "" << Qt::Key_Return;
        QTest::newRow("a path typed over it, Enter") << "other list.pls" << Qt::Key_Return;
        QTest::newRow("Escape") << "" << Qt::Key_Escape;
    }
    void saveChosenByKeys() {
        QFETCH(QString, typed);
        QFETCH(Qt::Key, key);
        QTemporaryDir dir;
        // The last folder chosen is where the save dialog opens.
        QtFileChooser chooser;
        typeIntoNextDialog(dir.path(), Qt::Key_Return);
        QCOMPARE(chooser.chooseFolder(QStringLiteral("Add Folder")), dir.path());
        const QString wanted =
            typed.isEmpty() ? dir.filePath(QStringLiteral("My list.m3u8")) : dir.filePath(typed);
        typeIntoNextDialog(typed.isEmpty() ? QString() : wanted, key);
        const FileChooser::SaveChoice choice = chooser.chooseSaveFile(
            QStringLiteral("Export Playlist"), QStringLiteral("My list.m3u8"),
            QStringLiteral("M3U8 playlist (*.m3u8);;PLS playlist (*.pls)"));
        if (key == Qt::Key_Escape) {
            QCOMPARE(choice.path, QString());
            return;
        }
        QCOMPARE(choice.path, wanted);
        QCOMPARE(choice.filter, QStringLiteral("M3U8 playlist (*.m3u8)"));
    }

    // A whole path offered names its folder too, wherever the last choice was made: the
    // session report offers its file in the home folder.
    void aWholePathOfferedKeepsItsFolder() {
        QTemporaryDir last;
        QTemporaryDir other;
        QtFileChooser chooser;
        typeIntoNextDialog(last.path(), Qt::Key_Return);
        QCOMPARE(chooser.chooseFolder(QStringLiteral("Add Folder")), last.path());
        const QString offered = other.filePath(QStringLiteral("report.csv"));
        typeIntoNextDialog(QString(), Qt::Key_Return);
        const FileChooser::SaveChoice choice = chooser.chooseSaveFile(
            QStringLiteral("Save the report's numbers"), offered, QStringLiteral("CSV (*.csv)"));
        QCOMPARE(choice.path, offered);
    }
};

QTEST_MAIN(FileChooserTest)
#include "test_file_chooser.moc"
