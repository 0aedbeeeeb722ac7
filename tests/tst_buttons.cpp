// "Erklärung" places the explanation of the selected system beside the main window; "Beenden"
// ends the event loop with the exit code 0.

#include "support/behaviour.h"

#include "platform/runtime.h"

#include <QPointer>
#include <QTimer>

using namespace behaviour;
using testsupport::openWindow;

namespace {

// Every time an explanation window is shown or hidden, in the order it happens.
class ExplanationShows : public QObject {
public:
    // The filter is installed on the application object, so it sees Show and Hide events of every
    // window; the destructor removes it, so recording covers only the lifetime of one stack
    // instance.
    ExplanationShows() { qApp->installEventFilter(this); }
    ~ExplanationShows() override { qApp->removeEventFilter(this); }

    // Entries read like "InfoKomplex shown": the class name up to its first dot, then " shown" or
    // " hidden", in event order.
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if (!shown && event->type() != QEvent::Hide)
            return false;
        // Events of objects that are not platform windows, and of any window other than the two
        // explanation classes, are ignored.
        auto *window = qobject_cast<platform::Window *>(watched);
        if (window && (window->className() == QLatin1String(vorlix::InfoTrivial::className) ||
                       window->className() == QLatin1String(vorlix::InfoKomplex::className)))
            seen << window->className().section(u'.', 0, 0) +
                        (shown ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        // Always false, so every Show and Hide still reaches its window; the filter only watches.
        return false;
    }
};

// What the event loop returns when "Beenden" did not end it in time.
constexpr int kNotEnded = 99;

} // namespace

// init runs before each test function and each data row, so every case starts from a freshly
// started program.
class tst_Buttons : public QObject {
    Q_OBJECT

private slots:
    void init();

    void explanationBesideTheMainWindow_data();
    void explanationBesideTheMainWindow();
    void explanationOfTheOtherSystemIsHidden();
    void secondPressPlacesTheWindowAgain();
    void otherExplanationIsBuiltFirstThenHidden_data();
    void otherExplanationIsBuiltFirstThenHidden();

    // Last: each runs the event loop until the program ends it.
    void quitEndsTheEventLoopWithZero_data();
    void quitEndsTheEventLoopWithZero();

private:
    // Set by init before each test function and row; all tests drive the program through this
    // pointer.
    Main *m_main = nullptr;
};

void tst_Buttons::init()
{
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
}

// The expected left is the main window's left minus 398, and the top equals the main window's top.
// For example, 500 gives 102, 100 gives -298 (not clamped to the screen), and 398 gives 0.
void tst_Buttons::explanationBesideTheMainWindow_data()
{
    QTest::addColumn<bool>("nontrivial");
    QTest::addColumn<qint64>("mainLeft");
    QTest::addColumn<qint64>("mainTop");
    QTest::addColumn<qint64>("left");

    QTest::newRow("trivial, main at 500/100") << false << qint64(500) << qint64(100) << qint64(102);
    QTest::newRow("trivial, main at 100/40: left of the screen")
        << false << qint64(100) << qint64(40) << qint64(-298);
    QTest::newRow("non-trivial, main at 500/100")
        << true << qint64(500) << qint64(100) << qint64(102);
    QTest::newRow("non-trivial, main at 100/40: left of the screen")
        << true << qint64(100) << qint64(40) << qint64(-298);
    QTest::newRow("trivial, main at 398/0") << false << qint64(398) << qint64(0) << qint64(0);
}

