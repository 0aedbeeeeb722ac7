// The layer over Qt that the program builds on: labels, canvases, timers, windows, the cancel
// key and the report of exceptions that no handler caught.

#include "platform/controls.h"
#include "platform/design.h"
#include "platform/exceptions.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/program.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace {

using platform::ControlDesign;
using platform::ControlKind;

// Three buttons: two cancel buttons and, made last, one that is not.
const std::array<ControlDesign, 3> kProbeButtons{{
    {.kind = ControlKind::PushButton,
     .name = "pbFirst",
     .left = 10,
     .top = 10,
     .width = 80,
     .height = 20,
     .text = "Erster",
     .cancel = true},
    {.kind = ControlKind::PushButton,
     .name = "pbSecond",
     .left = 10,
     .top = 40,
     .width = 80,
     .height = 20,
     .text = "Zweiter",
     .cancel = true},
    {.kind = ControlKind::PushButton,
     .name = "pbPlain",
     .left = 10,
     .top = 70,
     .width = 80,
     .height = 20,
     .text = "Dritter",
     .cancel = false},
}};

// The window's content is 300 by 200, as exceptionInAHandlerIsReported checks; its window row
// clicks at (250, 150), which falls inside this area but clear of the buttons and of the canvas or
// label that the test adds.
constexpr platform::WindowDesign kProbeDesign{
    .width = 300, .height = 200, .title = "Probe", .resizeable = false};

// A small window known under the implicit name "Probe.Probe". The two hooks let a test add
// behaviour to control creation and to mouse-down without writing its own window class.
class ProbeWindow : public platform::Window {
    Q_OBJECT
public:
    ProbeWindow() : platform::Window("Probe.Probe") {}

    // Runs after the three kProbeButtons exist. A hook that throws therefore stops the build after
    // the buttons are made, which failedConstructionLeavesNoWindow relies on.
    std::function<void()> createControlsHook;
    // Its result is passed back as the result of Event_MouseDown. Without a hook the window
    // answers false.
    std::function<bool(int, int)> mouseDownHook;

protected:
    void Layout() override { applyDesign(kProbeDesign); }
    void CreateControls() override
    {
        // The buttons are made in array order, so pbSecond is the later of the two cancel buttons,
        // the one Escape is expected to press.
        createControls(kProbeButtons);
        if (createControlsHook)
            createControlsHook();
    }
    bool Event_MouseDown(int x, int y) override
    {
        return mouseDownHook ? mouseDownHook(x, y) : false;
    }
};

// Gives the window registered under "Probe.Probe", building one when none is registered.
// closedWindowIsForgottenHiddenOneIsNot checks that an open or hidden window is returned again and
// that a closed one is replaced by a new one.
ProbeWindow *probe()
{
    return platform::Window::implicitInstance<ProbeWindow>("Probe.Probe");
}

// Closes a registered probe and then runs the pending deferred deletions, so the next test starts
// without a leftover probe object.
void closeProbe()
{
    if (platform::Window *open = platform::Window::implicitWindow(QStringLiteral("Probe.Probe")))
        open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Before and after each test every window is closed, and before each test the random script is
// emptied, so no test sees state left by another.
class tst_Platform : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelKeepsItsTextExactly_data();
    void labelKeepsItsTextExactly();
    void labelAlignment_data();
    void labelAlignment();
    void labelFontSize_data();
    void labelFontSize();
    void canvasBackdropIsTheObjectSet();

    void repeatingTimerTicksUntilTurnedOff();
    void singleTimerTicksOnce();

    void escapePressesTheLastCancelButton();
    void escapeInTheMainWindowExplainsAndDoesNotQuit();

    void exceptionInAHandlerIsReported_data();
    void exceptionInAHandlerIsReported();
    void failedConstructionLeavesNoWindow();

    void windowPositionIsKeptAsGiven_data();
    void windowPositionIsKeptAsGiven();
    void closedWindowIsForgottenHiddenOneIsNot();
};

void tst_Platform::init()
{
    // The tests close all windows in init and cleanup, and that must not ask the application to
    // quit while further tests still run or while the Escape test runs its own event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    testsupport::closeAllWindows();
    closeProbe();
    // An empty script means values scripted by an earlier test cannot reach this one.
    platform::random().scriptForTesting({});
}

