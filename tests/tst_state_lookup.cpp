// The four state lookups called directly, on backdrops set by hand: which row wins, when
// nothing is written, and where a missing control stops a lookup and the reaction around it.

#include "support/behaviour.h"

#include "platform/exceptions.h"
#include "platform/random.h"

#include <QSignalSpy>

using namespace behaviour;

namespace {

using Lookup = void (Main::*)();
// Indexed by colour, 0 red, 1 green, 2 yellow, 3 blue, so one data column picks both the method to
// call and the switch setScene shows as active; kLookups[2] is zustandGelb.
const std::array<Lookup, 4> kLookups{&Main::zustandRot, &Main::zustandGruen, &Main::zustandGelb,
                                     &Main::zustandBlau};

// What the label shows before a lookup runs; a lookup that writes nothing leaves it.
const QString kUntouched = QStringLiteral("unberührt");

// Given to setScene as the picture, it leaves the box with a null backdrop instead of one of the
// innerPictures().
constexpr int kNoPicture = -1;

// Same colour order as kLookups, so kSwitchNames[lookup] is the lookup's own switch and
// kSwitchNames[(lookup + 1) % 4] the next, with blue (3) wrapping round to red (0).
const std::array<const char *, 4> kSwitchNames{"cRedSwitch", "cGreenSwitch", "cYellowSwitch",
                                               "cBlueSwitch"};

// Calls a method of the window and gives the message of the nil-object exception it raised, or
// nothing.
QString nilObjectRaisedBy(Main *window, void (Main::*method)())
{
    // Only NilObjectException is caught; any other exception leaves this helper and fails the test
    // function, and a call that returns normally gives the empty string the tests read as nothing
    // raised.
    try {
        (window->*method)();
    } catch (const platform::NilObjectException &e) {
        // The tests search this message for a control's name to learn which missing control
        // stopped the lookup.
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

// Each test starts from a freshly started program, sets switches, box and lamps by hand with
// setScene, calls a lookup directly or through nontrivialFunc or a switch press, and then compares
// the label, its textSet signals and snapshots taken before and after.
class tst_StateLookup : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so controls removed or backdrops set by
    // one row never reach the next.
    void init();

    // These tests run on a window with every control present; from missingControlIsMetInTestOrder
    // on, controls are removed before the call.
    void firstRowInTableOrderWins_data();
    void firstRowInTableOrderWins();
    void nothingHoldsNothingIsWritten_data();
    void nothingHoldsNothingIsWritten();
    void samePixelsAreNotTheSamePicture_data();
    void samePixelsAreNotTheSamePicture();
    void everyCallLooksAgain();

    void missingControlIsMetInTestOrder_data();
    void missingControlIsMetInTestOrder();
    void anotherSwitchReadsNoBoxAndNoLamp_data();
    void anotherSwitchReadsNoBoxAndNoLamp();
    void failingLookupEndsTheReaction_data();
    void failingLookupEndsTheReaction();
    void pressWithoutTheStateLabel_data();
    void pressWithoutTheStateLabel();

private:
    // Switch `active` (or none) pressed, the box showing `picture`, the lamps in `lit` lit.
    void setScene(int active, int picture, const QList<int> &lit);

    // Replaced by init before each test; setScene and every test body act on this window.
    Main *m_main = nullptr;
};

void tst_StateLookup::init()
{
    // A failing QVERIFY here skips the test function, so no test runs on a null window.
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
}

void tst_StateLookup::setScene(int active, int picture, const QList<int> &lit)
{
    // A switch gets its active picture only when its index equals active, so -1 leaves all four
    // normal; each lamp outside lit gets lightOff.
    for (int colour = 0; colour < 4; ++colour) {
        switchCanvas(m_main, colour)
            ->setBackdrop(colour == active ? colours()[colour].activePicture()
                                           : colours()[colour].normalPicture());
        lampCanvas(m_main, colour)
            ->setBackdrop(lit.contains(colour) ? colours()[colour].litPicture()
                                               : vorlix::lightOff());
    }
    // Any value other than kNoPicture indexes innerPictures() directly, so it must be a valid
    // index, 0 rot to 5 weiss.
    m_main->cBild()->setBackdrop(picture == kNoPicture ? nullptr
                                                       : innerPictures()[picture].picture());
    // Written last, so every test compares against the same known text whatever start-up left in
    // the label.
    m_main->countTrivial()->setText(kUntouched);
}

// Each row sets a scene that several table rows could match; the expected text is the one of the
// row the lookup reaches first.
void tst_StateLookup::firstRowInTableOrderWins_data()
{
    QTest::addColumn<int>("lookup");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QString>("expected");

    // Colour indices: 0 red, 1 green, 2 yellow, 3 blue; pictures 0 rot .. 5 weiss.
    QTest::newRow("red: gelb with the red lamp is state 2")
        << 0 << 2 << QList<int>{0} << QStringLiteral("Zustand 2");
    QTest::newRow("red: gruen with the red lamp is state 3")
        << 0 << 1 << QList<int>{0} << QStringLiteral("Zustand 3");
    QTest::newRow("red: gruen with the green lamp is state 8")
        << 0 << 1 << QList<int>{1} << QStringLiteral("Zustand 8");
    QTest::newRow("red: gelb with the green lamp is state 9")
        << 0 << 2 << QList<int>{1} << QStringLiteral("Zustand 9");
    // Red and green lamps with gelb: the red-lamp row comes first, so Zustand 2 wins over the
    // Zustand 9 the green lamp alone gives two rows up.
    QTest::newRow("red: red before green")
        << 0 << 2 << QList<int>{0, 1} << QStringLiteral("Zustand 2");
    QTest::newRow("red: green before blue")
        << 0 << 2 << QList<int>{1, 3} << QStringLiteral("Zustand 9");
    QTest::newRow("red: yellow before blue")
        << 0 << 5 << QList<int>{2, 3} << QStringLiteral("Zustand 18");
    QTest::newRow("red: all four lit")
        << 0 << 1 << QList<int>{0, 1, 2, 3} << QStringLiteral("Zustand 3");
    // The green lookup reads its lamps in another order than the red one: with red and green lit
    // it names the green-lamp state.
    QTest::newRow("green: green before red")
        << 1 << 0 << QList<int>{0, 1} << QStringLiteral("Zustand 25");
    QTest::newRow("green: red before yellow")
        << 1 << 0 << QList<int>{0, 2} << QStringLiteral("Zustand 31 ");
    QTest::newRow("green: yellow before blue")
        << 1 << 0 << QList<int>{2, 3} << QStringLiteral("Zustand 37 ");
    QTest::newRow("yellow: green before red")
        << 2 << 0 << QList<int>{0, 1} << QStringLiteral("Zustand 49");
    QTest::newRow("yellow: yellow before blue")
        << 2 << 3 << QList<int>{2, 3} << QStringLiteral("Zustand 64");
    QTest::newRow("yellow: red before blue")
        << 2 << 0 << QList<int>{0, 3} << QStringLiteral("Zustand 55 ");
    QTest::newRow("blue: red before blue")
        << 3 << 2 << QList<int>{0, 3} << QStringLiteral("Zustand 81");
    QTest::newRow("blue: all four lit")
        << 3 << 2 << QList<int>{0, 1, 2, 3} << QStringLiteral("Zustand 75");
    QTest::newRow("blue: yellow before blue")
        << 3 << 0 << QList<int>{2, 3} << QStringLiteral("Zustand 85 ");
}

void tst_StateLookup::firstRowInTableOrderWins()
{
    QFETCH(int, lookup);
    QFETCH(int, picture);
    QFETCH(QList<int>, lit);
    QFETCH(QString, expected);

    setScene(lookup, picture, lit);
    // Snapshot before the call, so the test can show the label is all the lookup changes.
    const Snapshot before = snapshot(m_main);

    (m_main->*kLookups[lookup])();

    QCOMPARE(m_main->countTrivial()->text(), expected);
    // The label's text is the only thing a lookup changes.
    Snapshot after = snapshot(m_main);
    // The test treats texts[0] as the label's text; putting kUntouched back there lets the whole
    // snapshot be compared, so a change anywhere else fails.
    after.texts[0] = kUntouched;
    QCOMPARE(after, before);
}

void tst_StateLookup::nothingHoldsNothingIsWritten_data()
{
    QTest::addColumn<int>("lookup");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QList<int>>("lit");

    // Four scenes per lookup where no row can hold: an empty box, no lamps lit, only another
    // switch active, and no switch active at all.
    for (int lookup = 0; lookup < 4; ++lookup) {
        const char *name = colours()[lookup].name;
        QTest::addRow("%s: no picture in the box", name)
            << lookup << lookup << kNoPicture << QList<int>{0, 1, 2, 3};
        QTest::addRow("%s: all lamps off", name) << lookup << lookup << 0 << QList<int>{};
        // (lookup + 1) % 4 makes blue's row activate red; the lit lamp is the lookup's own colour,
        // so only the inactive switch stops the match.
        QTest::addRow("%s: another switch active", name)
            << lookup << (lookup + 1) % 4 << 0 << QList<int>{lookup};
        QTest::addRow("%s: no switch active", name) << lookup << -1 << 3 << QList<int>{2};
    }
}

void tst_StateLookup::nothingHoldsNothingIsWritten()
{
    QFETCH(int, lookup);
    QFETCH(int, active);
    QFETCH(int, picture);
    QFETCH(QList<int>, lit);

    setScene(active, picture, lit);
    const Snapshot before = snapshot(m_main);

    (m_main->*kLookups[lookup])();

    // With no write at all, the full snapshot, label included, must be equal.
    QCOMPARE(snapshot(m_main), before);
}

void tst_StateLookup::samePixelsAreNotTheSamePicture_data()
{
    QTest::addColumn<int>("lookup");
    QTest::addColumn<QString>("copied");

    for (int lookup = 0; lookup < 4; ++lookup) {
        QTest::addRow("%s: box shows another rot", colours()[lookup].name)
            << lookup << QStringLiteral("box");
        QTest::addRow("%s: lamp shows another lit picture", colours()[lookup].name)
            << lookup << QStringLiteral("lamp");
        QTest::addRow("%s: switch shows another active picture", colours()[lookup].name)
            << lookup << QStringLiteral("switch");
    }
}

// A copy of the same name and size makes the scene match no row, while the loader's object in the
// same place matches: pictures are compared as objects, not by their pixels.
void tst_StateLookup::samePixelsAreNotTheSamePicture()
{
    QFETCH(int, lookup);
    QFETCH(QString, copied);

    // The red lamp with rot: a state of every switch when shown by the loaders' own objects.
    setScene(lookup, 0, {0});
    platform::Canvas *canvas = nullptr;
    QString name;
    if (copied == QLatin1String("box")) {
        canvas = m_main->cBild().get();
        name = QStringLiteral("rot");
    } else if (copied == QLatin1String("lamp")) {
        canvas = m_main->cRed().get();
        name = QStringLiteral("red");
    } else {
        canvas = switchCanvas(m_main, lookup);
        // The switch picture's name is put together from the colour's name, the prefix switch_ and
        // the suffix _active.
        name = QString::fromLatin1(colours()[lookup].name) + QStringLiteral("_active");
        name.prepend(QStringLiteral("switch_"));
    }
    const platform::PicturePtr loaders = canvas->backdrop();
    const platform::PicturePtr copy = platform::Picture::openFromApp(name);
    QVERIFY(copy);
    // The copy must be a distinct object of the same size, so only object identity separates it
    // from the loader's picture.
    QVERIFY(copy != loaders);
    QCOMPARE(copy->size(), loaders->size());
    canvas->setBackdrop(copy);

    (m_main->*kLookups[lookup])();
    QCOMPARE(m_main->countTrivial()->text(), kUntouched);

    // With the loader's object back in place the same scene is named.
    canvas->setBackdrop(loaders);
    (m_main->*kLookups[lookup])();
    // Only that something is written is checked; which state was already shown by the other tests.
    QVERIFY(m_main->countTrivial()->text() != kUntouched);
}

// No result is kept between calls: each call reads switch, box and lamps again and writes again.
void tst_StateLookup::everyCallLooksAgain()
{
    setScene(0, 0, {0});
    // textSet counts every write, also one that leaves the text as it was, which text() alone
    // cannot show.
    QSignalSpy writes(m_main->countTrivial().get(), &platform::Label::textSet);
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));
    QCOMPARE(writes.count(), 1);

