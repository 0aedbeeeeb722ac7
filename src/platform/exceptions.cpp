#include "exceptions.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <typeinfo>

namespace platform {

UnhandledExceptionReport *UnhandledExceptionReport::instance()
{
    static auto *report = new UnhandledExceptionReport;
    return report;
}

static bool hasDisplay()
{
    const QString name = QGuiApplication::platformName();
    return qApp && !name.isEmpty() && name != QLatin1String("offscreen") &&
           name != QLatin1String("minimal");
}

void UnhandledExceptionReport::report(std::exception_ptr error)
{
    QString kind = QStringLiteral("Exception");
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException &e) {
        kind = e.kind();
        message = QString::fromStdString(e.what());
    } catch (const std::exception &e) {
        kind = QString::fromLatin1(typeid(e).name());
        message = QString::fromStdString(e.what());
    } catch (...) {
        message = QStringLiteral("unknown exception");
    }

    std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(kind), qPrintable(message));
    std::fflush(stderr);
    emit reported(kind, message);

    if (hasDisplay()) {
        // Not modal: the program goes on, and the report must not block the event loop.
        auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Vorlix System"),
                                    QStringLiteral("Unhandled %1\n%2").arg(kind, message));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }
}

} // namespace platform
