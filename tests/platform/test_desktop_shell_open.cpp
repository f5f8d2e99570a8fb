// The desktop's opener for real, with stand-ins for xdg-open on PATH: the document goes to it
// as one argument, and the program hears when the desktop could not open it.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "platform/DesktopShellOpen.h"

using namespace vellaro;

class DesktopShellOpenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theDesktopsAnswer_data() {
        QTest::addColumn<QString>("opener");  // the stand-in's script; empty: no xdg-open at all
        QTest::addColumn<bool>("noProgram");
        QTest::newRow("a program opens it") << "exit 0" << false;
        QTest::newRow("no program for the kind") << "exit 3" << true;
        QTest::newRow("the program failed") << "exit 4" << true;
        QTest::newRow("the opener died") << "kill -9 $$" << true;
        QTest::newRow("no opener") << "" << true;
    }
    void theDesktopsAnswer() {
        QFETCH(QString, opener);
        QFETCH(bool, noProgram);
        QTemporaryDir bin;
        const QString got = bin.filePath("argument");
        if (!opener.isEmpty()) {
            const QString script = bin.filePath("xdg-open");
            test::writeFile(
                script, ("#!/bin/sh\nprintf %s \"$*\" > '" + got + "'\n" + opener + "\n").toUtf8());
            QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());  // no other opener to be found
        // Spaces and shell characters stay part of the one argument.
        const QString document = bin.filePath("user guide $(touch x); 'a'.htm");
        int told = 0;
        DesktopShellOpen shell;
        shell.openDocument(document, [&told] { ++told; });
        QCOMPARE(told, 0);  // never before the opener has answered
        if (noProgram)
            QTRY_COMPARE(told, 1);
        else
            QTRY_VERIFY(QFile::exists(got));
        QTest::qWait(100);  // nothing more arrives later
        qputenv("PATH", path);
        QCOMPARE(told, noProgram ? 1 : 0);
        if (!opener.isEmpty())
            QCOMPARE(QString::fromUtf8(test::fileBytes(got)), document);
    }
};

QTEST_MAIN(DesktopShellOpenTest)
#include "test_desktop_shell_open.moc"
