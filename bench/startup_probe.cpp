// The program's own start-up, ended at the main window's first paint. The program takes no
// arguments, so this second executable runs the same start-up code (the steps of
// vorlix::runProcess) with a watcher added once the application object of Qt exists.

#include "probe_exit.h"

#include "app/startup.h"
#include "main_window/main.h"
#include "platform/runtime.h"

#include <QApplication>

int main(int argc, char **argv)
{
    vorlix::EarlyStartup(argc, argv);
    bench::ExitAtFirstPaint exitAtFirstPaint(
        [](QWidget *window) { return qobject_cast<class vorlix::main *>(window) != nullptr; });
    qApp->installEventFilter(&exitAtFirstPaint);
    platform::runtime::runFrameworkInitialization(vorlix::LateStartup);
    platform::runtime::run();
    // Reached only when start-up failed before anything was painted.
    return 1;
}
