#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <initializer_list>

class QApplication;

namespace platform {

// Process-wide set-up and tear-down around Qt's event loop.
namespace runtime {

// Before the QApplication exists: draw at the full resolution of high-DPI screens.
void setSupportsHiDPI(bool on);
// Follow the desktop's light or dark appearance as far as Qt can tell it.
void enableDarkModeSupport();
// Creates the QApplication (the platform's own classes become usable).
void initExternalClasses(int &argc, char **argv);
// Calls back once the event loop runs and windows can be made.
void runFrameworkInitialization(std::function<void()> lateStartup);
// Runs the event loop until quit(); returns the exit code given to quit().
int run();
// Ends the event loop; code becomes the process's exit code.
void quit(int code);
// After the event loop: closes what is still open and ends Qt before the process exits.
void performFinalizers();

// The executable as the bundle lookup sees it. Tests point it into a bundle of their own.
QString applicationFilePath();
void setApplicationFilePathForTesting(const QString &path);

} // namespace runtime

// Opens an address in the user's default browser. Tests replace the opener to watch the call.
void showUrl(const QString &url);
void setUrlOpenerForTesting(std::function<void(const QUrl &)> opener);

// Which events a registered class handles, as asked by class name and event name.
void registerHandledEvents(const char *className, std::initializer_list<const char *> events);
bool isEventHandled(const QString &className, const QString &eventName);

} // namespace platform
