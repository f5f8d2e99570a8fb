// The window at a scale factor of 2 (QT_SCALE_FACTOR=2 on a 2048 x 1536 screen): every control
// keeps the place it has at scale 1 in logical pixels, so twips scale with the logical pixel,
// the window is drawn with twice the device pixels, and no caption overflows its control.
#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include "TestRig.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "playback/PlaylistPickerPanel.h"
#include "playlists/PlaylistEditor.h"
#include "settings/LanguagePanel.h"
#include "settings/SettingsScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// The carer screens and the main menu with its maintenance panels.
QList<QWidget*> carerScreens(Vellaro& w) {
    return {w.FrameMainMenu, w.FrameSettings, w.FrameLang, w.FrameEditor, w.framePickPlaylist};
}

// One line per widget: its path of names and its place on its screen, in logical pixels. Where
// a screen sits in the window is left out: the offscreen platform's window frame is in device
// pixels, so the client area differs by a pixel between the two scales.
QByteArray layoutOf(Vellaro& w) {
    QByteArray out;
    for (QWidget* screen : carerScreens(w)) {
        QList<QWidget*> widgets = screen->findChildren<QWidget*>();
        widgets.prepend(screen);
        for (QWidget* c : widgets) {
            const QRect r(c == screen ? QPoint() : c->mapTo(screen, QPoint(0, 0)), c->size());
            out += QStringLiteral("%1/%2 %3,%4 %5x%6\n")
                       .arg(c->parentWidget()->objectName(), c->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .toUtf8();
        }
    }
    return out;
}

std::unique_ptr<Vellaro> shownWindow(TestRig& rig) {
    auto w = rig.makeWindow();
    w->showAndActivate();
    // Every screen shown once, so that styles and fonts are resolved as on screen.
    for (QWidget* screen : carerScreens(*w))
        screen->show();
    w->FrameSettings->placeSkinOptions();
    return w;
}

QString visibleCaption(const QAbstractButton* b) {
    return QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

bool wraps(const QAbstractButton* b) {
    const QByteArray cls = b->metaObject()->className();
    return cls.startsWith("vellaro::Wrapped");
}

// Where the style draws a button's caption.
QRect captionRoom(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement e = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(b))
        e = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b))
        e = QStyle::SE_CheckBoxContents;
    return b->style()->subElementRect(e, &opt, b);
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Run by layoutKeepsItsProportions in a second process at scale 1.
    void dumpLayout() {
        const QString file = qEnvironmentVariable("VELLARO_LAYOUT_DUMP");
        if (file.isEmpty())
            QSKIP("only as the scale 1 half of layoutKeepsItsProportions");
        TestRig rig;
        auto w = shownWindow(rig);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(layoutOf(*w));
    }

    void layoutKeepsItsProportions() {
        if (!qEnvironmentVariableIsEmpty("VELLARO_LAYOUT_DUMP"))
            QSKIP("the scale 1 half");
        QCOMPARE(qApp->primaryScreen()->devicePixelRatio(), 2.0);
        QCOMPARE(qApp->primaryScreen()->size(), QSize(1024, 768));

        QTemporaryDir tmp;
        const QString dump = tmp.filePath(QStringLiteral("scale1.txt"));
        QProcess one;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=" VELLARO_SOURCE_DIR
                                  "/tests/support/screen-1024x768.json"));
        env.insert(QStringLiteral("VELLARO_LAYOUT_DUMP"), dump);
        one.setProcessEnvironment(env);
        one.start(QCoreApplication::applicationFilePath(), {QStringLiteral("dumpLayout")});
        QVERIFY(one.waitForFinished(60000));
        QVERIFY2(one.exitCode() == 0, one.readAllStandardOutput().constData());
        QFile scaleOne(dump);
        QVERIFY(scaleOne.open(QIODevice::ReadOnly));

        TestRig rig;
        auto w = shownWindow(rig);
        const QByteArray atOne = scaleOne.readAll();
        const QByteArray atTwo = layoutOf(*w);
        QVERIFY(atOne.count('\n') > 100);
        const QList<QByteArray> a = atOne.split('\n'), b = atTwo.split('\n');
        QCOMPARE(b.size(), a.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            QCOMPARE(b[i], a[i]);

        // The main menu is centred in the window in twips of the logical pixel.
        const QPoint menu = w->FrameMainMenu->pos();
        QCOMPARE(menu.x(), twipsToPixels(centredOffset(pixelsToTwips(w->width()), 9870)));
        QCOMPARE(menu.y(), twipsToPixels(centredOffset(pixelsToTwips(w->height()), 7785)));

        // Drawn with twice the pixels: the screen's 2048 x 1536, not an enlarged 1024 x 768.
        const QPixmap picture = w->grab();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), w->size() * 2);
    }

    void captionsFitTheirControls() {
        if (!qEnvironmentVariableIsEmpty("VELLARO_LAYOUT_DUMP"))
            QSKIP("the scale 1 half");
        TestRig rig;
        auto w = shownWindow(rig);
        QStringList overflowing;
        int checked = 0;
        for (QWidget* screen : carerScreens(*w)) {
            for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
                if (b->text().isEmpty() || !b->isVisibleTo(screen))
                    continue;
                const QRect room = captionRoom(b);
                const QFontMetrics fm(b->font());
                const QString text = visibleCaption(b);
                const QRect need =
                    wraps(b)
                        ? fm.boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text)
                        : QRect(room.topLeft(), QSize(fm.horizontalAdvance(text), fm.height()));
                ++checked;
                if (need.width() > room.width() || need.height() > b->height())
                    overflowing << QStringLiteral("%1 \"%2\" (%7): needs %3x%4, has %5x%6")
                                       .arg(b->objectName(), text)
                                       .arg(need.width())
                                       .arg(need.height())
                                       .arg(room.width())
                                       .arg(b->height())
                                       .arg(b->font().toString());
            }
        }
        QVERIFY(checked > 40);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
