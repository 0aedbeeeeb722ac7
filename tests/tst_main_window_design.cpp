// The main window as it opens: its settings, its controls at rest and in their order, what it
// draws, the controls that take no events, and the window's methods that light the start lamp
// or that nothing calls.

#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/random.h"
#include "resources/resources.h"
#include "support/program.h"

#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <array>

using platform::PictureLoader;
// Registers the loader type with Qt's meta-type system, so that QTest data columns such as the
// canvases' picture or vierBilder's picture can hold a PictureLoader.
Q_DECLARE_METATYPE(PictureLoader)

namespace {

// Looks the window up through vorlix::main() on every call rather than keeping it, so each helper
// below follows whatever window that call gives at the time, for instance after init has started
// the program for the next test.
class vorlix::main *window()
{
    return vorlix::main();
}

// Gives null when the name is unknown to the window or the object it names is no QWidget, which
// the callers' QVERIFY(w) turns into a failure instead of a crash.
QWidget *widget(const char *name)
{
    return qobject_cast<QWidget *>(window()->controlByName(name));
}

// Like widget(), but for the exact control class; a control of another class than T also comes
// back as null.
template <class T> T *control(const char *name)
{
    return qobject_cast<T *>(window()->controlByName(name));
}

// A control's rectangle in the coordinates of the window's content, also inside another control.
QRect contentRect(const QWidget *w)
{
    // mapTo walks every parent up to the content, so a nested control gets content coordinates
    // too: LabelVQ sits inside cBild inside cSchaltung, yet labels_data gives its rectangle as
    // (148, 179, 100, 20) relative to the content.
    return QRect(w->mapTo(window()->content(), QPoint(0, 0)), w->size());
}

// The controls in the order they are created, which controlsInCreationOrder checks against the
// content's children. It also drives seenAtRest_data and snapshot. The timer and the colour picker
// are no widgets and are not in it.
constexpr std::array<const char *, 22> kVisualControls{
    "Label1",        "Label2",      "Label3",    "Label4", "cRedSwitch",   "cGreenSwitch",
    "cYellowSwitch", "cBlueSwitch", "cRed",      "cGreen", "cYellow",      "cBlue",
    "pbBeenden",     "LabelSystem", "cSchalter", "pbInfo", "countTrivial", "LabelSystemumschalter",
    "taste",         "cSchaltung",  "cBild",     "LabelVQ"};

// Everything a user or a handler could tell about the window's controls, one entry per control.
QMap<QString, QString> snapshot()
{
    QMap<QString, QString> state;
    for (const char *name : kVisualControls) {
        const QWidget *w = widget(name);
        // Both flags are kept, because a control inside a hidden parent has isVisible false while
        // isHidden shows its own setting. The geometry is relative to the control's parent.
        QString entry = QStringLiteral("visible=%1 hidden=%2 at=%3,%4 %5x%6")
                            .arg(w->isVisible())
                            .arg(w->isHidden())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height());
        // The backdrop is recorded as the address of the picture object in hex, not as its pixels,
        // so swapping in a different object with equal pixels still changes the entry.
        if (auto *canvas = qobject_cast<const platform::Canvas *>(w))
            entry += QStringLiteral(" backdrop=%1").arg(quintptr(canvas->backdrop().get()), 0, 16);
        if (auto *label = qobject_cast<const platform::Label *>(w))
            entry += QStringLiteral(" text=\"%1\"").arg(label->text());
        if (auto *button = qobject_cast<const platform::PushButton *>(w))
            entry += QStringLiteral(" caption=\"%1\"").arg(button->text());
        state.insert(QString::fromLatin1(name), entry);
    }
    // The timer is not a visual control, so its mode, period and running state are added under a
    // separate key.
    const platform::Timer *timer = control<platform::Timer>("UpdateTimer");
    state.insert(QStringLiteral("UpdateTimer"), QStringLiteral("mode=%1 period=%2 running=%3")
                                                    .arg(int(timer->mode()))
                                                    .arg(timer->period())
                                                    .arg(timer->isRunning()));
    return state;
}

QImage grabContent(qreal *ratio)
{
    // Grabbing renders the content at the screen's device-pixel ratio, so the image can be larger
    // than 400x600. The ratio is handed back for converting logical points into image pixels.
    const QPixmap pixmap = window()->content()->grab();
    *ratio = pixmap.devicePixelRatio();
    return pixmap.toImage();
}

// The colour at a point given in logical coordinates of the content, at any device-pixel ratio.
QColor colourAt(const QImage &image, qreal ratio, QPointF at)
{
    // The 0.5 moves the point to the middle of its logical pixel before scaling. At ratio 2 the
    // point (10, 10) becomes image pixel (21, 21), inside the 2x2 block that logical pixel covers.
    const QPoint pixel = ((at + QPointF(0.5, 0.5)) * ratio).toPoint();
    return image.pixelColor(pixel);
}

