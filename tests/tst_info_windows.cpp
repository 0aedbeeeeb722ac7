// The explanation windows of the two systems and the About window: how they are built, what
// they show and draw, how many of them exist, and what the mouse does on them.

#include "info_windows/AboutWindow.h"
#include "info_windows/InfoKomplex.h"
#include "info_windows/InfoTrivial.h"
#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"
#include "resources/resources.h"
#include "support/program.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtMath>

using platform::PictureLoader;
// Declaring the metatype lets loader values be a column of a QTest data table, as canvases_data
// does.
Q_DECLARE_METATYPE(PictureLoader)

namespace {

// The expected texts of the explanation windows' paragraphs. The second trivial paragraph ends in
// '\r', which labels_data expects in the stored text but not in the drawn one.
const QString kTrivialParagraph1 = QStringLiteral(
    "Das System reagiert trivial und synchron. Ist der INPUT in das System ROT, so ist auch der "
    "OUTPUT des Systems ROT. Ist der INPUT GRÜN, so ist auch der OUTPUT GRÜN u.s.w. Das System, "
    "oder die triviale Maschine, ist in ihren Reaktionen in hohem Maße vorhersehbar. Das ist bei "
    "einer Kaffeemaschine oder einem Staubsauger wohl auch wünschenswert.");
const QString kTrivialParagraph2 = QStringLiteral(
    "Die Programmierung ist linear und der Programmierer weiß auch ohne Test, was das Ergebnis "
    "sein wird. Für vier Schaltmöglichkeiten, gibt es genau vier Ergebnisse.\r");
const QString kKomplexParagraph1 = QStringLiteral(
    "Das nichttriviale System reagiert auf Grund einer Vorlix, die zwischen INPUT und OUTPUT das "
    "Ergebnis beeinflussen kann unvorhersehbar.  Wir können nicht wissen, wie die Maschine ihre "
    "Entscheidungen trifft. Innerhalb der Vorlix findet in diesem Fall eine Verzweigung der "
    "Signalverarbeitung über sechs Farbentscheidungen statt, die den Zustand des Systems "
    "beeinflussen. Das System wird somit komplexer und ist nicht mehr vollständig vorhersehbar. "
    "Bei einem komplexen System, sind die Ähnlichkeiten mit dem Menschen als \"nichttriviale "
    "Maschine\" unübersehbar. Das Ergebnis von Entscheidungen kann auch als vergangenheitsbezogen "
    "beschrieben werden. Abhängig von einem vormaligen Zustand, entsteht die Entscheidung für "
    "einen nächsten Zustand. Die Maschine benötigt dazu also ein Gedächtnis.");
const QString kKomplexParagraph2 = QStringLiteral(
    "Die Programmierung ist komplexer und der Programmierer weiß selbst nicht mehr, was das "
    "Ergebnis sein wird. In diesem Fall entstehen 96 Entscheidungsmöglichkeiten.");

// Colours are compared exactly, both with palettes and with grabbed pixels, so any change to a
// window's design colour fails the drawing checks.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kNavy(0x15, 0x29, 0x49);
const QColor kAboutBlue(0x28, 0x4F, 0x89);
const QColor kLightBlue(0xA4, 0xC9, 0xED);
const QColor kLightGrey(0xC9, 0xC8, 0xCA);

// Any name that is neither "InfoTrivial" nor "InfoKomplex" maps to the About window, so a misspelt
// row name quietly tests the About window.
const char *classNameOf(const QString &which)
{
    if (which == QLatin1String("InfoTrivial"))
        return vorlix::InfoTrivial::className;
    if (which == QLatin1String("InfoKomplex"))
        return vorlix::InfoKomplex::className;
    return vorlix::AboutWindow::className;
}

// The window through its accessor only, as the main window's handlers reach it.
platform::Window *accessor(const QString &which)
{
    // Uses the same fallback as classNameOf, so the two helpers always agree on which window a
    // name stands for.
    if (which == QLatin1String("InfoTrivial"))
        return vorlix::InfoTrivial();
    if (which == QLatin1String("InfoKomplex"))
        return vorlix::InfoKomplex();
    return vorlix::AboutWindow();
}

// The window as the user gets to see it: the About window is always shown through Show(True).
platform::Window *opened(const QString &which)
{
    // The explanation windows are built visible by their accessor alone, as windowSettings checks,
    // so only the About window needs its Show call here.
    platform::Window *window = accessor(which);
    if (auto *about = qobject_cast<class vorlix::AboutWindow *>(window))
        about->Show(true);
    return window;
}

template <class T> T *control(platform::Window *window, const QString &name)
{
    // qobject_cast gives null when the control found is not a T, and callers verify the result
    // before they use it.
    return qobject_cast<T *>(window->controlByName(name.toStdString()));
}

// How many not yet deleted windows of a class there are, shown or hidden.
int windowsOfClass(const char *className)
{
    // Runs no deferred deletions itself, so a window that was closed but not yet deleted still
    // counts. Callers run deleteClosedWindows first when that matters.
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<platform::Window *>(widget);
        if (window && window->className() == QLatin1String(className))
            ++count;
    }
    return count;
}

