#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

namespace platform {

// One item of a menu tree. The tree is a model: every window that shows the menu bar builds
// its own QMenuBar from it, and all of them share the items' actions.
class MenuItem : public QObject {
    Q_OBJECT
public:
    MenuItem();

    QString name() const { return objectName(); }
    void setName(const QString &name) { setObjectName(name); }
    QString text() const { return m_action->text(); }
    void setText(const QString &text) { m_action->setText(text); }
    // "Cmd+Q" and the like: Cmd is the platform's command key, Ctrl here.
    QString shortcut() const { return m_shortcut; }
    void setShortcut(const QString &shortcut);
    bool autoEnabled() const { return m_autoEnabled; }
    void setAutoEnabled(bool on) { m_autoEnabled = on; }
    bool isVisible() const { return m_action->isVisible(); }
    void setVisible(bool visible) { m_action->setVisible(visible); }

    void addMenu(MenuItem *item);
    qsizetype count() const { return m_children.size(); }
    MenuItem *item(qsizetype index) const { return m_children.value(index); }
    // The direct child of that name, or null.
    MenuItem *child(const QString &name) const;
    // The item of that name anywhere below this one, or null.
    MenuItem *lookup(const QString &name) const;

    QAction *action() const { return m_action; }

protected:
    // What choosing the item does: by default it goes to the handler registered under its
    // name in the active window, or else in any window that has one.
    virtual void activate();

private:
    QAction *m_action;
    QString m_shortcut;
    bool m_autoEnabled = true;
    QList<MenuItem *> m_children;
};

// Quits the application by itself.
class QuitMenuItem : public MenuItem {
    Q_OBJECT
protected:
    void activate() override;
};

// An item that belongs in the application's own menu where the desktop has one.
class ApplicationMenuItem : public MenuItem {
    Q_OBJECT
public:
    ApplicationMenuItem();
};

class MenuBar : public MenuItem {
    Q_OBJECT
};

} // namespace platform
