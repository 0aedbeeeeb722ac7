/*
 * Builds each program window as a QMainWindow whose central content widget holds the controls.
 * construct() runs the subclass's Layout, CreateControls, AddMenuHandlers and Event_Open steps in
 * that order. It registers the window under its class name for implicitWindow() and then shows it
 * if the design asks for that. applyDesign() turns a WindowDesign into sizes, window flags, a
 * palette and a location. createControls() makes controls from ControlDesigns, files them by name
 * and reparents nested ones. Menu commands go first to the active window's handler and then to any
 * registered window's handler. Closing or deleting a window removes its registry entry.
 */
#include "window.h"

#include "controls.h"
#include "exceptions.h"
#include "menu.h"
#include "runtime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace platform {

namespace {
QHash<QString, QPointer<Window>> &openWindows()
{
    // One entry per class name. A later window of the same class replaces the earlier one, and the
    // QPointer turns null when the window is deleted.
    static QHash<QString, QPointer<Window>> windows;
    return windows;
}
} // namespace

QColor designColor(quint32 value)
{
    // Alpha is inverted: 0x00FFFFFF gives opaque white, and an AA of 0x80 gives alpha 127.
    const int alpha = 255 - int((value >> 24) & 0xFF);
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), alpha);
}

Window::Window(const char *className)
    : m_className(QString::fromLatin1(className)), m_content(new QWidget(this))
{
    // Closing deletes the window, and the destructor unregisters it.
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_content);
    m_content->setAutoFillBackground(true);
    // The filter lets left clicks on the content reach Event_MouseDown.
    m_content->installEventFilter(this);
}

Window::~Window()
{
    unregister();
}

Window *Window::implicitWindow(const QString &className)
{
    // Null when no window of that class is registered or the registered one has been deleted.
    return openWindows().value(className).data();
}

void Window::unregister()
{
    auto &windows = openWindows();
    auto it = windows.find(m_className);
    // Only this window's entry, or a dead one, is erased, so closing an older window keeps a newer
    // window of the same class registered.
    if (it != windows.end() && (it->isNull() || it->data() == this))
        windows.erase(it);
}

void Window::construct()
{
    try {
        Layout();
        CreateControls();
        AddMenuHandlers(this);
        // The window is registered before Event_Open so the open handler can already reach it
        // through implicitWindow().
        openWindows().insert(m_className, this);
        Event_Open();
    } catch (...) {
        // On any failure the window is taken out of the registry, hidden and deleted later,
        // because this method is still running on it. The exception then goes on to the caller.
        unregister();
        hide();
        deleteLater();
        throw;
    }
    if (m_visibleByDesign) {
        // Centring before the first show places the window near its final spot.
        if (m_defaultLocation == WindowLocation::CentredOnScreen)
            centreOnScreen();
        showWindow();
        // The frame is known only once the window is shown: centre the whole window again.
        if (m_defaultLocation == WindowLocation::CentredOnScreen)
            centreOnScreen();
    }
}