void deleteClosedWindows()
{
    // Deletes every object queued with deleteLater without waiting for an event loop pass, so
    // QPointers to closed windows turn null right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage grabContent(platform::Window *window)
{
    // Renders the content widget and its children off screen, at the window's device pixel ratio.
    return window->content()->grab().toImage();
}

QColor pixelAt(const QImage &image, QPoint logical)
{
    // Converts logical to device pixels by rounding down. At ratio 2, (15, 430) reads (30, 860);
    // at ratio 1.5 it reads (22, 645).
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(qFloor(logical.x() * ratio), qFloor(logical.y() * ratio)));
}

// What the user can tell of a window's controls: each label's text, each canvas's picture.
QMap<QString, QString> snapshot(platform::Window *window)
{
    // A canvas is recorded by the address of the picture it holds, so the snapshot notices a
    // different picture object but not a change inside the same one. Controls are keyed by object
    // name, so a repeated name keeps only the last one.
    QMap<QString, QString> state;
    for (QObject *child : window->content()->children()) {
        if (auto *label = qobject_cast<platform::Label *>(child))
            state.insert(label->objectName(), label->text());
        else if (auto *canvas = qobject_cast<platform::Canvas *>(child))
            state.insert(canvas->objectName(),
                         QString::number(quintptr(canvas->backdrop().get()), 16));
    }
    return state;
}

// Every text an About label is painted with, from before the window exists.
class PaintedAboutTexts : public QObject {
public:
    // Collects texts over every paint until the test clears it, so it holds every text painted
    // since the last clear.
    QStringList texts;

protected:
    // Always returns false, so the paint still reaches the label and the window draws as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *label = qobject_cast<platform::Label *>(watched);
            // Only labels whose top-level window is an About window are recorded; paints of other
            // windows are ignored.
            if (label && qobject_cast<class vorlix::AboutWindow *>(label->window()))
                texts << label->text();
        }
        return false;
    }
};

} // namespace

// Slots run in the order they are declared, which the first test depends on. init and cleanup
// close every window, so each test builds its windows anew through the accessors.
class tst_InfoWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Runs first: the loaders must not have their pictures yet.
    void missingPicturesLeaveCanvasesEmpty();

    void windowSettings_data();
    void windowSettings();
    void controlsInCreationOrder_data();
    void controlsInCreationOrder();
    void labels_data();
    void labels();
    void rightsNoticeShowsAsTwoLines();
    void canvases_data();
    void canvases();
    void trivialLine();
    void sizeStaysFixed_data();
    void sizeStaysFixed();

    void accessorKeepsOneWindow_data();
    void accessorKeepsOneWindow();
    void closedWindowIsBuiltAnew_data();
    void closedWindowIsBuiltAnew();
    void hiddenWindowStaysTheSame_data();
    void hiddenWindowStaysTheSame();

    void aboutShowTwiceKeepsOneWindow();
    void aboutDesignTextsAreNeverPainted();
    void aboutIsCentredWithoutMenuBar();
    void infoCommandShowsOneAboutWindow();
    void webAddressOpensPageAndKeepsWindow();
    void pressOnAboutWindowClosesIt_data();
    void pressOnAboutWindowClosesIt();
    void webAddressShowsOpenHand();
    void clicksOnExplanationChangeNothing_data();
    void clicksOnExplanationChangeNothing();

    void drawnBackground_data();
    void drawnBackground();
    void drawnPictures_data();
    void drawnPictures();
    void drawnTrivialLine();

private:
    // Every URL the program asked to open since init, in order, as recorded by the opener
    // installed there.
    QList<QUrl> m_openedUrls;
};

void tst_InfoWindows::init()
{
    // Keeps the application running when a test closes its last visible window, which several
    // tests do on purpose.
    QApplication::setQuitOnLastWindowClosed(false);
    // Closing everything lets the accessors below build new windows, instead of handing over one
    // left behind by an earlier test.
    testsupport::closeAllWindows();
    // An empty script, so no test inherits scripted random values from another.
    platform::random().scriptForTesting({});
    m_openedUrls.clear();
    // Never a real browser: every page the program opens is only noted.
    platform::setUrlOpenerForTesting([this](const QUrl &url) { m_openedUrls << url; });
}

void tst_InfoWindows::cleanup()
{
    // Clears the fake application path, so later picture loading no longer looks in the temporary
    // bundle that has been removed by then.
    platform::runtime::setApplicationFilePathForTesting(QString());
    testsupport::closeAllWindows();
}

void tst_InfoWindows::missingPicturesLeaveCanvasesEmpty()
{
    // A bundle whose Resources folder holds nothing.
    QTemporaryDir bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources")));
    // The application path points into the empty bundle, so the picture loaders find no files in
    // its Resources folder.
    platform::runtime::setApplicationFilePathForTesting(bundle.filePath(QStringLiteral("bin/x")));
    // Pictures that were loaded once in this process stay loaded, so the missing case can only be
    // seen when neither loader has one yet.
    if (vorlix::Logo64() || vorlix::komplex1())
        QSKIP("the pictures were loaded earlier in this process and stay loaded");
    // Building and showing windows without their pictures must not report an unhandled exception.
    QSignalSpy unhandled(platform::UnhandledExceptionReport::instance(),
                         &platform::UnhandledExceptionReport::reported);

    auto *about = vorlix::AboutWindow();
    about->Show(true);
    QVERIFY(about->isVisible());
    QVERIFY(!about->Canvas1()->backdrop());
    QCOMPARE(about->StatAppName()->text(), QStringLiteral("VorlixSystem"));
    // (128, 100) lies inside the logo canvas at (96, 68, 65, 71); with no picture the window's
    // background shows through there.
    QCOMPARE(pixelAt(grabContent(about), QPoint(96 + 32, 68 + 32)), kAboutBlue);

    // No Show call: the accessor alone builds and shows the explanation window.
    auto *komplex = vorlix::InfoKomplex();
    QVERIFY(komplex->isVisible());
    QVERIFY(!komplex->Canvas1()->backdrop());
    QCOMPARE(komplex->Label5()->text(), kKomplexParagraph2);
    // Inside the picture's area, clear of the paragraph above it.
    QCOMPARE(pixelAt(grabContent(komplex), QPoint(15, 430)), kNavy);

    QCOMPARE(unhandled.count(), 0);
}

