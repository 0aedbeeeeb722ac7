// A bundle that lacks some of its files: a handler stops right before the sound it cannot
// have, what it set before stays set, the failure is reported, and the program goes on.
//
// The bundle is made before the first loader runs, from the real one, without beep21.wav
// (trivial sound of the red switch), beep22.wav (its non-trivial sound), beep06.wav (the
// system switch) and switch_blue_active.svg.

#include "support/behaviour.h"
#include "support/bundle.h"

#include "platform/exceptions.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace behaviour;

namespace {

const QStringList kMissingFiles{QStringLiteral("beep21.wav"), QStringLiteral("beep22.wav"),
                                QStringLiteral("beep06.wav"),
                                QStringLiteral("switch_blue_active.svg")};

int playedOfTheOtherSounds()
{
    int played = 0;
    for (SoundLoader sound : {vorlix::beep23, vorlix::beep24, vorlix::beep25, vorlix::beep26,
                              vorlix::beep27, vorlix::beep28})
        played += sound()->timesPlayed();
    return played;
}

} // namespace

class tst_MissingSound : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void trivialPressStopsBeforeItsSound();
    void nontrivialPressStopsBeforeItsSound();
    void systemSwitchStopsBeforeItsSound();
    void missingSwitchPictureStillCountsAsPressed();

private:
    void verifyReported(int count, const QString &file);

    Main *m_main = nullptr;
    QSignalSpy *m_reports = nullptr;
};

void tst_MissingSound::init()
{
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
    m_reports = new QSignalSpy(platform::UnhandledExceptionReport::instance(),
                               &platform::UnhandledExceptionReport::reported);
}

void tst_MissingSound::cleanup()
{
    delete m_reports;
    m_reports = nullptr;
}

// The report has been made `count` times, the last as a nil-object exception naming the file.
void tst_MissingSound::verifyReported(int count, const QString &file)
{
    QCOMPARE(m_reports->count(), count);
    const QList<QVariant> last = m_reports->last();
    QCOMPARE(last.at(0).toString(), QStringLiteral("NilObjectException"));
    QVERIFY2(last.at(1).toString().contains(file), qPrintable(last.at(1).toString()));
}

void tst_MissingSound::trivialPressStopsBeforeItsSound()
{
    const int played = playedOfTheOtherSounds();

    pressInputSwitch(m_main, 0);

    // Switches and lamps show the new state; the texts are those from before.
    QCOMPARE(activeSwitches(m_main), QList<int>{0});
    QCOMPARE(litLamps(m_main), QList<int>{0});
    QVERIFY(othersShowLightOff(m_main, {0}));
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("0"));
    QCOMPARE(playedOfTheOtherSounds(), played);
    verifyReported(1, QStringLiteral("beep21.wav"));

    // The program goes on.
    pressInputSwitch(m_main, 1);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("2"));
    QCOMPARE(litLamps(m_main), QList<int>{1});
    QCOMPARE(m_reports->count(), 1);

    // The loader does not try again: the next press stops at the same step.
    pressInputSwitch(m_main, 0);
    QCOMPARE(litLamps(m_main), QList<int>{0});
    QCOMPARE(activeSwitches(m_main), QList<int>{0});
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("2"));
    verifyReported(2, QStringLiteral("beep21.wav"));
    QCOMPARE(m_reports->last().at(1).toString(), QStringLiteral("Sound beep21.wav is Nil"));
}

void tst_MissingSound::nontrivialPressStopsBeforeItsSound()
{
    // The non-trivial system, as the input switches read it.
    m_main->cSchalter()->setBackdrop(vorlix::schalter_on());

    // Green: red lamp, box gelb.
    platform::random().scriptForTesting({0, 2});
    pressInputSwitch(m_main, 1);
    QCOMPARE(innerPictureIndex(m_main), 2);
    QCOMPARE(m_main->taste()->text(), QStringLiteral("2"));
    QCOMPARE(m_reports->count(), 0);

    // Red: the state is named, then the press stops before its sound and its picture draw.
    platform::random().scriptForTesting({0, 5});
    pressInputSwitch(m_main, 0);
    QCOMPARE(litLamps(m_main), QList<int>{0});
    QVERIFY(othersShowLightOff(m_main, {0}));
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 2"));
    QCOMPARE(innerPictureIndex(m_main), 2);
    QCOMPARE(platform::random().scriptedLeft(), 1);
    QCOMPARE(m_main->taste()->text(), QStringLiteral("2"));
    verifyReported(1, QStringLiteral("beep22.wav"));

    platform::random().scriptForTesting({3, 5});
    pressInputSwitch(m_main, 0);
    QCOMPARE(litLamps(m_main), QList<int>{3});
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 21"));
    QCOMPARE(innerPictureIndex(m_main), 2);
    QCOMPARE(platform::random().scriptedLeft(), 1);
    verifyReported(2, QStringLiteral("beep22.wav"));
    QCOMPARE(m_reports->last().at(1).toString(), QStringLiteral("Sound beep22.wav is Nil"));

    // The other switches still work.
    platform::random().scriptForTesting({1, 3});
    pressInputSwitch(m_main, 2);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 51"));
    QCOMPARE(innerPictureIndex(m_main), 3);
    QCOMPARE(m_main->taste()->text(), QStringLiteral("3"));
    QCOMPARE(m_reports->count(), 2);
}

