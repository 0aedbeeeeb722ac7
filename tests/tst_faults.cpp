// Every resource file of the bundle in turn missing, and in turn replaced by bytes that are no
// picture and no sound. Each case gets a bundle of its own in a temporary folder:
// - the real program is started from it and must stay up;
// - this test program runs itself again as a child that points the program's bundle lookup at
//   that bundle, drives every handler as the user would, compares all it shows with the model
//   after each step, then puts the file back and does it all again with a new main window.
// The parent checks each child's exit status and output: the report names the file, nothing
// crashed, no sanitizer spoke.

#include "support/child_process.h"
#include "support/model.h"
#include "support/program.h"
#include "support/robustness.h"

#include "platform/runtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <random>

#include <unistd.h>

using namespace robustness;
using testsupport::sanitizerComplaint;

namespace {

const char *const kFaultFile = "VORLIX_FAULT_FILE";
const char *const kFaultKind = "VORLIX_FAULT_KIND";
const char *const kFaultBundle = "VORLIX_FAULT_BUNDLE";

// The 24 pictures (by name) and the 9 sounds (by file), in one list of files.
QStringList resourceFiles()
{
    QStringList files;
    for (int i = 0; i < model::kPictureCount; ++i)
        files << QString::fromLatin1(model::pictureName(model::pictureAt(i))) +
                     QStringLiteral(".svg");
    for (int s = 0; s < model::kSoundCount; ++s)
        files << model::soundFile(model::Snd(s));
    return files;
}

std::optional<model::Pic> pictureOf(const QString &file)
{
    for (int i = 0; i < model::kPictureCount; ++i) {
        const model::Pic pic = model::pictureAt(i);
        if (file == QString::fromLatin1(model::pictureName(pic)) + QStringLiteral(".svg"))
            return pic;
    }
    return std::nullopt;
}

std::optional<model::Snd> soundOf(const QString &file)
{
    for (int s = 0; s < model::kSoundCount; ++s) {
        if (file == model::soundFile(model::Snd(s)))
            return model::Snd(s);
    }
    return std::nullopt;
}

// The pictures the main window asks for while it is built and opened; every other resource is
// first opened when a press or a window needs it.
bool openedAtStart(const QString &file)
{
    static const QStringList atStart{QStringLiteral("switch_red.svg"),
                                     QStringLiteral("switch_green.svg"),
                                     QStringLiteral("switch_yellow.svg"),
                                     QStringLiteral("switch_blue.svg"),
                                     QStringLiteral("lightOff.svg"),
                                     QStringLiteral("schalter_off.svg"),
                                     QStringLiteral("schaltung1.svg"),
                                     QStringLiteral("switch_red_active.svg"),
                                     QStringLiteral("switch_green_active.svg"),
                                     QStringLiteral("switch_yellow_active.svg"),
                                     QStringLiteral("switch_blue_active.svg")};
    return atStart.contains(file);
}

// Bytes that are neither a picture nor a sound: no XML, no RIFF header; the same at every run.
QByteArray brokenBytes()
{
    std::mt19937 generator(20260101);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator() & 0xFF);
    bytes[0] = '\x7F';
    return bytes;
}

QString realResources()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"))
        .absolutePath();
}

QString realExecutable()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vorlix-system");
}

// A hard link costs nothing and keeps its own path, which is what the bundle lookup goes by;
// a copy where the temporary folder is on another file system.
bool placeFile(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

// <dir>/bundle with bin/vorlix-system and Resources/ holding every file but `faulty`, which is
// missing or broken.
QString makeBundle(const QTemporaryDir &dir, const QString &faulty, bool broken)
{
    const QString bundle = dir.filePath(QStringLiteral("bundle"));
    if (!QDir().mkpath(bundle + QStringLiteral("/bin")) ||
        !QDir().mkpath(bundle + QStringLiteral("/Resources")))
        return {};
    if (!placeFile(realExecutable(), bundle + QStringLiteral("/bin/vorlix-system")))
        return {};
    for (const QString &file : resourceFiles()) {
        const QString target = bundle + QStringLiteral("/Resources/") + file;
        if (file != faulty) {
            if (!QFile::copy(realResources() + QLatin1Char('/') + file, target))
                return {};
        } else if (broken) {
            QFile out(target);
            if (!out.open(QIODevice::WriteOnly) || out.write(brokenBytes()) != 4096)
                return {};
        }
    }
    return bundle;
}

} // namespace

