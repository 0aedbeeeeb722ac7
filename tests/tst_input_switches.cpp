// The four input switches in both systems, driven by real clicks, and every one of the 96
// states of the non-trivial system named end to end.

#include "support/behaviour.h"

#include "platform/random.h"

using namespace behaviour;

// Drives the four input switches through pressInputSwitch and checks lamps, the box picture, the
// state label, the key label and the sounds. The lamp and picture draws come from
// platform::random(), scripted per test, so each press is deterministic. In the trivial system,
// which is the one active after start, a press lights the pressed switch's own lamp, sets
// "Zustand: n" and draws nothing. After pressSystemSwitch, a press draws a lamp and then a box
// picture. The label "Zustand n" is named from the pressed switch, the lamp just drawn and the
// picture left by the previous press, so a label needs two presses.
class tst_InputSwitches : public QObject {
    Q_OBJECT

private slots:
    void init();

    void allStatesEndToEnd_data();
    void allStatesEndToEnd();

    void trivialPress_data();
    void trivialPress();
    void sameSwitchTwiceChangesNothingVisible();

    void firstNontrivialPressKeepsTheLabel_data();
    void firstNontrivialPressKeepsTheLabel();
    void noStateFromAPictureOfAnEarlierVisit();

    void nontrivialPressLightsExactlyOneLamp_data();
    void nontrivialPressLightsExactlyOneLamp();
    void nontrivialPressDrawsTheInnerPicture_data();
    void nontrivialPressDrawsTheInnerPicture();
    void nontrivialPressPlaysItsOwnSound_data();
    void nontrivialPressPlaysItsOwnSound();

    void onlyTheLoadersSchalterOffIsTheTrivialSystem_data();
    void onlyTheLoadersSchalterOffIsTheTrivialSystem();

    void handlersReturnFalse_data();
    void handlersReturnFalse();

private:
    // Replaced in init() before every test function, so no test sees state left by another.
    Main *m_main = nullptr;
};

void tst_InputSwitches::init()
{
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
}

// Builds 4 switches × 6 pictures × 4 lamps = 96 rows, each with the label that expectedState gives
// for that combination.
void tst_InputSwitches::allStatesEndToEnd_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("lamp");
    QTest::addColumn<QString>("expected");

    for (int pressed = 0; pressed < 4; ++pressed) {
        for (int picture = 0; picture < 6; ++picture) {
            for (int lamp = 0; lamp < 4; ++lamp) {
                const QString expected = expectedState(pressed, picture, lamp);
                QTest::addRow("%s switch, box %s, %s lamp -> %s", colours()[pressed].name,
                              innerPictures()[picture].name, colours()[lamp].name,
                              qPrintable(expected))
                    << pressed << picture << lamp << expected;
            }
        }
    }
}

void tst_InputSwitches::allStatesEndToEnd()
{
    QFETCH(int, pressed);
    QFETCH(int, picture);
    QFETCH(int, lamp);
    QFETCH(QString, expected);

    // Leaves the trivial system; the box starts empty there, so a first press is needed before any
    // state can be named.
    pressSystemSwitch(m_main);
    QVERIFY(!trivialSelected(m_main));

    // The first press, on another switch and with another lamp, only fills the box.
    const int firstSwitch = (pressed + 1) % 4;
    const int firstLamp = (lamp + 1) % 4;
    // The first press takes firstLamp and then picture; the second press takes lamp and then 0 for
    // its new box. firstSwitch and firstLamp are shifted by one so that the second press changes
    // both. For example, pressed 0 and lamp 3 give a first press on switch 1 with lamp 0.
    platform::random().scriptForTesting({firstLamp, picture, lamp, 0});
    pressInputSwitch(m_main, firstSwitch);
    QCOMPARE(innerPictureIndex(m_main), picture);
    QCOMPARE(litLamps(m_main), QList<int>{firstLamp});
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));

    // This press is named from the picture left by the first press, not from the 0 it draws now.
    pressInputSwitch(m_main, pressed);
    // Shows that the second press consumed exactly two values and the first press exactly two.
    QCOMPARE(platform::random().scriptedLeft(), 0);
    QCOMPARE(litLamps(m_main), QList<int>{lamp});
    QCOMPARE(m_main->countTrivial()->text(), expected);
    QCOMPARE(m_main->taste()->text(), QString::number(pressed + 1));
}

void tst_InputSwitches::trivialPress_data()
{
    QTest::addColumn<int>("pressed");
    for (int colour = 0; colour < 4; ++colour)
        QTest::addRow("%s switch", colours()[colour].name) << colour;
}