// The two explanation windows share every setting. The About window differs in title, size,
// colour, the minimise button and the press handling.
void tst_InfoWindows::windowSettings_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("minimizeButton");
    QTest::addColumn<bool>("handlesMouseDown");

    QTest::newRow("InfoTrivial") << "InfoTrivial"
                                 << "Untitled" << QSize(400, 600) << kNavy << true << false;
    QTest::newRow("InfoKomplex") << "InfoKomplex"
                                 << "Untitled" << QSize(400, 600) << kNavy << true << false;
    QTest::newRow("AboutWindow") << "AboutWindow"
                                 << " " << QSize(253, 238) << kAboutBlue << false << true;
}

void tst_InfoWindows::windowSettings()
{
    QFETCH(QString, which);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    QFETCH(bool, minimizeButton);
    QFETCH(bool, handlesMouseDown);

    platform::Window *window = accessor(which);
    QVERIFY(window);
    // Designed visible: built and shown by the accessor alone.
    QVERIFY(window->isVisible());
    QCOMPARE(window->className(), QString::fromLatin1(classNameOf(which)));
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->content()->size(), size);
    QCOMPARE(window->size(), size);
    // Minimum and maximum equal to the size fix the window's size, which sizeStaysFixed checks by
    // trying to resize it.
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QVERIFY(window->content()->autoFillBackground());
    QCOMPARE(window->content()->palette().color(QPalette::Window), background);

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimizeButton);
    // Neither size can change, so a maximise button would do nothing.
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Only the About window answers a press on itself; none of them handles closing or painting.
    QVERIFY(window->isEventImplemented(QStringLiteral("Layout")));
    QVERIFY(window->isEventImplemented(QStringLiteral("CreateControls")));
    QCOMPARE(window->isEventImplemented(QStringLiteral("MouseDown")), handlesMouseDown);
    QVERIFY(!window->isEventImplemented(QStringLiteral("Open")));
    QVERIFY(!window->isEventImplemented(QStringLiteral("Close")));
    QVERIFY(!window->isEventImplemented(QStringLiteral("Paint")));
}

// Each row lists the controls in the order in which they are created, which is also the order of
// the content's children.
void tst_InfoWindows::controlsInCreationOrder_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("InfoTrivial") << "InfoTrivial"
                                 << QStringList{"Label1", "Label2", "Canvas1", "Canvas2",
                                                "Line1",  "Label3", "Label4",  "Label5"};
    QTest::newRow("InfoKomplex") << "InfoKomplex" << QStringList{"Label1", "Label2", "Label3",
                                                                 "Label4", "Label5", "Canvas1"};
    QTest::newRow("AboutWindow") << "AboutWindow"
                                 << QStringList{"StatAppName", "StatAppVersion", "StatAppCopyright",
                                                "Canvas1", "LabelWeb"};
}

