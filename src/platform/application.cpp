/*
 * Holds the process's application object and its version data. registerAppObject stores the
 * pointer in a file-level static that appObject returns; before that call appObject gives null.
 * When a Qt application exists at registration it becomes the object's parent and receives the
 * short version, so setVersionData must come first for the version to reach Qt.
 */
#include "application.h"

#include "runtime.h"

#include <QCoreApplication>

namespace platform {

namespace {
Application *s_appObject = nullptr;
}

Application::Application(const char *className) : m_className(QString::fromLatin1(className)) {}

void Application::setVersionData(qint64 major, qint64 minor, qint64 bug, qint64 nonRelease,
                                 qint64 stage, const QString &longVersion,
                                 const QString &shortVersion, const QString &packageInfo)
{
    m_major = major;
    m_minor = minor;
    m_bug = bug;
    m_nonRelease = nonRelease;
    m_stage = stage;
    m_longVersion = longVersion;
    m_shortVersion = shortVersion;
    m_packageInfo = packageInfo;
}

bool Application::isEventImplemented(const QString &eventName) const
{
    // Looks the event up by the class name given at construction.
    return isEventHandled(m_className, eventName);
}

void Application::registerAppObject(Application *application)
{
    s_appObject = application;
    if (QCoreApplication::instance()) {
        // The Qt application then owns the object; without one the object stays unparented.
        application->setParent(QCoreApplication::instance());
        QCoreApplication::setApplicationVersion(application->shortVersion());
    }
}

Application *Application::appObject()
{
    return s_appObject;
}

} // namespace platform
