// The floor the idle probe is held against: Qt with one empty window of the main window's size
// and a repeating 100 ms timer with an empty slot, measured the same way over the same time.
//
// Usage: idle_floor [seconds]   (default 10)

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "idle_measure.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int seconds =
        std::max(1, QCoreApplication::arguments().value(1, QStringLiteral("10")).toInt());
    QWidget window;
    window.resize(400, 600);
    window.show();
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {});
    timer.start();
    bench::runEventLoopFor(2000);

    QElapsedTimer wall;
    const qint64 cpuBefore = bench::cpuMicroseconds();
    wall.start();
    bench::runEventLoopFor(seconds * 1000);
    const qint64 cpu = bench::cpuMicroseconds() - cpuBefore;
    const qint64 elapsedUs = wall.nsecsElapsed() / 1000;
    std::printf("idle.seconds %.3f\n", double(elapsedUs) / 1e6);
    std::printf("idle.cpu_percent %.4f\n", 100.0 * double(cpu) / double(elapsedUs));
    std::fflush(stdout);
    std::_Exit(0);
}
