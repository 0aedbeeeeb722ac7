// The sounds reach a real audio server. The test starts a PulseAudio server of its own with a
// null sink, records that sink's monitor while the user presses a switch, and checks that the
// switch's tone arrived with its length and pitch. Without an audio server the test says so and
// is skipped; it never passes without having heard the tone.

#include "support/program.h"
#include "support/robustness.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>
#include <QtTest>

#include <memory>

namespace {

constexpr int kRate = 44100;
// The trivial red switch's tone: C5, 150 ms.
constexpr double kRedPitch = 523.25;
constexpr double kRedLength = 150.0;

// A stretch of sound in a recording.
struct Tone {
    double startMs = 0;
    double lengthMs = 0;
    double pitch = 0;
    // Power at the pitch over power half a tone below and above.
    double purity = 0;
    double peak = 0;
};

std::vector<double> samplesOf(const QByteArray &raw)
{
    std::vector<double> samples(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i) / 32768.0;
    return samples;
}

// Power of one frequency over a stretch of samples.
double goertzel(const std::vector<double> &s, std::size_t from, std::size_t to, double frequency)
{
    const double w = 2.0 * M_PI * frequency / kRate;
    const double coefficient = 2.0 * std::cos(w);
    double previous = 0, beforePrevious = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double current = s[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

// The sounding stretches of a recording: runs of 5 ms windows whose level is within 20 dB of
// the loudest, each with its pitch from the zero crossings of its steady middle.
std::vector<Tone> findTones(const std::vector<double> &s)
{
    constexpr std::size_t window = kRate / 200;
    std::vector<double> level;
    for (std::size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += s[i] * s[i];
        level.push_back(std::sqrt(sum / window));
    }
    std::vector<Tone> tones;
    const double loudest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
    // Below about -50 dBFS nothing arrived.
    if (loudest < 0.003)
        return tones;
    for (std::size_t first = 0; first < level.size(); ++first) {
        if (level[first] < loudest / 10)
            continue;
        std::size_t last = first;
        while (last + 1 < level.size() && level[last + 1] >= loudest / 10)
            ++last;
        Tone tone;
        tone.startMs = first * 5.0;
        tone.lengthMs = (last - first + 1) * 5.0;
        tone.peak = *std::max_element(level.begin() + qsizetype(first),
                                      level.begin() + qsizetype(last) + 1);
        // The steady middle, clear of the fades.
        const std::size_t from = (first + 4) * window;
        const std::size_t to = last > first + 16 ? (last - 4) * window : from;
        double firstCrossing = -1, lastCrossing = -1;
        int crossings = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            if (s[i - 1] < 0 && s[i] >= 0) {
                const double at = double(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
                if (firstCrossing < 0)
                    firstCrossing = at;
                lastCrossing = at;
                ++crossings;
            }
        }
        if (crossings >= 2)
            tone.pitch = (crossings - 1) * double(kRate) / (lastCrossing - firstCrossing);
        if (tone.pitch > 0) {
            const double at = goertzel(s, from, to, tone.pitch);
            const double below = goertzel(s, from, to, tone.pitch / 1.0595);
            const double above = goertzel(s, from, to, tone.pitch * 1.0595);
            tone.purity = at / std::max(below, above);
        }
        tones.push_back(tone);
        first = last;
    }
    return tones;
}

QString describe(const Tone &tone)
{
    return QStringLiteral("tone at %1 ms, %2 ms long, %3 Hz, purity %4, level %5")
        .arg(tone.startMs)
        .arg(tone.lengthMs)
        .arg(tone.pitch, 0, 'f', 1)
        .arg(tone.purity, 0, 'f', 1)
        .arg(tone.peak, 0, 'f', 3);
}

QString describe(const std::vector<Tone> &tones, std::size_t sampleCount)
{
    QStringList parts;
    for (const Tone &tone : tones)
        parts << describe(tone);
    return QStringLiteral("%1 ms recorded: %2")
        .arg(sampleCount * 1000 / kRate)
        .arg(parts.isEmpty() ? QStringLiteral("silence") : parts.join(QStringLiteral("; ")));
}

} // namespace

class tst_RealSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void pressPlaysItsTone();
    void pressWhileStillPlaying();

private:
    bool startRecording();
    QByteArray stopRecording();
    QProcessEnvironment serverEnvironment() const;

    std::unique_ptr<QTemporaryDir> m_runtime;
    QString m_pulseaudio;
    bool m_serverStarted = false;
    std::unique_ptr<QProcess> m_recorder;
    QByteArray m_recorded;
};

QProcessEnvironment tst_RealSound::serverEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    environment.insert(QStringLiteral("HOME"), m_runtime->path());
    environment.remove(QStringLiteral("PULSE_SERVER"));
    return environment;
}

