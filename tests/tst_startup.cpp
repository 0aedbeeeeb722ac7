// Start-up as the process runs it: the application object, its version data, the one menu bar
// and the single main window that start-up leaves open.

#include "app/VorlixSystem.h"
#include "app/startup.h"
#include "main_window/MainMenuBar.h"
#include "main_window/main.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "support/child_process.h"
#include "support/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Run with this argument and a way to end it, the test runs the program's whole life in its
// own process instead: start-up, the event loop, the user's ending, the tear-down.
constexpr char kEndProgramBy[] = "--end-program-by";
QString s_ending;

void endProgramOnceItIsUp()
{
    auto *window =
        qobject_cast<class vorlix::main *>(testsupport::openWindow(vorlix::main::className));
    if (!window || !window->isActiveWindow()) {
        QTimer::singleShot(10, endProgramOnceItIsUp);
        return;
    }
    if (s_ending == QLatin1String("Beenden"))
        testsupport::press(window->pbBeenden().get());
    else if (s_ending == QLatin1String("Ctrl+Q"))
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    else
        window->close();
}

// Run with this argument, the test runs the program's whole life from an executable that has no
// bundle around it: the main window's first picture cannot even be looked for.
constexpr char kWithoutBundle[] = "--without-bundle";

int runProgramWithoutBundle(char *program)
{
    platform::runtime::setApplicationFilePathForTesting(QStringLiteral("/vorlix-system"));
    char *argv[] = {program, nullptr};
    return vorlix::runProcess(1, argv);
}

int runProgramAndEndIt(char *program, const char *ending)
{
    s_ending = QString::fromLatin1(ending);
    // Called as the program makes its QApplication: from then on a timer can wait for the
    // main window.
    qAddPreRoutine([] { QTimer::singleShot(0, endProgramOnceItIsUp); });
    char *argv[] = {program, nullptr};
    return vorlix::runProcess(1, argv);
}

} // namespace

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void onlyTheMainWindowIsOpen();
    void applicationObjectCarriesTheVersionData();
    void applicationObjectHandlesNoEvent_data();
    void applicationObjectHandlesNoEvent();
    void mainWindowHandlesItsBuildEventsOnly_data();
    void mainWindowHandlesItsBuildEventsOnly();
    void menuBarIsMadeOnce();
    void menuBarHoldsOneTopLevelMenu();
    void menuItems_data();
    void menuItems();
    void mainWindowShowsTheApplicationsMenuBar();
    void mainWindowMenuItemAccessors();
    void mainAccessorKeepsTheOpenWindow();
    void quitShortcutEndsTheEventLoop();
    void programStaysUpWithoutReport();
    void programEndsCleanly_data();
    void programEndsCleanly();
    void failedMainWindowEndsWithStatusOne();
};

void tst_Startup::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(!platform::Application::appObject());
    QVERIFY(!testsupport::openWindow(vorlix::main::className));

    // The process's own start-up, short of running the event loop: the QApplication exists
    // already, so the platform keeps it.
    static int argc = 1;
    static char name[] = "tst_startup";
    static char *argv[] = {name, nullptr};
    vorlix::EarlyStartup(argc, argv);
    QVERIFY(platform::Application::appObject());
    // The main window comes only once the event loop runs.
    QVERIFY(!testsupport::openWindow(vorlix::main::className));
    platform::runtime::runFrameworkInitialization(vorlix::LateStartup);
    QTRY_VERIFY(testsupport::openWindow(vorlix::main::className));
}

void tst_Startup::init()
{
    platform::random().scriptForTesting({});
}

void tst_Startup::onlyTheMainWindowIsOpen()
{
    auto *window = testsupport::openWindow(vorlix::main::className);
    QVERIFY(window);
    QVERIFY(qobject_cast<class vorlix::main *>(window));
    QVERIFY(window->isVisible());

    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first(), window);

    for (const char *other : {vorlix::InfoTrivial::className, vorlix::InfoKomplex::className,
                              vorlix::AboutWindow::className})
        QVERIFY2(!platform::Window::implicitWindow(QString::fromLatin1(other)), other);
}

void tst_Startup::applicationObjectCarriesTheVersionData()
{
    const platform::Application *app = platform::Application::appObject();
    QVERIFY(qobject_cast<const vorlix::VorlixSystem *>(app));
    QCOMPARE(app->className(), QStringLiteral("VorlixSystem"));
    QCOMPARE(app->majorVersion(), 1);
    QCOMPARE(app->minorVersion(), 0);
    QCOMPARE(app->bugVersion(), 0);
    QCOMPARE(app->nonReleaseVersion(), 0);
    QCOMPARE(app->stageCode(), 0);
    QCOMPARE(app->longVersion(), QStringLiteral("KMZ"));
    QCOMPARE(app->shortVersion(), QStringLiteral("1.0"));
    QCOMPARE(app->packageInfo(), QString());
}