    // A match writes its text even when the label already shows it.
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));
    QCOMPARE(writes.count(), 2);
    QCOMPARE(writes.last().at(0).toString(), QStringLiteral("Zustand 1"));

    // Only the box picture changes, rot to gelb and back, and the red lookup's text follows it
    // from Zustand 1 to Zustand 2 and back.
    m_main->cBild()->setBackdrop(vorlix::gelb());
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 2"));

    m_main->cBild()->setBackdrop(vorlix::rot());
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));

    // Only the pressed switch's lookup writes, whatever order the four run in.
    m_main->countTrivial()->setText(kUntouched);
    // Blue, yellow and green see their own switches in the normal picture, so none of them writes.
    m_main->zustandBlau();
    m_main->zustandGelb();
    m_main->zustandGruen();
    QCOMPARE(m_main->countTrivial()->text(), kUntouched);
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));
}

// Each row removes the named controls and states whether the lookup raises a nil-object exception
// naming them and what the label shows afterwards.
void tst_StateLookup::missingControlIsMetInTestOrder_data()
{
    QTest::addColumn<int>("lookup");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QString>("missing");
    // The text the label shows afterwards; kUntouched where the lookup raises or finds no row.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("raises");

    // A lamp is read only when a row with that lamp comes up, in each table's own lamp order:
    // red, green, yellow, blue for the red input; green, red, yellow, blue for the others.
    QTest::newRow("blue: gelb, blue lamp, cRed missing: row 9 reaches cRed")
        << 3 << 2 << QList<int>{3} << "cRed" << kUntouched << true;
    // The green-lamp row holds before any row that reads the red lamp, so the missing cRed is
    // never read.
    QTest::newRow("blue: gelb, green lamp, cRed missing: row 3 holds first")
        << 3 << 2 << QList<int>{1} << "cRed"
        << "Zustand 75" << false;
    QTest::newRow("yellow: blau, blue lamp, cRed missing: row 10 reaches cRed")
        << 2 << 3 << QList<int>{3} << "cRed" << kUntouched << true;
    QTest::newRow("yellow: blau, green lamp, cRed missing: row 4 holds first")
        << 2 << 3 << QList<int>{1} << "cRed"
        << "Zustand 52" << false;
    QTest::newRow("green: rot, yellow lamp, cRed missing: row 7 reaches cRed")
        << 1 << 0 << QList<int>{2} << "cRed" << kUntouched << true;
    QTest::newRow("green: rot, green lamp, cRed missing: row 1 holds first")
        << 1 << 0 << QList<int>{1} << "cRed"
        << "Zustand 25" << false;
    QTest::newRow("red: rot, yellow lamp, cGreen missing: row 7 reaches cGreen")
        << 0 << 0 << QList<int>{2} << "cGreen" << kUntouched << true;
    QTest::newRow("red: rot, red lamp, cGreen missing: row 1 holds first")
        << 0 << 0 << QList<int>{0} << "cGreen"
        << "Zustand 1" << false;
    // With only the yellow lamp lit a yellow row holds first, and the rows that would read cBlue
    // are never reached.
    QTest::newRow("red: weiss, yellow lamp, cBlue missing: row 18 holds before the blue rows")
        << 0 << 5 << QList<int>{2} << "cBlue"
        << "Zustand 18" << false;
    QTest::newRow("blue: weiss, yellow lamp, cBlue missing: row 18 holds before the blue rows")
        << 3 << 5 << QList<int>{2} << "cBlue"
        << "Zustand 90" << false;

    // Per lookup, rot with its own lamp: its own switch and cBild are read and raise, the next
    // switch is never read, and countTrivial raises only when a row holds and must be written.
    for (int lookup = 0; lookup < 4; ++lookup) {
        const char *name = colours()[lookup].name;
        const QString own = QString::fromLatin1(kSwitchNames[std::size_t(lookup)]);
        const QString next = QString::fromLatin1(kSwitchNames[std::size_t(lookup + 1) % 4]);
        // rot with the lamp of the lookup's own colour: a row of every table.
        const QList<int> lit{lookup};
        // The text this scene gives with nothing missing, expected when the removed switch is one
        // the lookup does not read.
        const QString holds = expectedState(lookup, 0, lookup);
        QTest::addRow("%s: own switch missing", name)
            << lookup << 0 << lit << own << kUntouched << true;
        QTest::addRow("%s: another switch missing is never read", name)
            << lookup << 0 << lit << next << holds << false;
        QTest::addRow("%s: cBild missing", name)
            << lookup << 0 << lit << "cBild" << kUntouched << true;
        QTest::addRow("%s: countTrivial missing, a row holds", name)
            << lookup << 0 << lit << "countTrivial" << kUntouched << true;
        // With the box empty no row can hold, so the label is never asked for; the row below shows
        // not even the lamps are read.
        QTest::addRow("%s: countTrivial missing, the box empty", name)
            << lookup << kNoPicture << lit << "countTrivial" << kUntouched << false;
        QTest::addRow("%s: every lamp missing, the box empty", name)
            << lookup << kNoPicture << lit << "cRed cGreen cYellow cBlue" << kUntouched << false;
    }
}

