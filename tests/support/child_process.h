#pragma once

// What the tests that run a program in a process of its own share: the environment it runs
// in, and a look at what it printed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// This process's environment, with the desktop that needs no display.
inline QProcessEnvironment offscreenEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The sanitizer that spoke in a child's output, or nothing.
inline QString sanitizerComplaint(const QString &output)
{
    for (const char *mark :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"}) {
        if (output.contains(QLatin1String(mark)))
            return QString::fromLatin1(mark);
    }
    return {};
}

// How a program run to its end went.
struct Ending {
    bool started = false;
    // Ended by itself within the time given; otherwise it was killed.
    bool ended = false;
    bool crashed = false;
    int code = -1;
    QString errors;
};

// Runs a program offscreen and waits for it to end by itself.
inline Ending runToItsEnd(const QString &program, const QStringList &arguments,
                          int milliseconds = 20000)
{
    Ending ending;
    QProcess process;
    process.setProcessEnvironment(offscreenEnvironment());
    process.start(program, arguments);
    ending.started = process.waitForStarted(5000);
    if (!ending.started) {
        ending.errors = process.errorString();
        return ending;
    }
    ending.ended = process.waitForFinished(milliseconds);
    if (!ending.ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    ending.crashed = process.exitStatus() != QProcess::NormalExit;
    ending.code = process.exitCode();
    ending.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return ending;
}

} // namespace testsupport