// The colour windowSettings expects in the content's palette; isBackground compares grabbed pixels
// against it.
const QColor kBackground(0x15, 0x29, 0x49);

bool isBackground(QColor colour)
{
    // A pixel counts as background when each channel is within 2 of kBackground. A larger
    // difference in any channel means something was drawn there.
    return qAbs(colour.red() - kBackground.red()) <= 2 &&
           qAbs(colour.green() - kBackground.green()) <= 2 &&
           qAbs(colour.blue() - kBackground.blue()) <= 2;
}

// The device pixels of a logical rectangle whose colour is light (text drawn near-white).
QRect lightPixels(const QImage &image, qreal ratio, QRect logical)
{
    const int left = qRound(logical.left() * ratio);
    const int top = qRound(logical.top() * ratio);
    // The right and bottom edges come from left plus width, not from QRect::right(), which is one
    // less. At ratio 2 the box (47, 300, 47, 20) scans x from 94 up to 188 and y from 600 up to
    // 640, both exclusive.
    const int right = qRound((logical.left() + logical.width()) * ratio);
    const int bottom = qRound((logical.top() + logical.height()) * ratio);
    QRect found;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Only near-white text ink passes a lightness above 160. Joining one-pixel rectangles
            // leaves found as the bounding box of all light pixels, and it stays empty when there
            // are none.
            if (image.pixelColor(x, y).lightness() > 160)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Ties each colour's switch to its lamp and to the pictures of the active switch and the lit lamp.
// The index in kColours is the colour number used in the data tables: 0 red, 1 green, 2 yellow, 3
// blue.
struct Colour {
    const char *switchName;
    const char *lampName;
    PictureLoader active;
    PictureLoader lit;
};
const std::array<Colour, 4> kColours{
    {{"cRedSwitch", "cRed", vorlix::switch_red_active, vorlix::red},
     {"cGreenSwitch", "cGreen", vorlix::switch_green_active, vorlix::green},
     {"cYellowSwitch", "cYellow", vorlix::switch_yellow_active, vorlix::yellow},
     {"cBlueSwitch", "cBlue", vorlix::switch_blue_active, vorlix::blue}}};

// Makes the given switches show their active pictures and the given lamps their lit ones.
void arrange(const QList<int> &activeSwitches, const QList<int> &litLamps)
{
    // Sets backdrops directly instead of pressing anything, so the window's methods see the state
    // only through picture identity. Switches and lamps that are not listed keep whatever backdrop
    // they already had.
    for (int c : activeSwitches)
        control<platform::Canvas>(kColours[c].switchName)->setBackdrop(kColours[c].active());
    for (int c : litLamps)
        control<platform::Canvas>(kColours[c].lampName)->setBackdrop(kColours[c].lit());
}

} // namespace

// Checks the main window as it opens. Each test gets a freshly started program from init.
class tst_MainWindowDesign : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void seenAtRest_data();
    void seenAtRest();
    void labels_data();
    void labels();
    void canvases_data();
    void canvases();
    void buttons_data();
    void buttons();
    void timerIsOff();
    void accessorsReturnTheSameControl();
    void windowSettings();
    void sizeIsFixed();
    void innerBoxAndCaptionAreSeenOnlyWithTheirParents();
    void drawsItsStartState();
    void stateTextStartsAtTheLeftEdge();
    void digitsAreCentred_data();
    void digitsAreCentred();
    void controlsInCreationOrder();
    void tabOrderFollowsCreation();
    void clicksThatChangeNothing_data();
    void clicksThatChangeNothing();

    void trivialFuncLightsTheActiveSwitchsLamp_data();
    void trivialFuncLightsTheActiveSwitchsLamp();
    void roteTasteNonTrivial_data();
    void roteTasteNonTrivial();
    void vierBilder_data();
    void vierBilder();
    void emptyMethodsChangeNothing_data();
    void emptyMethodsChangeNothing();
};

