// The four state lookups called directly, on backdrops set by hand: which row wins, and when
// nothing is written.

#include "support/behaviour.h"

using namespace behaviour;

namespace {

using Lookup = void (Main::*)();
const std::array<Lookup, 4> kLookups{&Main::zustandRot, &Main::zustandGruen, &Main::zustandGelb,
                                     &Main::zustandBlau};

// What the label shows before a lookup runs; a lookup that writes nothing leaves it.
const QString kUntouched = QStringLiteral("unberührt");

constexpr int kNoPicture = -1;

} // namespace

class tst_StateLookup : public QObject {
    Q_OBJECT

private slots:
    void init();

    void firstRowInTableOrderWins_data();
    void firstRowInTableOrderWins();
    void nothingHoldsNothingIsWritten_data();
    void nothingHoldsNothingIsWritten();
    void samePixelsAreNotTheSamePicture_data();
    void samePixelsAreNotTheSamePicture();
    void everyCallLooksAgain();

private:
    // Switch `active` (or none) pressed, the box showing `picture`, the lamps in `lit` lit.
    void setScene(int active, int picture, const QList<int> &lit);

    Main *m_main = nullptr;
};

void tst_StateLookup::init()
{
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
}

void tst_StateLookup::setScene(int active, int picture, const QList<int> &lit)
{
    for (int colour = 0; colour < 4; ++colour) {
        switchCanvas(m_main, colour)
            ->setBackdrop(colour == active ? colours()[colour].activePicture()
                                           : colours()[colour].normalPicture());
        lampCanvas(m_main, colour)
            ->setBackdrop(lit.contains(colour) ? colours()[colour].litPicture()
                                               : vorlix::lightOff());
    }
    m_main->cBild()->setBackdrop(picture == kNoPicture ? nullptr
                                                       : innerPictures()[picture].picture());
    m_main->countTrivial()->setText(kUntouched);
}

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
    QTest::newRow("red: red before green")
        << 0 << 2 << QList<int>{0, 1} << QStringLiteral("Zustand 2");
    QTest::newRow("red: green before blue")
        << 0 << 2 << QList<int>{1, 3} << QStringLiteral("Zustand 9");
    QTest::newRow("red: yellow before blue")
        << 0 << 5 << QList<int>{2, 3} << QStringLiteral("Zustand 18");
    QTest::newRow("red: all four lit")
        << 0 << 1 << QList<int>{0, 1, 2, 3} << QStringLiteral("Zustand 3");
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
    const Snapshot before = snapshot(m_main);

    (m_main->*kLookups[lookup])();

    QCOMPARE(m_main->countTrivial()->text(), expected);
    // The label's text is the only thing a lookup changes.
    Snapshot after = snapshot(m_main);
    after.texts[0] = kUntouched;
    QCOMPARE(after, before);
}

void tst_StateLookup::nothingHoldsNothingIsWritten_data()
{
    QTest::addColumn<int>("lookup");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QList<int>>("lit");

    for (int lookup = 0; lookup < 4; ++lookup) {
        const char *name = colours()[lookup].name;
        QTest::addRow("%s: no picture in the box", name)
            << lookup << lookup << kNoPicture << QList<int>{0, 1, 2, 3};
        QTest::addRow("%s: all lamps off", name) << lookup << lookup << 0 << QList<int>{};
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
        name = QString::fromLatin1(colours()[lookup].name) + QStringLiteral("_active");
        name.prepend(QStringLiteral("switch_"));
    }
    const platform::PicturePtr loaders = canvas->backdrop();
    const platform::PicturePtr copy = platform::Picture::openFromApp(name);
    QVERIFY(copy);
    QVERIFY(copy != loaders);
    QCOMPARE(copy->size(), loaders->size());
    canvas->setBackdrop(copy);

    (m_main->*kLookups[lookup])();
    QCOMPARE(m_main->countTrivial()->text(), kUntouched);

    // With the loader's object back in place the same scene is named.
    canvas->setBackdrop(loaders);
    (m_main->*kLookups[lookup])();
    QVERIFY(m_main->countTrivial()->text() != kUntouched);
}

void tst_StateLookup::everyCallLooksAgain()
{
    setScene(0, 0, {0});
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));

    // A match writes its text even when the label already shows it.
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));

    m_main->cBild()->setBackdrop(vorlix::gelb());
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 2"));

    m_main->cBild()->setBackdrop(vorlix::rot());
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));

    // Only the pressed switch's lookup writes, whatever order the four run in.
    m_main->countTrivial()->setText(kUntouched);
    m_main->zustandBlau();
    m_main->zustandGelb();
    m_main->zustandGruen();
    QCOMPARE(m_main->countTrivial()->text(), kUntouched);
    m_main->zustandRot();
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand 1"));
}

QTEST_MAIN(tst_StateLookup)
#include "tst_state_lookup.moc"