// --- The child: the program in this process, with one file missing or broken -----------------

class tst_FaultChild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runWithFault();

private:
    using Expect = std::function<int(int lampDraw, int innerDraw)>;
    // One action of the user on the real program and on the model, then the comparison.
    void act(const QString &what, const std::function<void()> &userAction, const Expect &expect);
    // Every handler once or more: the switches in both systems with every lamp and every
    // inner picture drawn, both explanation windows, the About window, the user closing them.
    void session();

    QString m_file;
    std::optional<model::Pic> m_picture;
    std::optional<model::Snd> m_sound;
    QString m_bundle;
    model::Program m_expected;
    ReportLog m_reports;
    QString m_phase;
    int m_lampTurn = 0;
    int m_innerTurn = 0;
};

namespace {
// The platform's own warnings; Qt's SVG reader speaks under a category of its own and is not
// counted.
QStringList s_platformWarnings;
QtMessageHandler s_previousHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && (!context.category || qstrcmp(context.category, "default") == 0))
        s_platformWarnings << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

qsizetype warningsNaming(const QString &file)
{
    qsizetype count = 0;
    for (const QString &warning : std::as_const(s_platformWarnings))
        count += warning.contains(file) ? 1 : 0;
    return count;
}
} // namespace

void tst_FaultChild::initTestCase()
{
    m_file = qEnvironmentVariable(kFaultFile);
    m_bundle = qEnvironmentVariable(kFaultBundle);
    if (m_file.isEmpty() || m_bundle.isEmpty())
        QSKIP("started by tst_faults with a bundle of its own");
    m_picture = pictureOf(m_file);
    m_sound = soundOf(m_file);
    QVERIFY2(m_picture || m_sound, qPrintable(m_file));
    // Before anything is opened: the program's bundle is the faulty one.
    platform::runtime::setApplicationFilePathForTesting(m_bundle +
                                                        QStringLiteral("/bin/vorlix-system"));
    s_previousHandler = qInstallMessageHandler(recordWarning);
    m_expected.rightsNotice = QString::fromUtf8(vorlix::AboutWindow::kRightsNotice);
    if (m_picture)
        m_expected.setPictureOpenable(*m_picture, false);
    if (m_sound)
        m_expected.setSoundFileGood(*m_sound, false);
}

void tst_FaultChild::act(const QString &what, const std::function<void()> &userAction,
                         const Expect &expect)
{
    // Told to both sides: the lamp and the inner picture a press may draw. Each advances only
    // when drawn, so the presses of a session meet every lamp and every inner picture.
    static constexpr std::array<int, 6> innerOrder{1, 0, 5, 4, 3, 2};
    const int lampDraw = m_lampTurn % 4;
    const int innerDraw = innerOrder[std::size_t(m_innerTurn % 6)];
    platform::random().scriptForTesting({lampDraw, innerDraw});
    try {
        userAction();
    } catch (...) {
        QFAIL(qPrintable(QStringLiteral("%1 %2; %3, %4: an exception crossed the event loop")
                             .arg(m_file, qEnvironmentVariable(kFaultKind), m_phase, what)));
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int drawsTaken = expect ? expect(lampDraw, innerDraw) : 0;
    m_lampTurn += drawsTaken >= 1 ? 1 : 0;
    m_innerTurn += drawsTaken >= 2 ? 1 : 0;
    QString difference = compare(m_expected, m_reports);
    if (difference.isEmpty() && platform::random().scriptedLeft() != 2 - drawsTaken)
        difference = QStringLiteral("random draws: expected %1, the program took %2")
                         .arg(drawsTaken)
                         .arg(2 - platform::random().scriptedLeft());
    platform::random().scriptForTesting({});
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1 %2; %3, %4: %5")
                                                  .arg(m_file, qEnvironmentVariable(kFaultKind),
                                                       m_phase, what, difference)));
}