void tst_Startup::applicationObjectHandlesNoEvent_data()
{
    QTest::addColumn<QString>("event");
    for (const char *event :
         {"Activate", "AppearanceChanged", "CancelClose", "Close", "Deactivate", "EnableMenuItems",
          "HandleAppleEvent", "NewDocument", "Open", "OpenDocument", "UnhandledException"})
        QTest::newRow(event) << QString::fromLatin1(event);
}

void tst_Startup::applicationObjectHandlesNoEvent()
{
    QFETCH(QString, event);
    QVERIFY(!platform::Application::appObject()->isEventImplemented(event));
}

void tst_Startup::mainWindowHandlesItsBuildEventsOnly_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("handled");
    for (const char *event : {"Layout", "CreateControls", "AddMenuHandlers", "Open"})
        QTest::newRow(event) << QString::fromLatin1(event) << true;
    for (const char *event : {"Close", "Paint", "Activate", "CancelClose", "MouseDown", "Resized"})
        QTest::newRow(event) << QString::fromLatin1(event) << false;
}

void tst_Startup::mainWindowHandlesItsBuildEventsOnly()
{
    QFETCH(QString, event);
    QFETCH(bool, handled);
    QCOMPARE(vorlix::main()->isEventImplemented(event), handled);
}

void tst_Startup::menuBarIsMadeOnce()
{
    class vorlix::MainMenuBar *first = vorlix::MainMenuBar();
    QVERIFY(first);
    QCOMPARE(vorlix::MainMenuBar(), first);
    QCOMPARE(platform::Application::appObject()->menuBar(), first);
    // A second construction would have added a second "&File" menu to the same bar.
    QCOMPARE(first->count(), 1);
}

void tst_Startup::menuBarHoldsOneTopLevelMenu()
{
    platform::MenuBar *bar = platform::Application::appObject()->menuBar();
    QVERIFY(bar);
    QCOMPARE(bar->count(), 1);
    platform::MenuItem *file = bar->item(0);
    QCOMPARE(file->name(), QStringLiteral("FileMenu"));
    QCOMPARE(bar->child(QStringLiteral("FileMenu")), file);
    QCOMPARE(file->count(), 2);
    QCOMPARE(file->item(0)->name(), QStringLiteral("FileQuit"));
    QCOMPARE(file->item(1)->name(), QStringLiteral("FileInfo"));
    QCOMPARE(file->item(0)->count(), 0);
    QCOMPARE(file->item(1)->count(), 0);
}

void tst_Startup::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QKeySequence>("keys");

    QTest::newRow("FileMenu") << "FileMenu"
                              << "platform::MenuItem"
                              << "&File" << QString() << QKeySequence();
    QTest::newRow("FileQuit") << "FileQuit"
                              << "platform::QuitMenuItem"
                              << "&Quit"
                              << "Cmd+Q" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("FileInfo") << "FileInfo"
                              << "platform::ApplicationMenuItem"
                              << "Info"
                              << "Cmd+I" << QKeySequence(Qt::CTRL | Qt::Key_I);
}

void tst_Startup::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QKeySequence, keys);

    platform::MenuItem *item = platform::Application::appObject()->menuBar()->lookup(name);
    QVERIFY(item);
    QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->action()->shortcut(), keys);
    QCOMPARE(item->action()->shortcutContext(), Qt::ApplicationShortcut);
    QVERIFY(item->autoEnabled());
    QVERIFY(item->isVisible());
    QVERIFY(item->action()->isEnabled());
}

void tst_Startup::mainWindowShowsTheApplicationsMenuBar()
{
    class vorlix::main *window = vorlix::main();
    platform::MenuBar *bar = platform::Application::appObject()->menuBar();
    QCOMPARE(window->menuBarModel(), bar);

    // What the window shows is built from that very model: one menu holding the items' actions.
    const QList<QAction *> top = window->menuBar()->actions();
    QCOMPARE(top.size(), 1);
    QVERIFY(top.first()->menu());
    QCOMPARE(top.first()->text(), QStringLiteral("&File"));
    const QList<QAction *> entries = top.first()->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0), bar->lookup(QStringLiteral("FileQuit"))->action());
    QCOMPARE(entries.at(1), bar->lookup(QStringLiteral("FileInfo"))->action());
    QVERIFY(window->menuBar()->isVisible());
}