// Each colour is pressed in the trivial system right after its neighbour, so the lamp, the active
// switch and the label must all move away from the neighbour.
void tst_InputSwitches::trivialPress()
{
    QFETCH(int, pressed);
    const Colour &colour = colours()[pressed];
    // A press before, on the neighbour, so that the press under test has to undo it.
    pressInputSwitch(m_main, (pressed + 1) % 4);

    const int trivialBefore = colour.trivialSound()->timesPlayed();
    const int nontrivialBefore = colour.nontrivialSound()->timesPlayed();
    // Values that the trivial press must not read; if it drew a lamp, lamp 3 or 5 would show up in
    // place of the pressed one.
    platform::random().scriptForTesting({3, 5});

    pressInputSwitch(m_main, pressed);

    QCOMPARE(activeSwitches(m_main), QList<int>{pressed});
    QCOMPARE(litLamps(m_main), QList<int>{pressed});
    QVERIFY(othersShowLightOff(m_main, {pressed}));
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: %1").arg(pressed + 1));
    QCOMPARE(m_main->taste()->text(), QString::number(pressed + 1));
    QCOMPARE(colour.trivialSound()->timesPlayed(), trivialBefore + 1);
    QCOMPARE(colour.trivialSound()->volume(), 50);
    QCOMPARE(colour.nontrivialSound()->timesPlayed(), nontrivialBefore);
    // The trivial system draws nothing and leaves the box alone.
    QCOMPARE(platform::random().scriptedLeft(), 2);
    QCOMPARE(innerPictureIndex(m_main), -1);
}

// In the trivial system, a second press of switch 2 leaves everything the snapshot captures
// unchanged, but it still plays beep25 again at volume 50.
void tst_InputSwitches::sameSwitchTwiceChangesNothingVisible()
{
    pressInputSwitch(m_main, 2);
    const Snapshot before = snapshot(m_main);
    const int played = vorlix::beep25()->timesPlayed();

    pressInputSwitch(m_main, 2);

    QCOMPARE(snapshot(m_main), before);
    QCOMPARE(vorlix::beep25()->timesPlayed(), played + 1);
    QCOMPARE(vorlix::beep25()->volume(), 50);
}

void tst_InputSwitches::firstNontrivialPressKeepsTheLabel_data()
{
    QTest::addColumn<int>("lastTrivialPress");
    QTest::addColumn<QString>("kept");
    QTest::newRow("right after start") << -1 << QStringLiteral("Zustand: 0");
    QTest::newRow("after a trivial press of switch 3") << 2 << QStringLiteral("Zustand: 3");
    QTest::newRow("after a trivial press of switch 1") << 0 << QStringLiteral("Zustand: 1");
}

// Checks that the first non-trivial press keeps whatever label the trivial system last set. The
// press before entering the system decides that label: switch index 2 gives "Zustand: 3", index 0
// gives "Zustand: 1".
void tst_InputSwitches::firstNontrivialPressKeepsTheLabel()
{
    QFETCH(int, lastTrivialPress);
    QFETCH(QString, kept);

    if (lastTrivialPress >= 0)
        pressInputSwitch(m_main, lastTrivialPress);
    pressSystemSwitch(m_main);
    QCOMPARE(m_main->countTrivial()->text(), kept);

    // Red lamp, box gruen; then the red switch with the red lamp names "Zustand 3".
    platform::random().scriptForTesting({0, 1, 0, 4});
    // Takes lamp 0 and box 1 from the script, so there is nothing yet to name.
    pressInputSwitch(m_main, 0);
    QCOMPARE(m_main->countTrivial()->text(), kept);
    QCOMPARE(m_main->taste()->text(), QStringLiteral("1"));
    QCOMPARE(litLamps(m_main), QList<int>{0});
    QCOMPARE(innerPictureIndex(m_main), 1);

    // Red switch, red lamp (the third scripted value) and box 1 from the previous press give
    // "Zustand 3"; the 4 is only stored as the new box.
    pressInputSwitch(m_main, 0);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 3"));
    // The picture drawn now names the next press, not this one.
    QCOMPARE(innerPictureIndex(m_main), 4);
}

