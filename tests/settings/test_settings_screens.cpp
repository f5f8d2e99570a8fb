// The Settings screen and the Language panel on fakes: every control through save and load,
// the buttons that leave the screens, the seconds buttons, and files that are damaged, missing
// or cannot be written.
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "FileSizeLimit.h"
#include "OptionsFileLines.h"
#include "SettingsControls.h"
#include "TestRig.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "settings/OptionsFile.h"
#include "settings/Settings.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(vellaro::Options)

namespace {

// The message about a damaged file, naming the settings that took their defaults.
QString resetMessage(const QString& names) {
    return QStringLiteral(
               "Some settings could not be read from the settings file and were set to their "
               "defaults: ") +
           names + QStringLiteral(". The file stays as it is until the settings are saved.");
}

// Every field away from the shipped defaults, words with edge spaces and an empty word.
Options unusual() {
    Options o = defaultOptions();
    o.AuditScan = 2;
    o.ButtonFace = 1;
    o.PlayOrder = 0;
    o.Synth = 0;
    o.AccessMode = 5;
    o.ScanSeconds = 10;
    o.Skin = 8;
    o.LatchSeconds = 12;
    o.ControlBut = {0, 0, 1, 0, 1, 0, 1, 0, 0};
    for (int i = 1; i <= kWordCount; ++i)
        o.LangText[i] = QStringLiteral("mot %1").arg(i);
    o.LangText[1] = QStringLiteral("  Pausa  ");
    o.LangText[2] = QString();
    o.LangText[6] = QStringLiteral(" plus fort");
    o.LangText[13] = QString();
    o.LangText[18] = QStringLiteral("Disque ");
    o.CdName = o.LangText[18];
    return o;
}

Options otherEdges() {
    Options o = defaultOptions();
    o.AuditScan = 1;
    o.ButtonFace = 2;
    o.PlayOrder = 1;
    o.Synth = 1;
    o.AccessMode = 2;
    o.ScanSeconds = 1;
    o.Skin = 4;
    o.LatchSeconds = 3;
    o.ControlBut = {0, 1, 0, 1, 0, 1, 0, 0, 0};
    o.LangText[10] = QStringLiteral(" ");
    o.LangText[17] = QStringLiteral("Spielen\t");
    return o;
}

struct Open {
    TestRig rig;
    std::unique_ptr<Vellaro> w;
    SettingsScreen& s;
    LanguagePanel& l;
    QString file;

