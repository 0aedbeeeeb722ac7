// The CPU the program uses while the non-trivial system sits idle with its update timer
// running: the system switch is clicked once, the program settles, then the event loop runs
// untouched for ten seconds.
//
// Usage: idle_probe [seconds]   (default 10)
// Prints one "name value" line per figure, for scripts/bench to read.

#include "bench_support.h"
#include "idle_measure.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

// Counts the ticks of repeating timers of the update timer's period, to show that the update
// timer really ran while the clock did.
class TickCounter : public QObject {
public:
    explicit TickCounter(int period) : m_period(period)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int ticks() const { return m_ticks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            const auto *timer = qobject_cast<QTimer *>(watched);
            if (timer && !timer->isSingleShot() && timer->interval() == m_period)
                ++m_ticks;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_period;
    int m_ticks = 0;
};

} // namespace

int main(int argc, char **argv)
{
    class vorlix::main *window = bench::startProgram(argc, argv);
    const int seconds =
        std::max(1, QCoreApplication::arguments().value(1, QStringLiteral("10")).toInt());

    bench::click(window->cSchalter().get());
    if (!window->UpdateTimer()->isRunning()) {
        std::fprintf(stderr, "The system switch did not start the update timer.\n");
        return 1;
    }
    // Let the change's sound and repaint finish before the clock starts.
    bench::runEventLoopFor(2000);

    TickCounter ticks(window->UpdateTimer()->period());
    QElapsedTimer wall;
    const qint64 cpuBefore = bench::cpuMicroseconds();
    wall.start();
    bench::runEventLoopFor(seconds * 1000);
    const qint64 cpu = bench::cpuMicroseconds() - cpuBefore;
    const qint64 elapsedUs = wall.nsecsElapsed() / 1000;

    std::printf("idle.seconds %.3f\n", double(elapsedUs) / 1e6);
    std::printf("idle.cpu_ms %.3f\n", double(cpu) / 1e3);
    std::printf("idle.cpu_percent %.4f\n", 100.0 * double(cpu) / double(elapsedUs));
    std::printf("idle.timer_ticks %d\n", ticks.ticks());
    std::fflush(stdout);
    std::_Exit(0);
}