// Checks that leaving and re-entering the non-trivial system clears the box, so a picture from the
// earlier visit cannot name a state.
void tst_InputSwitches::noStateFromAPictureOfAnEarlierVisit()
{
    pressSystemSwitch(m_main);
    // First press: lamp 1, box 3. Second press: lamp 2 with box 3 gives "Zustand 40", then box 0.
    platform::random().scriptForTesting({1, 3, 2, 0});
    pressInputSwitch(m_main, 1);
    pressInputSwitch(m_main, 1);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 40"));

    // Out and in again: the box is empty, so the next press names nothing.
    pressSystemSwitch(m_main);
    pressSystemSwitch(m_main);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
    // After re-entering, the first press draws lamp 2 and box 0 but names nothing; the label still
    // reads the "Zustand: 0" seen after the switch presses.
    platform::random().scriptForTesting({2, 0});
    pressInputSwitch(m_main, 1);
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
    QCOMPARE(innerPictureIndex(m_main), 0);
}

void tst_InputSwitches::nontrivialPressLightsExactlyOneLamp_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("litBefore");
    QTest::addColumn<int>("drawn");

    // The pressed switch's own lamp, a lamp already lit, and another lamp.
    QTest::newRow("red switch lights its own lamp") << 0 << 2 << 0;
    QTest::newRow("red switch, blue lamp again") << 0 << 3 << 3;
    QTest::newRow("green switch lights yellow after red") << 1 << 0 << 2;
    QTest::newRow("green switch keeps its own lamp lit") << 1 << 1 << 1;
    QTest::newRow("yellow switch lights green after blue") << 2 << 3 << 1;
    QTest::newRow("blue switch lights red after its own") << 3 << 3 << 0;
}

// The row values cover a drawn lamp equal to the pressed switch, equal to the lamp already lit,
// and different from both, as in row "blue switch lights red after its own" with 3, 3, 0.
void tst_InputSwitches::nontrivialPressLightsExactlyOneLamp()
{
    QFETCH(int, pressed);
    QFETCH(int, litBefore);
    QFETCH(int, drawn);

    pressSystemSwitch(m_main);
    // Both presses draw box 5, so only the lamp draws differ between the rows.
    platform::random().scriptForTesting({litBefore, 5, drawn, 5});
    // The opposite switch, (pressed + 2) % 4, gives a preceding press that is never the switch
    // under test.
    pressInputSwitch(m_main, (pressed + 2) % 4);
    QCOMPARE(litLamps(m_main), QList<int>{litBefore});

    pressInputSwitch(m_main, pressed);
    QCOMPARE(litLamps(m_main), QList<int>{drawn});
    QVERIFY(othersShowLightOff(m_main, {drawn}));
    QCOMPARE(activeSwitches(m_main), QList<int>{pressed});
}

void tst_InputSwitches::nontrivialPressDrawsTheInnerPicture_data()
{
    QTest::addColumn<int>("drawn");
    for (int picture = 0; picture < 6; ++picture)
        QTest::addRow("%d: %s", picture, innerPictures()[picture].name) << picture;
}

// Checks each of the 6 pictures by comparing the backdrop object with
// innerPictures()[drawn].picture().
void tst_InputSwitches::nontrivialPressDrawsTheInnerPicture()
{
    QFETCH(int, drawn);

    pressSystemSwitch(m_main);
    QCOMPARE(innerPictureIndex(m_main), -1);
    // Lamp 2 comes first and the picture index second; an empty script afterwards means nothing
    // else was drawn.
    platform::random().scriptForTesting({2, drawn});
    pressInputSwitch(m_main, 3);
    QCOMPARE(m_main->cBild()->backdrop(), innerPictures()[drawn].picture());
    QCOMPARE(platform::random().scriptedLeft(), 0);
}

void tst_InputSwitches::nontrivialPressPlaysItsOwnSound_data()
{
    QTest::addColumn<int>("pressed");
    for (int colour = 0; colour < 4; ++colour)
        QTest::addRow("%s switch", colours()[colour].name) << colour;
}

void tst_InputSwitches::nontrivialPressPlaysItsOwnSound()
{
    QFETCH(int, pressed);
    const Colour &colour = colours()[pressed];

    pressSystemSwitch(m_main);
    const int trivialBefore = colour.trivialSound()->timesPlayed();
    const int nontrivialBefore = colour.nontrivialSound()->timesPlayed();
    // Lamp 0 and picture 0 for every colour, so only the switch decides which sound plays.
    platform::random().scriptForTesting({0, 0});
    pressInputSwitch(m_main, pressed);

    QCOMPARE(colour.nontrivialSound()->timesPlayed(), nontrivialBefore + 1);
    QCOMPARE(colour.nontrivialSound()->volume(), 50);
    QCOMPARE(colour.trivialSound()->timesPlayed(), trivialBefore);
    QCOMPARE(m_main->taste()->text(), QString::number(pressed + 1));
    QCOMPARE(activeSwitches(m_main), QList<int>{pressed});
}