void tst_InfoWindows::controlsInCreationOrder()
{
    QFETCH(QString, which);
    QFETCH(QStringList, names);

    platform::Window *window = opened(which);
    QStringList children;
    // QObject keeps children in the order they were added. Only widget children are compared, so
    // other children do not count.
    for (QObject *child : window->content()->children()) {
        if (child->isWidgetType())
            children << child->objectName();
    }
    // Later controls lie over earlier ones: InfoKomplex's picture over the paragraph it overlaps.
    QCOMPARE(children, names);
    for (const QString &name : names) {
        auto *widget = control<QWidget>(window, name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(widget->isVisible(), qPrintable(name));
    }
}

// fontSize 0 stands for the application's default font. "shown" is the text QLabel draws, which
// can differ from the label's stored text.
void tst_InfoWindows::labels_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontSize"); // 0: the desktop's own size
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the text as drawn, lines split at '\n'

    const int centre = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    const QString notice = QString::fromUtf8(vorlix::AboutWindow::kRightsNotice);
    // The rights notice's single '\r' is drawn as a line break, so the drawn form has '\n' in its
    // place.
    const QString noticeShown = QString(notice).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString web = QString::fromLatin1(vorlix::AboutWindow::kWebAddressShown);

    QTest::newRow("InfoTrivial Label1")
        << "InfoTrivial"
        << "Label1" << QRect(34, 83, 335, 143) << 0 << false << kWhite << centre << true
        << kTrivialParagraph1 << kTrivialParagraph1;
    QTest::newRow("InfoTrivial Label2") << "InfoTrivial"
                                        << "Label2" << QRect(122, 20, 156, 20) << 20 << false
                                        << kWhite << centre << false << "Triviales System"
                                        << "Triviales System";
    QTest::newRow("InfoTrivial Label3")
        << "InfoTrivial"
        << "Label3" << QRect(47, 345, 52, 20) << 0 << false << kWhite << left << false << "INPUT"
        << "INPUT";
    QTest::newRow("InfoTrivial Label4")
        << "InfoTrivial"
        << "Label4" << QRect(290, 345, 54, 20) << 0 << false << kWhite << left << false << "OUTPUT"
        << "OUTPUT";
    // The closing carriage return stays in the text but starts no line of its own.
    QTest::newRow("InfoTrivial Label5")
        << "InfoTrivial"
        << "Label5" << QRect(33, 386, 335, 71) << 0 << false << kWhite << centre << true
        << kTrivialParagraph2 << kTrivialParagraph2.chopped(1);

    QTest::newRow("InfoKomplex Label1")
        << "InfoKomplex"
        << "Label1" << QRect(34, 52, 335, 297) << 13 << false << kWhite << centre << true
        << kKomplexParagraph1 << kKomplexParagraph1;
    QTest::newRow("InfoKomplex Label2") << "InfoKomplex"
                                        << "Label2" << QRect(99, 20, 195, 20) << 20 << false
                                        << kWhite << centre << false << "Komplexes System"
                                        << "Komplexes System";
    QTest::newRow("InfoKomplex Label3")
        << "InfoKomplex"
        << "Label3" << QRect(74, 459, 52, 20) << 0 << false << kWhite << left << false << "INPUT"
        << "INPUT";
    QTest::newRow("InfoKomplex Label4")
        << "InfoKomplex"
        << "Label4" << QRect(275, 459, 54, 20) << 0 << false << kWhite << left << false << "OUTPUT"
        << "OUTPUT";
    QTest::newRow("InfoKomplex Label5")
        << "InfoKomplex"
        << "Label5" << QRect(34, 509, 335, 71) << 0 << false << kWhite << centre << true
        << kKomplexParagraph2 << kKomplexParagraph2;

    QTest::newRow("AboutWindow StatAppName") << "AboutWindow"
                                             << "StatAppName" << QRect(1, 17, 252, 16) << 14 << true
                                             << kLightBlue << centre << false << "VorlixSystem"
                                             << "VorlixSystem";
    QTest::newRow("AboutWindow StatAppVersion")
        << "AboutWindow"
        << "StatAppVersion" << QRect(1, 43, 252, 12) << 10 << false << kLightBlue << centre << false
        << "Version 1.0"
        << "Version 1.0";
    QTest::newRow("AboutWindow StatAppCopyright")
        << "AboutWindow"
        << "StatAppCopyright" << QRect(0, 184, 252, 34) << 9 << false << kLightBlue << centre
        << true << notice << noticeShown;
    QTest::newRow("AboutWindow LabelWeb") << "AboutWindow"
                                          << "LabelWeb" << QRect(50, 150, 153, 35) << 0 << false
                                          << kLightGrey << centre << false << web << web;
}

void tst_InfoWindows::labels()
{
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(QColor, color);
    QFETCH(int, horizontal);
    QFETCH(bool, multiline);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    // opened also calls Show on the About window, so its rows see the texts Show writes and not
    // the design texts.
    platform::Window *window = opened(which);
    auto *label = control<platform::Label>(window, name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), window->content());
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), text);
    // QLabel::text() bypasses the label's own text() and reads what QLabel draws, which is why the
    // rows' "text" and "shown" columns can differ.
    QCOMPARE(label->QLabel::text(), shown);

    const QFont font = label->font();
    // With no size given, both the point size and the pixel size must equal the application
    // font's; QFont gives -1 for whichever of the two was not set.
    if (fontSize > 0) {
        QCOMPARE(font.pixelSize(), fontSize);
    } else {
        QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(font.pixelSize(), QApplication::font().pixelSize());
    }
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());

    QCOMPARE(label->palette().color(QPalette::WindowText), color);
    // Only the horizontal bits are compared, so the vertical alignment is left free.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontal);
    QCOMPARE(label->wordWrap(), multiline);
    // Not transparent: the label lays the window's own colour behind its text.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window),
             window->content()->palette().color(QPalette::Window));
    // Nothing to select or edit in these texts.
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
}

void tst_InfoWindows::rightsNoticeShowsAsTwoLines()
{
    const QString notice = QString::fromUtf8(vorlix::AboutWindow::kRightsNotice);
    // One '\r' that is neither first nor last splits the notice into exactly two non-empty lines.
    QCOMPARE(notice.count(QLatin1Char('\r')), 1);
    QVERIFY(!notice.contains(QLatin1Char('\n')));
    QVERIFY(!notice.startsWith(QLatin1Char('\r')) && !notice.endsWith(QLatin1Char('\r')));

    auto *about = vorlix::AboutWindow();
    about->Show(true);
    auto label = about->StatAppCopyright();
    // Each line fits the label's width, so neither wraps, and both fit its height.
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->QLabel::text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
    QVERIFY(2 * metrics.lineSpacing() <= label->height());

    // The page opened is another address than the one shown.
    QVERIFY(QUrl(QString::fromLatin1(vorlix::AboutWindow::kWebPage)).isValid());
    QVERIFY(QString::fromLatin1(vorlix::AboutWindow::kWebPage) !=
            QString::fromLatin1(vorlix::AboutWindow::kWebAddressShown));
}

