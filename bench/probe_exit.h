#pragma once

// What the two start-up probes share: end the process as soon as a window has painted once.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace bench {

// Watches every event of the application. At the first paint of a widget of the window that
// `isTarget` picks, the process ends right after that repaint has been flushed: the exit is
// queued, so it runs once the repaint pass that painted has finished. The process ends without
// tear-down, so that both probes stop the clock at the same point and not at their different
// clean-ups.
class ExitAtFirstPaint : public QObject {
public:
    explicit ExitAtFirstPaint(std::function<bool(QWidget *window)> isTarget)
        : m_isTarget(std::move(isTarget))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
            if (m_isTarget(static_cast<QWidget *>(watched)->window())) {
                m_painted = true;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QWidget *)> m_isTarget;
    bool m_painted = false;
};

} // namespace bench