void tst_MainWindowDesign::init()
{
    // Each test starts the program anew. The wait for exposure ensures grabs and mouse clicks
    // reach a window that has been shown.
    testsupport::startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void tst_MainWindowDesign::cleanupTestCase()
{
    // Runs once after the last test, closing whatever windows the tests left open.
    testsupport::closeAllWindows();
}

void tst_MainWindowDesign::seenAtRest_data()
{
    QTest::addColumn<bool>("seen");
    for (const char *name : kVisualControls) {
        // Only the circuit, the inner box and its caption start hidden. Every other control is
        // expected to be seen.
        const bool hidden = qstrcmp(name, "cSchaltung") == 0 || qstrcmp(name, "cBild") == 0 ||
                            qstrcmp(name, "LabelVQ") == 0;
        // The row tag is the control's name, which seenAtRest reads back through currentDataTag to
        // look the control up.
        QTest::newRow(name) << !hidden;
    }
}

void tst_MainWindowDesign::seenAtRest()
{
    QFETCH(bool, seen);
    QWidget *w = widget(QTest::currentDataTag());
    QVERIFY(w);
    QCOMPARE(w->isVisible(), seen);
    // Hidden by its own setting, not only because its parent is.
    QCOMPARE(w->isHidden(), !seen);
}

void tst_MainWindowDesign::labels_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("colour");

    // Nearly white rather than pure white. LabelVQ alone expects pure white.
    const QColor nearWhite(254, 255, 254);
    const int centred = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    QTest::newRow("Label1") << QRect(47, 300, 47, 20) << "1" << 0 << centred << nearWhite;
    QTest::newRow("Label2") << QRect(131, 300, 47, 20) << "2" << 0 << centred << nearWhite;
    QTest::newRow("Label3") << QRect(221, 300, 47, 20) << "3" << 0 << centred << nearWhite;
    QTest::newRow("Label4") << QRect(306, 300, 47, 20) << "4" << 0 << centred << nearWhite;
    QTest::newRow("LabelSystem") << QRect(60, 38, 280, 20) << "Triviales System" << 0 << centred
                                 << nearWhite;
    // A font size of 0 means the label keeps the application's default point size. Only
    // countTrivial and taste set a pixel size of 15.
    QTest::newRow("countTrivial") << QRect(162, 360, 96, 20) << "Zustand: 0" << 15 << left
                                  << nearWhite;
    QTest::newRow("LabelSystemumschalter")
        << QRect(136, 499, 130, 20) << "Systemumschalter" << 0 << centred << nearWhite;
    QTest::newRow("taste") << QRect(170, 551, 61, 20) << "0" << 15 << centred << nearWhite;
    QTest::newRow("LabelVQ") << QRect(148, 179, 100, 20) << "Vorlix" << 0 << centred
                             << QColor(255, 255, 255);
}

void tst_MainWindowDesign::labels()
{
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(int, alignment);
    QFETCH(QColor, colour);

    auto *label = control<platform::Label>(QTest::currentDataTag());
    QVERIFY(label);
    QCOMPARE(contentRect(label), rect);
    QCOMPARE(label->text(), text);
    // Reads QLabel's own text as well as the wrapper's, so the text that is drawn and the text
    // handlers read must agree.
    QCOMPARE(label->QLabel::text(), text);
    // The mask drops the vertical flags, so AlignHCenter | AlignVCenter still compares as
    // AlignHCenter.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QVERIFY(!label->wordWrap());
    if (fontSize > 0)
        QCOMPARE(label->font().pixelSize(), fontSize);
    else
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF());
    QVERIFY(!label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // Opaque: the label paints the window's background behind its text.
    QVERIFY(label->autoFillBackground());
}

void tst_MainWindowDesign::canvases_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<PictureLoader>("picture");

    QTest::newRow("cRedSwitch") << QRect(47, 250, 50, 50) << PictureLoader(vorlix::switch_red);
    QTest::newRow("cGreenSwitch") << QRect(131, 250, 50, 50) << PictureLoader(vorlix::switch_green);
    QTest::newRow("cYellowSwitch")
        << QRect(221, 250, 50, 50) << PictureLoader(vorlix::switch_yellow);
    QTest::newRow("cBlueSwitch") << QRect(304, 250, 50, 50) << PictureLoader(vorlix::switch_blue);
    QTest::newRow("cRed") << QRect(59, 99, 25, 25) << PictureLoader(vorlix::lightOff);
    QTest::newRow("cGreen") << QRect(144, 99, 25, 25) << PictureLoader(vorlix::lightOff);
    QTest::newRow("cYellow") << QRect(237, 99, 25, 25) << PictureLoader(vorlix::lightOff);
    QTest::newRow("cBlue") << QRect(318, 99, 25, 25) << PictureLoader(vorlix::lightOff);
    QTest::newRow("cSchalter") << QRect(162, 410, 75, 85) << PictureLoader(vorlix::schalter_off);
    QTest::newRow("cSchaltung") << QRect(39, 124, 326, 125) << PictureLoader(vorlix::schaltung1);
    // A null loader stands for no picture: the inner box starts with an empty backdrop.
    QTest::newRow("cBild") << QRect(147, 159, 107, 59) << PictureLoader(nullptr);
}

void tst_MainWindowDesign::canvases()
{
    QFETCH(QRect, rect);
    QFETCH(PictureLoader, picture);

    auto *canvas = control<platform::Canvas>(QTest::currentDataTag());
    QVERIFY(canvas);
    QCOMPARE(contentRect(canvas), rect);
    // For a loader row the backdrop must be the same object the loader returns, not a copy, which
    // is compared through get().
    if (picture) {
        QVERIFY(picture());
        // The very object the loader keeps, so the handlers can recognise it.
        QCOMPARE(canvas->backdrop().get(), picture().get());
    } else {
        QVERIFY(!canvas->backdrop());
    }
}

