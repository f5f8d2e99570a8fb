#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace vellaro::test {

// Some parts find their plugins or data once per process, so a case without them runs in a copy
// of the test program: the same test function and data row, in an environment of its own.
inline constexpr char kChildCaseVariable[] = "VELLARO_TEST_CHILD";

inline bool inChildCase() {
    return qEnvironmentVariableIsSet(kChildCaseVariable);
}

// The caller's environment, marked so that the copy runs the case itself.
inline QProcessEnvironment childCaseEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildCaseVariable), QStringLiteral("1"));
    return environment;
}

// Runs the current case in the copy; the case fails when the copy hangs, crashes or fails.
inline void runChildCase(const QProcessEnvironment& environment, const char* hangMessage) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                             QString::fromLatin1(QTest::currentDataTag()))});
    if (!child.waitForFinished(15000)) {
        child.kill();
        child.waitForFinished();
        QFAIL(hangMessage);
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

}  // namespace vellaro::test
