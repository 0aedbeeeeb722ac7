/*
 * Builds menu items around a QAction that each item owns. A triggered action runs activate()
 * inside guarded(). By default, activate() passes the item's name to Window's menu dispatch.
 * QuitMenuItem ends the event loop instead, and ApplicationMenuItem gives its action the
 * application-menu role.
 */
#include "menu.h"

#include "exceptions.h"
#include "runtime.h"
#include "window.h"

#include <QKeySequence>

namespace platform {

// The action's parent is the item, so the action is deleted with it.
MenuItem::MenuItem() : m_action(new QAction(this))
{
    // The menu's shortcuts work in every window of the program, not only in the one whose
    // menu bar holds the action.
    m_action->setShortcutContext(Qt::ApplicationShortcut);
    // guarded() keeps exceptions from a handler out of Qt's signal frames and reports them.
    connect(m_action, &QAction::triggered, this, [this] { guarded([this] { activate(); }); });
}

void MenuItem::setShortcut(const QString &shortcut)
{
    m_shortcut = shortcut;
    QString portable = shortcut;
    // "Cmd+Q" becomes "Ctrl+Q", and "cmd" matches too. shortcut() still returns the text as given.
    portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"), Qt::CaseInsensitive);
    m_action->setShortcut(QKeySequence::fromString(portable, QKeySequence::PortableText));
}

void MenuItem::addMenu(MenuItem *item)
{
    // The parent now owns the child, and the list keeps the order of adding.
    item->setParent(this);
    m_children.append(item);
}

MenuItem *MenuItem::child(const QString &name) const
{
    for (MenuItem *item : m_children) {
        // The first match wins, so a later sibling with the same name is never returned.
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

MenuItem *MenuItem::lookup(const QString &name) const
{
    for (MenuItem *item : m_children) {
        if (item->name() == name)
            return item;
        // The search is depth-first: everything under an earlier child is searched before a later
        // sibling. A deeper match can therefore beat a later direct child.
        if (MenuItem *found = item->lookup(name))
            return found;
    }
    return nullptr;
}

void MenuItem::activate()
{
    // The dispatch result is ignored; with no handler anywhere, choosing the item does nothing.
    Window::dispatchMenuCommand(name());
}

void QuitMenuItem::activate()
{
    runtime::quit(0);
}

ApplicationMenuItem::ApplicationMenuItem()
{
    // Lets Qt move the action into the application menu on desktops that have one.
    action()->setMenuRole(QAction::ApplicationSpecificRole);
}

} // namespace platform
