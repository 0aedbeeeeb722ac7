// The inner box of the non-trivial system as the user sees it: empty, it must not pass for any
// of its six pictures, black above all, since the first press from an empty box names no state.

#include "support/behaviour.h"

#include "platform/random.h"

#include <QImage>
#include <QPixmap>

using namespace behaviour;

namespace {

// Below this sum of the three channel differences two colours are easily taken for one another.
constexpr int kLeastDifference = 60;

int difference(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

QImage grabWindow(Main *window, qreal *ratio)
{
    const QPixmap pixmap = window->grab();
    *ratio = pixmap.devicePixelRatio();
    return pixmap.toImage();
}

// The colour at a point given in logical coordinates of the window, at any device-pixel ratio.
QColor colourAt(const QImage &image, qreal ratio, QPoint at)
{
    const QPoint pixel = ((QPointF(at) + QPointF(0.5, 0.5)) * ratio).toPoint();
    return image.pixelColor(pixel);
}

QRect rectInWindow(Main *window, const QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A grid of points inside the box, in window coordinates, clear of the box's rim (the pictures
// draw their own edge there) and of the caption band that lies across it. The grid is finer
// than any pattern the socket may draw, so it lands on every part of it.
QList<QPoint> samplePoints(Main *window)
{
    const QRect box = rectInWindow(window, window->cBild().get()).adjusted(4, 4, -4, -4);
    const QRect band = rectInWindow(window, window->LabelVQ().get()).adjusted(-1, -2, 1, 2);
    QList<QPoint> points;
    for (int y = box.top(); y <= box.bottom(); y += 3) {
        for (int x = box.left(); x <= box.right(); x += 5) {
            if (!band.contains(x, y))
                points.append(QPoint(x, y));
        }
    }
    return points;
}

} // namespace

class tst_EmptyBox : public QObject {
    Q_OBJECT

private slots:
    void init();

    void emptyBoxDiffersFromEveryPicture_data();
    void emptyBoxDiffersFromEveryPicture();

private:
    Main *m_main = nullptr;
};

void tst_EmptyBox::init()
{
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
}

void tst_EmptyBox::emptyBoxDiffersFromEveryPicture_data()
{
    QTest::addColumn<int>("picture");
    for (int picture = 0; picture < 6; ++picture)
        QTest::newRow(innerPictures()[picture].name) << picture;
}

void tst_EmptyBox::emptyBoxDiffersFromEveryPicture()
{
    QFETCH(int, picture);

    pressSystemSwitch(m_main);
    QVERIFY(!trivialSelected(m_main));
    QCOMPARE(innerPictureIndex(m_main), -1);
    QVERIFY(m_main->cBild()->isVisible());
    QVERIFY(m_main->LabelVQ()->isVisible());

    const QList<QPoint> points = samplePoints(m_main);
    QVERIFY2(points.size() >= 40, qPrintable(QString::number(points.size())));
    qreal ratio = 1;
    const QImage empty = grabWindow(m_main, &ratio);
    QCOMPARE(ratio, m_main->devicePixelRatioF());

    // A press from the empty box draws the picture of the row.
    platform::random().scriptForTesting({0, picture});
    pressInputSwitch(m_main, 1);
    QCOMPARE(platform::random().scriptedLeft(), 0);
    QCOMPARE(innerPictureIndex(m_main), picture);
    const QImage drawn = grabWindow(m_main, &ratio);

    for (const QPoint at : points) {
        const QColor before = colourAt(empty, ratio, at);
        const QColor after = colourAt(drawn, ratio, at);
        QVERIFY2(
            difference(before, after) >= kLeastDifference,
            qPrintable(QStringLiteral("at %1,%2 the empty box shows %3, %4 shows %5")
                           .arg(at.x())
                           .arg(at.y())
                           .arg(before.name(), QString::fromLatin1(innerPictures()[picture].name),
                                after.name())));
    }

    // Leaving the system and coming back empties the box again, and it looks empty again.
    pressSystemSwitch(m_main);
    pressSystemSwitch(m_main);
    QVERIFY(!trivialSelected(m_main));
    QCOMPARE(innerPictureIndex(m_main), -1);
    const QImage emptied = grabWindow(m_main, &ratio);
    for (const QPoint at : points)
        QCOMPARE(colourAt(emptied, ratio, at), colourAt(empty, ratio, at));
}

QTEST_MAIN(tst_EmptyBox)
#include "tst_empty_box.moc"