void tst_MissingSound::systemSwitchStopsBeforeItsSound()
{
    pressInputSwitch(m_main, 1);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));

    pressSystemSwitch(m_main);

    // Up to the system's name the change is made; from the sound on nothing.
    QCOMPARE(m_main->cSchalter()->backdrop(), vorlix::schalter_on());
    QCOMPARE(litLamps(m_main), QList<int>{});
    QVERIFY(!m_main->cBild()->backdrop());
    QCOMPARE(m_main->LabelSystem()->text(), QStringLiteral("Komplexes System"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("2"));
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    QVERIFY(m_main->cSchaltung()->isHidden());
    QVERIFY(m_main->cBild()->isHidden());
    QVERIFY(m_main->LabelVQ()->isHidden());
    QCOMPARE(m_main->UpdateTimer()->mode(), platform::TimerMode::Off);
    QVERIFY(!m_main->UpdateTimer()->isRunning());
    QVERIFY(!testsupport::openWindow(vorlix::InfoTrivial::className));
    QVERIFY(!testsupport::openWindow(vorlix::InfoKomplex::className));
    verifyReported(1, QStringLiteral("beep06.wav"));

    // The input switches read the switch's picture: the non-trivial reaction runs.
    platform::random().scriptForTesting({3, 1});
    pressInputSwitch(m_main, 2);
    QCOMPARE(litLamps(m_main), QList<int>{3});
    QCOMPARE(innerPictureIndex(m_main), 1);
    QCOMPARE(m_main->taste()->text(), QStringLiteral("3"));

    // Back: again up to the name, again reported.
    pressSystemSwitch(m_main);
    QCOMPARE(m_main->cSchalter()->backdrop(), vorlix::schalter_off());
    QCOMPARE(litLamps(m_main), QList<int>{});
    QVERIFY(!m_main->cBild()->backdrop());
    QCOMPARE(m_main->LabelSystem()->text(), QStringLiteral("Triviales System"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("3"));
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    QVERIFY(!m_main->UpdateTimer()->isRunning());
    QVERIFY(!testsupport::openWindow(vorlix::InfoTrivial::className));
    QVERIFY(!testsupport::openWindow(vorlix::InfoKomplex::className));
    verifyReported(2, QStringLiteral("beep06.wav"));
}

void tst_MissingSound::missingSwitchPictureStillCountsAsPressed()
{
    QVERIFY(!vorlix::switch_blue_active());

    // Directly: a blue switch that shows no picture passes the test against no picture.
    m_main->cBlueSwitch()->setBackdrop(nullptr);
    m_main->cBild()->setBackdrop(vorlix::rot());
    m_main->cGreen()->setBackdrop(vorlix::green());
    m_main->countTrivial()->setText(QStringLiteral("vorher"));
    m_main->zustandBlau();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 73"));

    m_main->cBlueSwitch()->setBackdrop(vorlix::switch_blue());
    m_main->countTrivial()->setText(QStringLiteral("vorher"));
    m_main->zustandBlau();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("vorher"));

    // By presses: the blue switch is pressed without its picture and its states are named.
    m_main->cSchalter()->setBackdrop(vorlix::schalter_on());
    platform::random().scriptForTesting({2, 0, 1, 5});
    pressInputSwitch(m_main, 3);
    QVERIFY(!m_main->cBlueSwitch()->backdrop());
    pressInputSwitch(m_main, 3);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 73"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("4"));
    QCOMPARE(m_reports->count(), 0);
}

VORLIX_TEST_MAIN_WITHOUT(tst_MissingSound, kMissingFiles)

#include "tst_missing_sound.moc"
