// The system switch: both directions with everything the window shows afterwards, the swap of
// the explanation windows, and the update timer.

#include "support/behaviour.h"

#include "platform/exceptions.h"
#include "platform/random.h"

#include <QPointer>
#include <QSignalSpy>

using namespace behaviour;
using testsupport::openWindow;

namespace {

} // namespace

// Each test slot drives a program started afresh by init, which QtTest calls before every test
// function and before every data row, so no test depends on the system or windows another one left
// behind.
class tst_SystemSwitch : public QObject {
    Q_OBJECT

private slots:
    void init();

    void toTheNontrivialSystem();
    void backToTheTrivialSystem();
    void handlerReturnsFalseBothWays();
    void anyOtherPictureMeansTheNontrivialSystem_data();
    void anyOtherPictureMeansTheNontrivialSystem();

    void firstChangeOpensTheNontrivialExplanation();
    void visibleExplanationIsSwapped();
    void hiddenExplanationLeavesBothAlone_data();
    void hiddenExplanationLeavesBothAlone();
    void closedExplanationIsBuiltAnewAndSwapped_data();
    void closedExplanationIsBuiltAnewAndSwapped();
    void swappedInWindowStaysWhereItWas_data();
    void swappedInWindowStaysWhereItWas();

    void timerTicksChangeNothing();

private:
    // The main window under test; init replaces it before each test, and every helper call
    // receives it explicitly.
    Main *m_main = nullptr;
};

void tst_SystemSwitch::init()
{
    m_main = testsupport::startProgram();
    // A null window fails the test at once, before any slot dereferences it.
    QVERIFY(m_main);
}

void tst_SystemSwitch::toTheNontrivialSystem()
{
    // One press of input switch 1 gives the trivial counter a non-zero text, so the test can show
    // that entering the non-trivial system keeps that text, keeps switch 1 active and resets only
    // the key display.
    pressInputSwitch(m_main, 1);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    // The play count is read just before the switch press so that exactly one beep can be
    // attributed to it.
    const int played = vorlix::beep06()->timesPlayed();

    pressSystemSwitch(m_main);

    QCOMPARE(m_main->cSchalter()->backdrop(), vorlix::schalter_on());
    QCOMPARE(m_main->LabelSystem()->text(), QStringLiteral("Komplexes System"));
    // An empty list means no lamp is lit, and the empty set passed to othersShowLightOff means no
    // lamp is excepted from showing off.
    QCOMPARE(litLamps(m_main), QList<int>{});
    QVERIFY(othersShowLightOff(m_main, {}));
    QVERIFY(!m_main->cBild()->backdrop());
    QVERIFY(m_main->cSchaltung()->isVisible());
    QVERIFY(m_main->cBild()->isVisible());
    QVERIFY(m_main->LabelVQ()->isVisible());
    QVERIFY(m_main->countTrivial()->isVisible());
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("0"));
    // Entering the non-trivial system starts a repeating update timer with a period of 100.
    QCOMPARE(m_main->UpdateTimer()->mode(), platform::TimerMode::Multiple);
    QVERIFY(m_main->UpdateTimer()->isRunning());
    QCOMPARE(m_main->UpdateTimer()->period(), 100);
    QCOMPARE(activeSwitches(m_main), QList<int>{1});
    QCOMPARE(vorlix::beep06()->timesPlayed(), played + 1);
    QCOMPARE(vorlix::beep06()->volume(), 50);
}

