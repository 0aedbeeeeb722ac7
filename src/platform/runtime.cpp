#include "runtime.h"

#include "exceptions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {
QString s_applicationFilePath;
std::function<void(const QUrl &)> s_urlOpener;

QHash<QString, QSet<QString>> &eventRegistry()
{
    static QHash<QString, QSet<QString>> registry;
    return registry;
}
} // namespace

namespace runtime {

void setSupportsHiDPI(bool on)
{
    // Qt 6 always scales; passing the exact factor through keeps 1.5x screens sharp instead
    // of rounding them to 2x.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        on ? Qt::HighDpiScaleFactorRoundingPolicy::PassThrough
           : Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void enableDarkModeSupport()
{
    // Qt 6.4 takes the light or dark palette from the desktop's platform theme by itself;
    // our windows paint their own background colours, so only standard controls follow it.
}

void initExternalClasses(int &argc, char **argv)
{
    if (!qApp)
        new QApplication(argc, argv);
}

void runFrameworkInitialization(std::function<void()> lateStartup)
{
    QTimer::singleShot(0, qApp, [lateStartup = std::move(lateStartup)] { guarded(lateStartup); });
}

int run()
{
    return QApplication::exec();
}

void quit(int code)
{
    QCoreApplication::exit(code);
}

void performFinalizers()
{
    if (!qApp)
        return;
    // A popup menu is a top-level widget too, yet its menu bar owns it: whichever goes first
    // may take others with it, so each is deleted only while it still exists.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
    delete qApp;
}

QString applicationFilePath()
{
    if (!s_applicationFilePath.isEmpty())
        return s_applicationFilePath;
    return QCoreApplication::applicationFilePath();
}

void setApplicationFilePathForTesting(const QString &path)
{
    s_applicationFilePath = path;
}

} // namespace runtime

void showUrl(const QString &url)
{
    const QUrl address(url);
    if (s_urlOpener)
        s_urlOpener(address);
    else
        QDesktopServices::openUrl(address);
}

void setUrlOpenerForTesting(std::function<void(const QUrl &)> opener)
{
    s_urlOpener = std::move(opener);
}

void registerHandledEvents(const char *className, std::initializer_list<const char *> events)
{
    auto &handled = eventRegistry()[QString::fromLatin1(className)];
    for (const char *event : events)
        handled.insert(QString::fromLatin1(event));
}

bool isEventHandled(const QString &className, const QString &eventName)
{
    return eventRegistry().value(className).contains(eventName);
}

} // namespace platform