    explicit Open(const std::optional<QByteArray>& bytes = std::nullopt)
        : w(prepare(rig, bytes)), s(*w->FrameSettings), l(*w->FrameLang) {
        file = optionsFilePath(rig.appDir);
        w->showAndActivate();
    }
    static std::unique_ptr<Vellaro> prepare(TestRig& rig, const std::optional<QByteArray>& bytes) {
        if (bytes)
            writeFile(optionsFilePath(rig.appDir), *bytes);
        return rig.makeWindow();
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void openSettings() { click(w->FrameMainMenu->CmdSettings); }
    void openLanguage() { click(w->FrameMainMenu->CmdLang); }
};

}  // namespace

class SettingsScreensTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void settingsScreenHasItsGroupsCaptionsAndPlaces() {
        Open o;
        SettingsScreen& s = o.s;
        QCOMPARE(s.size(), QSize(twipsToPixels(10020), twipsToPixels(8025)));
        QCOMPARE(s.palette().color(QPalette::Window), QColor(64, 0, 64));
        struct Group {
            QGroupBox* box;
            const char* title;
            QRect twips;
        };
        const Group groups[] = {
            {s.FrameSkins, "Choose a Skin", {225, 180, 1980, 7575}},
            {s.FrameAccessMode, "Accessibility Options", {2400, 720, 3510, 7050}},
            {s.FrameOptButtons, "Vellaro Buttons", {6165, 165, 3510, 2085}},
            {s.FrameSynth, "Synthesized Speech", {6120, 2520, 3510, 3180}},
            {s.FrameAuditScan, "Auditory Scanning", {6150, 6000, 3495, 630}},
            {s.FrameOrder, "Playlist Options", {6120, 6840, 3510, 945}},
            {s.FrameButtoFace, "Button Style", {9840, 6360, 1410, 870}},
        };
        for (const Group& g : groups) {
            QCOMPARE(g.box->title(), QString::fromLatin1(g.title));
            const QRect& t = g.twips;
            QCOMPARE(g.box->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
        }
        o.openSettings();
        QVERIFY(s.FrameButtoFace->isHidden());

        // "&&" shows one plain ampersand and marks no access key.
        QCOMPARE(s.CmdGlobalSave->text(), QStringLiteral("Save && Exit"));
        QCOMPARE(s.CmdGlobalSave->geometry(), twipsRect(2400, 165, 1215, 435));
        QCOMPARE(s.CmdGlobalCancel->text(), QStringLiteral("Exit Without Saving"));
        QCOMPARE(s.CmdGlobalCancel->geometry(), twipsRect(3720, 165, 2190, 435));
        for (QPushButton* b : {s.cmdAddSeconds, s.CmdSubtractSeconds}) {
            QCOMPARE(b->size(), QSize(twipsToPixels(630), twipsToPixels(435)));
            QVERIFY(b->font().bold());
            QCOMPARE(b->font().pointSize(), 18);
        }
        QCOMPARE(s.cmdAddSeconds->text(), QStringLiteral("+"));
        QCOMPARE(s.CmdSubtractSeconds->text(), QStringLiteral("-"));
        QCOMPARE(s.SliderScanSeconds->minimum(), 1);
        QCOMPARE(s.SliderScanSeconds->maximum(), 10);

        const char* modes[] = {
            "Step Scanning - 2 Switches", "Timed Scanning - 1 Switch", "Touch Window / Mouse",
            "Direct - When the <Space> key or mouse is pressed, music plays, when released, "
            "music is paused.",
            "Latch with Timer - Press the <Space> key to play for the specified number of "
            "seconds and then automatically pause."};
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(s.OptAccessMode[i]->text(), QString::fromLatin1(modes[i - 1]));
        const char* buttons[] = {"Skip",  "Replay",     "Previous", "Change Playlist",
                                 "Pause", "Change Skin"};
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(s.CheckControlBut[i]->text(), QString::fromLatin1(buttons[i - 1]));

        // Activation put each skin option 40 twips right of its thumbnail, centred on it.
        for (int i = 1; i <= 8; ++i) {
            const QRect thumb = s.ImSkin[i]->geometry();
            QCOMPARE(thumb.size(), QSize(twipsToPixels(900), twipsToPixels(645)));
            QCOMPARE(s.OptSkin[i]->x(), twipsToPixels(pixelsToTwips(thumb.right() + 1) + 40));
            QCOMPARE(s.OptSkin[i]->y(),
                     twipsToPixels(pixelsToTwips(thumb.y()) + pixelsToTwips(thumb.height()) / 2 -
                                   pixelsToTwips(s.OptSkin[i]->height()) / 2));
        }
    }

    // Drawn when the screen first shows at the latest.
    void thumbnailsComeFromTheApplicationDirectory() {
        TestRig rig;
        for (int i = 1; i <= 8; ++i)
            QFile::remove(rig.appDir + QString("/vellaro_thumb%1.jpg").arg(i));
        QImage picture(60, 43, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(rig.appDir + "/vellaro_thumb3.jpg"));
        auto w = rig.makeWindow();
        w->showAndActivate();
        QTest::mouseClick(w->FrameMainMenu->CmdSettings, Qt::LeftButton);
        QVERIFY(w->FrameSettings->isVisible());
        for (int i = 1; i <= 8; ++i) {
            QLabel* thumb = w->FrameSettings->ImSkin[i];
            QCOMPARE(thumb->pixmap().isNull(), i != 3);
            // A missing picture leaves an empty box where it belongs.
            QCOMPARE(thumb->frameShape(), i == 3 ? QFrame::NoFrame : QFrame::Box);
        }
    }

