#pragma once

#include "picture.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace platform {

// A label's horizontal alignment, by the codes the designs use. Default is drawn as Left.
enum class TextAlignment { Default = 0, Left = 1, Center = 2, Right = 3 };

// How a timer runs, by the codes the designs use: not at all, once per start, or repeating.
enum class TimerMode { Off = 0, Single = 1, Multiple = 2 };

// A control that draws a picture (its backdrop) at its top-left corner.
class Canvas : public QWidget {
    Q_OBJECT
public:
    using MouseDownHandler = std::function<bool(Canvas *sender, int x, int y)>;

    explicit Canvas(QWidget *parent = nullptr);

    // The very object last set; null clears the canvas.
    PicturePtr backdrop() const { return m_backdrop; }
    void setBackdrop(PicturePtr picture);

    void onMouseDown(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    PicturePtr m_backdrop;
    MouseDownHandler m_mouseDown;
};

// A text. text() returns exactly what was set; a carriage return shows as a line break.
class Label : public QLabel {
    Q_OBJECT
public:
    using MouseDownHandler = std::function<bool(Label *sender, int x, int y)>;
    using MouseEnterHandler = std::function<void(Label *sender)>;

    explicit Label(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextColor(QColor color);
    void setTextAlignment(TextAlignment alignment);
    void setMultiline(bool multiline);
    // 0 is the desktop's default size; other sizes are in points, one point one logical pixel.
    void setFontSize(int size);
    void setBold(bool bold);
    // An opaque label paints the window's background behind its text.
    void setTransparent(bool transparent);
    void setMouseCursor(Qt::CursorShape shape) { setCursor(shape); }

    void onMouseDown(MouseDownHandler handler) { m_mouseDown = std::move(handler); }
    void onMouseEnter(MouseEnterHandler handler) { m_mouseEnter = std::move(handler); }

signals:
    // Every setText(), also one that sets the text the label already has.
    void textSet(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kNarrowestStretch = 80;

    void updateAlignment();
    void applyFont();
    void fitToWidth();

    QString m_text;
    TextAlignment m_alignment = TextAlignment::Default;
    int m_fontSize = 0;
    bool m_bold = false;
    QFont m_baseFont;
    MouseDownHandler m_mouseDown;
    MouseEnterHandler m_mouseEnter;
};

class PushButton : public QPushButton {
    Q_OBJECT
public:
    using ActionHandler = std::function<void(PushButton *sender)>;

    explicit PushButton(QWidget *parent = nullptr);

    // The cancel button answers the Escape key of its window.
    void setCancel(bool cancel) { m_cancel = cancel; }
    bool isCancel() const { return m_cancel; }

    void onAction(ActionHandler handler) { m_action = std::move(handler); }

private:
    bool m_cancel = false;
    ActionHandler m_action;
};

// A straight line between two points given in the coordinates of the window's content.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);

    void setPoints(QPointF from, QPointF to);
    void setThickness(qreal thickness);
    void setLineColor(QColor color);
    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }
    QColor lineColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateGeometry();

    QPointF m_from, m_to;
    qreal m_thickness = 1.0;
    QColor m_color = Qt::black;
};

// A timer control. Mode 0 is off, 1 acts once, 2 acts repeatedly, once every period.
class Timer : public QObject {
    Q_OBJECT
public:
    using ActionHandler = std::function<void(Timer *sender)>;

    explicit Timer(QObject *parent = nullptr);

    TimerMode mode() const { return m_mode; }
    void setMode(TimerMode mode);
    int period() const { return m_timer.interval(); }
    void setPeriod(int milliseconds);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isRunning() const { return m_timer.isActive(); }

    void onAction(ActionHandler handler) { m_action = std::move(handler); }

signals:
    // After each run of the action handler; a timer without one never emits it.
    void actionHandled();

private:
    void restart();

    QTimer m_timer;
    TimerMode m_mode = TimerMode::Off;
    bool m_enabled = true;
    ActionHandler m_action;
};

// A colour picker that a window may own. It is never shown here, so it holds no dialog.
class DesktopColorPicker : public QObject {
    Q_OBJECT
public:
    explicit DesktopColorPicker(QObject *parent = nullptr) : QObject(parent) {}

    bool hasAlpha() const { return m_hasAlpha; }
    void setHasAlpha(bool hasAlpha) { m_hasAlpha = hasAlpha; }
    void setParentWindow(QWidget *window) { setParent(window); }

    // Closes any open picker and the shared colour panel; none is ever open here.
    static void closeAll() {}

private:
    bool m_hasAlpha = false;
};

} // namespace platform
