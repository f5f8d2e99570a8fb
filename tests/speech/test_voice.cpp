// The voice of the spoken words on fakes: vellaro.conf's voice, else the desktop's language,
// reaches the speech engine; the Language screen lists the voices, lets the carer hear one and
// keeps the choice.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "FileBytes.h"
#include "TestRig.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "settings/AppConfig.h"
#include "settings/SettingsScreen.h"
#include "speech/SpeechTestWindow.h"
#include "speech/VoiceChoice.h"
#include "speech/VoiceSection.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// The desktop's language for one test, as LANG sets it at the program's start.
struct DesktopLocale {
    explicit DesktopLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DesktopLocale() { QLocale::setDefault(QLocale::system()); }
};

struct Started {
    TestRig rig;
    std::unique_ptr<Vellaro> w;
    explicit Started(const QByteArray& conf) {
        if (!conf.isEmpty())
            writeFile(rig.appDir + QStringLiteral("/vellaro.conf"), conf);
        w = rig.makeWindow();
        w->showAndActivate();
    }
    AppConfig file() const {
        AppConfig config(rig.appDir);
        config.load();
        return config;
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void openLanguage() { click(w->FrameMainMenu->CmdLang); }
    VoiceSection& voice() { return *w->FrameVoice; }
};

// Where Tab goes from `w`: the next control in the focus chain that takes focus by Tab.
QWidget* nextTabStop(QWidget* w) {
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain())
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            return next;
    return nullptr;
}

QByteArray voiceLine(const char* voice) {
    return QByteArray("[speech]\nVoice=") + voice + '\n';
}

}  // namespace

class VoiceTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void engineSpeaksWithTheChosenVoice_data() {
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voice");
        QTest::newRow("set") << voiceLine("Deutsch") << "en_GB"
                             << "Deutsch";
        QTest::newRow("set, other case") << voiceLine("deutsch") << "en_GB"
                                         << "Deutsch";
        QTest::newRow("set by language") << voiceLine("de-ch") << "en_GB"
                                         << "Schwiizertüütsch";
        QTest::newRow("not installed: the desktop's") << voiceLine("Klingon") << "de_DE"
                                                      << "Deutsch";
        QTest::newRow("empty: the desktop's") << voiceLine("") << "de_AT"
                                              << "Deutsch";
        QTest::newRow("unset: the desktop's region first") << QByteArray() << "de_CH"
                                                           << "Schwiizertüütsch";
        QTest::newRow("no voice of the desktop's: English") << QByteArray() << "fr_FR"
                                                            << "Plain English";
        QTest::newRow("C locale: English") << QByteArray() << "C"
                                           << "Plain English";
    }
    void engineSpeaksWithTheChosenVoice() {
        QFETCH(QByteArray, conf);
        QFETCH(QString, locale);
        QFETCH(QString, voice);
        DesktopLocale desktop(locale);
        Started s(conf);
        // Listing the voices waits for the main menu's first paint.
        QTRY_COMPARE(s.rig.speech.about.voice, voice);

        // The speech test window speaks with it too.
        s.click(s.w->FrameMainMenu->CmdSettings);
        s.click(s.w->FrameSettings->CmdTestSpeech);
        SpeechTestWindow* test = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<SpeechTestWindow*>(top); t && t->isVisible())
                test = t;
        QVERIFY(test);
        s.click(test->CmdTestSpeech);
        QCOMPARE(s.rig.speech.spoken.last(), QStringLiteral("this is a test"));
        QCOMPARE(s.rig.speech.spokenWith.last(), voice);
        test->close();
    }

    // Several voices speak a language; the one that suits it best is taken, whatever its name's
    // place (the engine lists them by name).
    void theVoiceThatSuitsTheLanguageBest_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voice");
        QTest::newRow("C") << "C"
                           << "English (Great Britain)";
        QTest::newRow("a region without a voice") << "en_IE"
                                                  << "English (Great Britain)";
        QTest::newRow("a region with one") << "en_US"
                                           << "English (America)";
        QTest::newRow("no voice of the language") << "fr_FR"
                                                  << "English (Great Britain)";
    }
    void theVoiceThatSuitsTheLanguageBest() {
        QFETCH(QString, locale);
        QFETCH(QString, voice);
        // As the engine lists its English voices, each language with its priority.
        SpeechEngineInfo engine;
        engine.voices = {"English (America)", "English (Caribbean)", "English (Great Britain)",
                         "English (Scotland)"};
        engine.voiceLanguages = {{"English (America)", {{"en-us", 2}, {"en", 3}}},
                                 {"English (Caribbean)", {{"en-029", 5}, {"en", 10}}},
                                 {"English (Great Britain)", {{"en-gb", 2}, {"en", 2}}},
                                 {"English (Scotland)", {{"en-gb-scotland", 5}, {"en", 4}}}};
        QCOMPARE(chooseVoice(QString(), engine, locale), voice);
    }

    // The strip under the two buttons was free: the row lies inside the panel and on none of
    // its controls.
    void voiceRowLiesInTheLanguagePanelsFreeSpace() {
        DesktopLocale desktop(QStringLiteral("de_DE"));
        Started s({});
        s.openLanguage();
        LanguagePanel& l = *s.w->FrameLang;
        VoiceSection& v = s.voice();
        QCOMPARE(v.parentWidget(), &l);
        QVERIFY(v.isVisible());
        QVERIFY(l.rect().contains(v.geometry()));
        for (QWidget* control : l.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (control != &v && control->isVisible())
                QVERIFY2(!control->geometry().intersects(v.geometry()),
                         qPrintable(control->objectName()));
        QCOMPARE(v.ListVoices->count(), 4);
        QCOMPARE(v.ListVoices->itemText(0), QStringLiteral("Desktop's language: Deutsch"));
        // The engine lists them by language; the carer looks for a name.
        QStringList names;
        for (int i = 1; i < v.ListVoices->count(); ++i)
            names.append(v.ListVoices->itemText(i));
        QCOMPARE(names, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Plain English"),
                                     QStringLiteral("Schwiizertüütsch")}));
        QCOMPARE(v.CmdHearVoice->text(), QStringLiteral("Hear it"));
        QCOMPARE(v.LabelVoice->buddy(), v.ListVoices);
        QCOMPARE(v.LabelVoice->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    // A carer with a keyboard: Tab from the last button reaches the list and then Hear it;
    // arrows choose a voice, Space hears it, and Save & Exit keeps it.
    void keyboardPicksHearsAndSavesAVoice() {
        DesktopLocale desktop(QStringLiteral("en_GB"));
        Started s({});
        s.openLanguage();
        LanguagePanel& l = *s.w->FrameLang;
        VoiceSection& v = s.voice();
        QCOMPARE(nextTabStop(l.CmdLangCancel), v.ListVoices);
        QCOMPARE(nextTabStop(v.ListVoices), v.CmdHearVoice);
        QCOMPARE(v.ListVoices->currentIndex(), 0);
        l.TextLang[12]->setText(QStringLiteral("Jetzt das Lied"));

        QTest::keyClick(v.ListVoices, Qt::Key_Down);
        QCOMPARE(v.ListVoices->currentText(), QStringLiteral("Deutsch"));
        QTest::keyClick(v.CmdHearVoice, Qt::Key_Space);
        QCOMPARE(s.rig.speech.spoken.last(), QStringLiteral("Jetzt das Lied"));
        QCOMPARE(s.rig.speech.spokenWith.last(), QStringLiteral("Deutsch"));
        // Only heard: the program speaks as before until the carer saves.
        QCOMPARE(s.rig.speech.about.voice, QStringLiteral("Plain English"));
        QCOMPARE(s.file().speech().Voice, QString());

        s.click(l.CmdLangSave);
        QCOMPARE(s.file().speech().Voice, QStringLiteral("Deutsch"));
        QCOMPARE(s.rig.speech.about.voice, QStringLiteral("Deutsch"));

        // The first choice gives the voice back to the desktop's language.
        s.openLanguage();
        QCOMPARE(v.ListVoices->currentText(), QStringLiteral("Deutsch"));
        v.ListVoices->setCurrentIndex(0);
        s.click(l.CmdLangSave);
        QCOMPARE(s.file().speech().Voice, QString());
        QCOMPARE(s.rig.speech.about.voice, QStringLiteral("Plain English"));
    }

    void leavingWithoutSavingKeepsTheVoice() {
        DesktopLocale desktop(QStringLiteral("en_GB"));
        Started s(voiceLine("Deutsch"));
        s.openLanguage();
        s.voice().ListVoices->setCurrentIndex(1);
        s.click(s.w->FrameLang->CmdLangCancel);
        QCOMPARE(s.file().speech().Voice, QStringLiteral("Deutsch"));
        QCOMPARE(s.rig.speech.about.voice, QStringLiteral("Deutsch"));
        // Opened again, the screen shows the file's voice, not the one left there.
        s.openLanguage();
        QCOMPARE(s.voice().ListVoices->currentText(), QStringLiteral("Deutsch"));
    }

    // A script may name a voice before it is installed; saving the words keeps that name.
    void savingTheWordsKeepsAVoiceNotInstalledYet() {
        DesktopLocale desktop(QStringLiteral("en_GB"));
        Started s(voiceLine("Klingon"));
        s.openLanguage();
        QCOMPARE(s.voice().ListVoices->currentIndex(), 0);
        s.click(s.w->FrameLang->CmdLangSave);
        QCOMPARE(s.file().speech().Voice, QStringLiteral("Klingon"));
        // Installed, it speaks from the next start.
        s.rig.speech.about.voices.append(QStringLiteral("Klingon"));
        s.w.reset();
        s.w = s.rig.makeWindow();
        s.w->showAndActivate();
        QCOMPARE(s.rig.speech.about.voice, QStringLiteral("Klingon"));
    }
};

QTEST_MAIN(VoiceTest)
#include "test_voice.moc"
