#pragma once

// How the idle probe and its floor measure, so that both are measured the same way. Qt only:
// the floor must carry nothing of the program.

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

namespace bench {

// CPU time of the whole process, all threads, user and system, in microseconds.
inline qint64 cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 +
           usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

// Lets the event loop run untouched for a while.
inline void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
