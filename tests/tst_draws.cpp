// The two draws of the non-trivial system with the real generator: over many presses each lamp
// is lit about a quarter and each inner picture drawn about a sixth of the time, and every
// lamp comes with every next picture.
//
// The bounds are the chi-square values with a chance of about 1e-9 of being passed by a fair
// generator (df 3: 47.2, df 5: 55.0, df 23: 95.0), so they never fail by chance. A draw range
// off by one breaks them by far: with 24 000 presses a lamp never lit gives 8 000 (df 3), an
// inner picture never drawn gives 4 800 (df 5). A value drawn beyond the range sets nothing,
// and since the test empties the lamps and the box before each press, such a press shows up
// as a press without a lamp or without a picture, which must never happen.

#include "support/behaviour.h"

#include "platform/random.h"

using namespace behaviour;

namespace {

constexpr int kPresses = 24000;

double chiSquare(const QList<int> &observed, int total)
{
    const double expected = double(total) / observed.size();
    double sum = 0;
    for (int count : observed)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

QByteArray joined(const QList<int> &counts)
{
    QByteArrayList parts;
    for (int count : counts)
        parts.append(QByteArray::number(count));
    return parts.join(' ');
}

} // namespace

class tst_Draws : public QObject {
    Q_OBJECT

private slots:
    void init();
    void lampsAndPicturesAreUniform();
};

void tst_Draws::init()
{
    QVERIFY(testsupport::startProgram());
}

void tst_Draws::lampsAndPicturesAreUniform()
{
    Main *window = vorlix::main();
    pressSystemSwitch(window);
    QVERIFY(!trivialSelected(window));

    QList<int> lamps(4, 0);
    QList<int> pictures(6, 0);
    QList<int> pairs(24, 0);
    int withoutOneLamp = 0;
    int withoutPicture = 0;

    for (int press = 0; press < kPresses; ++press) {
        // The state right after entering the system: all lamps off, the box empty.
        window->lampenAus();
        window->cBild()->setBackdrop(nullptr);

        pressInputSwitch(window, press % 4);

        const QList<int> lit = litLamps(window);
        const int picture = innerPictureIndex(window);
        if (lit.size() != 1 || !othersShowLightOff(window, lit)) {
            ++withoutOneLamp;
            continue;
        }
        if (picture < 0) {
            ++withoutPicture;
            continue;
        }
        ++lamps[lit.first()];
        ++pictures[picture];
        ++pairs[6 * lit.first() + picture];
    }

    QCOMPARE(platform::random().scriptedLeft(), 0);
    QCOMPARE(withoutOneLamp, 0);
    QCOMPARE(withoutPicture, 0);
    const double lampChi = chiSquare(lamps, kPresses);
    const double pictureChi = chiSquare(pictures, kPresses);
    const double pairChi = chiSquare(pairs, kPresses);
    qInfo("lamps %s chi2 %.2f; pictures %s chi2 %.2f; pairs chi2 %.2f", joined(lamps).constData(),
          lampChi, joined(pictures).constData(), pictureChi, pairChi);
    QVERIFY2(lampChi < 47.2, "the four lamps are not lit equally often");
    QVERIFY2(pictureChi < 55.0, "the six inner pictures are not drawn equally often");
    QVERIFY2(pairChi < 95.0, "the lamp and the next picture are not drawn independently");
}

QTEST_MAIN(tst_Draws)
#include "tst_draws.moc"
