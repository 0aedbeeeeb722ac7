#pragma once

// What the in-process probes share: the program started as its start-up starts it, real clicks
// through the window system's path, and the process's own memory and CPU figures.

#include "app/startup.h"
#include "main_window/main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

// The program after its start-up: Qt's application and the program's application object made
// by the program's own early start-up, then the main window by its late start-up, shown and
// painted once. Windows closing must not end the run.
inline class vorlix::main *startProgram(int &argc, char **argv)
{
    vorlix::EarlyStartup(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vorlix::LateStartup();
    class vorlix::main *window = vorlix::main();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "The main window was never shown.\n");
        std::exit(1);
    }
    QCoreApplication::processEvents();
    return window;
}

// Counts the paints of one window's widgets, so that a measurement can wait for the repaint
// that an input causes.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    qint64 paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            ++m_paints;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    qint64 m_paints = 0;
};

// A left click in the middle of a control, delivered the way the window system delivers one:
// to the top-level QWindow at the control's place, routed by Qt to the control.
inline void click(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks a control and handles events until the window has repainted what the click changed.
// Returns the time from the mouse event to the end of that repaint in nanoseconds, or -1 when
// nothing was painted within a second.
inline qint64 clickAndRepaint(QWidget *control, const PaintCounter &counter)
{
    QElapsedTimer clock;
    const qint64 paintsBefore = counter.paints();
    clock.start();
    click(control);
    while (counter.paints() == paintsBefore) {
        if (clock.nsecsElapsed() > 1'000'000'000)
            return -1;
        QCoreApplication::processEvents();
    }
    return clock.nsecsElapsed();
}

// Kilobytes of memory resident now. (The file reports a size of 0, so it is read to its end
// rather than to the size it claims.)
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The value at or below which the given share of the samples lie (nearest rank).
inline double percentile(std::vector<qint64> samples, double share)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = std::size_t(std::ceil(share * double(samples.size())));
    return double(samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1]);
}

} // namespace bench
