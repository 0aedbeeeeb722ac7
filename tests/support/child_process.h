#pragma once

// What the tests that run a program in a process of its own share: the environment it runs
// in, and a look at what it printed.

#include <QProcessEnvironment>
#include <QString>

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

} // namespace testsupport
