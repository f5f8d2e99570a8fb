// The carer's screens scaled to fit one screen (the offscreen platform's, named by the ctest
// case as its device size @ scale factor): captions clear of what they caption, the controls
// added to the screens with a margin from their neighbours and the window's edge, buttons of a
// row alike, text that fits its box, and nothing of the main menu showing around a panel that
// opens over it. With VELLARO_SHOT_DIR set, each screen is also saved there as a picture.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <functional>

#include "TestRig.h"
#include "access/SwitchSettingsScreen.h"
#include "app/MainMenuPanel.h"
#include "app/ScreenCheck.h"
#include "app/ScreenScale.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistPanels.h"
#include "settings/ConfigScreen.h"
#include "settings/LanguagePanel.h"
#include "settings/SettingsScreen.h"
#include "skins/PlayerLayout.h"
#include "speech/SpeechInstallWindow.h"
#include "speech/VoiceSection.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// Less than this between two controls reads as one wedged against the other.
constexpr int kMargin = 2;

void shoot(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("VELLARO_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize device = screen->size() * screen->devicePixelRatio();
    window->grab().save(QStringLiteral("%1/%2x%3-%4.png")
                            .arg(dir)
                            .arg(device.width())
                            .arg(device.height())
                            .arg(name));
}

// What a control shows: a label its text, any other control itself.
QRect drawn(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap())
        return w->style()->itemTextRect(label->fontMetrics(), w->geometry(), label->alignment(),
                                        true, label->text());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect text = label->fontMetrics().boundingRect(
            w->geometry(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        return text.intersected(w->geometry());
    }
    return w->geometry();
}

// The room between two rectangles: below 0 when they overlap.
int gap(const QRect& a, const QRect& b) {
    return std::max({a.left() - b.right() - 1, b.left() - a.right() - 1, a.top() - b.bottom() - 1,
                     b.top() - a.bottom() - 1});
}

// The least room between `control` and each other control that shows beside it, and the edge
// of the screen it stands on.
int clearance(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const QRect mine = drawn(control);
    int least = std::min({mine.left(), mine.top(), parent->width() - 1 - mine.right(),
                          parent->height() - 1 - mine.bottom()});
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != control && other->isVisible())
            least = std::min(least, gap(mine, drawn(other)));
    return least;
}

struct Started {
    TestRig rig;
    std::unique_ptr<Vellaro> w;
    explicit Started(const std::function<void(TestRig&)>& before = {}) {
        if (before)
            before(rig);
        w = rig.makeWindow();
        w->showAndActivate();
        QCoreApplication::processEvents();
    }
};

}  // namespace

class CarerLayoutTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        // As start-up does with the setting on: before any screen is built.
        scaleToFitScreen(*QGuiApplication::primaryScreen());
    }

    void settings() {
        Started s;
        s.w->FrameMainMenu->CmdSettings->click();
        SettingsScreen& o = *s.w->FrameSettings;
        shoot(s.w.get(), "settings");
        // The caption's frame lies above the first thumbnail, not across it.
        QVERIFY2(o.FrameSkins->contentsRect().top() <= o.ImSkin[1]->y(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(o.FrameSkins->contentsRect().top())
                                .arg(o.ImSkin[1]->y())));
        for (QWidget* added :
             {static_cast<QWidget*>(o.CmdDisplaySound), static_cast<QWidget*>(o.CmdSwitchSettings),
              static_cast<QWidget*>(o.LabelCarerChord)})
            QVERIFY2(clearance(added) >= kMargin,
                     qPrintable(added->objectName() + ": " + QString::number(clearance(added))));

        o.CmdDisplaySound->click();
        shoot(s.w.get(), "display-sound");
        s.w->FrameConfig->CmdConfigCancel->click();
        o.CmdSwitchSettings->click();
        shoot(s.w.get(), "switch-settings");
        s.w->FrameSwitchSettings->CmdSwitchCancel->click();
        o.CmdInstallSpeech->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* install = qobject_cast<SpeechInstallWindow*>(top);
                install && install->isVisible()) {
                shoot(install, "install");
                install->close();
            }
    }

    void editor() {
        Started s;
        Vellaro& w = *s.w;
        w.FrameMainMenu->CmdNewPlaylist->click();
        shoot(&w, "new");
        w.FrameNewPlaylistName->TextNewPlaylistName->setText(QStringLiteral("Mine"));
        w.FrameNewPlaylistName->CmdSubmitNew->click();
        PlaylistEditor& e = *w.FrameEditor;
        shoot(&w, "editor");
        // One row of buttons, one width.
        for (QPushButton* b : {e.CmdMoveDown, e.CmdAddSongs, e.CmdClear})
            QCOMPARE(b->size(), e.CmdMoveUp->size());
        for (QPushButton* added : {e.CmdAddSongs, e.CmdAddFolder, e.CmdExportPlaylist})
            QVERIFY2(clearance(added) >= kMargin,
                     qPrintable(added->objectName() + ": " + QString::number(clearance(added))));
        // The window's edge is the editor's: more than a few pixels from it.
        QVERIFY(e.height() - e.CmdExportPlaylist->geometry().bottom() > twipsToPixels(90));
        QCOMPARE(e.mapTo(&w, QPoint(e.width(), e.height())).y(), e.y() + e.height());
    }

    // A panel that opens where the logo stands hides the greyed buttons under the logo too.
    void panelsOverTheMenuHideWhatIsUnderThem() {
        // The desktop's voice with the longest name the engine gives by default.
        Started s([](TestRig& rig) {
            rig.speech.about.voices = {QStringLiteral("English (Great Britain)")};
            rig.speech.about.voiceLanguages = {
                {QStringLiteral("English (Great Britain)"), {{QStringLiteral("en"), 2}}}};
        });
        Vellaro& w = *s.w;
        MainMenuPanel& m = *w.FrameMainMenu;
        shoot(&w, "main-menu");
        const auto underHidden = [&] {
            return m.CmdSessionReport->isHidden() && m.CmdImportPlaylist->isHidden() &&
                   m.ImLogo->isHidden();
        };
        m.CmdCopyPlaylist->click();
        shoot(&w, "copy");
        QVERIFY(underHidden());
        w.FrameCopyPlaylist->CmdCopyPlaylistCancel->click();
        QVERIFY(m.CmdSessionReport->isVisible() && m.CmdImportPlaylist->isVisible());
        m.CmdDeletePlaylist->click();
        shoot(&w, "delete");
        QVERIFY(underHidden());
        w.FrameDeletePlaylist->CmdDeleteCancel->click();
        m.CmdLang->click();
        shoot(&w, "language");
        QVERIFY(underHidden());

        // The voice box shows its choice whole.
        QComboBox* voices = w.FrameVoice->ListVoices;
        QStyleOptionComboBox opt;
        opt.initFrom(voices);
        const QSize text(voices->fontMetrics().horizontalAdvance(voices->currentText()),
                         voices->fontMetrics().height());
        const QSize needed =
            voices->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, voices);
        QVERIFY2(voices->width() >= needed.width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(voices->width()).arg(needed.width())));
        QVERIFY(clearance(w.FrameVoice) >= kMargin);
        w.FrameLang->CmdLangCancel->click();
        QVERIFY(m.CmdSessionReport->isVisible());

        m.CmdSessionReport->click();
        shoot(&w, "report");
    }
};

QTEST_MAIN(CarerLayoutTest)
#include "test_carer_layout.moc"
