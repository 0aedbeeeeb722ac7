#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

class QMessageBox;

namespace platform {

// Base of the exceptions the platform raises. kind() is what the report names.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const QString &message) : std::runtime_error(message.toStdString()) {}
    virtual QString kind() const { return QStringLiteral("RuntimeException"); }
};

// Raised where the program uses an object it does not have: a missing control, window or sound.
class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString kind() const override { return QStringLiteral("NilObjectException"); }
};

// Raised where an object is not of the class the program takes it for.
class IllegalCastException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString kind() const override { return QStringLiteral("IllegalCastException"); }
};

// The one place an exception nobody handled ends up: a line on stderr, a message box where a
// display is there, and a signal for whoever wants to watch (tests do). The box never blocks
// the program, and a report equal to one whose box is still open brings that box to the front
// instead of opening another.
class UnhandledExceptionReport : public QObject {
    Q_OBJECT
public:
    static UnhandledExceptionReport *instance();
    void report(std::exception_ptr error);

    // Platforms without a screen (offscreen, minimal) get no box; tests that want to see the
    // box there say that a display is present.
    void setDisplayForTesting(bool present) { m_displayForTesting = present; }

signals:
    void reported(const QString &kind, const QString &message);

private:
    using QObject::QObject;
    void showBox(const QString &kind, const QString &message);

    bool m_displayForTesting = false;
    // The open boxes by the kind and message they report.
    QHash<QString, QPointer<QMessageBox>> m_openBoxes;
};

// Runs one piece of the program's code on behalf of the event loop. Whatever it throws is
// reported here, so that no exception ever travels through Qt's own frames.
template <class F> void guarded(F &&code)
{
    try {
        std::forward<F>(code)();
    } catch (...) {
        UnhandledExceptionReport::instance()->report(std::current_exception());
    }
}

} // namespace platform