void tst_InputSwitches::onlyTheLoadersSchalterOffIsTheTrivialSystem_data()
{
    QTest::addColumn<int>("shown");
    QTest::newRow("schalter_off of the loader: trivial") << 0;
    QTest::newRow("schalter_off, same pixels, another object: non-trivial") << 1;
    QTest::newRow("schalter_on: non-trivial") << 2;
    QTest::newRow("no picture: non-trivial") << 3;
}

// The trivial system is chosen by the identity of the system switch's backdrop, not by its pixels.
// Only the loader's schalter_off object counts; an equal picture opened again, schalter_on, or no
// picture selects the non-trivial system.
void tst_InputSwitches::onlyTheLoadersSchalterOffIsTheTrivialSystem()
{
    QFETCH(int, shown);

    platform::PicturePtr picture;
    switch (shown) {
    case 0:
        picture = vorlix::schalter_off();
        break;
    // A second load of the same image must give a different object, otherwise row 1 would repeat
    // row 0.
    case 1:
        picture = platform::Picture::openFromApp(QStringLiteral("schalter_off"));
        QVERIFY(picture);
        QVERIFY(picture != vorlix::schalter_off());
        break;
    case 2:
        picture = vorlix::schalter_on();
        break;
    // Leaves picture null, so setBackdrop clears the system switch.
    default:
        break;
    }
    m_main->cSchalter()->setBackdrop(picture);

    const int trivialBefore = vorlix::beep27()->timesPlayed();
    const int nontrivialBefore = vorlix::beep28()->timesPlayed();
    // The trivial branch ignores these and lights lamp 3 for the blue switch; the non-trivial
    // branch lights lamp 1 and stores box 2.
    platform::random().scriptForTesting({1, 2});
    pressInputSwitch(m_main, 3);

    // The trivial result plays beep27 and the non-trivial result plays beep28; exactly one of them
    // must move.
    if (shown == 0) {
        QCOMPARE(litLamps(m_main), QList<int>{3});
        QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 4"));
        QCOMPARE(vorlix::beep27()->timesPlayed(), trivialBefore + 1);
        QCOMPARE(vorlix::beep28()->timesPlayed(), nontrivialBefore);
        QCOMPARE(innerPictureIndex(m_main), -1);
    } else {
        QCOMPARE(litLamps(m_main), QList<int>{1});
        QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 0"));
        QCOMPARE(vorlix::beep27()->timesPlayed(), trivialBefore);
        QCOMPARE(vorlix::beep28()->timesPlayed(), nontrivialBefore + 1);
        QCOMPARE(innerPictureIndex(m_main), 2);
    }
    // The press reads the system switch and leaves it as it was.
    QCOMPARE(m_main->cSchalter()->backdrop(), picture);
}

void tst_InputSwitches::handlersReturnFalse_data()
{
    QTest::addColumn<bool>("nontrivial");
    QTest::newRow("trivial system") << false;
    QTest::newRow("non-trivial system") << true;
}

// Calls the four MouseDown handlers directly, not through clicks, and checks that each returns
// false while still doing its work in both systems.
void tst_InputSwitches::handlersReturnFalse()
{
    QFETCH(bool, nontrivial);

    if (nontrivial)
        pressSystemSwitch(m_main);
    using Handler = bool (Main::*)(platform::Canvas *, qint64, qint64);
    const std::array<Handler, 4> handlers{
        &Main::cRedSwitch_MouseDown, &Main::cGreenSwitch_MouseDown, &Main::cYellowSwitch_MouseDown,
        &Main::cBlueSwitch_MouseDown};
    for (int colour = 0; colour < 4; ++colour) {
        // Scripting lamp = colour makes the non-trivial lamp match the trivial one, so the same
        // assertions hold for both rows.
        platform::random().scriptForTesting({colour, colour});
        // The coordinates 7 and 9 are arbitrary; the checks after the call do not depend on them.
        QCOMPARE((m_main->*handlers[colour])(switchCanvas(m_main, colour), 7, 9), false);
        QCOMPARE(activeSwitches(m_main), QList<int>{colour});
        QCOMPARE(m_main->taste()->text(), QString::number(colour + 1));
        QCOMPARE(litLamps(m_main), QList<int>{colour});
    }
}

QTEST_MAIN(tst_InputSwitches)
#include "tst_input_switches.moc"