void tst_FaultChild::session()
{
    const auto press = [this](int colour) {
        act(
            QStringLiteral("press switch %1").arg(colour + 1), [colour] { pressInput(colour); },
            [this, colour](int lamp, int inner) {
                return m_expected.pressInput(colour, lamp, inner);
            });
    };
    const auto systemSwitch = [this] {
        act(QStringLiteral("press the system switch"), pressSystemSwitch, [this](int, int) {
            m_expected.pressSystemSwitch();
            return 0;
        });
    };
    const auto explanation = [this] {
        act(QStringLiteral("press \"Erklärung\""), pressExplanation, [this](int, int) {
            m_expected.pressExplanation();
            return 0;
        });
    };
    const auto info = [this] {
        act(QStringLiteral("type Ctrl+I"), typeInfoShortcut, [this](int, int) {
            m_expected.infoCommand();
            return 0;
        });
    };

    for (int colour = 0; colour < 4; ++colour) {
        press(colour);
        if (QTest::currentTestFailed())
            return;
    }
    explanation();
    info();
    systemSwitch();
    for (int round = 0; round < 8; ++round) {
        press(round % 4);
        if (QTest::currentTestFailed())
            return;
    }
    explanation();
    info();
    act(
        QStringLiteral("click the About window's background"),
        [] {
            if (platform::Window *about = openWindow(vorlix::AboutWindow::className))
                clickAboutBackground(about);
        },
        [this](int, int) {
            model::Program::close(m_expected.about);
            return 0;
        });
    systemSwitch();
    press(2);
    explanation();
    info();
    // The user closes what is on screen.
    for (const char *name : {vorlix::AboutWindow::className, vorlix::InfoTrivial::className,
                             vorlix::InfoKomplex::className}) {
        platform::Window *window = openWindow(name);
        if (!window || !window->isVisible())
            continue;
        act(
            QStringLiteral("close %1").arg(QString::fromLatin1(name)),
            [window] { window->close(); },
            [this, name](int, int) {
                const QString className = QString::fromLatin1(name);
                model::Program::close(
                    className.startsWith(QLatin1String("About"))         ? m_expected.about
                    : className.startsWith(QLatin1String("InfoTrivial")) ? m_expected.infoTrivial
                                                                         : m_expected.infoKomplex);
                return 0;
            });
    }
}

void tst_FaultChild::runWithFault()
{
    m_phase = QStringLiteral("with the fault");
    class vorlix::main *window = testsupport::startProgram();
    QVERIFY(window);
    m_expected.start(QPoint(int(window->left()), int(window->top())));
    act(QStringLiteral("start"), [] {}, {});
    session();
    if (QTest::currentTestFailed())
        return;

    if (m_picture) {
        // Every call of the loader tried the file again; the platform said so once.
        QCOMPARE(warningsNaming(m_file), 1);
        QCOMPARE(m_reports.entries.size(), 0);
    } else {
        QCOMPARE(warningsNaming(QStringLiteral(".svg")), 0);
        QVERIFY(!m_reports.entries.isEmpty());
        for (const QString &entry : std::as_const(m_reports.entries))
            QVERIFY2(entry.startsWith(QLatin1String("NilObjectException: ")), qPrintable(entry));
    }

    // The file comes back. A picture's loader gets it at its next call; a sound's loader made
    // its one attempt and stays without a sound.
    const QString target = m_bundle + QStringLiteral("/Resources/") + m_file;
    QFile::remove(target);
    QVERIFY(QFile::copy(realResources() + QLatin1Char('/') + m_file, target));
    if (m_picture)
        m_expected.setPictureOpenable(*m_picture, true);
    if (m_sound)
        m_expected.setSoundFileGood(*m_sound, true);

    m_phase = QStringLiteral("after the file came back");
    window = testsupport::startProgram();
    QVERIFY(window);
    m_expected.restart(QPoint(int(window->left()), int(window->top())));
    act(QStringLiteral("start"), [] {}, {});
    session();
    if (QTest::currentTestFailed())
        return;
    if (m_picture) {
        QVERIFY2(m_expected.pictureHeld(*m_picture), "the session never asked for the picture");
        QCOMPARE(warningsNaming(m_file), 1);
    } else {
        QVERIFY(!m_expected.soundHeld(*m_sound));
    }
    testsupport::closeAllWindows();
}

