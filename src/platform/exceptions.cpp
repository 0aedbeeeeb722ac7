/*
 * Sends every exception that no one handled to one report that stays alive for the rest of the
 * process. report() rethrows the stored exception to find its kind and message, writes them to
 * stderr, emits reported() and, when there is a screen or a test says there is one, hands them to
 * showBox(). showBox() keeps the open boxes in a hash keyed by kind and message. A repeated report
 * raises the box that is already open instead of stacking a new one. Each box deletes itself when
 * closed, and its finished() handler drops the hash entry that belongs to it.
 */
#include "exceptions.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <typeinfo>

namespace platform {

UnhandledExceptionReport *UnhandledExceptionReport::instance()
{
    // Made on first call and never deleted, so the signal and the box bookkeeping last until the
    // process ends.
    static auto *report = new UnhandledExceptionReport;
    return report;
}

static bool hasDisplay()
{
    // No application, or one on the offscreen or minimal platform, counts as having no screen.
    const QString name = QGuiApplication::platformName();
    return qApp && !name.isEmpty() && name != QLatin1String("offscreen") &&
           name != QLatin1String("minimal");
}

void UnhandledExceptionReport::report(std::exception_ptr error)
{
    QString kind = QStringLiteral("Exception");
    QString message;
    try {
        // Rethrowing is the only way to look inside an exception_ptr. RuntimeException is caught
        // before std::exception because it derives from it; otherwise its kind() would be lost.
        std::rethrow_exception(error);
    } catch (const RuntimeException &e) {
        kind = e.kind();
        message = QString::fromStdString(e.what());
    } catch (const std::exception &e) {
        // typeid names are implementation-defined and often mangled.
        kind = QString::fromLatin1(typeid(e).name());
        message = QString::fromStdString(e.what());
    } catch (...) {
        // The kind stays "Exception" here.
        message = QStringLiteral("unknown exception");
    }

    // The line is flushed at once so it shows before any box does.
    std::fprintf(stderr, "Unhandled %s: %s\n", qPrintable(kind), qPrintable(message));
    std::fflush(stderr);
    emit reported(kind, message);

    if (m_displayForTesting || hasDisplay())
        showBox(kind, message);
}

void UnhandledExceptionReport::showBox(const QString &kind, const QString &message)
{
    // A broken install fails at every press of the same switch: one box per failure is enough.
    const QString key = kind + QLatin1Char('\0') + message;
    // The QPointer turns null once a box deletes itself on close, so a stale entry leads to a new
    // box. A box that is hidden but not yet deleted also gets a new one.
    if (QMessageBox *shown = m_openBoxes.value(key); shown && shown->isVisible()) {
        shown->raise();
        shown->activateWindow();
        return;
    }

    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Vorlix System"),
                                QStringLiteral("Unhandled %1\n%2").arg(kind, message));
    // QMessageBox makes itself application modal; the program must go on while it shows.
    box->setWindowModality(Qt::NonModal);
    // The box deletes itself when closed, which clears the QPointer held in m_openBoxes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this, key, box] {
        // The entry is removed only while it still names this box, so a later box for the same
        // report keeps its entry.
        if (m_openBoxes.value(key) == box)
            m_openBoxes.remove(key);
    });
    // Replaces any stale entry for the same key.
    m_openBoxes.insert(key, box);
    box->show();
}

} // namespace platform
