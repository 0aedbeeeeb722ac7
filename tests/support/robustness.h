/*
 * Drives the real program with real input and checks everything it shows against a model::Program
 * that the test has put through the same actions. After each step, compare walks the main window's
 * pictures, texts, visibility flags and timer, the loaded sounds, the three other windows and the
 * reported failures, feeding each value to one Comparison that keeps only the first mismatch.
 * Pictures are matched to model tokens by identify, which asks only the loaders the model says
 * already hold their picture. A ReportLog must exist before the first action, because it records
 * only reports made after it connects.
 */
#pragma once

// What the robustness tests share: the user's actions as real input on the real program, and
// the comparison of everything the program shows with what the model expects.

#include "model.h"
#include "program.h"

#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/random.h"
#include "resources/resources.h"

#include <QApplication>
#include <QObject>
#include <QTest>

#include <array>

namespace robustness {

using model::Pic;
using model::Snd;

// Same order as model::Pic from switch_red on, so index i is the loader of pictureAt(i): index 0
// is switch_red (Pic value 1) and index 23 is Logo64. A different order would make identify name
// the wrong picture.
inline const std::array<platform::PictureLoader, model::kPictureCount> &pictureLoaders()
{
    static const std::array<platform::PictureLoader, model::kPictureCount> loaders{
        vorlix::switch_red,
        vorlix::switch_green,
        vorlix::switch_yellow,
        vorlix::switch_blue,
        vorlix::switch_red_active,
        vorlix::switch_green_active,
        vorlix::switch_yellow_active,
        vorlix::switch_blue_active,
        vorlix::red,
        vorlix::green,
        vorlix::yellow,
        vorlix::blue,
        vorlix::lightOff,
        vorlix::rot,
        vorlix::gruen,
        vorlix::gelb,
        vorlix::blau,
        vorlix::schwarz,
        vorlix::weiss,
        vorlix::schalter_off,
        vorlix::schalter_on,
        vorlix::schaltung1,
        vorlix::komplex1,
        vorlix::Logo64,
    };
    return loaders;
}

// Same order as model::Snd: beep21 to beep28 at 0 to 7, beep06 at 8, matching soundFile's naming.
inline const std::array<vorlix::SoundLoader, model::kSoundCount> &soundLoaders()
{
    static const std::array<vorlix::SoundLoader, model::kSoundCount> loaders{
        vorlix::beep21, vorlix::beep22, vorlix::beep23, vorlix::beep24, vorlix::beep25,
        vorlix::beep26, vorlix::beep27, vorlix::beep28, vorlix::beep06};
    return loaders;
}

// Which picture a canvas shows. Only loaders that already hold their picture are asked, so
// looking never opens a file the program has not opened itself.
inline Pic identify(const model::Program &expected, const platform::PicturePtr &shown)
{
    // A canvas without a backdrop matches the model's None, which also stands for a loader that
    // could not open its file.
    if (!shown)
        return Pic::None;
    for (int i = 0; i < model::kPictureCount; ++i) {
        const Pic pic = model::pictureAt(i);
        // The pictureHeld test comes first, so a loader the model thinks has not opened its file
        // is never called; calling it would start an attempt the model does not count.
        if (expected.pictureHeld(pic) && pictureLoaders()[std::size_t(i)]() == shown)
            return pic;
    }
    // A backdrop that no held loader gives back.
    return Pic::Unknown;
}

using testsupport::openWindow;

inline class vorlix::main *mainWindow()
{
    // A null window stays null through the cast; the result is used as vorlix::main only because
    // it is registered under that class's name.
    return static_cast<class vorlix::main *>(openWindow(vorlix::main::className));
}

// Every unhandled exception the program reports, as "<kind>: <message>".
class ReportLog : public QObject {
public:
    ReportLog()
    {
        // The report object is a single instance, so every ReportLog sees the same stream, but
        // only from the moment it connects.
        connect(platform::UnhandledExceptionReport::instance(),
                &platform::UnhandledExceptionReport::reported, this,
                [this](const QString &kind, const QString &message) {
                    entries.append(kind + QStringLiteral(": ") + message);
                });
    }
    QStringList entries;
};

// --- The user's actions, as real input ---------------------------------------------------------

inline QWidget *inputSwitch(int colour)
{
    // Indexed by the model's colour numbers, red 0 to blue 3.
    static constexpr std::array<const char *, 4> names{"cRedSwitch", "cGreenSwitch",
                                                       "cYellowSwitch", "cBlueSwitch"};
    // Yields null where the name no longer stands for a widget.
    return qobject_cast<QWidget *>(mainWindow()->controlByName(names[std::size_t(colour)]));
}

inline void pressInput(int colour)
{
    testsupport::press(inputSwitch(colour));
}

inline void pressSystemSwitch()
{
    testsupport::press(mainWindow()->cSchalter().get());
}

inline void pressExplanation()
{
    testsupport::press(mainWindow()->pbInfo().get());
}

// Ctrl+I, typed into whichever window is in front. With none in front (the desktop without a
// display activates no other window when the active one closes) the user first brings the main
// window to the front.
inline void typeInfoShortcut()
{
    QWidget *target = QApplication::activeWindow();
    if (!target) {
        mainWindow()->activateWindow();
        // Lets the activation take effect before asking for the active window again.
        QCoreApplication::processEvents();
        target = QApplication::activeWindow();
    }
    // If activation still left no window in front, the keys go straight to the main window.
    if (!target)
        target = mainWindow();
    // The keys go to the focused control, as a user's typing would.
    if (QWidget *focus = target->focusWidget())
        target = focus;
    QTest::keyClick(target, Qt::Key_I, Qt::ControlModifier);
}

// A press on the About window's own background, clear of its labels and its logo.
inline void clickAboutBackground(platform::Window *about)
{
    QTest::mouseClick(about->content(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
}

// --- Comparison ----------------------------------------------------------------------------

class Comparison {
public:
    // Holds a reference, so the model must outlive the Comparison.
    explicit Comparison(const model::Program &expected) : m_expected(expected) {}

    void picture(const QString &field, Pic expected, const platform::PicturePtr &shown)
    {
        const Pic actual = identify(m_expected, shown);
        if (actual != expected)
            differ(field, QString::fromLatin1(model::pictureName(expected)),
                   QString::fromLatin1(model::pictureName(actual)));
    }
    void text(const QString &field, const QString &expected, const QString &actual)
    {
        if (actual != expected)
            differ(field, quoted(expected), quoted(actual));
    }
    void flag(const QString &field, bool expected, bool actual)
    {
        if (actual != expected)
            differ(field, expected ? QStringLiteral("true") : QStringLiteral("false"),
                   actual ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void number(const QString &field, qint64 expected, qint64 actual)
    {
        if (actual != expected)
            differ(field, QString::number(expected), QString::number(actual));
    }

    // The first field that differs, with both values; empty while all agree.
    QString firstDifference() const { return m_first; }

private:
    static QString quoted(const QString &text)
    {
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    void differ(const QString &field, const QString &expected, const QString &actual)
    {
        // Later mismatches are dropped, so the message names the earliest field in compare's
        // order.
        if (m_first.isEmpty())
            m_first = QStringLiteral("%1: expected %2, the program shows %3")
                          .arg(field, expected, actual);
    }

    const model::Program &m_expected;
    QString m_first;
};

inline void compareWindow(Comparison &c, const char *className, const model::WindowState &expected,
                          const char *field)
{
    platform::Window *window = openWindow(className);
    const QString name = QString::fromLatin1(field);
    c.flag(name + " exists", expected.exists, window != nullptr);
    // A window that is missing on either side has already been recorded, so nothing inside it is
    // compared.
    if (!window || !expected.exists)
        return;
    c.flag(name + " visible", expected.visible, window->isVisible());
    // Where a window goes that is placed left of or above the screen is the desktop's affair
    // (the one without a display pushes it back by its frame), so such a place is not compared.
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(), 0, 0);
    // Example: with the main window at left 100, the explanation is expected at 100 - 398 = -298,
    // left of the frame margin, so its left and top are not compared.
    if (expected.position && expected.position->x() >= frame.left() &&
        expected.position->y() >= frame.top()) {
        c.number(name + " left", expected.position->x(), window->left());
        c.number(name + " top", expected.position->y(), window->top());
    }
    // Looks a canvas up again by name on each call, so a control replaced by a plain object yields
    // null.
    const auto canvas = [window](const char *control) {
        return qobject_cast<platform::Canvas *>(window->controlByName(control));
    };
    // Every compared window must have Canvas1; a window without it counts as a difference.
    if (platform::Canvas *canvas1 = canvas("Canvas1"))
        c.picture(name + " Canvas1", expected.canvas1, canvas1->backdrop());
    else
        c.flag(name + " has Canvas1", true, false);
    // Canvas2 is compared only where the window has one; the model leaves canvas2 as None
    // elsewhere.
    if (canvas("Canvas2"))
        c.picture(name + " Canvas2", expected.canvas2, canvas("Canvas2")->backdrop());
}

// Everything the program shows against the model; empty when all of it agrees.
inline QString compare(const model::Program &expected, const ReportLog &reports)
{
    Comparison c(expected);
    class vorlix::main *window = mainWindow();
    c.flag("main window exists", true, window != nullptr);
    // Without a main window nothing else can be compared.
    if (!window)
        return c.firstDifference();
    const model::MainState &m = expected.main;

    static constexpr std::array<const char *, 4> switches{"cRedSwitch", "cGreenSwitch",
                                                          "cYellowSwitch", "cBlueSwitch"};
    static constexpr std::array<const char *, 4> lamps{"cRed", "cGreen", "cYellow", "cBlue"};
    for (std::size_t i = 0; i < 4; ++i) {
        c.picture(QString::fromLatin1(switches[i]), m.switches[i],
                  window->control<platform::Canvas>(switches[i])->backdrop());
        c.picture(QString::fromLatin1(lamps[i]), m.lamps[i],
                  window->control<platform::Canvas>(lamps[i])->backdrop());
    }
    c.picture("cBild", m.inner, window->cBild()->backdrop());
    c.picture("cSchalter", m.systemSwitch, window->cSchalter()->backdrop());
    c.picture("cSchaltung", m.circuit, window->cSchaltung()->backdrop());
    c.text("LabelSystem", m.labelSystem, window->LabelSystem()->text());
    c.text("countTrivial", m.state, window->countTrivial()->text());
    c.text("taste", m.number, window->taste()->text());
    c.flag("countTrivial seen", m.stateVisible, window->countTrivial()->isVisible());
    // isHidden reflects only the control's own flag, regardless of its parents or whether the
    // window is shown.
    c.flag("cSchaltung visible", m.circuitVisible, !window->cSchaltung()->isHidden());
    c.flag("cBild visible", m.innerVisible, !window->cBild()->isHidden());
    c.flag("LabelVQ visible", m.captionVisible, !window->LabelVQ()->isHidden());
    // A control is seen only while the controls it sits in are seen.
    c.flag("cBild seen", m.circuitVisible && m.innerVisible, window->cBild()->isVisible());
    c.flag("LabelVQ seen", m.circuitVisible && m.innerVisible && m.captionVisible,
           window->LabelVQ()->isVisible());
    c.flag("UpdateTimer running", m.timerRunning, window->UpdateTimer()->isRunning());

    for (int s = 0; s < model::kSoundCount; ++s) {
        const Snd sound = Snd(s);
        // Skipping sounds the model does not hold keeps this check from calling a loader the model
        // counts as untried, which would make its single attempt.
        if (!expected.soundHeld(sound))
            continue;
        const QString name = model::soundFile(sound);
        // For a sound the model holds, the loader gives the sound it already has.
        const platform::SoundPtr loaded = soundLoaders()[std::size_t(s)]();
        c.flag(name + " loaded", true, loaded != nullptr);
        if (!loaded)
            continue;
        c.number(name + " times played", expected.timesPlayed(sound), loaded->timesPlayed());
        // The model expects 100 until a press has played the sound, and 50 afterwards.
        c.number(name + " volume", expected.volume(sound), loaded->volume());
    }

    compareWindow(c, vorlix::InfoTrivial::className, expected.infoTrivial, "InfoTrivial");
    compareWindow(c, vorlix::InfoKomplex::className, expected.infoKomplex, "InfoKomplex");
    compareWindow(c, vorlix::AboutWindow::className, expected.about, "AboutWindow");
    if (auto *about =
            qobject_cast<class vorlix::AboutWindow *>(openWindow(vorlix::AboutWindow::className));
        about && expected.about.exists && expected.about.texts.size() == 3) {
        c.text("StatAppName", expected.about.texts[0], about->StatAppName()->text());
        c.text("StatAppVersion", expected.about.texts[1], about->StatAppVersion()->text());
        c.text("StatAppCopyright", expected.about.texts[2], about->StatAppCopyright()->text());
    }

    // The counts are compared first; then each entry up to the shorter list is checked for its
    // sound's file name, e.g. a failed beep23 expects "beep23.wav" somewhere in "<kind>:
    // <message>".
    c.number("reports", qint64(expected.reports.size()), reports.entries.size());
    for (std::size_t i = 0; i < expected.reports.size() && i < std::size_t(reports.entries.size());
         ++i) {
        const QString file = model::soundFile(expected.reports[i].sound);
        const QString &entry = reports.entries[qsizetype(i)];
        if (!entry.contains(file))
            c.text("report naming the file", QStringLiteral("... %1 ...").arg(file), entry);
    }
    // Empty when every compared field agreed.
    return c.firstDifference();
}

} // namespace robustness