void tst_RealSound::initTestCase()
{
    m_pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (m_pulseaudio.isEmpty() || parec.isEmpty() || pactl.isEmpty())
        QSKIP("No audio server can be started here: pulseaudio, parec or pactl is not "
              "installed (Debian packages pulseaudio and pulseaudio-utils). The sounds were "
              "not checked.");

    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    // A server of our own: its own runtime folder, a null sink and the local socket only.
    QProcess server;
    server.setProcessEnvironment(serverEnvironment());
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(m_pulseaudio,
                 {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--system=no"), QStringLiteral("-n"),
                  QStringLiteral("--load=module-null-sink sink_name=vsink"),
                  QStringLiteral("--load=module-native-protocol-unix")});
    if (!server.waitForFinished(20000) || server.exitStatus() != QProcess::NormalExit ||
        server.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(server.readAll()).trimmed();
        QSKIP(qPrintable(QStringLiteral("No audio server could be started here (pulseaudio: %1). "
                                        "The sounds were not checked.")
                             .arg(why.isEmpty() ? server.errorString() : why)));
    }
    m_serverStarted = true;

    // The daemon forks before it listens: wait until it answers.
    QElapsedTimer clock;
    clock.start();
    bool answers = false;
    while (!answers && clock.elapsed() < 20000) {
        QProcess info;
        info.setProcessEnvironment(serverEnvironment());
        info.start(pactl, {QStringLiteral("info")});
        answers = info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
                  info.exitCode() == 0;
        if (!answers)
            QTest::qWait(100);
    }
    if (!answers)
        QSKIP("The audio server started but never answered; the sounds were not checked.");

    // From here on, this process's sounds go to that server.
    qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + m_runtime->path() + "/pulse/native").toLocal8Bit());
}

void tst_RealSound::init()
{
    testsupport::startProgram();
}

void tst_RealSound::cleanupTestCase()
{
    testsupport::closeAllWindows();
    if (m_recorder) {
        m_recorder->kill();
        m_recorder->waitForFinished(5000);
    }
    if (m_serverStarted) {
        QProcess stop;
        stop.setProcessEnvironment(serverEnvironment());
        stop.start(m_pulseaudio, {QStringLiteral("-k")});
        stop.waitForFinished(10000);
        // It goes away in its own time; its runtime folder is removed after it has.
        QElapsedTimer clock;
        clock.start();
        for (bool running = true; running && clock.elapsed() < 10000;) {
            QProcess check;
            check.setProcessEnvironment(serverEnvironment());
            check.start(m_pulseaudio, {QStringLiteral("--check")});
            running = check.waitForFinished(5000) && check.exitCode() == 0;
            if (running)
                QTest::qWait(50);
        }
    }
    m_runtime.reset();
}