void tst_MainWindowDesign::buttons_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");

    QTest::newRow("pbBeenden") << QRect(278, 561, 80, 20) << "Beenden";
    QTest::newRow("pbInfo") << QRect(39, 561, 80, 20) << QStringLiteral("Erklärung");
}

void tst_MainWindowDesign::buttons()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);

    auto *button = control<platform::PushButton>(QTest::currentDataTag());
    QVERIFY(button);
    QCOMPARE(contentRect(button), rect);
    QCOMPARE(button->text(), caption);
    // Both buttons are expected to be cancel buttons and neither the default one.
    QVERIFY(button->isCancel());
    QVERIFY(!button->isDefault());
    QVERIFY(button->isEnabled());
}

void tst_MainWindowDesign::timerIsOff()
{
    // The timer starts with mode Off and a period of 100. It is enabled but not running.
    platform::Timer *timer = window()->UpdateTimer().get();
    QCOMPARE(timer->mode(), platform::TimerMode::Off);
    QCOMPARE(timer->period(), 100);
    QVERIFY(timer->isEnabled());
    QVERIFY(!timer->isRunning());
}

void tst_MainWindowDesign::accessorsReturnTheSameControl()
{
    class vorlix::main *w = window();
    // Two calls must give the same object, and it must be the same object the name lookup finds.
    QCOMPARE(w->cRedSwitch().get(), w->cRedSwitch().get());
    QCOMPARE(w->countTrivial().get(), control<platform::Label>("countTrivial"));
    QCOMPARE(w->LabelVQ().get(), control<platform::Label>("LabelVQ"));
    QCOMPARE(w->UpdateTimer().get(), control<platform::Timer>("UpdateTimer"));
    QVERIFY(w->ColorPicker1());
    QVERIFY(w->ColorPicker1()->hasAlpha());
    // The colour picker is owned by the window itself, not by the content widget.
    QCOMPARE(w->ColorPicker1()->parent(), w);
}

void tst_MainWindowDesign::windowSettings()
{
    class vorlix::main *w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vorlix System"));
    QCOMPARE(w->content()->size(), QSize(400, 600));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
    QCOMPARE(w->content()->palette().color(QPalette::Window), kBackground);
    QVERIFY(w->menuBar()->isVisible());
}

void tst_MainWindowDesign::sizeIsFixed()
{
    class vorlix::main *w = window();
    // Both a larger and a smaller size are tried. processEvents lets each resize take effect
    // before the content size is read.
    for (const QSize attempt : {QSize(800, 900), QSize(100, 100), QSize(64, 64)}) {
        w->resize(attempt);
        QCoreApplication::processEvents();
        QCOMPARE(w->content()->size(), QSize(400, 600));
    }
}

void tst_MainWindowDesign::innerBoxAndCaptionAreSeenOnlyWithTheirParents()
{
    auto *circuit = control<platform::Canvas>("cSchaltung");
    auto *box = control<platform::Canvas>("cBild");
    auto *caption = control<platform::Label>("LabelVQ");
    // The chain is caption in box, box in circuit, circuit in content, so showing a child alone
    // cannot make it seen.
    QCOMPARE(caption->parentWidget(), box);
    QCOMPARE(box->parentWidget(), circuit);
    QCOMPARE(circuit->parentWidget(), window()->content());

    const QRect captionArea(148, 179, 100, 20);
    qreal ratio = 1;

    caption->setVisible(true);
    // The caption's own flag is now set to shown, yet it stays invisible because cBild is still
    // hidden.
    QVERIFY(!caption->isVisible());
    QImage image = grabContent(&ratio);
    // The grab confirms this on screen: no light ink may appear where the caption would be.
    QVERIFY2(lightPixels(image, ratio, captionArea).isEmpty(), "Vorlix is seen without its box");

    box->setVisible(true);
    QVERIFY(!box->isVisible());
    QVERIFY(!caption->isVisible());
    image = grabContent(&ratio);
    QVERIFY2(lightPixels(image, ratio, captionArea).isEmpty(),
             "Vorlix is seen without the circuit");

    circuit->setVisible(true);
    // Showing the circuit reveals all three, because box and caption already had their own flags
    // set to shown.
    QVERIFY(circuit->isVisible());
    QVERIFY(box->isVisible());
    QVERIFY(caption->isVisible());
    image = grabContent(&ratio);
    QVERIFY2(!lightPixels(image, ratio, captionArea).isEmpty(), "Vorlix is not seen");

    // Hiding the circuit hides what sits in it, whatever their own settings say.
    circuit->setVisible(false);
    QVERIFY(!box->isVisible());
    QVERIFY(!caption->isVisible());
    // isHidden is still false: the caption's own setting survives, while isVisible follows its
    // parents.
    QVERIFY(!caption->isHidden());
}

