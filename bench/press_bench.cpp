// Presses of the four input switches through the real handlers, timed from the mouse event to
// the end of the repaint it causes, in both systems; and the memory the process holds after
// many presses.
//
// Usage: press_bench [presses]   (default 100000; at least 1000)
// Prints one "name value" line per figure, for scripts/bench to read.

#include "bench_support.h"

#include <QString>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// The system changes after this many input presses, so that both systems, their sounds and
// the change itself are all in use well before the first memory reading.
constexpr int kPressesPerSystem = 250;
constexpr int kFirstReading = 1000;

void printFigure(const char *name, double value)
{
    std::printf("%s %.4f\n", name, value);
}

void printTimes(const char *system, const std::vector<qint64> &nanoseconds)
{
    const QByteArray prefix = QByteArray("press.") + system;
    printFigure(prefix + ".median_ms", bench::percentile(nanoseconds, 0.5) / 1e6);
    printFigure(prefix + ".p99_ms", bench::percentile(nanoseconds, 0.99) / 1e6);
    printFigure(prefix + ".max_ms", bench::percentile(nanoseconds, 1.0) / 1e6);
    printFigure(prefix + ".count", double(nanoseconds.size()));
}

} // namespace

int main(int argc, char **argv)
{
    class vorlix::main *window = bench::startProgram(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int presses =
        std::max(kFirstReading, arguments.value(1, QStringLiteral("100000")).toInt());

    const std::array<QWidget *, 4> switches{
        window->cRedSwitch().get(), window->cGreenSwitch().get(), window->cYellowSwitch().get(),
        window->cBlueSwitch().get()};
    QWidget *systemSwitch = window->cSchalter().get();
    bench::PaintCounter paints(window);

    // The samples' memory is written once before the first press, so that it is resident from
    // the start and the readings below see only what the program itself gains.
    std::vector<qint64> trivial(std::size_t(presses) / 2 + kPressesPerSystem, -1);
    std::vector<qint64> nontrivial(trivial.size(), -1);
    std::array<std::size_t, 2> samples{0, 0};
    std::array<double, 2> firstPress{-1, -1};
    long residentAtFirstReading = 0;
    long residentMidway = 0;
    int unpainted = 0;

    bool inTrivialSystem = true;
    for (int press = 0; press < presses; ++press) {
        if (press > 0 && press % kPressesPerSystem == 0) {
            if (bench::clickAndRepaint(systemSwitch, paints) < 0)
                ++unpainted;
            inTrivialSystem = !inTrivialSystem;
        }
        // Each switch in turn, so that every press changes what the switches show.
        const qint64 ns = bench::clickAndRepaint(switches[std::size_t(press % 4)], paints);
        if (ns < 0) {
            ++unpainted;
            continue;
        }
        const std::size_t system = inTrivialSystem ? 0 : 1;
        if (firstPress[system] < 0)
            firstPress[system] = double(ns) / 1e6;
        (inTrivialSystem ? trivial : nontrivial)[samples[system]++] = ns;

        if (press + 1 == kFirstReading)
            residentAtFirstReading = bench::residentKiB();
        if (press + 1 == presses / 2)
            residentMidway = bench::residentKiB();
    }
    const long residentAtEnd = bench::residentKiB();

    trivial.resize(samples[0]);
    nontrivial.resize(samples[1]);
    printTimes("trivial", trivial);
    printTimes("nontrivial", nontrivial);
    printFigure("press.trivial.first_ms", firstPress[0]);
    printFigure("press.nontrivial.first_ms", firstPress[1]);
    printFigure("press.unpainted", unpainted);
    printFigure("memory.presses", presses);
    printFigure("memory.rss_after_1000_kib", double(residentAtFirstReading));
    printFigure("memory.rss_midway_kib", double(residentMidway));
    printFigure("memory.rss_after_all_kib", double(residentAtEnd));
    std::fflush(stdout);
    // The figures are out; the tear-down is not what is measured here.
    std::_Exit(unpainted == 0 ? 0 : 2);
}