// Each row pairs a canvas with the loader whose picture it must hold.
void tst_InfoWindows::canvases_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<PictureLoader>("picture");

    QTest::newRow("InfoTrivial Canvas1")
        << "InfoTrivial"
        << "Canvas1" << QRect(59, 269, 55, 56) << &vorlix::switch_red;
    QTest::newRow("InfoTrivial Canvas2") << "InfoTrivial"
                                         << "Canvas2" << QRect(298, 281, 28, 31) << &vorlix::red;
    QTest::newRow("InfoKomplex Canvas1")
        << "InfoKomplex"
        << "Canvas1" << QRect(0, 199, 397, 257) << &vorlix::komplex1;
    QTest::newRow("AboutWindow Canvas1") << "AboutWindow"
                                         << "Canvas1" << QRect(96, 68, 65, 71) << &vorlix::Logo64;
}

void tst_InfoWindows::canvases()
{
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(PictureLoader, picture);

    platform::Window *window = opened(which);
    auto *canvas = control<platform::Canvas>(window, name);
    QVERIFY(canvas);
    QCOMPARE(canvas->parentWidget(), window->content());
    QCOMPARE(canvas->geometry(), geometry);
    // The loader's one object, the same the main window shows.
    QVERIFY(picture());
    QCOMPARE(canvas->backdrop().get(), picture().get());
    // Transparent: nothing but the picture is drawn.
    QVERIFY(!canvas->autoFillBackground());
}

void tst_InfoWindows::trivialLine()
{
    auto *window = vorlix::InfoTrivial();
    auto line = window->Line1();
    QCOMPARE(line->parentWidget(), window->content());
    // A horizontal line at y 293 from x 111 to x 294, which drawnTrivialLine checks in pixels.
    QCOMPARE(line->from(), QPointF(111, 293));
    QCOMPARE(line->to(), QPointF(294, 293));
    QCOMPARE(line->lineColor(), kWhite);
    QVERIFY(line->isVisible());
}

void tst_InfoWindows::sizeStaysFixed_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QSize>("size");

    QTest::newRow("InfoTrivial") << "InfoTrivial" << QSize(400, 600);
    QTest::newRow("InfoKomplex") << "InfoKomplex" << QSize(400, 600);
    QTest::newRow("AboutWindow") << "AboutWindow" << QSize(253, 238);
}

void tst_InfoWindows::sizeStaysFixed()
{
    QFETCH(QString, which);
    QFETCH(QSize, size);

    platform::Window *window = opened(which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The three attempts are larger, smaller, and only taller, so each bound on the size is tried.
    // processEvents lets any pending resize take effect before the comparison.
    for (const QSize attempt : {QSize(800, 900), QSize(100, 100), QSize(size.width(), 900)}) {
        window->resize(attempt);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), size);
        QCOMPARE(window->content()->size(), size);
    }
}

void tst_InfoWindows::accessorKeepsOneWindow_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("InfoTrivial") << "InfoTrivial";
    QTest::newRow("InfoKomplex") << "InfoKomplex";
    QTest::newRow("AboutWindow") << "AboutWindow";
}

void tst_InfoWindows::accessorKeepsOneWindow()
{
    QFETCH(QString, which);
    const char *className = classNameOf(which);

    // No window of the class is registered before the first accessor call; that call both builds
    // it and registers it.
    QVERIFY(!platform::Window::implicitWindow(QString::fromLatin1(className)));
    platform::Window *first = accessor(which);
    QCOMPARE(platform::Window::implicitWindow(QString::fromLatin1(className)), first);
    QCOMPARE(accessor(which), first);
    // A turn of the event loop must not replace or duplicate the registered window.
    QCoreApplication::processEvents();
    QCOMPARE(accessor(which), first);
    QCOMPARE(windowsOfClass(className), 1);
}

void tst_InfoWindows::closedWindowIsBuiltAnew_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("designText");

    QTest::newRow("InfoTrivial") << "InfoTrivial"
                                 << "Label2"
                                 << "Triviales System";
    QTest::newRow("InfoKomplex") << "InfoKomplex"
                                 << "Label2"
                                 << "Komplexes System";
    // The accessor alone writes nothing over the design text.
    QTest::newRow("AboutWindow") << "AboutWindow"
                                 << "StatAppName"
                                 << "kAppName";
}

// The window is taken off the registry as soon as it closes, and deleted only once the deferred
// deletions run.
void tst_InfoWindows::closedWindowIsBuiltAnew()
{
    QFETCH(QString, which);
    QFETCH(QString, label);
    QFETCH(QString, designText);
    const QString className = QString::fromLatin1(classNameOf(which));

    QPointer<platform::Window> old = opened(which);
    QVERIFY(old->close());
    QVERIFY(!platform::Window::implicitWindow(className));
    deleteClosedWindows();
    QVERIFY(old.isNull());
    QCOMPARE(windowsOfClass(classNameOf(which)), 0);

    platform::Window *fresh = accessor(which);
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    QCOMPARE(platform::Window::implicitWindow(className), fresh);
    // The About row expects its design text, because a new window that was only built and never
    // shown has not had its texts written yet.
    QCOMPARE(control<platform::Label>(fresh, label)->text(), designText);
    QCOMPARE(windowsOfClass(classNameOf(which)), 1);
}

// Only the explanation windows take part.
void tst_InfoWindows::hiddenWindowStaysTheSame_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("InfoTrivial") << "InfoTrivial";
    QTest::newRow("InfoKomplex") << "InfoKomplex";
}