void tst_MainWindowDesign::drawsItsStartState()
{
    qreal ratio = 1;
    const QImage image = grabContent(&ratio);
    // The image is the content's 400x600 scaled by the device-pixel ratio; at ratio 2 it is
    // 800x1200.
    QCOMPARE(image.size(), (QSizeF(400, 600) * ratio).toSize());

    // Empty spots, the hidden circuit's among them, show the window's own background.
    for (const QPointF at : {QPointF(10, 10), QPointF(200, 180), QPointF(390, 590)})
        QVERIFY2(isBackground(colourAt(image, ratio, at)),
                 qPrintable(QStringLiteral("at %1,%2: %3")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(colourAt(image, ratio, at).name())));

    // The unlit lamps and the system switch drew their pictures.
    for (const QPointF at : {QPointF(71, 111), QPointF(156, 111), QPointF(249, 111),
                             QPointF(330, 111), QPointF(199, 452)})
        QVERIFY2(!isBackground(colourAt(image, ratio, at)),
                 qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));

    // The red switch's cap is red in the middle.
    const QColor cap = colourAt(image, ratio, QPointF(72, 275));
    // The red channel must exceed 150 and be more than twice green and twice blue.
    QVERIFY2(cap.red() > 150 && cap.red() > 2 * cap.green() && cap.red() > 2 * cap.blue(),
             qPrintable(cap.name()));
}

void tst_MainWindowDesign::stateTextStartsAtTheLeftEdge()
{
    qreal ratio = 1;
    const QImage image = grabContent(&ratio);
    const QRect text = lightPixels(image, ratio, QRect(162, 360, 96, 20));
    QVERIFY(!text.isEmpty());
    // The first light pixel is converted back to logical units. It must lie within 4 pixels of the
    // label's left edge at 162, which only left alignment gives.
    const qreal firstInk = text.left() / ratio;
    QVERIFY2(firstInk >= 162 && firstInk < 166, qPrintable(QString::number(firstInk)));
}

void tst_MainWindowDesign::digitsAreCentred_data()
{
    QTest::addColumn<QRect>("box");
    QTest::newRow("Label1") << QRect(47, 300, 47, 20);
    QTest::newRow("Label2") << QRect(131, 300, 47, 20);
    QTest::newRow("Label3") << QRect(221, 300, 47, 20);
    QTest::newRow("Label4") << QRect(306, 300, 47, 20);
    QTest::newRow("taste") << QRect(170, 551, 61, 20);
}

void tst_MainWindowDesign::digitsAreCentred()
{
    QFETCH(QRect, box);
    qreal ratio = 1;
    const QImage image = grabContent(&ratio);
    const QRect ink = lightPixels(image, ratio, box);
    QVERIFY(!ink.isEmpty());
    // right() is inclusive, hence the +1. For Label1 the box middle is 47 + 23.5 = 70.5, and the
    // ink's middle may be off by at most 2.5.
    const qreal middle = (ink.left() + ink.right() + 1) / 2.0 / ratio;
    const qreal boxMiddle = box.left() + box.width() / 2.0;
    QVERIFY2(qAbs(middle - boxMiddle) <= 2.5,
             qPrintable(QStringLiteral("ink centred at %1, box at %2").arg(middle).arg(boxMiddle)));
}

void tst_MainWindowDesign::trivialFuncLightsTheActiveSwitchsLamp_data()
{
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<QList<int>>("litBefore");
    QTest::addColumn<QList<int>>("litAfter");

    // 0 red, 1 green, 2 yellow, 3 blue.
    QTest::newRow("red") << QList<int>{0} << QList<int>{} << QList<int>{0};
    QTest::newRow("green") << QList<int>{1} << QList<int>{} << QList<int>{1};
    QTest::newRow("yellow") << QList<int>{2} << QList<int>{} << QList<int>{2};
    QTest::newRow("blue") << QList<int>{3} << QList<int>{} << QList<int>{3};
    QTest::newRow("green turns the others off")
        << QList<int>{1} << QList<int>{0, 2, 3} << QList<int>{1};
    QTest::newRow("blue turns the others off")
        << QList<int>{3} << QList<int>{0, 1, 2} << QList<int>{3};
    QTest::newRow("red and blue: red") << QList<int>{0, 3} << QList<int>{} << QList<int>{0};
    QTest::newRow("green and yellow: green") << QList<int>{1, 2} << QList<int>{} << QList<int>{1};
    QTest::newRow("yellow and blue: yellow") << QList<int>{2, 3} << QList<int>{3} << QList<int>{2};
    QTest::newRow("all four: red") << QList<int>{0, 1, 2, 3} << QList<int>{} << QList<int>{0};
    QTest::newRow("none: all off stays") << QList<int>{} << QList<int>{} << QList<int>{};
    QTest::newRow("none: lit lamps stay lit")
        << QList<int>{} << QList<int>{1, 3} << QList<int>{1, 3};
}