void tst_Platform::cleanup()
{
    closeProbe();
    testsupport::closeAllWindows();
}

// Rows give the text that is set, the text the underlying QLabel shows and the number of lines. A
// lone \r and a \r\n pair each become one \n, so "eins\r\rdrei" shows as three lines.
void tst_Platform::labelKeepsItsTextExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lines");

    QTest::newRow("plain") << "Zustand: 0"
                           << "Zustand: 0" << 1;
    QTest::newRow("trailing blank") << "Zustand 31 "
                                    << "Zustand 31 " << 1;
    QTest::newRow("umlaut") << QStringLiteral("Alarm Grün") << QStringLiteral("Alarm Grün") << 1;
    QTest::newRow("carriage return") << "eins\rzwei"
                                     << "eins\nzwei" << 2;
    QTest::newRow("carriage return and line feed") << "eins\r\nzwei"
                                                   << "eins\nzwei" << 2;
    QTest::newRow("two carriage returns") << "eins\r\rdrei"
                                          << "eins\n\ndrei" << 3;
    QTest::newRow("empty") << QString() << QString() << 1;
}

void tst_Platform::labelKeepsItsTextExactly()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, lines);

    platform::Label label;
    label.setText(QStringLiteral("vorher"));
    // The spy is made after the "vorher" set, so it counts only the two sets below.
    QSignalSpy sets(&label, &platform::Label::textSet);
    label.setText(text);
    // text() gives back the text exactly as it was set. QLabel::text() holds the form shown on
    // screen, with line breaks turned into \n.
    QCOMPARE(label.text(), text);
    QCOMPARE(label.QLabel::text(), shown);
    // Every set is told, also one that leaves the text as it was.
    label.setText(text);
    QCOMPARE(sets.count(), 2);
    QCOMPARE(sets.at(0).at(0).toString(), text);
    QCOMPARE(sets.at(1).at(0).toString(), text);

    // A carriage return starts a new line on screen.
    platform::Label oneLine;
    oneLine.setText(QStringLiteral("eins"));
    const int lineHeight = oneLine.sizeHint().height();
    // This allows one pixel less per line. With a line height of 16, for example, three lines must
    // be at least 16 * 3 - 3 = 45 pixels high.
    QVERIFY2(label.sizeHint().height() >= lineHeight * lines - lines,
             qPrintable(QString::number(label.sizeHint().height())));
    // A one-line text, including the empty one, must be exactly one line high.
    if (lines == 1)
        QCOMPARE(label.sizeHint().height(), lineHeight);
}

// Codes 0 and 1 both give left alignment.
void tst_Platform::labelAlignment_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("horizontal");
    QTest::newRow("0 default") << 0 << int(Qt::AlignLeft);
    QTest::newRow("1 left") << 1 << int(Qt::AlignLeft);
    QTest::newRow("2 centre") << 2 << int(Qt::AlignHCenter);
    QTest::newRow("3 right") << 3 << int(Qt::AlignRight);
}

void tst_Platform::labelAlignment()
{
    QFETCH(int, code);
    QFETCH(int, horizontal);

    platform::Label label;
    label.setTextAlignment(platform::TextAlignment(code));
    // The mask keeps only the horizontal bits, so whatever vertical alignment the label has does
    // not affect the comparison.
    QCOMPARE(int(label.alignment() & Qt::AlignHorizontal_Mask), horizontal);
    // The alignment stays when the text and the wrapping change.
    label.setText(QStringLiteral("Text"));
    label.setMultiline(true);
    QCOMPARE(int(label.alignment() & Qt::AlignHorizontal_Mask), horizontal);
    label.setMultiline(false);
    QCOMPARE(int(label.alignment() & Qt::AlignHorizontal_Mask), horizontal);
}

void tst_Platform::labelFontSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("desktop default") << 0;
    QTest::newRow("15") << 15;
    QTest::newRow("20") << 20;
}

// A size of 0 keeps the desktop's font, whose point size must equal the application font's. A
// positive size is set in pixels.
void tst_Platform::labelFontSize()
{
    QFETCH(int, size);

    platform::Label label;
    label.setFontSize(size);
    label.setBold(true);
    if (size > 0)
        QCOMPARE(label.font().pixelSize(), size);
    else
        QCOMPARE(label.font().pointSizeF(), QApplication::font().pointSizeF());
    QVERIFY(label.font().bold());
    // Size and weight are independent settings, whichever comes last.
    label.setBold(false);
    if (size > 0)
        QCOMPARE(label.font().pixelSize(), size);
    QVERIFY(!label.font().bold());
}