void tst_StateLookup::missingControlIsMetInTestOrder()
{
    QFETCH(int, lookup);
    QFETCH(int, picture);
    QFETCH(QList<int>, lit);
    QFETCH(QString, missing);
    QFETCH(QString, expected);
    QFETCH(bool, raises);

    setScene(lookup, picture, lit);
    platform::Label *label = m_main->countTrivial().get();
    QSignalSpy writes(label, &platform::Label::textSet);
    // One control name or several separated by spaces; a raising row names exactly one, since
    // contains(missing) matches the whole column.
    const QByteArrayList names = missing.toLatin1().split(' ');
    for (const QByteArray &name : names) {
        const char *design = nullptr;
        for (const char *known : {"cRedSwitch", "cGreenSwitch", "cYellowSwitch", "cBlueSwitch",
                                  "cRed", "cGreen", "cYellow", "cBlue", "cBild", "countTrivial"}) {
            if (name == known)
                design = known;
        }
        // A name outside the list fails the row with that name instead of removing nothing.
        QVERIFY2(design, name.constData());
        testsupport::removeControl(m_main, design);
    }

    const QString raised = nilObjectRaisedBy(m_main, kLookups[lookup]);

    if (raises)
        QVERIFY2(raised.contains(missing), qPrintable(raised));
    else
        QVERIFY2(raised.isEmpty(), qPrintable(raised));
    QCOMPARE(label->text(), expected);
    // A row that holds writes exactly once; a row that raises or finds nothing never writes.
    QCOMPARE(writes.count(), expected == kUntouched ? 0 : 1);
}