void tst_MainWindowDesign::trivialFuncLightsTheActiveSwitchsLamp()
{
    QFETCH(QList<int>, active);
    QFETCH(QList<int>, litBefore);
    QFETCH(QList<int>, litAfter);

    arrange(active, litBefore);
    // The snapshot is taken after arrange, so only what trivialFunc itself changes can differ.
    QMap<QString, QString> expected = snapshot();
    window()->trivialFunc();
    for (int c = 0; c < 4; ++c) {
        const auto *lamp = control<platform::Canvas>(kColours[c].lampName);
        const platform::PicturePtr shown =
            litAfter.contains(c) ? kColours[c].lit() : vorlix::lightOff();
        // PicturePtr equality compares the objects, so a lamp must show exactly the loader's
        // picture.
        QVERIFY2(lamp->backdrop() == shown, kColours[c].lampName);
        expected.remove(QString::fromLatin1(kColours[c].lampName));
    }
    // Nothing but the lamps changes.
    QMap<QString, QString> after = snapshot();
    // The lamps were checked one by one above, so they are removed from both snapshots before
    // comparing the rest.
    for (const Colour &colour : kColours)
        after.remove(QString::fromLatin1(colour.lampName));
    QCOMPARE(after, expected);
}

void tst_MainWindowDesign::roteTasteNonTrivial_data()
{
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QString>("text");

    const QString unchanged = QStringLiteral("Zustand: 0");
    // Nothing changes unless the red switch is active and some lamp is lit. The alarm then names
    // the first lit lamp in the order red, green, yellow, blue.
    QTest::newRow("red switch released, red lamp lit")
        << QList<int>{} << QList<int>{0} << unchanged;
    QTest::newRow("green switch active, green lamp lit")
        << QList<int>{1} << QList<int>{1} << unchanged;
    QTest::newRow("red switch active, no lamp lit") << QList<int>{0} << QList<int>{} << unchanged;
    QTest::newRow("red lamp") << QList<int>{0} << QList<int>{0} << QStringLiteral("Alarm Rot");
    QTest::newRow("green lamp") << QList<int>{0} << QList<int>{1} << QStringLiteral("Alarm Grün");
    QTest::newRow("yellow lamp") << QList<int>{0} << QList<int>{2} << QStringLiteral("Alarm Gelb");
    QTest::newRow("blue lamp") << QList<int>{0} << QList<int>{3} << QStringLiteral("Alarm Blau");
    QTest::newRow("green and blue lamps: green")
        << QList<int>{0} << QList<int>{1, 3} << QStringLiteral("Alarm Grün");
    QTest::newRow("yellow and blue lamps: yellow")
        << QList<int>{0} << QList<int>{2, 3} << QStringLiteral("Alarm Gelb");
    QTest::newRow("all lamps: red")
        << QList<int>{0, 1, 2, 3} << QList<int>{0, 1, 2, 3} << QStringLiteral("Alarm Rot");
}

void tst_MainWindowDesign::roteTasteNonTrivial()
{
    QFETCH(QList<int>, active);
    QFETCH(QList<int>, lit);
    QFETCH(QString, text);

    arrange(active, lit);
    QMap<QString, QString> expected = snapshot();
    window()->roteTasteNonTrivial();
    QCOMPARE(window()->countTrivial()->text(), text);
    // Only the text inside the countTrivial entry is swapped. Its position, size and visibility
    // must stay the same.
    expected.insert(
        QStringLiteral("countTrivial"),
        expected.value(QStringLiteral("countTrivial")).replace(QLatin1String("Zustand: 0"), text));
    QCOMPARE(snapshot(), expected);
}

void tst_MainWindowDesign::vierBilder_data()
{
    QTest::addColumn<qint64>("draw");
    QTest::addColumn<PictureLoader>("picture");
    // Scripted draws 0 to 3 select rot, gruen, gelb and blau in that order.
    QTest::newRow("0: rot") << qint64(0) << PictureLoader(vorlix::rot);
    QTest::newRow("1: gruen") << qint64(1) << PictureLoader(vorlix::gruen);
    QTest::newRow("2: gelb") << qint64(2) << PictureLoader(vorlix::gelb);
    QTest::newRow("3: blau") << qint64(3) << PictureLoader(vorlix::blau);
}