void tst_InfoWindows::hiddenWindowStaysTheSame()
{
    QFETCH(QString, which);

    platform::Window *window = accessor(which);
    const QMap<QString, QString> built = snapshot(window);
    // Hiding queues no deletion, so the deferred deletions that follow must leave the window
    // alive, which the comparisons after them check.
    window->setVisible(false);
    QCoreApplication::processEvents();
    deleteClosedWindows();
    // Hidden is not closed: the accessor gives the same window and leaves it hidden.
    QCOMPARE(accessor(which), window);
    QVERIFY(!window->isVisible());
    window->setVisible(true);
    QCOMPARE(accessor(which), window);
    QVERIFY(window->isVisible());
    QCOMPARE(snapshot(window), built);
}

void tst_InfoWindows::aboutShowTwiceKeepsOneWindow()
{
    auto *about = vorlix::AboutWindow();
    about->Show(true);
    // A text written here must be replaced by the next Show, which proves that Show writes its
    // texts anew each time.
    about->StatAppVersion()->setText(QStringLiteral("stale"));
    vorlix::AboutWindow()->Show(false);
    QCOMPARE(vorlix::AboutWindow(), about);
    QCOMPARE(windowsOfClass(vorlix::AboutWindow::className), 1);
    // The window is still visible after Show(false) was called on it.
    QVERIFY(about->isVisible());
    // Every Show writes the three texts anew.
    QCOMPARE(about->StatAppName()->text(), QStringLiteral("VorlixSystem"));
    QCOMPARE(about->StatAppVersion()->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(about->StatAppCopyright()->text(),
             QString::fromUtf8(vorlix::AboutWindow::kRightsNotice));
    about->Show(true);
    QCOMPARE(windowsOfClass(vorlix::AboutWindow::className), 1);
}

void tst_InfoWindows::aboutDesignTextsAreNeverPainted()
{
    PaintedAboutTexts painted;
    // The filter is installed on the application before the window exists, so the window's very
    // first paint is seen as well.
    qApp->installEventFilter(&painted);

    // Twice: a new window, then the same window again after it was closed and built anew.
    for (int round = 0; round < 2; ++round) {
        painted.texts.clear();
        auto *about = vorlix::AboutWindow();
        about->Show(true);
        // Before the event loop turns at all.
        QCOMPARE(about->StatAppName()->text(), QStringLiteral("VorlixSystem"));
        QCOMPARE(about->StatAppVersion()->text(), QStringLiteral("Version 1.0"));
        QCOMPARE(about->StatAppCopyright()->text(),
                 QString::fromUtf8(vorlix::AboutWindow::kRightsNotice));
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // QTRY_VERIFY lets the event loop run until the window has actually painted these labels.
        QTRY_VERIFY(painted.texts.contains(QStringLiteral("VorlixSystem")));
        QTRY_VERIFY(painted.texts.contains(QStringLiteral("Version 1.0")));
        for (const char *design : {"kAppName", "kAppVersion", "kAppCopyright"})
            QVERIFY2(!painted.texts.contains(QString::fromLatin1(design)), design);
        // Closing and deleting the window makes the second round start from a window built anew.
        about->close();
        deleteClosedWindows();
    }
    qApp->removeEventFilter(&painted);
}

void tst_InfoWindows::aboutIsCentredWithoutMenuBar()
{
    auto *about = vorlix::AboutWindow();
    about->Show(true);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Compares the frame's centre with the centre of the screen's available area.
    const QRect screen = about->screen()->availableGeometry();
    const QPoint offset = about->frameGeometry().center() - screen.center();
    // The desktop adds the frame only once the window is up, so allow for half of it.
    const QSize frame = about->frameGeometry().size() - about->geometry().size();
    // Half the frame on each axis plus one pixel is allowed. A frame adding 2 by 30 pixels gives a
    // slack of 2 by 16.
    const int slackX = frame.width() / 2 + 1;
    const int slackY = frame.height() / 2 + 1;
    QVERIFY2(
        qAbs(offset.x()) <= slackX && qAbs(offset.y()) <= slackY,
        qPrintable(QStringLiteral("off the centre by %1, %2").arg(offset.x()).arg(offset.y())));
    QVERIFY(!about->menuWidget());
}

void tst_InfoWindows::infoCommandShowsOneAboutWindow()
{
    class vorlix::main *window = testsupport::startProgram();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    auto *about = qobject_cast<class vorlix::AboutWindow *>(
        testsupport::openWindow(vorlix::AboutWindow::className));
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->StatAppName()->text(), QStringLiteral("VorlixSystem"));

    // The command again, now from whichever window is in front.
    QWidget *front = QApplication::activeWindow() ? QApplication::activeWindow() : window;
    QTest::keyClick(front, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(testsupport::openWindow(vorlix::AboutWindow::className), about);
    QCOMPARE(windowsOfClass(vorlix::AboutWindow::className), 1);
    QVERIFY(about->isVisible());
}

void tst_InfoWindows::webAddressOpensPageAndKeepsWindow()
{
    auto *about = vorlix::AboutWindow();
    about->Show(true);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QMap<QString, QString> before = snapshot(about);

    // The press goes to the page address through the opener installed in init, so exactly one URL,
    // the page's, is expected.
    testsupport::press(about->LabelWeb().get());
    QCOMPARE(m_openedUrls, QList<QUrl>{QUrl(QString::fromLatin1(vorlix::AboutWindow::kWebPage))});
    // Deferred deletions run first, so a window that had closed itself would be gone when the
    // window is looked up.
    deleteClosedWindows();
    QCOMPARE(testsupport::openWindow(vorlix::AboutWindow::className), about);
    QVERIFY(about->isVisible());
    QCOMPARE(snapshot(about), before);

    // A second press opens the page again, so nothing is remembered from the first press.
    testsupport::press(about->LabelWeb().get());
    QCOMPARE(m_openedUrls.size(), 2);
    QVERIFY(about->isVisible());
}

// Points are in the target's own coordinates. (252, 237) is the last pixel of the 253 by 238
// content, and (64, 70) is the last pixel of the 65 by 71 logo.
void tst_InfoWindows::pressOnAboutWindowClosesIt_data()
{
    QTest::addColumn<QString>("target"); // a control, or empty for the window's background
    QTest::addColumn<QPoint>("at");

    QTest::newRow("background, top left corner") << QString() << QPoint(0, 0);
    QTest::newRow("background, bottom right corner") << QString() << QPoint(252, 237);
    QTest::newRow("background, between version and logo") << QString() << QPoint(126, 61);
    QTest::newRow("background, beside the logo") << QString() << QPoint(20, 100);
    QTest::newRow("logo") << "Canvas1" << QPoint(32, 32);
    QTest::newRow("logo's empty corner") << "Canvas1" << QPoint(64, 70);
    QTest::newRow("name") << "StatAppName" << QPoint(126, 8);
    QTest::newRow("version") << "StatAppVersion" << QPoint(5, 6);
    QTest::newRow("rights notice") << "StatAppCopyright" << QPoint(126, 17);
}

void tst_InfoWindows::pressOnAboutWindowClosesIt()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);

    QPointer<class vorlix::AboutWindow> about = vorlix::AboutWindow();
    about->Show(true);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QSignalSpy unhandled(platform::UnhandledExceptionReport::instance(),
                         &platform::UnhandledExceptionReport::reported);

    QWidget *widget = target.isEmpty() ? about->content() : control<QWidget>(about, target);
    QVERIFY(widget);
    // A left click at the point is sent to the widget itself, not to the window.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);

    // No open About window is found right after the click, although the window itself is deleted
    // only at the deferred deletions below.
    QVERIFY(!testsupport::openWindow(vorlix::AboutWindow::className));
    deleteClosedWindows();
    QVERIFY(about.isNull());
    // A press anywhere but on the address opens no page and reports no exception.
    QVERIFY(m_openedUrls.isEmpty());
    QCOMPARE(unhandled.count(), 0);

    // The next Info builds a new window.
    auto *next = vorlix::AboutWindow();
    next->Show(true);
    QVERIFY(next->isVisible());
    QCOMPARE(next->StatAppName()->text(), QStringLiteral("VorlixSystem"));
}