    void everyControlSurvivesSaveAndLoad_data() {
        QTest::addColumn<Options>("values");
        QTest::newRow("away from the defaults") << unusual();
        QTest::newRow("other edges") << otherEdges();
        QTest::newRow("shipped defaults") << defaultOptions();
    }
    void everyControlSurvivesSaveAndLoad() {
        QFETCH(Options, values);
        Open o;
        o.openSettings();
        setControls(o.s, o.l, values);
        QVERIFY(o.w->settings().saveOptions());
        QCOMPARE(fileBytes(o.file), formatOptionsFile(values));

        // Anything on the screens is replaced by what the file holds.
        setControls(o.s, o.l, values == unusual() ? otherEdges() : unusual());
        o.w->settings().loadOptions();
        QVERIFY(controls(o.s, o.l) == values);
        QVERIFY(o.w->options() == values);
        QVERIFY(o.rig.messages.shown.isEmpty());
    }

    // Only 1 checks a box; other stored values load as they are and are saved as 0.
    void storedButtonValues_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("0") << QByteArray(" 0 ");
        QTest::newRow("2") << QByteArray(" 2 ");
        QTest::newRow("-1") << QByteArray("-1 ");
    }
    void storedButtonValues() {
        QFETCH(QByteArray, stored);
        Open o(optionsFileWithLine(defaultOptions(), 11, stored));
        QCheckBox* replay = o.s.CheckControlBut[3];
        replay->setChecked(true);
        o.openSettings();
        QVERIFY(!replay->isChecked());
        QCOMPARE(o.w->options().ControlBut[3], stored.trimmed().toShort());
        QVERIFY(o.w->settings().saveOptions());
        QCOMPARE(fileBytes(o.file), optionsFileWithLine(defaultOptions(), 11, " 0 "));
    }

    void exitWithoutSavingLeavesTheFileAlone() {
        Options stored = unusual();
        stored.ControlBut[2] = 0;
        const QByteArray bytes = formatOptionsFile(stored);
        Open o(bytes);
        o.openSettings();
        QCOMPARE(fileBytes(o.file), bytes);  // opening writes nothing
        QVERIFY(o.s.isVisible());
        QVERIFY(o.w->FrameMainMenu->isHidden());
        QCOMPARE(o.s.pos(), QPoint(twipsToPixels((o.w->width() * 15.0 - 10020) / 2),
                                   twipsToPixels((o.w->height() * 15.0 - 8025) / 2)));

        o.click(o.s.OptSkin[2]);
        o.click(o.s.OptAccessMode[3]);
        o.click(o.s.CheckControlBut[2]);
        o.click(o.s.cmdAddSeconds);
        QVERIFY(o.s.CheckControlBut[2]->isChecked());
        o.click(o.s.CmdGlobalCancel);

        QCOMPARE(fileBytes(o.file), bytes);
        QVERIFY(o.s.isHidden());
        QVERIFY(o.w->FrameMainMenu->isVisible());
        o.openSettings();
        QVERIFY(controls(o.s, o.l) == stored);
    }

    void saveAndExitWritesTheScreenAndKeepsTheHiddenStyle() {
        Options stored = defaultOptions();
        stored.ButtonFace = 1;
        Open o(formatOptionsFile(stored));
        o.openSettings();
        o.click(o.s.OptSkin[6]);
        o.click(o.s.OptRandom[0]);
        o.click(o.s.CheckControlBut[5]);
        o.click(o.s.cmdAddSeconds);
        o.click(o.s.CmdGlobalSave);

        Options expected = stored;
        expected.Skin = 6;
        expected.PlayOrder = 0;
        expected.ControlBut[5] = 0;
        expected.LatchSeconds = 11;
        QCOMPARE(fileBytes(o.file), formatOptionsFile(expected));
        QVERIFY(o.s.isHidden());
        QVERIFY(o.w->FrameMainMenu->isVisible());
        QVERIFY(o.w->FrameMainMenu->CmdPlayAll->isEnabled());
        // The single-value fields take the saved values at once; the buttons at the next load.
        QCOMPARE(o.w->options().Skin, qint16(6));
        QCOMPARE(o.w->options().ControlBut[5], qint16(1));
    }

    void saveWithNoSkinSelectedKeepsTheSkin() {
        Options stored = defaultOptions();
        stored.Skin = 7;
        Open o(formatOptionsFile(stored));
        o.s.skinGroup->setExclusive(false);
        o.s.OptSkin[7]->setChecked(false);
        QVERIFY(o.w->settings().saveOptions());
        QCOMPARE(fileBytes(o.file), formatOptionsFile(stored));
    }