// parec on the null sink's monitor, with a small latency: with its default it buffers about two
// seconds and a short recording comes out silent.
bool tst_RealSound::startRecording()
{
    m_recorded.clear();
    m_recorder = std::make_unique<QProcess>();
    m_recorder->setProcessEnvironment(serverEnvironment());
    connect(m_recorder.get(), &QProcess::readyReadStandardOutput, this,
            [this] { m_recorded += m_recorder->readAllStandardOutput(); });
    m_recorder->start(QStringLiteral("parec"),
                      {QStringLiteral("-d"), QStringLiteral("vsink.monitor"),
                       QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                       QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                       QStringLiteral("--latency-msec=20")});
    if (!m_recorder->waitForStarted(5000))
        return false;
    // Recording runs once silence comes in.
    QElapsedTimer clock;
    clock.start();
    while (m_recorded.size() < kRate / 5 && clock.elapsed() < 10000 &&
           m_recorder->state() == QProcess::Running)
        QTest::qWait(20);
    m_recorded.clear();
    return m_recorder->state() == QProcess::Running;
}

QByteArray tst_RealSound::stopRecording()
{
    m_recorded += m_recorder->readAllStandardOutput();
    m_recorder->kill();
    m_recorder->waitForFinished(5000);
    m_recorder.reset();
    return m_recorded;
}

void tst_RealSound::pressPlaysItsTone()
{
    robustness::ReportLog reports;
    QVERIFY2(startRecording(), "parec does not record the null sink's monitor");
    testsupport::press(robustness::inputSwitch(model::kRed));
    // The sound plays on its own; give it time to be heard to its end.
    QTest::qWait(1000);
    const std::vector<double> samples = samplesOf(stopRecording());

    QCOMPARE(reports.entries, QStringList());
    const std::vector<Tone> tones = findTones(samples);
    const QString heard = describe(tones, samples.size());
    QVERIFY2(tones.size() == 1, qPrintable(heard));
    QVERIFY2(qAbs(tones[0].lengthMs - kRedLength) <= 40, qPrintable(heard));
    QVERIFY2(qAbs(tones[0].pitch - kRedPitch) <= 0.03 * kRedPitch, qPrintable(heard));
    QVERIFY2(tones[0].purity > 10, qPrintable(heard));
}

void tst_RealSound::pressWhileStillPlaying()
{
    robustness::ReportLog reports;
    QVERIFY2(startRecording(), "parec does not record the null sink's monitor");
    QWidget *red = robustness::inputSwitch(model::kRed);
    const int playedBefore = vorlix::beep21()->timesPlayed();
    testsupport::press(red);
    // Once the tone is under way, the same switch again.
    QElapsedTimer clock;
    clock.start();
    while (findTones(samplesOf(m_recorded)).empty() && clock.elapsed() < 5000)
        QTest::qWait(5);
    QVERIFY2(!findTones(samplesOf(m_recorded)).empty(), "the first press was not heard");
    QTest::qWait(40);
    testsupport::press(red);
    QTest::qWait(1000);
    const std::vector<double> samples = samplesOf(stopRecording());

    // Neither Play failed. Whether the second starts the tone over, plays it over itself or
    // lets the first one end is the platform's; either way a whole tone is heard, and no more
    // than the two presses' worth.
    QCOMPARE(reports.entries, QStringList());
    QCOMPARE(vorlix::beep21()->timesPlayed(), playedBefore + 2);
    const std::vector<Tone> tones = findTones(samples);
    const QString heard = describe(tones, samples.size());
    QVERIFY2(!tones.empty(), qPrintable(heard));
    const Tone &longest =
        *std::max_element(tones.begin(), tones.end(),
                          [](const Tone &a, const Tone &b) { return a.lengthMs < b.lengthMs; });
    QVERIFY2(longest.lengthMs >= kRedLength - 40, qPrintable(heard));
    QVERIFY2(qAbs(longest.pitch - kRedPitch) <= 0.03 * kRedPitch, qPrintable(heard));
    const double span = tones.back().startMs + tones.back().lengthMs - tones.front().startMs;
    QVERIFY2(span <= 2 * kRedLength + 40, qPrintable(heard));
}

QTEST_MAIN(tst_RealSound)
#include "tst_real_sound.moc"