void tst_SystemSwitch::backToTheTrivialSystem()
{
    // The system is switched first so that the two input presses below run in the non-trivial
    // system, where they change the lamps, the box and the state text.
    pressSystemSwitch(m_main);
    // A press that lights a lamp, fills the box and names a state.
    platform::random().scriptForTesting({3, 4, 2, 5});
    pressInputSwitch(m_main, 2);
    pressInputSwitch(m_main, 2);
    // Both values follow from the scripted random numbers; the assertion only fixes the starting
    // point for the return checked below.
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 65"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("3"));
    const int played = vorlix::beep06()->timesPlayed();

    // Unlike the way in, the way back resets the state text to "Zustand: 0" even though it read
    // "Zustand 65".
    pressSystemSwitch(m_main);

    QCOMPARE(m_main->cSchalter()->backdrop(), vorlix::schalter_off());
    QCOMPARE(m_main->LabelSystem()->text(), QStringLiteral("Triviales System"));
    QCOMPARE(litLamps(m_main), QList<int>{});
    QVERIFY(othersShowLightOff(m_main, {}));
    QVERIFY(!m_main->cBild()->backdrop());
    QVERIFY(m_main->cBild()->isHidden());
    QVERIFY(m_main->cSchaltung()->isHidden());
    // The caption keeps its own flag but is not seen without its box.
    QVERIFY(!m_main->LabelVQ()->isHidden());
    QVERIFY(!m_main->LabelVQ()->isVisible());
    QVERIFY(m_main->countTrivial()->isVisible());
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("0"));
    QCOMPARE(m_main->UpdateTimer()->mode(), platform::TimerMode::Off);
    QVERIFY(!m_main->UpdateTimer()->isRunning());
    // The input switch last pressed stays active across the change; only lamps, box, counter and
    // key display are reset.
    QCOMPARE(activeSwitches(m_main), QList<int>{2});
    QCOMPARE(vorlix::beep06()->timesPlayed(), played + 1);
    QCOMPARE(vorlix::beep06()->volume(), 50);

    // And in again: the box is shown empty, the caption with it.
    pressSystemSwitch(m_main);
    // Re-entering shows the box again without restoring the picture it held before leaving.
    QVERIFY(m_main->cBild()->isVisible());
    QVERIFY(!m_main->cBild()->backdrop());
    QVERIFY(m_main->LabelVQ()->isVisible());
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
}

void tst_SystemSwitch::handlerReturnsFalseBothWays()
{
    platform::Canvas *schalter = m_main->cSchalter().get();
    // The handler is called directly; from the trivial start the first call moves to the
    // non-trivial system and the second moves back. Both return false, and neither coordinate pair
    // keeps the toggle from happening.
    QCOMPARE(m_main->cSchalter_MouseDown(schalter, 3, 4), false);
    QVERIFY(!trivialSelected(m_main));
    QCOMPARE(m_main->cSchalter_MouseDown(schalter, 0, 0), false);
    QVERIFY(trivialSelected(m_main));
}

void tst_SystemSwitch::anyOtherPictureMeansTheNontrivialSystem_data()
{
    // 0 is a second schalter_off loaded separately, so it has the same pixels but is a different
    // object; 1 is schalter_on; 2 leaves the picture pointer empty.
    QTest::addColumn<int>("shown");
    QTest::newRow("schalter_off, same pixels, another object") << 0;
    QTest::newRow("schalter_on") << 1;
    QTest::newRow("no picture") << 2;
}

void tst_SystemSwitch::anyOtherPictureMeansTheNontrivialSystem()
{
    QFETCH(int, shown);

    pressInputSwitch(m_main, 1);
    // Stays empty for row 2, so the switch is then shown with no backdrop.
    platform::PicturePtr picture;
    if (shown == 0) {
        picture = platform::Picture::openFromApp(QStringLiteral("schalter_off"));
        QVERIFY(picture);
        // Pointer comparison: the fresh picture must not be the loader's object, which is what
        // makes this row meaningful.
        QVERIFY(picture != vorlix::schalter_off());
    } else if (shown == 1) {
        picture = vorlix::schalter_on();
    }
    // Only the backdrop is changed; the program otherwise remains in the trivial system it started
    // in.
    m_main->cSchalter()->setBackdrop(picture);

    // Because the switch's backdrop is not the loader's own schalter_off object, the press is
    // treated as leaving the non-trivial system, whichever of the three pictures is shown.
    pressSystemSwitch(m_main);

    // The change to the trivial system: the loader's schalter_off, the state label reset.
    QCOMPARE(m_main->cSchalter()->backdrop(), vorlix::schalter_off());
    QCOMPARE(m_main->LabelSystem()->text(), QStringLiteral("Triviales System"));
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
    QCOMPARE(litLamps(m_main), QList<int>{});
    QVERIFY(m_main->cSchaltung()->isHidden());
    QVERIFY(!m_main->UpdateTimer()->isRunning());
}