// --- The parent: one bundle per case, the program and the child run from it --------------------

class tst_Faults : public QObject {
    Q_OBJECT

private slots:
    void programStaysUp_data();
    void programStaysUp();
    void handlersFollowTheFailureRules_data();
    void handlersFollowTheFailureRules();
};

void tst_Faults::programStaysUp_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : resourceFiles())
        QTest::newRow(qPrintable(file + QStringLiteral(" missing"))) << file;
}

void tst_Faults::programStaysUp()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bundle = makeBundle(dir, file, false);
    QVERIFY(!bundle.isEmpty());

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setProcessEnvironment(testsupport::offscreenEnvironment());
    QByteArray output;
    connect(&program, &QProcess::readyRead, this, [&] { output += program.readAll(); });
    program.start(bundle + QStringLiteral("/bin/vorlix-system"), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    if (openedAtStart(file)) {
        // The main window asks for this picture while it is built: once the platform has
        // named the missing file, the window is there.
        QTRY_VERIFY_WITH_TIMEOUT(
            output.contains(file.toLatin1()) || program.state() != QProcess::Running, 30000);
    }
    QTest::qWait(500);
    const bool stayedUp = program.state() == QProcess::Running;
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    output += program.readAll();
    QVERIFY2(stayedUp, qPrintable(QStringLiteral("ended by itself with %1:\n%2")
                                      .arg(program.exitCode())
                                      .arg(QString::fromLocal8Bit(output))));
    // Ended by our terminate, not by a crash.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit || program.exitCode() == SIGTERM,
             qPrintable(QStringLiteral("signal %1:\n%2")
                            .arg(program.exitCode())
                            .arg(QString::fromLocal8Bit(output))));
    const QString text = QString::fromLocal8Bit(output);
    QVERIFY2(!text.contains(QLatin1String("Unhandled")), qPrintable(text));
    QVERIFY2(sanitizerComplaint(text).isEmpty(), qPrintable(text));
    if (openedAtStart(file))
        QVERIFY2(text.contains(file), qPrintable(text));
    else
        QVERIFY2(!text.contains(file),
                 qPrintable(QStringLiteral("opened before its first use:\n") + text));
}

void tst_Faults::handlersFollowTheFailureRules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("broken");
    for (const QString &file : resourceFiles()) {
        QTest::newRow(qPrintable(file + QStringLiteral(" missing"))) << file << false;
        QTest::newRow(qPrintable(file + QStringLiteral(" broken"))) << file << true;
    }
}

void tst_Faults::handlersFollowTheFailureRules()
{
    QFETCH(QString, file);
    QFETCH(bool, broken);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bundle = makeBundle(dir, file, broken);
    QVERIFY(!bundle.isEmpty());

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = testsupport::offscreenEnvironment();
    environment.insert(QString::fromLatin1(kFaultFile), file);
    environment.insert(QString::fromLatin1(kFaultKind),
                       broken ? QStringLiteral("broken") : QStringLiteral("missing"));
    environment.insert(QString::fromLatin1(kFaultBundle), bundle);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-maxwarnings"), QStringLiteral("0")});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(child.readAll());

    QVERIFY2(
        child.exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("crashed (signal %1):\n%2").arg(child.exitCode()).arg(output)));
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("PASS   : tst_FaultChild::runWithFault()")),
             qPrintable(output));
    QVERIFY2(sanitizerComplaint(output).isEmpty(), qPrintable(output));
    // The report names the file: the unhandled exception of a sound, the platform's warning
    // of a picture.
    bool named = false;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.contains(file) && (soundOf(file) ? line.startsWith(QLatin1String("Unhandled "))
                                                  : line.contains(QLatin1String("QWARN"))))
            named = true;
    }
    QVERIFY2(named, qPrintable(output));
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(kFaultFile)) {
        tst_FaultChild child;
        return QTest::qExec(&child, argc, argv);
    }
    tst_Faults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
