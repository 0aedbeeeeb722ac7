#pragma once

#include "design.h"
#include "ref.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace platform {

class MenuBar;

// A window of the program. A window class has at most one open window, kept under its class
// name. It is built by construct(), which calls the class's hooks in order: Layout,
// CreateControls, AddMenuHandlers, then the Open event; a window designed visible is then shown.
class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(const char *className);
    ~Window() override;

    QString className() const { return m_className; }
    // The open window of that class, or null. A closed window is no longer open; a hidden one is.
    static Window *implicitWindow(const QString &className);
    // Builds the window; on an exception nothing is registered and the window is thrown away.
    void construct();
    // The accessor of a window class: the open window, or a new one built there and then.
    template <class W> static W *implicitInstance(const char *className)
    {
        if (Window *open = implicitWindow(QString::fromLatin1(className)))
            return static_cast<W *>(open);
        auto *window = new W;
        window->construct();
        return window;
    }

    // Position of the content area on the screen, in points, the same coordinates for every
    // window and unbounded.
    qint64 left() const;
    qint64 top() const;
    void setLeft(qint64 left);
    void setTop(qint64 top);
    // Shows the window and brings it to the front.
    void showWindow();

    void applyDesign(const WindowDesign &design);
    void createControls(std::span<const ControlDesign> designs,
                        const std::function<void(const ControlDesign &)> &wire = {});
    QWidget *content() const { return m_content; }

    void installMenuBar(MenuBar *menuBar);
    MenuBar *menuBarModel() const { return m_menuBar; }

    void addControl(std::string_view name, QObject *control);
    QObject *controlByName(std::string_view name) const;
    template <class T> Ref<T> control(std::string_view name) const
    {
        return Ref<T>(qobject_cast<T *>(controlByName(name)), name);
    }

    // Menu commands reach the handler registered under the item's name; true means handled.
    void addMenuHandler(const QString &itemName, std::function<bool()> handler);
    bool handleMenuCommand(const QString &itemName);
    static bool dispatchMenuCommand(const QString &itemName);

    bool isEventImplemented(const QString &eventName) const;

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(QObject *target) { Q_UNUSED(target); }
    virtual void Event_Open() {}
    // A press on the window's own background (or on a control that does not take it).
    virtual bool Event_MouseDown(int x, int y)
    {
        Q_UNUSED(x);
        Q_UNUSED(y);
        return false;
    }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unregister();
    void centreOnScreen();
    QWidget *createControl(const ControlDesign &design);

    QString m_className;
    QWidget *m_content;
    MenuBar *m_menuBar = nullptr;
    bool m_visibleByDesign = true;
    WindowLocation m_defaultLocation = WindowLocation::Desktop;
    std::unordered_map<std::string_view, QObject *> m_controls;
    QHash<QString, std::function<bool()>> m_menuHandlers;
};

} // namespace platform
