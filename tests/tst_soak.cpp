// A long random session: real clicks and key presses on the real program, each followed by a
// full comparison with the model. The session is drawn from a seed (VORLIX_SOAK_SEED, else a
// fresh one) so that any disagreement can be replayed exactly; VORLIX_SOAK_ACTIONS shortens or
// lengthens it (100 000 actions by default).

#include "support/model.h"
#include "support/program.h"
#include "support/robustness.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <deque>
#include <random>
#include <set>

using namespace robustness;

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void randomSession();
};

void tst_Soak::init()
{
    testsupport::startProgram();
}

void tst_Soak::cleanupTestCase()
{
    testsupport::closeAllWindows();
}

namespace {

enum class Action {
    Red,
    Green,
    Yellow,
    Blue,
    SystemSwitch,
    Explanation,
    Info,
    ClickAboutBackground,
    CloseAbout,
    CloseExplanation,
    MoveMain,
};

// How often each action comes, out of the sum. Most presses are on the input switches, as in
// class; the rarer actions still come thousands of times in a full session.
struct Weighted {
    Action action;
    int weight;
};
constexpr std::array<Weighted, 11> kActions{{
    {Action::Red, 150},
    {Action::Green, 150},
    {Action::Yellow, 150},
    {Action::Blue, 150},
    {Action::SystemSwitch, 120},
    {Action::Explanation, 80},
    {Action::Info, 60},
    {Action::ClickAboutBackground, 20},
    {Action::CloseAbout, 20},
    {Action::CloseExplanation, 40},
    {Action::MoveMain, 30},
}};

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("VORLIX_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : QRandomGenerator::system()->generate64();
}

int actionCountFromEnvironment()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VORLIX_SOAK_ACTIONS", &ok);
    return ok && count > 0 ? count : 100000;
}

} // namespace

void tst_Soak::randomSession()
{
    const quint64 seed = seedFromEnvironment();
    const int actionCount = actionCountFromEnvironment();
    qInfo("soak: seed %llu, %d actions (repeat with VORLIX_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed), actionCount,
          static_cast<unsigned long long>(seed));
    std::mt19937_64 generator(seed);
    const auto draw = [&generator](int least, int greatest) {
        return std::uniform_int_distribution<int>(least, greatest)(generator);
    };
    int totalWeight = 0;
    for (const Weighted &w : kActions)
        totalWeight += w.weight;

    ReportLog reports;
    model::Program expected;
    expected.rightsNotice = QString::fromUtf8(vorlix::AboutWindow::kRightsNotice);
    class vorlix::main *window = mainWindow();
    QVERIFY(window);
    expected.start(QPoint(int(window->left()), int(window->top())));
    QString difference = compare(expected, reports);
    QVERIFY2(difference.isEmpty(),
             qPrintable(QStringLiteral("seed %1, at start: %2").arg(seed).arg(difference)));

    // Which state texts the session went through: a full session must meet all of them.
    std::set<QString> statesSeen;
    // The last actions, for the message of a failure.
    std::deque<QString> recent;
    QElapsedTimer clock;
    clock.start();
    for (int index = 0; index < actionCount; ++index) {
        int pick = draw(0, totalWeight - 1);
        Action action = kActions.back().action;
        for (const Weighted &w : kActions) {
            if (pick < w.weight) {
                action = w.action;
                break;
            }
            pick -= w.weight;
        }
        // The generator's draws for this action, known to both sides.
        const int lampDraw = draw(0, 3);
        const int innerDraw = draw(0, 5);
        platform::random().scriptForTesting({lampDraw, innerDraw});
        int drawsTaken = 0;
        QString done;
        switch (action) {
        case Action::Red:
        case Action::Green:
        case Action::Yellow:
        case Action::Blue: {
            const int colour = int(action) - int(Action::Red);
            done = QStringLiteral("press switch %1 (draws %2, %3)")
                       .arg(colour + 1)
                       .arg(lampDraw)
                       .arg(innerDraw);
            pressInput(colour);
            drawsTaken = expected.pressInput(colour, lampDraw, innerDraw);
            break;
        }
        case Action::SystemSwitch:
            done = QStringLiteral("press the system switch");
            pressSystemSwitch();
            expected.pressSystemSwitch();
            break;
        case Action::Explanation:
            done = QStringLiteral("press \"Erklärung\"");
            pressExplanation();
            expected.pressExplanation();
            break;
        case Action::Info:
            done = QStringLiteral("type Ctrl+I");
            typeInfoShortcut();
            expected.infoCommand();
            break;
        case Action::ClickAboutBackground:
        case Action::CloseAbout:
            if (platform::Window *about = openWindow(vorlix::AboutWindow::className)) {
                if (action == Action::ClickAboutBackground) {
                    done = QStringLiteral("click the About window's background");
                    clickAboutBackground(about);
                } else {
                    done = QStringLiteral("close the About window");
                    about->close();
                }
                model::Program::close(expected.about);
            } else {
                done = QStringLiteral("nothing (no About window to close)");
            }
            break;
        case Action::CloseExplanation: {
            // The user can close only a window that is on screen.
            const bool trivialFirst = draw(0, 1) == 0;
            const char *first =
                trivialFirst ? vorlix::InfoTrivial::className : vorlix::InfoKomplex::className;
            const char *second =
                trivialFirst ? vorlix::InfoKomplex::className : vorlix::InfoTrivial::className;
            platform::Window *target = nullptr;
            for (const char *name : {first, second}) {
                platform::Window *candidate = openWindow(name);
                if (candidate && candidate->isVisible()) {
                    target = candidate;
                    break;
                }
            }
            if (target) {
                done = QStringLiteral("close %1").arg(target->className());
                const bool trivial =
                    target->className() == QLatin1String(vorlix::InfoTrivial::className);
                target->close();
                model::Program::close(trivial ? expected.infoTrivial : expected.infoKomplex);
            } else {
                done = QStringLiteral("nothing (no explanation window on screen)");
            }
            break;
        }
        case Action::MoveMain: {
            const QPoint to(draw(0, 1200), draw(0, 700));
            done = QStringLiteral("move the main window to %1, %2").arg(to.x()).arg(to.y());
            window->move(to);
            expected.moveMain(QPoint(int(window->left()), int(window->top())));
            break;
        }
        }
        // What a real event loop does between two of the user's actions: closed windows go,
        // the window in front becomes the active one, the timer ticks.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        statesSeen.insert(expected.main.state);
        recent.push_back(QStringLiteral("%1: %2").arg(index).arg(done));
        if (recent.size() > 8)
            recent.pop_front();

        difference = compare(expected, reports);
        if (difference.isEmpty() && platform::random().scriptedLeft() != 2 - drawsTaken)
            difference = QStringLiteral("random draws: expected %1, the program took %2")
                             .arg(drawsTaken)
                             .arg(2 - platform::random().scriptedLeft());
        if (!difference.isEmpty()) {
            QStringList history(recent.begin(), recent.end());
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4\nlast actions:\n  %5")
                                 .arg(seed)
                                 .arg(index)
                                 .arg(done, difference, history.join(QStringLiteral("\n  ")))));
        }
    }
    // 96 named states and "Zustand: 0" to "Zustand: 4".
    if (actionCount >= 20000)
        QCOMPARE(statesSeen.size(), std::size_t(96 + 5));
    // Straight to the output: by now Qt's own warnings have used up what the test log shows.
    std::printf("soak: seed %llu, %d actions, 0 disagreements, %lld ms\n",
                static_cast<unsigned long long>(seed), actionCount,
                static_cast<long long>(clock.elapsed()));
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