void tst_StateLookup::anotherSwitchReadsNoBoxAndNoLamp_data()
{
    QTest::addColumn<int>("lookup");
    QTest::addColumn<int>("active");

    // Every lookup with each switch but its own active, or none: 4 lookups times 4 values, 16
    // rows.
    for (int lookup = 0; lookup < 4; ++lookup) {
        for (int active = -1; active < 4; ++active) {
            if (active == lookup)
                continue;
            QTest::addRow("%s lookup, %s switch active", colours()[lookup].name,
                          active < 0 ? "no" : colours()[active].name)
                << lookup << active;
        }
    }
}

void tst_StateLookup::anotherSwitchReadsNoBoxAndNoLamp()
{
    QFETCH(int, lookup);
    QFETCH(int, active);

    setScene(active, 0, {0, 1, 2, 3});
    platform::Label *label = m_main->countTrivial().get();
    QSignalSpy writes(label, &platform::Label::textSet);
    // With the box and all lamps gone, a lookup whose switch is not active must return before
    // reading them, so the switch is tested first.
    for (const char *name : {"cBild", "cRed", "cGreen", "cYellow", "cBlue"})
        testsupport::removeControl(m_main, name);

    const QString raised = nilObjectRaisedBy(m_main, kLookups[lookup]);

    QVERIFY2(raised.isEmpty(), qPrintable(raised));
    QCOMPARE(label->text(), kUntouched);
    QCOMPARE(writes.count(), 0);
}