void tst_Startup::mainWindowMenuItemAccessors()
{
    class vorlix::main *window = vorlix::main();
    platform::MenuBar *bar = platform::Application::appObject()->menuBar();
    QCOMPARE(window->FileMenu(), bar->child(QStringLiteral("FileMenu")));
    QCOMPARE(static_cast<platform::MenuItem *>(window->FileQuit()),
             bar->lookup(QStringLiteral("FileQuit")));
    QCOMPARE(static_cast<platform::MenuItem *>(window->FileInfo()),
             bar->lookup(QStringLiteral("FileInfo")));
}

void tst_Startup::mainAccessorKeepsTheOpenWindow()
{
    class vorlix::main *first = vorlix::main();
    QCOMPARE(vorlix::main(), first);
    QCOMPARE(testsupport::openWindow(vorlix::main::className), first);
    QCOMPARE(first->i, 0);
    QCOMPARE(first->x, 0);
    QCOMPARE(first->y, 0);
    // Only one main window was ever built.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return qobject_cast<class vorlix::main *>(w); }),
             1);
}

void tst_Startup::quitShortcutEndsTheEventLoop()
{
    class vorlix::main *window = vorlix::main();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Cmd+Q is Ctrl+Q here. The quit item quits through the platform, which ends the event loop.
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(99);
    });
    guard.start(5000);
    QTimer::singleShot(0, window,
                       [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
    const int status = QApplication::exec();
    guard.stop();

    QVERIFY(!timedOut);
    QCOMPARE(status, 0);
    // Quitting ends the loop; the window stays as it was until the process tears it down.
    QCOMPARE(testsupport::openWindow(vorlix::main::className), window);
}

void tst_Startup::programStaysUpWithoutReport()
{
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/vorlix-system");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));

    QProcess process;
    process.setProcessEnvironment(testsupport::offscreenEnvironment());
    process.start(program, {});
    QVERIFY2(process.waitForStarted(5000), qPrintable(process.errorString()));

    // The program runs until it is told to quit; it cannot be given a key from here.
    const bool ended = process.waitForFinished(1000);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(!ended,
             qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(errors)));
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    const QString allErrors = errors + QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(!allErrors.contains(QLatin1String("Unhandled")), qPrintable(allErrors));
    // Every picture the main window shows at start was found in the bundle.
    QVERIFY2(!allErrors.contains(QLatin1String("could not be opened")), qPrintable(allErrors));
}

void tst_Startup::programEndsCleanly_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("codeIsZero");
    // "Beenden" ends with 0; after the other two the status is the platform's.
    QTest::newRow("Beenden") << "Beenden" << true;
    QTest::newRow("quit shortcut") << "Ctrl+Q" << false;
    QTest::newRow("closing the main window") << "close" << false;
}

void tst_Startup::programEndsCleanly()
{
    QFETCH(QString, ending);
    QFETCH(bool, codeIsZero);

    const testsupport::Ending run = testsupport::runToItsEnd(
        QCoreApplication::applicationFilePath(), {QString::fromLatin1(kEndProgramBy), ending});
    QVERIFY2(run.started, qPrintable(run.errors));
    QVERIFY2(run.ended, qPrintable(run.errors));
    // Tearing the windows and Qt down after the event loop must not crash the process.
    QVERIFY2(!run.crashed, qPrintable(run.errors));
    if (codeIsZero)
        QCOMPARE(run.code, 0);
    QVERIFY2(!run.errors.contains(QLatin1String("Unhandled")), qPrintable(run.errors));
}

void tst_Startup::failedMainWindowEndsWithStatusOne()
{
    // Nobody ends it: the failure does.
    const testsupport::Ending run = testsupport::runToItsEnd(
        QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWithoutBundle)});
    QVERIFY2(run.started, qPrintable(run.errors));
    QVERIFY2(run.ended, qPrintable(run.errors));
    QVERIFY2(!run.crashed, qPrintable(run.errors));
    QCOMPARE(run.code, 1);
    // Reported once, as the platform reports what nothing handled.
    QCOMPARE(run.errors.count(QLatin1String("Unhandled ")), 1);
    QVERIFY2(run.errors.contains(QLatin1String("Unhandled NilObjectException: ")),
             qPrintable(run.errors));
    QVERIFY2(testsupport::sanitizerComplaint(run.errors).isEmpty(), qPrintable(run.errors));
}

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], kWithoutBundle) == 0)
        return runProgramWithoutBundle(argv[0]);
    if (argc == 3 && qstrcmp(argv[1], kEndProgramBy) == 0)
        return runProgramAndEndIt(argv[0], argv[2]);

    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_Startup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