void tst_SystemSwitch::firstChangeOpensTheNontrivialExplanation()
{
    // Before any change neither explanation window exists.
    QVERIFY(!openWindow(vorlix::InfoTrivial::className));
    QVERIFY(!openWindow(vorlix::InfoKomplex::className));

    pressSystemSwitch(m_main);

    // The test of the trivial window built it, visible, so it was swapped at once.
    platform::Window *trivial = openWindow(vorlix::InfoTrivial::className);
    platform::Window *complex = openWindow(vorlix::InfoKomplex::className);
    QVERIFY(trivial);
    QVERIFY(complex);
    QVERIFY(!trivial->isVisible());
    QVERIFY(complex->isVisible());
    // The windows found by class name are the very objects the accessors return, so no duplicate
    // was created.
    QCOMPARE(trivial, vorlix::InfoTrivial());
    QCOMPARE(complex, vorlix::InfoKomplex());
}

void tst_SystemSwitch::visibleExplanationIsSwapped()
{
    pressSystemSwitch(m_main);
    // QPointer becomes null if a window is deleted, which lets the checks below prove both windows
    // survived each swap.
    QPointer<platform::Window> trivial = openWindow(vorlix::InfoTrivial::className);
    QPointer<platform::Window> complex = openWindow(vorlix::InfoKomplex::className);

    pressSystemSwitch(m_main);
    QVERIFY(trivial && complex);
    // Each swap reuses the existing windows instead of building new ones.
    QCOMPARE(openWindow(vorlix::InfoTrivial::className), trivial.data());
    QCOMPARE(openWindow(vorlix::InfoKomplex::className), complex.data());
    QVERIFY(trivial->isVisible());
    QVERIFY(!complex->isVisible());

    pressSystemSwitch(m_main);
    QVERIFY(trivial && complex);
    QVERIFY(!trivial->isVisible());
    QVERIFY(complex->isVisible());
}

void tst_SystemSwitch::hiddenExplanationLeavesBothAlone_data()
{
    // Each row chooses which system the press goes into and so which window is hidden beforehand.
    QTest::addColumn<bool>("intoNontrivial");
    QTest::newRow("into the non-trivial system, trivial window hidden") << true;
    QTest::newRow("back to the trivial system, non-trivial window hidden") << false;
}

void tst_SystemSwitch::hiddenExplanationLeavesBothAlone()
{
    QFETCH(bool, intoNontrivial);

    // Both windows exist; the one of the current system is visible.
    pressSystemSwitch(m_main);
    // After one press the non-trivial window is the visible one; a second press returns to the
    // trivial system, where the trivial window is visible.
    if (intoNontrivial)
        pressSystemSwitch(m_main);
    platform::Window *trivial = openWindow(vorlix::InfoTrivial::className);
    platform::Window *complex = openWindow(vorlix::InfoKomplex::className);
    QVERIFY(trivial && complex);
    (intoNontrivial ? trivial : complex)->setVisible(false);
    QVERIFY(!trivial->isVisible());
    QVERIFY(!complex->isVisible());

    // With the outgoing window hidden, the press changes the system but does not show the incoming
    // window.
    pressSystemSwitch(m_main);

    QCOMPARE(trivialSelected(m_main), !intoNontrivial);
    QCOMPARE(openWindow(vorlix::InfoTrivial::className), trivial);
    QCOMPARE(openWindow(vorlix::InfoKomplex::className), complex);
    QVERIFY(!trivial->isVisible());
    QVERIFY(!complex->isVisible());
}

void tst_SystemSwitch::closedExplanationIsBuiltAnewAndSwapped_data()
{
    QTest::addColumn<bool>("intoNontrivial");
    QTest::newRow("into the non-trivial system, trivial window closed") << true;
    QTest::newRow("back to the trivial system, non-trivial window closed") << false;
}

void tst_SystemSwitch::closedExplanationIsBuiltAnewAndSwapped()
{
    QFETCH(bool, intoNontrivial);

    pressSystemSwitch(m_main);
    if (intoNontrivial)
        pressSystemSwitch(m_main);
    // The tested window belongs to the current system and is the visible one; the other exists but
    // is hidden.
    const char *testedName =
        intoNontrivial ? vorlix::InfoTrivial::className : vorlix::InfoKomplex::className;
    const char *otherName =
        intoNontrivial ? vorlix::InfoKomplex::className : vorlix::InfoTrivial::className;
    QPointer<platform::Window> closed = openWindow(testedName);
    QPointer<platform::Window> other = openWindow(otherName);
    QVERIFY(closed && other);
    QVERIFY(closed->isVisible());
    QVERIFY(closed->close());
    // Processing deferred deletions destroys the closed window, which the null QPointer and the
    // failed lookup then confirm.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    QVERIFY(!openWindow(testedName));

    // The press builds the closed window again and still performs the swap: the rebuilt window
    // stays hidden and the other one is shown.
    pressSystemSwitch(m_main);

    platform::Window *rebuilt = openWindow(testedName);
    QVERIFY(rebuilt);
    QVERIFY(!rebuilt->isVisible());
    QCOMPARE(openWindow(otherName), other.data());
    QVERIFY(other->isVisible());
}