void tst_StateLookup::failingLookupEndsTheReaction_data()
{
    // Only 0 to 2 can fail here, since blue has no lookup after it.
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("nextWouldWrite");

    // The lookup after the failing one would match: its switch active, rot in the box and the
    // drawn lamp of its own colour.
    QTest::newRow("zustandRot fails, zustandGruen not called") << 0 << "Zustand 25";
    QTest::newRow("zustandGruen fails, zustandGelb not called") << 1 << "Zustand 61 ";
    QTest::newRow("zustandGelb fails, zustandBlau not called") << 2 << "Zustand 91 ";
}

void tst_StateLookup::failingLookupEndsTheReaction()
{
    QFETCH(int, failing);
    QFETCH(QString, nextWouldWrite);

    const int next = failing + 1;
    setScene(next, 0, {});
    // The scene is sound: with nothing missing the next lookup names it.
    platform::random().scriptForTesting({next});
    m_main->nontrivialFunc();
    QCOMPARE(m_main->countTrivial()->text(), nextWouldWrite);

    setScene(next, 0, {});
    platform::Label *label = m_main->countTrivial().get();
    QSignalSpy writes(label, &platform::Label::textSet);
    // Its own switch missing makes the failing lookup raise on its first read; the exception
    // leaves nontrivialFunc, so the next lookup is never called.
    testsupport::removeControl(m_main, kSwitchNames[std::size_t(failing)]);
    platform::random().scriptForTesting({next});

    const QString raised = nilObjectRaisedBy(m_main, &Main::nontrivialFunc);

    QVERIFY2(raised.contains(QLatin1String(kSwitchNames[std::size_t(failing)])),
             qPrintable(raised));
    // The lamp was lit before the lookups ran; no later lookup wrote.
    QCOMPARE(litLamps(m_main), QList<int>{next});
    // The scripted value was used up before the lookups ran, together with the lit lamp showing
    // that work before them stays done.
    QCOMPARE(platform::random().scriptedLeft(), 0);
    QCOMPARE(label->text(), kUntouched);
    QCOMPARE(writes.count(), 0);
}

