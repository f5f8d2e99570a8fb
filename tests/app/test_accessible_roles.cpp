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

    void aChangedLineIsAnnouncedOnce_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("each new text") << QStringList{"Learned A", "Learned B"} << true
                                       << QStringList{"Learned A", "Learned B"};
        QTest::newRow("the same text again")
            << QStringList{"Learned A", "Learned A"} << true << QStringList{"Learned A"};
        QTest::newRow("an emptied line says nothing")
            << QStringList{"Learned A", ""} << true << QStringList{"Learned A"};
        QTest::newRow("a hidden line says nothing")
            << QStringList{"Learned A"} << false << QStringList{};
    }

    void aChangedLineIsAnnouncedOnce() {
        QFETCH(QStringList, texts);
        QFETCH(bool, shown);
        QFETCH(QStringList, announced);
        exposeScreensAsPanels();
        QWidget window;
        auto* line = new QLabel(&window);
        makeAnnounced(line);
        window.setVisible(shown);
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
    }
};

QTEST_MAIN(AccessibleRolesTest)
#include "test_accessible_roles.moc"
