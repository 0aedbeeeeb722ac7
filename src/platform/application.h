#pragma once

#include <QObject>
#include <QString>

namespace platform {

class MenuBar;

// The program's application object: its version data and its menu bar. Exactly one is
// registered; it lives until the process ends.
class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(const char *className);

    void setVersionData(qint64 major, qint64 minor, qint64 bug, qint64 nonRelease, qint64 stage,
                        const QString &longVersion, const QString &shortVersion,
                        const QString &packageInfo);
    qint64 majorVersion() const { return m_major; }
    qint64 minorVersion() const { return m_minor; }
    qint64 bugVersion() const { return m_bug; }
    qint64 nonReleaseVersion() const { return m_nonRelease; }
    qint64 stageCode() const { return m_stage; }
    QString longVersion() const { return m_longVersion; }
    QString shortVersion() const { return m_shortVersion; }
    QString packageInfo() const { return m_packageInfo; }

    MenuBar *menuBar() const { return m_menuBar; }
    void setMenuBar(MenuBar *menuBar) { m_menuBar = menuBar; }

    QString className() const { return m_className; }
    bool isEventImplemented(const QString &eventName) const;

    // Makes this the process's application object.
    static void registerAppObject(Application *application);
    static Application *appObject();

private:
    QString m_className;
    qint64 m_major = 0, m_minor = 0, m_bug = 0, m_nonRelease = 0, m_stage = 0;
    QString m_longVersion, m_shortVersion, m_packageInfo;
    MenuBar *m_menuBar = nullptr;
};

} // namespace platform