void tst_StateLookup::pressWithoutTheStateLabel_data()
{
    QTest::addColumn<int>("pressed");
    for (int colour = 0; colour < 4; ++colour)
        QTest::newRow(colours()[colour].name) << colour;
}

void tst_StateLookup::pressWithoutTheStateLabel()
{
    QFETCH(int, pressed);

    // Into the non-trivial system; a first press fills the box with gelb.
    pressSystemSwitch(m_main);
    // The second scripted value becomes the box picture, index 2 as innerPictureIndex confirms.
    platform::random().scriptForTesting({pressed, 2});
    pressInputSwitch(m_main, pressed);
    QCOMPARE(innerPictureIndex(m_main), 2);

    platform::Label *label = m_main->countTrivial().get();
    const QString shown = label->text();
    testsupport::removeControl(m_main, "countTrivial");
    QSignalSpy writes(label, &platform::Label::textSet);
    // Through a real press the exception does not reach the test; the platform's
    // unhandled-exception report is expected to see it exactly once.
    QSignalSpy reports(platform::UnhandledExceptionReport::instance(),
                       &platform::UnhandledExceptionReport::reported);
    // A known text in taste, so any write to it after the lookups would show.
    m_main->taste()->setText(QStringLiteral("vorher"));
    const platform::SoundPtr sound = colours()[pressed].nontrivialSound();
    // Counted before the press; the same count afterwards shows the sound belongs to what never
    // ran.
    const int played = sound->timesPlayed();
    // A lamp and the box that name a state, so the lookup asks for the label.
    platform::random().scriptForTesting({pressed, 5});

    pressInputSwitch(m_main, pressed);

    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("NilObjectException"));
    QVERIFY2(reports.first().at(1).toString().contains(QLatin1String("countTrivial")),
             qPrintable(reports.first().at(1).toString()));
    // What came before the lookups stays done; nothing after them ran.
    QCOMPARE(activeSwitches(m_main), QList<int>{pressed});
    QCOMPARE(litLamps(m_main), QList<int>{pressed});
    QCOMPARE(label->text(), shown);
    QCOMPARE(writes.count(), 0);
    QCOMPARE(sound->timesPlayed(), played);
    QCOMPARE(innerPictureIndex(m_main), 2);
    QCOMPARE(platform::random().scriptedLeft(), 1);
    QCOMPARE(m_main->taste()->text(), QStringLiteral("vorher"));
}

// QTEST_MAIN supplies main, which makes the application object and runs every test above in this
// process.
QTEST_MAIN(tst_StateLookup)
#include "tst_state_lookup.moc"