void tst_SystemSwitch::swappedInWindowStaysWhereItWas_data()
{
    QTest::addColumn<bool>("intoNontrivial");
    QTest::newRow("into the non-trivial system") << true;
    QTest::newRow("back to the trivial system") << false;
}

void tst_SystemSwitch::swappedInWindowStaysWhereItWas()
{
    QFETCH(bool, intoNontrivial);

    // "Erklärung" shows the current system's window beside the main window and hides the other.
    if (!intoNontrivial)
        pressSystemSwitch(m_main);
    m_main->setLeft(500);
    m_main->setTop(100);
    // Pressing the info button positions the current system's window relative to the main window
    // at 500, 100.
    testsupport::press(m_main->pbInfo().get());
    platform::Window *shown = openWindow(intoNontrivial ? vorlix::InfoTrivial::className
                                                        : vorlix::InfoKomplex::className);
    platform::Window *hidden = openWindow(intoNontrivial ? vorlix::InfoKomplex::className
                                                         : vorlix::InfoTrivial::className);
    QVERIFY(shown && hidden);
    QVERIFY(shown->isVisible());
    QVERIFY(!hidden->isVisible());
    // The position the info press produced, recorded so that it can be checked after the swap.
    QCOMPARE(shown->left(), qint64(102));
    // The user has moved the main window; the hidden window stands elsewhere.
    hidden->setLeft(650);
    hidden->setTop(250);
    m_main->setLeft(300);
    m_main->setTop(40);

    // The swap does not place either window next to the main window's new position.
    pressSystemSwitch(m_main);

    QVERIFY(hidden->isVisible());
    QVERIFY(!shown->isVisible());
    // The window brought in keeps the position it was given by hand, and the window sent out keeps
    // the one it had.
    QCOMPARE(hidden->left(), qint64(650));
    QCOMPARE(hidden->top(), qint64(250));
    QCOMPARE(shown->left(), qint64(102));
    QCOMPARE(shown->top(), qint64(100));
}

void tst_SystemSwitch::timerTicksChangeNothing()
{
    // Any exception raised inside a tick is reported through this signal, so a count of zero shows
    // the handler threw nothing.
    QSignalSpy reports(platform::UnhandledExceptionReport::instance(),
                       &platform::UnhandledExceptionReport::reported);
    pressSystemSwitch(m_main);
    // The scripted numbers make the two presses reach a fixed, known state before the snapshot.
    platform::random().scriptForTesting({1, 3, 0, 2});
    pressInputSwitch(m_main, 0);
    pressInputSwitch(m_main, 0);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 4"));
    // The snapshot covers the visible state of the window, including whether the timer runs, and
    // is compared as a whole.
    const Snapshot before = snapshot(m_main);
    QVERIFY(before.timerRunning);
    // The timer emits actionHandled once for each tick it hands to the window's handler.
    QSignalSpy ticks(m_main->UpdateTimer().get(), &platform::Timer::actionHandled);

    // Several periods of 100 ms go by, each reaching the window's handler, and a tick by hand.
    QTRY_VERIFY(ticks.count() >= 3);
    // A direct call checks the handler itself, separately from any real timer tick.
    m_main->UpdateTimer_Action(m_main->UpdateTimer().get());
    // Neither the real ticks nor the direct call changed anything the snapshot records.
    QCOMPARE(snapshot(m_main), before);
    QCOMPARE(reports.count(), 0);

    pressSystemSwitch(m_main);
    const Snapshot stopped = snapshot(m_main);
    QVERIFY(!stopped.timerRunning);
    const qsizetype ticked = ticks.count();
    // 250 is longer than two periods of 100, so a timer still running would have ticked at least
    // once during the wait.
    QTest::qWait(250);
    QCOMPARE(snapshot(m_main), stopped);
    QCOMPARE(ticks.count(), ticked);
    QCOMPARE(reports.count(), 0);
}

QTEST_MAIN(tst_SystemSwitch)
#include "tst_system_switch.moc"
