// The menu item "Info": Ctrl+I or the item itself shows the one About window.

#include "support/behaviour.h"

#include "platform/exceptions.h"
#include "platform/menu.h"
#include "platform/random.h"

#include <QAction>
#include <QPointer>

using namespace behaviour;

namespace {

// Returns the About window that testsupport::openWindow finds open under the About class name;
// init relies on this being null when no About window is open.
platform::Window *openAboutWindow()
{
    return testsupport::openWindow(vorlix::AboutWindow::className);
}

// About windows that exist and are not on their way out.
int aboutWindowsAlive()
{
    // Runs every pending deferred deletion first, so an About window that was closed and is only
    // waiting to be deleted no longer counts. After close() the count drops from 1 to 0 only once
    // this line has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Hidden About windows still count, since only the class is checked and not visibility.
        if (qobject_cast<class vorlix::AboutWindow *>(widget))
            ++count;
    }
    return count;
}

// A main window whose menu hook the test may call itself, as the platform does while it builds
// one. It is never built, so it is not the open main window.
class MainWithMenuHook : public vorlix::main {
public:
    using vorlix::main::AddMenuHandlers;
};

} // namespace

// Every test starts from a freshly started program: init sets m_main and checks that no About
// window is open yet, so a later count of 1 comes from the test's own steps.
class tst_InfoMenu : public QObject {
    Q_OBJECT

private slots:
    void init();

    void ctrlIShowsTheAboutWindow();
    void ctrlIAgainShowsTheSameWindow();
    void afterCloseANewWindow();
    void theMenuItemShowsTheAboutWindow();
    void commandCountsAsHandled();
    void mainWindowIsLeftAlone_data();
    void mainWindowIsLeftAlone();
    void menuHandlersOnlyForAMainWindow_data();
    void menuHandlersOnlyForAMainWindow();

private:
    void verifyAboutWindowShown(platform::Window *window);

    // The main window started by init, set anew before every test function and every data row.
    Main *m_main = nullptr;
};

void tst_InfoMenu::init()
{
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QVERIFY(!openAboutWindow());
}

// A failing check inside this helper returns only from the helper, and the calling test keeps
// running.
void tst_InfoMenu::verifyAboutWindowShown(platform::Window *window)
{
    auto *about = qobject_cast<class vorlix::AboutWindow *>(window);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    // These are the texts that Show writes on every call, not the texts the window is designed
    // with, so a window that was only built and never shown fails here.
    QCOMPARE(about->StatAppName()->text(), QStringLiteral("VorlixSystem"));
    QCOMPARE(about->StatAppVersion()->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(about->StatAppCopyright()->text(),
             QString::fromUtf8(vorlix::AboutWindow::kRightsNotice));
}

void tst_InfoMenu::ctrlIShowsTheAboutWindow()
{
    QTest::keyClick(m_main, Qt::Key_I, Qt::ControlModifier);

    verifyAboutWindowShown(openAboutWindow());
    QCOMPARE(aboutWindowsAlive(), 1);
}

// The QPointer becomes null if the window is deleted, so comparing first.data() with the open
// window shows both that the window survived and that the same object is reused.
void tst_InfoMenu::ctrlIAgainShowsTheSameWindow()
{
    QTest::keyClick(m_main, Qt::Key_I, Qt::ControlModifier);
    QPointer<platform::Window> first = openAboutWindow();
    QVERIFY(first);
    first->hide();

    // Again from the main window, then from the About window itself in front.
    QTest::keyClick(m_main, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(openAboutWindow(), first.data());
    verifyAboutWindowShown(first);
    // The window is waited for until it is active, so the following key click goes through it as
    // the front window and not through the main window.
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(openAboutWindow(), first.data());
    verifyAboutWindowShown(first);
    QCOMPARE(aboutWindowsAlive(), 1);
}

void tst_InfoMenu::afterCloseANewWindow()
{
    QTest::keyClick(m_main, Qt::Key_I, Qt::ControlModifier);
    QPointer<platform::Window> first = openAboutWindow();
    QVERIFY(first);
    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!openAboutWindow());

    // Closing the About window moves activation, so the main window is waited for again before the
    // shortcut is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTest::keyClick(m_main, Qt::Key_I, Qt::ControlModifier);
    verifyAboutWindowShown(openAboutWindow());
    QCOMPARE(aboutWindowsAlive(), 1);
}

// Triggering the item's QAction directly runs the same handler as the shortcut, without going
// through the keyboard.
void tst_InfoMenu::theMenuItemShowsTheAboutWindow()
{
    platform::ApplicationMenuItem *item = m_main->FileInfo();
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Info"));

    item->action()->trigger();

    verifyAboutWindowShown(openAboutWindow());
    QCOMPARE(aboutWindowsAlive(), 1);
}

// A true result means the command was handled. The two further calls, one to the window and one
// through the platform dispatcher, each handle it again and still leave exactly one About window.
void tst_InfoMenu::commandCountsAsHandled()
{
    QCOMPARE(m_main->FileInfo_Action(), true);
    verifyAboutWindowShown(openAboutWindow());

    QCOMPARE(m_main->handleMenuCommand(QStringLiteral("FileInfo")), true);
    QCOMPARE(platform::Window::dispatchMenuCommand(QStringLiteral("FileInfo")), true);
    QCOMPARE(aboutWindowsAlive(), 1);
}

// Two rows: the main window in its starting trivial state, and after it was switched to the
// non-trivial system.
void tst_InfoMenu::mainWindowIsLeftAlone_data()
{
    QTest::addColumn<bool>("nontrivial");
    QTest::newRow("trivial system") << false;
    QTest::newRow("non-trivial system") << true;
}

void tst_InfoMenu::mainWindowIsLeftAlone()
{
    QFETCH(bool, nontrivial);

    if (nontrivial) {
        pressSystemSwitch(m_main);
        // Scripted random values make the non-trivial state repeatable. scriptedLeft() being 0 at
        // the end requires all four values to have been drawn by then.
        platform::random().scriptForTesting({2, 1, 0, 3});
        pressInputSwitch(m_main, 3);
        pressInputSwitch(m_main, 3);
        QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 80"));
        QVERIFY(QTest::qWaitForWindowActive(m_main));
    } else {
        pressInputSwitch(m_main, 1);
    }
    // The state and position are taken just before the shortcut, so any change that showing the
    // About window makes to the main window shows in the comparisons below.
    const Snapshot before = snapshot(m_main);
    const qint64 left = m_main->left();
    const qint64 top = m_main->top();

    QTest::keyClick(m_main, Qt::Key_I, Qt::ControlModifier);
    verifyAboutWindowShown(openAboutWindow());

    QCOMPARE(snapshot(m_main), before);
    QCOMPARE(m_main->left(), left);
    QCOMPARE(m_main->top(), top);
    QCOMPARE(platform::random().scriptedLeft(), 0);
}

// Only the main window itself is accepted; every other argument, including null, must make
// AddMenuHandlers throw.
void tst_InfoMenu::menuHandlersOnlyForAMainWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the main window itself") << "itself" << true;
    QTest::newRow("an explanation window") << "InfoTrivial" << false;
    QTest::newRow("the About window") << "AboutWindow" << false;
    QTest::newRow("an object that is no window") << "object" << false;
    QTest::newRow("no object") << "none" << false;
}

