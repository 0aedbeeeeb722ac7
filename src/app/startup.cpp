/*
 * Runs the process from start-up to exit. Main takes the early steps, has the platform runtime run
 * its framework initialisation with LateStartup as the callback, then enters the event loop. Any
 * exception escaping these steps is reported and becomes exit status 1. EarlyStartup comes first
 * because it creates the VorlixSystem application object, gives it the menu bar and registers it.
 * runProcess then runs the runtime's finalizers, whatever Main returned.
 */
#include "startup.h"

#include "VorlixSystem.h"
#include "main_window/MainMenuBar.h"
#include "main_window/main.h"
#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"

#include <QCoreApplication>

namespace vorlix {

namespace {
// The exit status when start-up fails before or while the event loop comes up.
constexpr int kStartupFailed = 1;

void reportUnhandled()
{
    platform::UnhandledExceptionReport::instance()->report(std::current_exception());
}

int Main(int &argc, char **argv)
{
    // The try also covers run(), so an exception escaping the event loop ends with status 1.
    try {
        EarlyStartup(argc, argv);
        platform::runtime::runFrameworkInitialization(LateStartup);
        return platform::runtime::run();
    } catch (...) {
        reportUnhandled();
        return kStartupFailed;
    }
}
} // namespace

int runProcess(int argc, char **argv)
{
    const int status = Main(argc, argv);
    // Finalizers run after a normal run and after a failed start-up alike.
    platform::runtime::performFinalizers();
    return status;
}

void EarlyStartup(int &argc, char **argv)
{
    platform::runtime::setSupportsHiDPI(true);
    platform::runtime::enableDarkModeSupport();
    platform::runtime::initExternalClasses(argc, argv);
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void InitFileTypes() {}

void NewAppInstance()
{
    auto *application = new VorlixSystem;
    application->setVersionData(1, 0, 0, 0, 0, QStringLiteral("KMZ"), QStringLiteral("1.0"),
                                QString());
    application->setMenuBar(MainMenuBar());
    platform::Application::registerAppObject(application);
    platform::DesktopColorPicker::closeAll();
}

void ApplicationAddMenuHandlers() {}

void LateStartup()
{
    try {
        MakeDefaultView();
    } catch (...) {
        // Without its main window the program has nothing to show: report and end.
        reportUnhandled();
        // The failure is reported here and ends the run through the runtime with status 1, rather
        // than reaching Main's catch.
        platform::runtime::quit(kStartupFailed);
    }
}

void MakeDefaultView()
{
    (void)vorlix::main();
}

} // namespace vorlix
