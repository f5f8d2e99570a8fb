// What the window's parts are to a screen reader: the window is the one window, every screen
// and panel in it a named panel (a window inside a window loses the focus changes in it), and
// a line that tells the carer something is announced each time it changes.
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "WindowFixture.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/Accessibility.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

QAccessible::Role roleOf(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->role() : QAccessible::NoRole;
}

}  // namespace

class AccessibleRolesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theWindowIsTheOnlyWindow() {
        WindowFixture f(defaultOptions());
        QCOMPARE(roleOf(f.w.get()), QAccessible::Window);
        QStringList frames;
        // Qt's own role for a frame, Border, is a top-level window's to a screen reader.
        for (QFrame* frame : f.w->findChildren<QFrame*>())
            if (const QAccessible::Role r = roleOf(frame);
                r == QAccessible::Window || r == QAccessible::Border)
                frames.append(frame->objectName());
        QCOMPARE(frames, QStringList());
        // The screens are panels, named for their title.
        for (QWidget* screen :
             {static_cast<QWidget*>(f.w->FrameMainMenu), static_cast<QWidget*>(f.w->FrameSettings),
              static_cast<QWidget*>(f.w->FrameEditor)}) {
            QCOMPARE(roleOf(screen), QAccessible::Pane);
            QVERIFY2(!screen->accessibleName().isEmpty(), qPrintable(screen->objectName()));
        }
    }

    // An empty line is out of sight; the first text brings it into sight, which Qt itself
    // tells a screen reader; each other new text is announced here.
    void aChangedLineIsAnnouncedOnce_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("screenShown");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<bool>("inSight");
        QTest::newRow("the first text shows it, the next is announced")
            << QStringList{"Learned A", "Learned B"} << true << QStringList{"Learned B"} << true;
        QTest::newRow("the same text again") << QStringList{"Learned A", "Learned B", "Learned B"}
                                             << true << QStringList{"Learned B"} << true;
        QTest::newRow("an emptied line goes out of sight")
            << QStringList{"Learned A", ""} << true << QStringList{} << false;
        QTest::newRow("and comes back with a text")
            << QStringList{"Learned A", "", "Learned B", "Learned C"} << true
            << QStringList{"Learned C"} << true;
        QTest::newRow("a screen out of sight says nothing")
            << QStringList{"Learned A", "Learned B"} << false << QStringList{} << false;
    }

    void aChangedLineIsAnnouncedOnce() {
        QFETCH(QStringList, texts);
        QFETCH(bool, screenShown);
        QFETCH(QStringList, announced);
        QFETCH(bool, inSight);
        exposeScreensAsPanels();
        QWidget screen;
        auto* line = new QLabel(&screen);
        makeAnnounced(line);
        QVERIFY(line->isHidden());
        screen.setVisible(screenShown);
        QStringList heard;
        watchAssistiveEvents([&](QAccessibleEvent& e) {
            QAccessibleInterface* iface = e.accessibleInterface();
            if (e.type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)
                heard.append(iface->text(QAccessible::Name));
        });
        for (const QString& text : texts)
            setAnnouncedText(line, text);
        watchAssistiveEvents({});
        QCOMPARE(heard, announced);
        QCOMPARE(line->text(), texts.last());
        QCOMPARE(line->isVisible(), inSight);
    }
};

QTEST_MAIN(AccessibleRolesTest)
#include "test_accessible_roles.moc"