void tst_Buttons::explanationBesideTheMainWindow()
{
    QFETCH(bool, nontrivial);
    QFETCH(qint64, mainLeft);
    QFETCH(qint64, mainTop);
    QFETCH(qint64, left);

    // The system is switched before the main window is placed, so the placement checked is the one
    // in effect when "Erklärung" is pressed.
    if (nontrivial)
        pressSystemSwitch(m_main);
    m_main->setLeft(mainLeft);
    m_main->setTop(mainTop);
    // Confirms the setters took effect, so a wrong explanation position cannot come from a main
    // window that refused to move.
    QCOMPARE(m_main->left(), mainLeft);
    QCOMPARE(m_main->top(), mainTop);

    testsupport::press(m_main->pbInfo().get());

    const char *shownName =
        nontrivial ? vorlix::InfoKomplex::className : vorlix::InfoTrivial::className;
    const char *hiddenName =
        nontrivial ? vorlix::InfoTrivial::className : vorlix::InfoKomplex::className;
    // One press leaves both explanation windows existing; the one for the other system must exist
    // but stay hidden.
    platform::Window *shown = openWindow(shownName);
    platform::Window *hidden = openWindow(hiddenName);
    QVERIFY(shown);
    QVERIFY(hidden);
    QVERIFY(shown->isVisible());
    QVERIFY(!hidden->isVisible());
    QCOMPARE(shown->left(), left);
    QCOMPARE(shown->top(), mainTop);
    // The main window stays where it is, in the system it was in.
    QCOMPARE(m_main->left(), mainLeft);
    QCOMPARE(m_main->top(), mainTop);
    // Pressing "Erklärung" must not change the selected system.
    QCOMPARE(trivialSelected(m_main), !nontrivial);
}

void tst_Buttons::explanationOfTheOtherSystemIsHidden()
{
    testsupport::press(m_main->pbInfo().get());
    // Guarded pointers turn null when their window is deleted, which lets later lines see whether
    // a window was destroyed or kept.
    QPointer<platform::Window> trivial = openWindow(vorlix::InfoTrivial::className);
    QVERIFY(trivial && trivial->isVisible());

    // The system switch swaps the two; "Erklärung" then keeps the non-trivial one.
    pressSystemSwitch(m_main);
    QPointer<platform::Window> complex = openWindow(vorlix::InfoKomplex::className);
    QVERIFY(complex && complex->isVisible());
    QVERIFY(!trivial->isVisible());
    m_main->setLeft(450);
    m_main->setTop(70);
    testsupport::press(m_main->pbInfo().get());
    QVERIFY(trivial && complex);
    QVERIFY(complex->isVisible());
    QVERIFY(!trivial->isVisible());
    // 450 - 398 = 52.
    QCOMPARE(complex->left(), qint64(52));
    QCOMPARE(complex->top(), qint64(70));

    // A window the user closed is built anew by the next press.
    complex->close();
    // Flushes pending deferred deletions now, so the closed window is already deleted and the
    // guarded pointer is null at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!complex);
    testsupport::press(m_main->pbInfo().get());
    platform::Window *rebuilt = openWindow(vorlix::InfoKomplex::className);
    QVERIFY(rebuilt && rebuilt->isVisible());
    QCOMPARE(rebuilt->left(), qint64(52));
    QCOMPARE(rebuilt->top(), qint64(70));
    // The trivial window is the same object as before; only the closed window was rebuilt.
    QCOMPARE(openWindow(vorlix::InfoTrivial::className), trivial.data());
}

void tst_Buttons::secondPressPlacesTheWindowAgain()
{
    m_main->setLeft(500);
    m_main->setTop(100);
    testsupport::press(m_main->pbInfo().get());
    QPointer<platform::Window> trivial = openWindow(vorlix::InfoTrivial::className);
    QVERIFY(trivial);
    QCOMPARE(trivial->left(), qint64(102));

    // The user moves the explanation away and the main window elsewhere.
    trivial->setLeft(700);
    trivial->setTop(300);
    m_main->setLeft(600);
    m_main->setTop(200);
    testsupport::press(m_main->pbInfo().get());

    QCOMPARE(openWindow(vorlix::InfoTrivial::className), trivial.data());
    QVERIFY(trivial->isVisible());
    // The second press ignores where the user moved the window and places it again from the main
    // window: 600 - 398 = 202, top 200.
    QCOMPARE(trivial->left(), qint64(202));
    QCOMPARE(trivial->top(), qint64(200));

    // Hidden by hand, a press shows it again in place.
    trivial->setVisible(false);
    testsupport::press(m_main->pbInfo().get());
    QVERIFY(trivial->isVisible());
    QCOMPARE(trivial->left(), qint64(202));
}