void tst_Platform::canvasBackdropIsTheObjectSet()
{
    // Two openings of one picture are two objects: only the very one set is the backdrop.
    const platform::PicturePtr first = platform::Picture::openFromApp(QStringLiteral("red"));
    const platform::PicturePtr second = platform::Picture::openFromApp(QStringLiteral("red"));
    QVERIFY(first);
    QVERIFY(second);
    // The two pointers differ, so the backdrop checks below compare objects, not picture content.
    QVERIFY(first != second);

    platform::Canvas canvas;
    QVERIFY(!canvas.backdrop());
    canvas.setBackdrop(first);
    QCOMPARE(canvas.backdrop(), first);
    QVERIFY(canvas.backdrop() != second);
    canvas.setBackdrop(second);
    QCOMPARE(canvas.backdrop(), second);
    canvas.setBackdrop(nullptr);
    QVERIFY(!canvas.backdrop());
}

void tst_Platform::repeatingTimerTicksUntilTurnedOff()
{
    platform::Timer timer;
    int ticks = 0;
    platform::Timer *sender = nullptr;
    // The handler receives the timer that fired, which is checked against &timer further down.
    timer.onAction([&](platform::Timer *from) {
        ++ticks;
        sender = from;
    });
    // The signal is counted for each tick that reached a handler, so its count must equal ticks.
    // The unwired timer's count stays 0 even while it runs.
    QSignalSpy handled(&timer, &platform::Timer::actionHandled);
    // Without a handler a tick tells nobody.
    platform::Timer unwired;
    QSignalSpy unwiredHandled(&unwired, &platform::Timer::actionHandled);
    unwired.setPeriod(5);
    unwired.setMode(platform::TimerMode::Multiple);
    timer.setPeriod(5);
    QVERIFY(!timer.isRunning());
    timer.setMode(platform::TimerMode::Multiple);
    QVERIFY(timer.isRunning());
    // QTRY_VERIFY keeps the event loop turning until the condition holds or it times out, which is
    // what lets the 5 ms ticks arrive.
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(sender, &timer);
    QCOMPARE(handled.count(), ticks);
    QVERIFY(unwired.isRunning());
    QCOMPARE(unwiredHandled.count(), 0);

    timer.setMode(platform::TimerMode::Off);
    QVERIFY(!timer.isRunning());
    const int stoppedAt = ticks;
    // 50 ms is ten periods of 5 ms, so any tick after Off would show up here.
    QTest::qWait(50);
    QCOMPARE(ticks, stoppedAt);
}

void tst_Platform::singleTimerTicksOnce()
{
    platform::Timer timer;
    int ticks = 0;
    timer.onAction([&](platform::Timer *) { ++ticks; });
    timer.setPeriod(5);
    timer.setMode(platform::TimerMode::Single);
    QTRY_COMPARE(ticks, 1);
    // A Single timer fires once and then stops by itself, so no further tick arrives in the next
    // 50 ms.
    QTest::qWait(50);
    QCOMPARE(ticks, 1);
    QVERIFY(!timer.isRunning());
}

void tst_Platform::escapePressesTheLastCancelButton()
{
    ProbeWindow *window = probe();
    // The window must be active for the key click to reach its focus.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *first = window->control<platform::PushButton>("pbFirst").get();
    auto *second = window->control<platform::PushButton>("pbSecond").get();
    auto *plain = window->control<platform::PushButton>("pbPlain").get();
    QSignalSpy firstPressed(first, &QPushButton::clicked);
    QSignalSpy secondPressed(second, &QPushButton::clicked);
    QSignalSpy plainPressed(plain, &QPushButton::clicked);

    // As a user presses it: to the window's focus, from where it travels up.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    // Escape presses only pbSecond. pbFirst is an earlier cancel button, and pbPlain has cancel
    // set to false.
    QCOMPARE(secondPressed.count(), 1);
    QCOMPARE(firstPressed.count(), 0);
    QCOMPARE(plainPressed.count(), 0);

    // With a modifier it is not the cancel key.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(secondPressed.count(), 1);
}