void tst_InfoWindows::webAddressShowsOpenHand()
{
    auto *about = vorlix::AboutWindow();
    about->Show(true);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    auto web = about->LabelWeb();
    // Nothing sets the cursor before the mouse comes.
    QVERIFY(!web->testAttribute(Qt::WA_SetCursor));

    // The mouse as the desktop reports it to the window: from the background onto the address.
    QWindow *handle = about->windowHandle();
    const QPoint background = about->content()->mapTo(about, QPoint(5, 5));
    const QPoint onAddress = web->mapTo(about, web->rect().center());
    QTest::mouseMove(handle, background);
    QVERIFY(!web->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(handle, onAddress);
    QCOMPARE(web->cursor().shape(), Qt::OpenHandCursor);
    // Only the address changes its cursor.
    QVERIFY(!about->StatAppName()->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!about->content()->testAttribute(Qt::WA_SetCursor));

    // Out and in again: still the open hand.
    QTest::mouseMove(handle, background);
    // (-40, 5) from the centre of the 153 by 35 label is still on the address, just at a different
    // point than before.
    QTest::mouseMove(handle, onAddress + QPoint(-40, 5));
    QCOMPARE(web->cursor().shape(), Qt::OpenHandCursor);
}

void tst_InfoWindows::clicksOnExplanationChangeNothing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("target"); // a control, or empty for the window's background

    // An empty name stands for the window's background and gets "background" as its row name.
    const auto rowName = [](const char *name) {
        return *name ? QString::fromLatin1(name) : QStringLiteral("background");
    };
    // Every control of each explanation window except Line1 is pressed, one per row.
    for (const char *name :
         {"", "Label1", "Label2", "Canvas1", "Canvas2", "Label3", "Label4", "Label5"})
        QTest::newRow(qPrintable(QStringLiteral("InfoTrivial %1").arg(rowName(name))))
            << "InfoTrivial" << QString::fromLatin1(name);
    for (const char *name : {"", "Label1", "Label2", "Label3", "Label4", "Label5", "Canvas1"})
        QTest::newRow(qPrintable(QStringLiteral("InfoKomplex %1").arg(rowName(name))))
            << "InfoKomplex" << QString::fromLatin1(name);
}

