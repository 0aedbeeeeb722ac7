/*
 * Builds the window's controls on Qt widgets: a canvas that paints a picture, a label, a push
 * button, a line and a timer. Each control keeps one handler per event, set through its onX
 * method, and runs it inside guarded when the Qt event or signal arrives. Presses reach a handler
 * only for the left button; without a handler the press is ignored so the parent may take it.
 * Labels narrow their font to keep a single line in their box, and timers restart their QTimer
 * whenever mode, enablement or period changes.
 */
#include "controls.h"

#include "exceptions.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace platform {

Canvas::Canvas(QWidget *parent) : QWidget(parent) {}

void Canvas::setBackdrop(PicturePtr picture)
{
    // Pointers are compared, not pictures: an equal but distinct picture is still set and
    // repaints.
    if (picture == m_backdrop)
        return;
    m_backdrop = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!m_backdrop)
        return;
    QPainter painter(this);
    m_backdrop->draw(painter, devicePixelRatioF());
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (!m_mouseDown || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    // The handler's boolean result is not used here.
    guarded([&] { m_mouseDown(this, at.x(), at.y()); });
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    updateAlignment();
}

void Label::setText(const QString &text)
{
    // Setting the same non-empty text again does no work but still emits textSet; an empty text is
    // always applied.
    if (text == m_text && !text.isEmpty()) {
        emit textSet(text);
        return;
    }
    m_text = text;
    QString shown = text;
    // Pairs are replaced before lone carriage returns, so "a\r\nb" gives one line break, not two.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A line end closing the text starts no visible line.
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    QLabel::setText(shown);
    fitToWidth();
    emit textSet(text);
}

void Label::setTextColor(QColor color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void Label::setTextAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    updateAlignment();
}

void Label::setMultiline(bool multiline)
{
    setWordWrap(multiline);
    updateAlignment();
}

void Label::updateAlignment()
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (m_alignment == TextAlignment::Center)
        horizontal = Qt::AlignHCenter;
    else if (m_alignment == TextAlignment::Right)
        horizontal = Qt::AlignRight;
    // Wrapped text starts at the top; a single line is centred vertically.
    setAlignment(horizontal | (wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
}

void Label::setFontSize(int size)
{
    m_fontSize = size;
    applyFont();
}

void Label::setBold(bool bold)
{
    m_bold = bold;
    applyFont();
}

void Label::applyFont()
{
    QFont font = QApplication::font();
    if (m_fontSize > 0)
        font.setPixelSize(m_fontSize);
    font.setBold(m_bold);
    // m_baseFont keeps the unstretched font that every fit starts from.
    m_baseFont = font;
    fitToWidth();
}

void Label::fitToWidth()
{
    // Box sizes were laid out for narrower desktop fonts than this one may be: a single line
    // that would be cut off is set a little narrower instead, so every text fits its box.
    QFont font = m_baseFont;
    if (!wordWrap() && width() > 0 && !QLabel::text().isEmpty()) {
        const int needed = QFontMetrics(font).horizontalAdvance(QLabel::text());
        if (needed > width())
            font.setStretch(qMax(kNarrowestStretch, 100 * width() / needed));
    }
    // Setting a font is not free: every label sets its font several times while it is built.
    if (font != this->font() || font.resolveMask() != this->font().resolveMask())
        setFont(font);
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A new width may need a different stretch.
    fitToWidth();
}

void Label::setTransparent(bool transparent)
{
    // Only whether Qt fills the background changes; the palette decides the colour.
    setAutoFillBackground(!transparent);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (!m_mouseDown || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    guarded([&] { m_mouseDown(this, at.x(), at.y()); });
}

void Label::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (m_mouseEnter)
        guarded([&] { m_mouseEnter(this); });
}

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{
    // Auto-default off keeps a focused button from being pressed by Return in a dialog.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_action)
            guarded([&] { m_action(this); });
    });
}

Line::Line(QWidget *parent) : QWidget(parent)
{
    // Presses pass through the line's bounding box to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(QPointF from, QPointF to)
{
    m_from = from;
    m_to = to;
    updateGeometry();
}

void Line::setThickness(qreal thickness)
{
    m_thickness = thickness;
    updateGeometry();
}

void Line::setLineColor(QColor color)
{
    m_color = color;
    update();
}

void Line::updateGeometry()
{
    // The box grows by the thickness rounded up plus one pixel on each side: from (10,10) to
    // (50,10) at thickness 2 gives the box from (7,7) to (53,13).
    const qreal margin = qCeil(m_thickness) + 1;
    const QRectF bounds =
        QRectF(m_from, m_to).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(bounds.toAlignedRect());
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Antialiasing only for slanted lines, so horizontal and vertical ones stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, m_from.x() != m_to.x() && m_from.y() != m_to.y());
    painter.setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::FlatCap));
    // The points are in the parent's coordinates; subtracting the widget's position moves them
    // into its own.
    painter.drawLine(m_from - QPointF(pos()), m_to - QPointF(pos()));
}

Timer::Timer(QObject *parent) : QObject(parent)
{
    // A new timer's period is 100 ms.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_action)
            return;
        guarded([&] { m_action(this); });
        // Emitted only after a handler has run.
        emit actionHandled();
    });
}

void Timer::setMode(TimerMode mode)
{
    m_mode = mode;
    restart();
}

void Timer::setPeriod(int milliseconds)
{
    m_timer.setInterval(milliseconds);
    // A running timer restarts so the new period counts from now; a stopped one keeps it for its
    // next start.
    if (m_timer.isActive())
        restart();
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void Timer::restart()
{
    // Every change stops the timer first, so each new setting starts a fresh period; when disabled
    // or Off it stays stopped.
    m_timer.stop();
    if (!m_enabled || m_mode == TimerMode::Off)
        return;
    m_timer.setSingleShot(m_mode == TimerMode::Single);
    m_timer.start();
}

} // namespace platform