void tst_Platform::escapeInTheMainWindowExplainsAndDoesNotQuit()
{
    class vorlix::main *window = testsupport::startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy explained(window->pbInfo().get(), &QPushButton::clicked);
    QSignalSpy ended(window->pbBeenden().get(), &QPushButton::clicked);

    // The key is pressed inside the running event loop; a quit would end the loop at once,
    // before the later timer ends it with its own code.
    QTimer::singleShot(0, window, [window] {
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        // QCoreApplication::quit would make exec() return 0, so a result of 77 shows that Escape
        // did not end the loop.
        QTimer::singleShot(100, [] { QCoreApplication::exit(77); });
    });
    QCOMPARE(QApplication::exec(), 77);

    QCOMPARE(explained.count(), 1);
    QCOMPARE(ended.count(), 0);
    // Escape pressed pbInfo, and the explanation it opened is the InfoTrivial window. The main
    // window is still registered and visible.
    auto *explanation = testsupport::openWindow(vorlix::InfoTrivial::className);
    QVERIFY(explanation);
    QVERIFY(explanation->isVisible());
    QCOMPARE(testsupport::openWindow(vorlix::main::className), window);
    QVERIFY(window->isVisible());
}

void tst_Platform::exceptionInAHandlerIsReported_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("canvas mouse-down") << "canvas";
    QTest::newRow("label mouse-down") << "label";
    QTest::newRow("button action") << "button";
    QTest::newRow("timer action") << "timer";
    QTest::newRow("window mouse-down") << "window";
}

// Each row raises a different kind of event whose handler throws on its first call. The lookup of
// the missing control "LabelMissing" raises a NilObjectException, and the report must name that
// control.
void tst_Platform::exceptionInAHandlerIsReported()
{
    QFETCH(QString, event);

    QSignalSpy reported(platform::UnhandledExceptionReport::instance(),
                        &platform::UnhandledExceptionReport::reported);
    ProbeWindow *window = probe();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->content()->size(), QSize(300, 200));

    // The first call uses a control the window does not have; later calls go well.
    int calls = 0;
    // calls is raised before the lookup, so the first call is counted even though it throws.
    auto handler = [&calls, window] {
        if (++calls == 1)
            window->control<platform::Label>("LabelMissing")->setText(QStringLiteral("x"));
    };

    std::function<void()> raise;
    // The timer is declared outside the branches because the timer row's raise captures it by
    // reference and must outlive them.
    platform::Timer timer;
    if (event == QLatin1String("canvas")) {
        auto *canvas = new platform::Canvas(window->content());
        canvas->setGeometry(120, 10, 50, 50);
        canvas->show();
        canvas->onMouseDown([handler](platform::Canvas *, int, int) {
            handler();
            return false;
        });
        raise = [canvas] { testsupport::press(canvas); };
    } else if (event == QLatin1String("label")) {
        auto *label = new platform::Label(window->content());
        label->setGeometry(120, 10, 50, 20);
        label->show();
        label->onMouseDown([handler](platform::Label *, int, int) {
            handler();
            return false;
        });
        raise = [label] { testsupport::press(label); };
    } else if (event == QLatin1String("button")) {
        auto *button = window->control<platform::PushButton>("pbPlain").get();
        button->onAction([handler](platform::PushButton *) { handler(); });
        raise = [button] { testsupport::press(button); };
    } else if (event == QLatin1String("timer")) {
        timer.setPeriod(1);
        timer.onAction([handler](platform::Timer *) { handler(); });
        // Switching to Single starts one tick on each raise. The handler runs later from the event
        // loop, so the wait lasts until calls has grown.
        raise = [&timer, &calls] {
            const int before = calls;
            timer.setMode(platform::TimerMode::Single);
            QTRY_VERIFY(calls > before);
        };
    } else {
        window->mouseDownHook = [handler](int, int) {
            handler();
            return false;
        };
        raise = [window] {
            // At (250, 150) no button (x 10 to 90, y 10 to 90) is hit, so the click reaches the
            // window's own mouse-down.
            QTest::mouseClick(window->content(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
        };
    }

    raise();
    QCOMPARE(calls, 1);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("NilObjectException"));
    QVERIFY2(reported.at(0).at(1).toString().contains(QLatin1String("LabelMissing")),
             qPrintable(reported.at(0).at(1).toString()));

    // The program goes on: the next event reaches its handler as before.
    raise();
    // The second call ran without throwing, and the report count stays at 1.
    QCOMPARE(calls, 2);
    QCOMPARE(reported.count(), 1);
    bool later = false;
    // A zero-delay timer still fires, which shows the event loop keeps dispatching after the
    // exception.
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
}