void tst_InfoMenu::menuHandlersOnlyForAMainWindow()
{
    QFETCH(QString, target);
    QFETCH(bool, accepted);

    // hooked lives on the stack only for this row. plain is a QObject that is not a window.
    MainWithMenuHook hooked;
    QObject plain;
    QObject *given = nullptr;
    platform::Window *givenWindow = nullptr;
    // For the "none" row both pointers stay null, and for "object" only given is set, so
    // givenWindow is non-null just for real windows.
    if (target == QLatin1String("itself"))
        givenWindow = &hooked;
    else if (target == QLatin1String("InfoTrivial"))
        givenWindow = vorlix::InfoTrivial();
    else if (target == QLatin1String("AboutWindow"))
        givenWindow = vorlix::AboutWindow();
    given = givenWindow;
    if (target == QLatin1String("object"))
        given = &plain;
    // The AboutWindow row's accessor call above has already built an About window, so only that
    // row may find one open here.
    QVERIFY(!openAboutWindow() || target == QLatin1String("AboutWindow"));

    if (accepted) {
        hooked.AddMenuHandlers(given);
    } else {
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeException, hooked.AddMenuHandlers(given));
    }

    // Only a main window carries the handler of "Info", and the handler shows the About window.
    QCOMPARE(hooked.handleMenuCommand(QStringLiteral("FileInfo")), accepted);
    // Neither the explanation window nor the About window may answer the command, whether or not
    // the hook was given it.
    if (givenWindow && givenWindow != &hooked)
        QVERIFY(!givenWindow->handleMenuCommand(QStringLiteral("FileInfo")));
    // In the AboutWindow row the window exists because of the accessor, whatever the hook did, so
    // the check would say nothing there.
    if (target != QLatin1String("AboutWindow")) {
        platform::Window *about = openAboutWindow();
        QCOMPARE(about != nullptr, accepted);
        QCOMPARE(about && about->isVisible(), accepted);
    }
    // The open main window keeps its own handler.
    QCOMPARE(testsupport::openWindow(vorlix::main::className), m_main);
    QVERIFY(m_main->handleMenuCommand(QStringLiteral("FileInfo")));
}

QTEST_MAIN(tst_InfoMenu)
#include "tst_info_menu.moc"