void tst_MainWindowDesign::vierBilder()
{
    QFETCH(qint64, draw);
    QFETCH(PictureLoader, picture);

    QMap<QString, QString> expected = snapshot();
    // A second scripted draw shows that the method draws exactly once.
    platform::random().scriptForTesting({draw, 5});
    window()->vierBilder();
    // One scripted value is left afterwards, so exactly one number was drawn.
    QCOMPARE(platform::random().scriptedLeft(), 1);

    auto *box = control<platform::Canvas>("cBild");
    QVERIFY(picture());
    QCOMPARE(box->backdrop().get(), picture().get());
    // It fills the box without showing it, and touches nothing else.
    QVERIFY(box->isHidden());
    QMap<QString, QString> after = snapshot();
    after.remove(QStringLiteral("cBild"));
    expected.remove(QStringLiteral("cBild"));
    QCOMPARE(after, expected);
}

void tst_MainWindowDesign::emptyMethodsChangeNothing_data()
{
    QTest::addColumn<QString>("method");
    for (const char *method : {"clickCounter", "vorlixOn", "berechnenVorlix", "vorlixOff"})
        QTest::newRow(method) << QString::fromLatin1(method);
}

void tst_MainWindowDesign::emptyMethodsChangeNothing()
{
    QFETCH(QString, method);
    // The methods are called through member pointers so that one data row per name can test each
    // of them.
    const QHash<QString, void (vorlix::main::*)()> methods{
        {QStringLiteral("clickCounter"), &vorlix::main::clickCounter},
        {QStringLiteral("vorlixOn"), &vorlix::main::vorlixOn},
        {QStringLiteral("berechnenVorlix"), &vorlix::main::berechnenVorlix},
        {QStringLiteral("vorlixOff"), &vorlix::main::vorlixOff},
    };
    QVERIFY(methods.contains(method));

    // A state away from the start, so that a method resetting anything would show.
    arrange({2}, {0, 2});
    control<platform::Canvas>("cBild")->setBackdrop(vorlix::weiss());
    window()->countTrivial()->setText(QStringLiteral("Zustand 31 "));
    window()->taste()->setText(QStringLiteral("3"));
    const QMap<QString, QString> before = snapshot();
    // One scripted value; if it is still there afterwards, the method drew no random number.
    platform::random().scriptForTesting({1});

    (window()->*methods.value(method))();

    QCOMPARE(snapshot(), before);
    QCOMPARE(platform::random().scriptedLeft(), 1);
    // These members must still be zero after the call.
    QCOMPARE(window()->i, 0);
    QCOMPARE(window()->x, 0);
    QCOMPARE(window()->y, 0);
}

void tst_MainWindowDesign::controlsInCreationOrder()
{
    // Later controls lie over earlier ones; the inner box and its caption sit in their parents.
    QStringList direct;
    // Only widget children are collected, so objects of other kinds owned by the content stay out
    // of the list.
    for (QObject *child : window()->content()->children()) {
        if (child->isWidgetType())
            direct << child->objectName();
    }
    QStringList expected;
    for (const char *name : kVisualControls)
        expected << QString::fromLatin1(name);
    // The inner box and its caption are children of cSchaltung and cBild, not of the content, so
    // they are dropped from the expected list and checked separately below.
    expected.removeOne(QStringLiteral("cBild"));
    expected.removeOne(QStringLiteral("LabelVQ"));
    QCOMPARE(direct, expected);
    QCOMPARE(widget("cBild")->parent(), widget("cSchaltung"));
    QCOMPARE(widget("LabelVQ")->parent(), widget("cBild"));

    // The two members that are no widgets: the colour picker first, the timer after it.
    QStringList others;
    // The window's own children are filtered down to the two names. The order in which they appear
    // gives their creation order.
    for (QObject *child : window()->children()) {
        if (child->objectName() == QLatin1String("ColorPicker1") ||
            child->objectName() == QLatin1String("UpdateTimer"))
            others << child->objectName();
    }
    QCOMPARE(others, (QStringList{"ColorPicker1", "UpdateTimer"}));
}

void tst_MainWindowDesign::tabOrderFollowsCreation()
{
    // Keyboard focus and tab key events only work in the active window.
    QVERIFY(QTest::qWaitForWindowActive(window()));

    // Of the controls only the two buttons take the keyboard focus, in the order they were made.
    QStringList stops;
    QWidget *at = window()->content();
    // The cap of 200 steps ends the walk even if the focus chain never returns to the content.
    for (int step = 0; step < 200; ++step) {
        at = at->nextInFocusChain();
        if (at == window()->content())
            break;
        // This counts only widgets that sit in this window and that the window itself finds under
        // their name. Helper widgets inside controls and widgets of other windows are left out.
        const bool control = at->parentWidget() && at->window() == window() &&
                             window()->controlByName(at->objectName().toStdString()) == at;
        if (control && (at->focusPolicy() & Qt::TabFocus))
            stops << at->objectName();
    }
    QCOMPARE(stops, (QStringList{"pbBeenden", "pbInfo"}));

    // The user tabs from one to the other and round.
    QWidget *beenden = widget("pbBeenden");
    QWidget *info = widget("pbInfo");
    beenden->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), beenden);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), info);
    // A second Tab wraps from pbInfo back to pbBeenden. Backtab goes the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), beenden);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), info);
}