void Window::centreOnScreen()
{
    // The size is settled first so that the frame being centred has its final extent.
    adjustSize();
    // The primary screen is used when the window has no screen yet.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QRect frame = frameGeometry();
    // The available geometry leaves out task bars and docks.
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

qint64 Window::left() const
{
    // left and top are those of the client area without the frame, and setLeft and setTop use the
    // same coordinates.
    return geometry().x();
}
qint64 Window::top() const
{
    return geometry().y();
}

void Window::setLeft(qint64 left)
{
    QRect area = geometry();
    // Clamped to half the int range so that sums on the rectangle, such as its right edge, cannot
    // overflow. For example, 5,000,000,000 becomes INT_MAX/2.
    area.moveLeft(int(std::clamp<qint64>(left, INT_MIN / 2, INT_MAX / 2)));
    setGeometry(area);
}

void Window::setTop(qint64 top)
{
    QRect area = geometry();
    area.moveTop(int(std::clamp<qint64>(top, INT_MIN / 2, INT_MAX / 2)));
    setGeometry(area);
}

void Window::showWindow()
{
    show();
    // Raising and activating brings a window that is already open to the front.
    raise();
    activateWindow();
}

void Window::applyDesign(const WindowDesign &design)
{
    // A negative minimum becomes 0.
    m_content->setMinimumSize(qMax(design.minimumWidth, 0), qMax(design.minimumHeight, 0));
    m_content->setMaximumSize(design.maximumWidth, design.maximumHeight);
    m_content->resize(design.width, design.height);
    setWindowTitle(QString::fromUtf8(design.title));

    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (design.hasCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (design.hasMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    // For example, a minimum and maximum of 300×200 both make the window fixed even when it is
    // resizeable.
    const bool fixedSize = !design.resizeable || (design.minimumWidth == design.maximumWidth &&
                                                  design.minimumHeight == design.maximumHeight);
    // A maximise button on a window that cannot change its size would do nothing; leave it off.
    if (design.hasMaximizeButton && !fixedSize)
        flags |= Qt::WindowMaximizeButtonHint;
    // Qt hides a visible window when its flags change, so this belongs before the window is shown.
    setWindowFlags(flags);
    if (fixedSize)
        m_content->setFixedSize(design.width, design.height);
    // With SetFixedSize, the window takes the size of its content and menu bar and cannot be
    // resized.
    layout()->setSizeConstraint(fixedSize ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);

    m_defaultLocation = design.defaultLocation;
    m_visibleByDesign = design.visible;

    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, designColor(design.backgroundColor));
    m_content->setPalette(palette);

    // Menu bar visibility is applied only if a menu bar was installed before this call.
    if (m_menuBar)
        menuBar()->setVisible(design.menuBarVisible);
    if (fixedSize)
        resize(sizeHint());
    else
        resize(design.width, design.height + (m_menuBar ? menuBar()->sizeHint().height() : 0));
}

void Window::installMenuBar(MenuBar *menuBar)
{
    m_menuBar = menuBar;
    QMenuBar *bar = this->menuBar();
    // The bar is cleared first, so installing again does not duplicate the menus.
    bar->clear();
    for (qsizetype i = 0; i < menuBar->count(); ++i) {
        MenuItem *top = menuBar->item(i);
        // A top item without children becomes a plain action on the bar. Only two levels are
        // built, so deeper items never appear.
        if (top->count() == 0) {
            bar->addAction(top->action());
            continue;
        }
        QMenu *menu = bar->addMenu(top->text());
        for (qsizetype j = 0; j < top->count(); ++j)
            menu->addAction(top->item(j)->action());
    }
}

void Window::addControl(std::string_view name, QObject *control)
{
    // The name is copied with its length because a string_view need not end in NUL.
    control->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
    // A second control with the same name takes over the lookup.
    m_controls[name] = control;
}

QObject *Window::controlByName(std::string_view name) const
{
    const auto it = m_controls.find(name);
    // Null when no control has that name.
    return it == m_controls.end() ? nullptr : it->second;
}

QWidget *Window::createControl(const ControlDesign &d)
{
    switch (d.kind) {
    case ControlKind::Canvas: {
        auto *canvas = new Canvas(m_content);
        // The canvas is filed before the picture is set so that control<Canvas>() finds it. The
        // picture comes before the geometry, as the design asks.
        addControl(d.name, canvas);
        if (d.picture)
            control<Canvas>(d.name)->setBackdrop(d.picture());
        canvas->setGeometry(d.left, d.top, d.width, d.height);
        return canvas;
    }
    case ControlKind::Label: {
        auto *label = new Label(m_content);
        addControl(d.name, label);
        label->setGeometry(d.left, d.top, d.width, d.height);
        label->setMultiline(d.multiline);
        label->setTextAlignment(d.alignment);
        label->setTextColor(designColor(d.textColor));
        label->setTransparent(d.transparent);
        label->setText(QString::fromUtf8(d.text));
        label->setBold(d.bold);
        label->setFontSize(d.fontSize);
        return label;
    }
    case ControlKind::PushButton: {
        auto *button = new PushButton(m_content);
        addControl(d.name, button);
        button->setGeometry(d.left, d.top, d.width, d.height);
        button->setCancel(d.cancel);
        button->setText(QString::fromUtf8(d.text));
        button->setDefault(d.isDefault);
        return button;
    }
    case ControlKind::Line: {
        auto *line = new Line(m_content);
        addControl(d.name, line);
        // A line is placed by its points, not by left and top, and it takes textColor as its
        // colour.
        line->setPoints(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2));
        line->setThickness(d.thickness);
        line->setLineColor(designColor(d.textColor));
        return line;
    }
    case ControlKind::Timer: {
        // Timers and colour pickers are not widgets. The window owns them, and null is returned so
        // no visibility or parent applies.
        auto *timer = new Timer(this);
        addControl(d.name, timer);
        timer->setMode(d.timerMode);
        timer->setPeriod(d.timerPeriod);
        return nullptr;
    }
    case ControlKind::ColorPicker: {
        auto *picker = new DesktopColorPicker(this);
        addControl(d.name, picker);
        picker->setHasAlpha(d.hasAlpha);
        picker->setParentWindow(this);
        return nullptr;
    }
    }
    // Reached only for a value outside the listed kinds.
    return nullptr;
}

void Window::createControls(std::span<const ControlDesign> designs,
                            const std::function<void(const ControlDesign &)> &wire)
{
    // Designs are handled in order, so a parent control must come before the controls inside it,
    // or the lookup raises the nil-object exception.
    for (const ControlDesign &design : designs) {
        QWidget *widget = createControl(design);
        if (widget) {
            widget->setVisible(design.visible);
            if (design.parent) {
                // Inside another control: drawn over it and seen only while it is seen.
                QWidget *parent = qobject_cast<QWidget *>(controlByName(design.parent));
                if (!parent)
                    throw NilObjectException(
                        QStringLiteral("parent control %1 is Nil").arg(design.parent));
                // Design positions are in content coordinates, so the parent's offset is
                // subtracted. For example, a child at (120,70) in a parent at (100,50) ends up at
                // (20,20).
                const QPoint at = widget->pos() - parent->mapTo(m_content, QPoint());
                widget->setParent(parent);
                widget->move(at);
                // Reparenting hides a widget, so visibility is applied again.
                widget->setVisible(design.visible);
            }
        }
        // wire runs for every design, non-widgets included, after the control exists.
        if (wire)
            wire(design);
    }
}

void Window::addMenuHandler(const QString &itemName, std::function<bool()> handler)
{
    // A second handler for the same name replaces the first.
    m_menuHandlers.insert(itemName, std::move(handler));
}

bool Window::handleMenuCommand(const QString &itemName)
{
    const auto handler = m_menuHandlers.constFind(itemName);
    // Gives false when there is no handler; otherwise it gives the handler's own result.
    return handler != m_menuHandlers.cend() && (*handler)();
}

bool Window::dispatchMenuCommand(const QString &itemName)
{
    if (auto *active = qobject_cast<Window *>(QApplication::activeWindow())) {
        // The active window's result is final, even false; other windows are tried only when it
        // has no handler for the name.
        if (active->m_menuHandlers.contains(itemName))
            return active->handleMenuCommand(itemName);
    }
    // Among open windows, the first in hash order that has a handler is used, and hash order is
    // unspecified.
    for (const QPointer<Window> &window : std::as_const(openWindows())) {
        if (window && window->m_menuHandlers.contains(itemName))
            return window->handleMenuCommand(itemName);
    }
    return false;
}

bool Window::isEventImplemented(const QString &eventName) const
{
    // The registry is keyed by class name, so all windows of one class answer alike.
    return isEventHandled(m_className, eventName);
}

void Window::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Unregistered only when the close goes ahead; a refused close keeps the window registered.
    if (event->isAccepted())
        unregister();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Escape is handled; with any modifier it goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape presses the cancel button made last: of the main window's two that is
        // "Erklärung", so the key never ends the program by surprise.
        const auto buttons = m_content->findChildren<PushButton *>();
        for (auto it = buttons.crbegin(); it != buttons.crend(); ++it) {
            // Hidden or disabled cancel buttons are passed over. If none qualifies, the key goes
            // on to the base class.
            if ((*it)->isCancel() && (*it)->isVisible() && (*it)->isEnabled()) {
                (*it)->click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            // The position is relative to the content, the same coordinates the control designs
            // use.
            const QPoint at = press->position().toPoint();
            guarded([&] { Event_MouseDown(at.x(), at.y()); });
            // A left press is consumed here; other buttons pass on to the base filter.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace platform