void tst_Platform::failedConstructionLeavesNoWindow()
{
    bool fail = true;
    // The hook of the next window made: a fresh ProbeWindow reads it while it is built.
    struct Failing : ProbeWindow {
        // The hook is set in the constructor, before construct() runs CreateControls, so the throw
        // happens inside construct().
        explicit Failing(bool *fail)
        {
            createControlsHook = [fail] {
                if (*fail)
                    throw platform::NilObjectException(QStringLiteral("Canvas9 is Nil"));
            };
        }
    };
    auto build = [&fail] {
        // If construct() throws, the pointer is never returned to the test. The test can then find
        // the failed window only through the registry and the list of top-level widgets.
        auto *window = new Failing(&fail);
        window->construct();
        return window;
    };

    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, build());
    // The failed window did not register under the probe's name.
    QVERIFY(!platform::Window::implicitWindow(QStringLiteral("Probe.Probe")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the deferred deletions have run, any ProbeWindow still among the top-level widgets
    // must be hidden.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible() || !qobject_cast<ProbeWindow *>(w));

    // Nothing was kept, so the next attempt builds a window anew.
    fail = false;
    // With fail false, the same path builds a window that is registered and shown.
    ProbeWindow *window = build();
    QCOMPARE(platform::Window::implicitWindow(QStringLiteral("Probe.Probe")), window);
    QVERIFY(window->isVisible());
}

void tst_Platform::windowPositionIsKeptAsGiven_data()
{
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    // These rows include positions far off any screen, in negative and positive directions, and
    // the origin.
    QTest::newRow("left of and above the screen") << qint64(-300) << qint64(-50);
    QTest::newRow("far off the screen") << qint64(-5000) << qint64(-4000);
    QTest::newRow("beyond the right and bottom") << qint64(3000) << qint64(2500);
    QTest::newRow("origin") << qint64(0) << qint64(0);
}

void tst_Platform::windowPositionIsKeptAsGiven()
{
    QFETCH(qint64, left);
    QFETCH(qint64, top);

    ProbeWindow *window = probe();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The size is taken before the move so the move can be checked not to resize.
    const QSize size = window->size();
    window->setLeft(left);
    window->setTop(top);
    // The program bounds nothing: what is set reads back. (Where the window then really
    // stands is up to the desktop; the offscreen one nudges a window above or left of its
    // origin back by its frame.)
    QCOMPARE(window->left(), left);
    QCOMPARE(window->top(), top);
    // Moving does not resize.
    QCOMPARE(window->size(), size);
}

void tst_Platform::closedWindowIsForgottenHiddenOneIsNot()
{
    ProbeWindow *window = probe();
    QVERIFY(window->isVisible());
    QCOMPARE(platform::Window::implicitWindow(QStringLiteral("Probe.Probe")), window);
    QCOMPARE(probe(), window);

    window->setVisible(false);
    // A hidden window stays registered, and the accessor returns it again.
    QCOMPARE(platform::Window::implicitWindow(QStringLiteral("Probe.Probe")), window);
    QCOMPARE(probe(), window);
    QVERIFY(!window->isVisible());

    window->showWindow();
    QVERIFY(window->isVisible());
    QVERIFY(window->close());
    // close() removes the window from the registry at once, before its deletion has run, and it is
    // still absent after the deletion.
    QVERIFY(!platform::Window::implicitWindow(QStringLiteral("Probe.Probe")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!platform::Window::implicitWindow(QStringLiteral("Probe.Probe")));

    // The accessor then builds a new one, visible as designed.
    ProbeWindow *again = probe();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(platform::Window::implicitWindow(QStringLiteral("Probe.Probe")), again);
}

// QTEST_MAIN creates the application object and runs the private slots in order, with init before
// each test and cleanup after it.
QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