    void selectSkinThenSaveChangesOnlyTheSkin() {
        Open o(formatOptionsFile(unusual()));
        o.w->settings().selectSkin(3);
        QVERIFY(o.w->settings().saveOptions());
        Options expected = unusual();
        expected.Skin = 3;
        QCOMPARE(fileBytes(o.file), formatOptionsFile(expected));
    }

    void secondsButtons_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("messages");
        QTest::newRow("- at 3") << 3 << "-"
                                << "3" << 1;
        QTest::newRow("- from 4, then again") << 4 << "--"
                                              << "3" << 1;
        QTest::newRow("+ from 3") << 3 << "++"
                                  << "5" << 0;
        QTest::newRow("+ stops at 32767") << 32766 << "+++"
                                          << "32767" << 0;
        QTest::newRow("- from 32767") << 32767 << "-"
                                      << "32766" << 0;
    }
    void secondsButtons() {
        QFETCH(int, start);
        QFETCH(QString, clicks);
        QFETCH(QString, shown);
        QFETCH(int, messages);
        Options stored = defaultOptions();
        stored.LatchSeconds = static_cast<qint16>(start);
        Open o(formatOptionsFile(stored));
        o.openSettings();
        for (QChar c : clicks)
            o.click(c == '+' ? o.s.cmdAddSeconds : o.s.CmdSubtractSeconds);
        QCOMPARE(o.s.LabelOptSeconds->text(), shown);
        QCOMPARE(o.rig.messages.shown.size(), messages);
        for (const ShownMessage& m : o.rig.messages.shown) {
            QCOMPARE(m.text, QStringLiteral("The minimum number of seconds is 3"));
            QCOMPARE(m.buttons, MessageButtons::Ok);
            QCOMPARE(m.title, QStringLiteral("vellaro"));
        }
        o.click(o.s.CmdGlobalSave);
        QCOMPARE(fileBytes(o.file), optionsFileWithLine(stored, 8, " " + shown.toLatin1() + " "));
    }

    // The disk fills up during the save: the carer is told, the screen stays, the file stays.
    void failedSaveKeepsTheScreenAndTheFile_data() {
        QTest::addColumn<bool>("language");
        QTest::newRow("Settings screen") << false;
        QTest::newRow("Language panel") << true;
    }
    void failedSaveKeepsTheScreenAndTheFile() {
        QFETCH(bool, language);
        const QByteArray bytes = formatOptionsFile(defaultOptions());
        Open o(bytes);
        QWidget* screen = language ? static_cast<QWidget*>(&o.l) : &o.s;
        language ? o.openLanguage() : o.openSettings();
        o.l.TextLang[1]->setText(QStringLiteral("Pausa"));
        o.click(o.s.OptSkin[5]);
        {
            FileSizeLimit full(100);
            o.click(language ? o.l.CmdLangSave : o.s.CmdGlobalSave);
        }
        QCOMPARE(o.rig.messages.shown.size(), 1);
        QVERIFY2(o.rig.messages.texts()[0].startsWith(
                     QStringLiteral("The settings could not be saved: ")),
                 qPrintable(o.rig.messages.texts()[0]));
        QCOMPARE(fileBytes(o.file), bytes);
        QVERIFY(screen->isVisible());
        QCOMPARE(o.l.TextLang[1]->text(), QStringLiteral("Pausa"));
        QVERIFY(o.s.OptSkin[5]->isChecked());
        if (language)
            QVERIFY(!o.w->FrameMainMenu->CmdPlayAll->isEnabled());
        else
            QVERIFY(o.w->FrameMainMenu->isHidden());

        // With room on the disk again the same button saves and leaves.
        o.click(language ? o.l.CmdLangSave : o.s.CmdGlobalSave);
        QVERIFY(screen->isHidden());
        QVERIFY(fileBytes(o.file).contains("\r\nPausa\r\n"));
    }

    void damagedFileIsToldOnceAndLoadsDefaultsForTheBadValues() {
        Options stored = unusual();
        QByteArray damaged = optionsFileWithLine(stored, 7, " 9 ");    // no skin 9
        damaged.chop(damaged.size() - damaged.lastIndexOf("Disque"));  // no word 18
        Open o(damaged);
        QCOMPARE(o.rig.messages.texts(), QStringList{resetMessage("Skin, LangText(18)")});
        QCOMPARE(o.rig.messages.shown[0].buttons, MessageButtons::Ok);

        Options expected = stored;
        expected.Skin = defaultOptions().Skin;
        expected.LangText[18] = defaultOptions().LangText[18];
        expected.CdName = expected.LangText[18];
        QVERIFY(controls(o.s, o.l) == expected);
        QVERIFY(o.w->options() == expected);

        // Further loads say nothing more, and the file is left as it was until a save.
        o.openSettings();
        o.click(o.s.CmdGlobalCancel);
        o.w->secondaryWindowClosed();
        QCOMPARE(o.rig.messages.shown.size(), 1);
        QCOMPARE(fileBytes(o.file), damaged);

        o.openSettings();
        o.click(o.s.CmdGlobalSave);
        QCOMPARE(fileBytes(o.file), formatOptionsFile(expected));
        // A file damaged again after a good save is told about again.
        writeFile(o.file, optionsFileWithLine(expected, 1, " x "));
        o.openSettings();
        QCOMPARE(o.rig.messages.texts(),
                 (QStringList{resetMessage("Skin, LangText(18)"), resetMessage("AuditScan")}));
    }

    // A latch time of 1 in the file shows and plays as 3, the least there is, and the carer is
    // told which setting it was; a save then writes the 3.
    void shortLatchTakesTheLeastAndIsNamed() {
        Options stored = unusual();
        Open o(optionsFileWithLine(stored, 8, " 1 "));
        QCOMPARE(o.rig.messages.texts(),
                 QStringList{QStringLiteral(
                     "Some settings in the settings file were below their range and were set to "
                     "the lowest value allowed: LatchSeconds. The file stays as it is until the "
                     "settings are saved.")});
        QCOMPARE(o.w->options().LatchSeconds, qint16(3));
        o.openSettings();
        QCOMPARE(o.s.LabelOptSeconds->text(), QStringLiteral("3"));
        o.click(o.s.CmdGlobalSave);
        stored.LatchSeconds = 3;
        QCOMPARE(fileBytes(o.file), formatOptionsFile(stored));
    }

    void missingFileIsWrittenFromTheDefaults() {
        TestRig rig;
        const QString file = optionsFilePath(rig.appDir);
        const QByteArray shipped =
            fileBytes(QStringLiteral(VELLARO_SOURCE_DIR "/assets/aobj_options.cfg"));
        QVERIFY(QFile::remove(file));
        auto w = rig.makeWindow();
        w->showAndActivate();
        QCOMPARE(fileBytes(file), shipped);
        QVERIFY(controls(*w->FrameSettings, *w->FrameLang) == defaultOptions());
        QVERIFY(rig.messages.shown.isEmpty());
    }

    void everyLoadEndsWithTheButtonPictures() {
        Open o;
        QStringList seen;
        o.w->settings().setLoadButtonPictures([&] {
            // Called last: the record is complete by then.
            seen.append(o.w->options().CdName);
        });
        o.openSettings();
        o.click(o.s.CmdGlobalCancel);
        QCOMPARE(seen, (QStringList{"Music CD", "Music CD"}));
    }

    void languagePanelHasItsWordsCaptionsAndPlaces() {
        Open o;
        LanguagePanel& l = o.l;
        QCOMPARE(l.parentWidget(), o.w->FrameMainMenu);
        QCOMPARE(l.geometry(), twipsRect(4200, 240, 5520, 7380));
        QCOMPARE(l.palette().color(QPalette::Window), QColor(128, 0, 0));
        QVERIFY(l.isHidden());
        o.openLanguage();
        const QList<int> left = {1, 2, 3, 4, 5, 8, 9};
        const QList<int> right = {10, 11, 12, 14, 15, 16, 17};
        const double rows[] = {1680, 2340, 3000, 3660, 4320, 4980, 5640};
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(l.TextLang[left[row]]->geometry(), twipsRect(480, rows[row], 2010, 300));
            QCOMPARE(l.TextLang[right[row]]->geometry(), twipsRect(3015, rows[row], 2010, 300));
        }
        const char* captions[] = {"Pause",
                                  "Skip",
                                  "Replay",
                                  "Previous",
                                  "Change Playlist",
                                  "Raise Volume",
                                  "Lower Volume",
                                  "Change Skin",
                                  "Exit",
                                  "Now Playing*",
                                  "Next*",
                                  "Now Playing the Song",
                                  "Now Playing the Movie",
                                  "No, Don't Exit",
                                  "Yes, Exit",
                                  "Playlist",
                                  "Play",
                                  "Music CD"};
        int visible = 0;
        for (int i = 1; i <= 18; ++i) {
            QLabel* caption = l.LabelLang[i - 1];
            QCOMPARE(caption->text(), QString::fromLatin1(captions[i - 1]));
            QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(255, 255, 128));
            const bool shown = i != 6 && i != 7 && i != 13 && i != 18;
            QCOMPARE(l.TextLang[i]->isVisible(), shown);
            QCOMPARE(caption->isVisible(), shown);
            // The caption stands just above its box.
            if (shown) {
                ++visible;
                const int gap = l.TextLang[i]->y() - caption->y();
                QVERIFY2(gap > 0 && gap <= twipsToPixels(250), qPrintable(caption->text()));
            }
        }
        QCOMPARE(visible, 14);
        QVERIFY(l.LabelInstruction->text().contains("synthesizer.  The entries"));
        QCOMPARE(l.LabelInstruction->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(l.CmdLangSave->text(), QStringLiteral("Save && Exit"));
        QCOMPARE(l.CmdLangSave->geometry(), twipsRect(555, 6465, 1890, 300));
        QCOMPARE(l.CmdLangCancel->text(), QStringLiteral("Exit without Saving"));
        QCOMPARE(l.CmdLangCancel->geometry(), twipsRect(3060, 6465, 1890, 300));
    }

    void languageSaveWritesTheWordsAndKeepsTheHiddenOnes() {
        Open o(formatOptionsFile(unusual()));
        o.l.TextLang[1]->setText(QStringLiteral("stale"));
        o.openLanguage();
        QCOMPARE(o.l.TextLang[1]->text(), QStringLiteral("  Pausa  "));
        QVERIFY(o.l.isVisible());
        QVERIFY(o.w->FrameMainMenu->ImLogo->isHidden());
        for (QWidget* b : o.w->mainMenuButtons())
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));

        o.l.TextLang[1]->setText(QStringLiteral("Pause "));
        o.l.TextLang[10]->setText(QString());
        o.click(o.l.CmdLangSave);

        Options expected = unusual();
        expected.LangText[1] = QStringLiteral("Pause ");
        expected.LangText[10] = QString();
        QCOMPARE(fileBytes(o.file), formatOptionsFile(expected));  // 6, 7, 13, 18 as they were
        QVERIFY(o.l.isHidden());
        for (QWidget* b : o.w->mainMenuButtons())
            QVERIFY(b->isEnabled());
        QVERIFY(o.w->FrameMainMenu->ImLogo->isVisible());
        // The words reach the record with the next load.
        QCOMPARE(o.w->options().LangText[1], QStringLiteral("  Pausa  "));
        o.w->settings().loadOptions();
        QCOMPARE(o.w->options().LangText[1], QStringLiteral("Pause "));
        QCOMPARE(o.w->options().CdName, QStringLiteral("Disque "));
    }

    void languageCancelWritesAndReloadsNothing() {
        const QByteArray bytes = formatOptionsFile(unusual());
        Open o(bytes);
        o.openLanguage();
        o.l.TextLang[2]->setText(QStringLiteral("typed"));
        o.click(o.l.CmdLangCancel);
        QCOMPARE(fileBytes(o.file), bytes);
        QVERIFY(o.l.isHidden());
        QVERIFY(o.w->FrameMainMenu->CmdLang->isEnabled());
        QCOMPARE(o.l.TextLang[2]->text(), QStringLiteral("typed"));
        o.openLanguage();
        QCOMPARE(o.l.TextLang[2]->text(), QString());
    }
};

QTEST_MAIN(SettingsScreensTest)
#include "test_settings_screens.moc"