void tst_Buttons::otherExplanationIsBuiltFirstThenHidden_data()
{
    QTest::addColumn<bool>("nontrivial");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("trivial system")
        << false << QStringList{"InfoKomplex shown", "InfoKomplex hidden", "InfoTrivial shown"};
    QTest::newRow("non-trivial system")
        << true << QStringList{"InfoTrivial shown", "InfoTrivial hidden", "InfoKomplex shown"};
}

void tst_Buttons::otherExplanationIsBuiltFirstThenHidden()
{
    QFETCH(bool, nontrivial);
    QFETCH(QStringList, expected);

    // Switching to the non-trivial system opens an explanation window. Closing both and flushing
    // deletions brings this row to the same no-window start as the trivial row.
    if (nontrivial) {
        // The change of system opened an explanation window; the user closes both.
        pressSystemSwitch(m_main);
        for (const char *name : {vorlix::InfoTrivial::className, vorlix::InfoKomplex::className}) {
            if (platform::Window *window = openWindow(name))
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!openWindow(vorlix::InfoTrivial::className));
    QVERIFY(!openWindow(vorlix::InfoKomplex::className));
    // Created only after both windows are gone, so it records just the events caused by the next
    // press.
    ExplanationShows shows;

    testsupport::press(m_main->pbInfo().get());

    // The other system's window is built (shown as built) and hidden before this one shows.
    QCOMPARE(shows.seen, expected);
    // Both windows remain in existence after the press, the other system's one hidden.
    QVERIFY(openWindow(vorlix::InfoTrivial::className));
    QVERIFY(openWindow(vorlix::InfoKomplex::className));
}

void tst_Buttons::quitEndsTheEventLoopWithZero_data()
{
    QTest::addColumn<bool>("nontrivial");
    QTest::addColumn<bool>("windowsOpen");
    QTest::newRow("trivial system, no other window") << false << false;
    QTest::newRow("non-trivial system, explanation and About windows open") << true << true;
}

void tst_Buttons::quitEndsTheEventLoopWithZero()
{
    QFETCH(bool, nontrivial);
    QFETCH(bool, windowsOpen);

    if (nontrivial)
        pressSystemSwitch(m_main);
    if (windowsOpen) {
        testsupport::press(m_main->pbInfo().get());
        // Opens the About window through the File menu action, so three extra windows are open
        // when "Beenden" is pressed.
        QVERIFY(m_main->FileInfo_Action());
        QVERIFY(openWindow(vorlix::AboutWindow::className));
        QVERIFY(openWindow(vorlix::InfoTrivial::className));
        QVERIFY(openWindow(vorlix::InfoKomplex::className));
    }
    // The update timer runs only while the non-trivial system is selected.
    QCOMPARE(m_main->UpdateTimer()->isRunning(), nontrivial);

    // Guarded, so the queued press is skipped if the button has been deleted by the time it fires.
    QPointer<platform::PushButton> beenden = m_main->pbBeenden().get();
    // A zero-delay timer fires only once platform::runtime::run has entered the event loop, so the
    // press happens inside the loop it is meant to end. Using m_main as context drops the call if
    // the main window is destroyed first.
    QTimer::singleShot(0, m_main, [beenden] {
        if (beenden)
            testsupport::press(beenden);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If "Beenden" has not ended the loop after 10 seconds, the loop is ended with 99. The test
    // then fails on the comparison instead of hanging.
    connect(&watchdog, &QTimer::timeout, [] { platform::runtime::quit(kNotEnded); });
    watchdog.start(10000);

    const int code = platform::runtime::run();
    // Stopped so the watchdog cannot fire into a later test.
    watchdog.stop();

    QCOMPARE(code, 0);
}

QTEST_MAIN(tst_Buttons)
#include "tst_buttons.moc"
