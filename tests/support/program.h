#pragma once

// What the tests share: the program started as its start-up starts it, and real input.

#include "app/startup.h"
#include "info_windows/AboutWindow.h"
#include "info_windows/InfoKomplex.h"
#include "info_windows/InfoTrivial.h"
#include "main_window/MainMenuBar.h"
#include "main_window/main.h"
#include "platform/application.h"
#include "platform/random.h"
#include "platform/window.h"

#include <QApplication>
#include <QTest>

namespace testsupport {

// Closes every window of the program and lets Qt delete them, so the next accessor call
// builds anew. The loaders keep their pictures, as they do for the life of a process.
inline void closeAllWindows()
{
    for (const char *name : {vorlix::AboutWindow::className, vorlix::InfoKomplex::className,
                             vorlix::InfoTrivial::className, vorlix::main::className}) {
        if (platform::Window *window = platform::Window::implicitWindow(QString::fromLatin1(name)))
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program as start-up leaves it: application object, menu bar and a new main window.
inline class vorlix::main *startProgram()
{
    QApplication::setQuitOnLastWindowClosed(false);
    closeAllWindows();
    platform::random().scriptForTesting({});
    if (!platform::Application::appObject())
        vorlix::NewAppInstance();
    vorlix::LateStartup();
    return vorlix::main();
}

// A real left click in the middle of a control.
inline void press(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The open window of a class (a class's `className`), or null; asking never builds one.
inline platform::Window *openWindow(const char *className)
{
    return platform::Window::implicitWindow(QString::fromLatin1(className));
}

// Takes a control from the window as far as the program can tell: its name now stands for a
// plain object, so its accessor yields no control and the program meets the nil-object
// exception where it uses it. The widget stays where it is, for the test to look at.
inline void removeControl(platform::Window *window, const char *name)
{
    window->addControl(name, new QObject(window));
}

} // namespace testsupport