void tst_InfoWindows::clicksOnExplanationChangeNothing()
{
    QFETCH(QString, which);
    QFETCH(QString, target);

    // The main window is started as well, so the test can check that a click on an explanation
    // window changes nothing in it either.
    class vorlix::main *mainWindow = testsupport::startProgram();
    platform::Window *window = accessor(which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QMap<QString, QString> mainBefore = snapshot(mainWindow);
    const QMap<QString, QString> before = snapshot(window);
    QSignalSpy unhandled(platform::UnhandledExceptionReport::instance(),
                         &platform::UnhandledExceptionReport::reported);

    // The background is clicked at (5, 5) of the content; each control is pressed through
    // testsupport::press.
    if (target.isEmpty())
        QTest::mouseClick(window->content(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    else
        testsupport::press(control<QWidget>(window, target));
    // Events and deferred deletions are run, so a window that closed or changed itself in response
    // to the click would show it in the checks below.
    QCoreApplication::processEvents();
    deleteClosedWindows();

    QCOMPARE(platform::Window::implicitWindow(QString::fromLatin1(classNameOf(which))), window);
    QVERIFY(window->isVisible());
    QCOMPARE(snapshot(window), before);
    QCOMPARE(snapshot(mainWindow), mainBefore);
    QVERIFY(m_openedUrls.isEmpty());
    QCOMPARE(unhandled.count(), 0);
}

// Each point lies clear of every control. (398, 300) is right of InfoKomplex's picture, whose last
// column is x 396, and (200, 250) lies between InfoTrivial's first paragraph, which ends at y 225,
// and its pictures, which start at y 269.
void tst_InfoWindows::drawnBackground_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("color");

    QTest::newRow("InfoTrivial top left") << "InfoTrivial" << QPoint(2, 2) << kNavy;
    QTest::newRow("InfoTrivial between texts") << "InfoTrivial" << QPoint(200, 250) << kNavy;
    QTest::newRow("InfoTrivial bottom right") << "InfoTrivial" << QPoint(397, 597) << kNavy;
    QTest::newRow("InfoKomplex beside the picture") << "InfoKomplex" << QPoint(398, 300) << kNavy;
    QTest::newRow("InfoKomplex bottom left") << "InfoKomplex" << QPoint(2, 597) << kNavy;
    QTest::newRow("AboutWindow top left") << "AboutWindow" << QPoint(2, 2) << kAboutBlue;
    QTest::newRow("AboutWindow beside the logo") << "AboutWindow" << QPoint(30, 100) << kAboutBlue;
    QTest::newRow("AboutWindow bottom right") << "AboutWindow" << QPoint(250, 235) << kAboutBlue;
}

void tst_InfoWindows::drawnBackground()
{
    QFETCH(QString, which);
    QFETCH(QPoint, at);
    QFETCH(QColor, color);

    platform::Window *window = opened(which);
    QCOMPARE(pixelAt(grabContent(window), at), color);
}

void tst_InfoWindows::drawnPictures_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("canvas");

    QTest::newRow("InfoTrivial switch_red") << "InfoTrivial"
                                            << "Canvas1";
    QTest::newRow("InfoTrivial red") << "InfoTrivial"
                                     << "Canvas2";
    QTest::newRow("InfoKomplex komplex1") << "InfoKomplex"
                                          << "Canvas1";
    QTest::newRow("AboutWindow Logo64") << "AboutWindow"
                                        << "Canvas1";
}

void tst_InfoWindows::drawnPictures()
{
    QFETCH(QString, which);
    QFETCH(QString, canvas);

    platform::Window *window = opened(which);
    auto *shown = control<platform::Canvas>(window, canvas);
    QVERIFY(shown && shown->backdrop());
    const QImage grab = grabContent(window);
    const qreal ratio = grab.devicePixelRatio();
    QCOMPARE(ratio, window->devicePixelRatioF());

    // Drawn at the canvas's top-left corner, pixel for pixel at the screen's resolution: every
    // opaque pixel of the picture is on the screen as it is in the picture.
    const QImage picture = shown->backdrop()->image(ratio);
    // The canvas position converted to device pixels: (59, 269) at ratio 2 becomes (118, 538).
    const QPoint origin(qRound(shown->x() * ratio), qRound(shown->y() * ratio));
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb wanted = picture.pixel(x, y);
            // Partly transparent pixels are blended with the background, so only fully opaque
            // pixels can be compared exactly.
            if (qAlpha(wanted) != 255)
                continue;
            ++opaque;
            // Only the colour bits are compared; the alpha bits are masked off.
            if ((grab.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != (wanted & 0xFFFFFF))
                ++differing;
        }
    }
    // At least 100 opaque pixels are required, so a nearly empty picture cannot pass with nothing
    // compared.
    QVERIFY2(opaque >= 100, qPrintable(QStringLiteral("only %1 opaque pixels").arg(opaque)));
    QCOMPARE(differing, 0);
}

void tst_InfoWindows::drawnTrivialLine()
{
    platform::Window *window = vorlix::InfoTrivial();
    const QImage grab = grabContent(window);

    // Points along the line from its start at x 111 to x 293.
    for (int x : {111, 112, 200, 293})
        QCOMPARE(pixelAt(grab, QPoint(x, 293)), kWhite);
    // One point thick, and it ends where it should.
    QCOMPARE(pixelAt(grab, QPoint(200, 291)), kNavy);
    QCOMPARE(pixelAt(grab, QPoint(200, 295)), kNavy);
    // x 296 lies past the line's end at x 294, so the background must show there.
    QCOMPARE(pixelAt(grab, QPoint(296, 293)), kNavy);
}

QTEST_MAIN(tst_InfoWindows)
#include "tst_info_windows.moc"