void tst_MainWindowDesign::clicksThatChangeNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("nontrivial");

    // The lamps, the labels, the circuit, the inner box and its caption take no events; a
    // press on the window's own background is no command either.
    for (bool nontrivial : {false, true}) {
        // Every target is tried in both systems. The rows are tagged, for example, "trivial,
        // cRed".
        const char *system = nontrivial ? "non-trivial" : "trivial";
        for (const char *name :
             {"cRed", "cGreen", "cYellow", "cBlue", "Label1", "Label2", "Label3", "Label4",
              "LabelSystem", "countTrivial", "LabelSystemumschalter", "taste", "background"})
            QTest::addRow("%s, %s", system, name) << QString::fromLatin1(name) << nontrivial;
    }
    // Seen only in the non-trivial system.
    for (const char *name : {"cSchaltung", "cBild", "LabelVQ"})
        QTest::addRow("non-trivial, %s", name) << QString::fromLatin1(name) << true;
}

void tst_MainWindowDesign::clicksThatChangeNothing()
{
    QFETCH(QString, target);
    QFETCH(bool, nontrivial);

    // A state away from the start: a lamp lit, and in the non-trivial system the box filled.
    if (nontrivial)
        testsupport::press(window()->cSchalter().get());
    // Pressing the yellow switch uses both scripted draws in the non-trivial system and none in
    // the trivial one, as the check that follows shows.
    platform::random().scriptForTesting({1, 3});
    testsupport::press(window()->cYellowSwitch().get());
    QCOMPARE(platform::random().scriptedLeft(), nontrivial ? 0 : 2);

    QWidget *content = window()->content();
    QWidget *clicked = content;
    // A background click lands at (10, 10) on the content, a spot with no control over it.
    QPoint at(10, 10);
    if (target != QLatin1String("background")) {
        clicked = widget(qPrintable(target));
        QVERIFY(clicked && clicked->isVisible());
        // A point of the control itself, clear of the controls inside it.
        at = clicked->rect().center();
        // The centre can fall on a child. cBild's centre (53, 29) lies inside LabelVQ, which
        // starts at (1, 20) in the box, so the corner point (3, 3) is used instead.
        if (clicked->childAt(at))
            at = QPoint(3, 3);
        QVERIFY(!clicked->childAt(at));
    }
    // The point must hit the target itself, not a control lying over it; for the background
    // nothing may be there.
    QCOMPARE(content->childAt(clicked->mapTo(content, at)), clicked == content ? nullptr : clicked);

    const QMap<QString, QString> before = snapshot();
    // Records which of the three info and about windows are open and whether each is visible, so a
    // click that opens or shows one changes the list.
    const auto windows = [] {
        QStringList open;
        for (const char *name : {vorlix::InfoTrivial::className, vorlix::InfoKomplex::className,
                                 vorlix::AboutWindow::className}) {
            if (platform::Window *window = testsupport::openWindow(name))
                open << QString::fromLatin1(name) + (window->isVisible() ? u'+' : u'-');
        }
        return open;
    };
    const QStringList windowsBefore = windows();
    // Collects how often each of the nine sounds has been played, so a click that plays any of
    // them shows.
    const auto played = [] {
        QList<int> counts;
        for (vorlix::SoundLoader sound :
             {vorlix::beep21, vorlix::beep22, vorlix::beep23, vorlix::beep24, vorlix::beep25,
              vorlix::beep26, vorlix::beep27, vorlix::beep28, vorlix::beep06})
            counts << sound()->timesPlayed();
        return counts;
    };
    const QList<int> playedBefore = played();
    // The position is kept so that a click that moves the window would show.
    const qint64 left = window()->left();
    const qint64 top = window()->top();
    // Any exception escaping a handler would be reported through this signal, which the spy
    // counts.
    QSignalSpy reports(platform::UnhandledExceptionReport::instance(),
                       &platform::UnhandledExceptionReport::reported);
    // Two scripted values; both must still be left at the end, so the clicks drew no random
    // number.
    platform::random().scriptForTesting({2, 4});

    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, at);
    // A double click follows the single click. processEvents then delivers anything the clicks
    // queued before the state is compared.
    QTest::mouseDClick(clicked, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();

    QCOMPARE(snapshot(), before);
    QCOMPARE(windows(), windowsBefore);
    QCOMPARE(played(), playedBefore);
    QCOMPARE(platform::random().scriptedLeft(), 2);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(window()->left(), left);
    QCOMPARE(window()->top(), top);
    QVERIFY(window()->isVisible());
}

QTEST_MAIN(tst_MainWindowDesign)
#include "tst_main_window_design.moc"
