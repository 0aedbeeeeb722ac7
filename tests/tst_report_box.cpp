// The box that reports an unhandled exception: while it shows, the program goes on (switches
// and shortcuts answer), and a failure that repeats brings its open box to the front instead of
// opening one more.
//
// The bundle lacks beep21.wav and beep25.wav, the trivial sounds of the red and the yellow
// switch, so every press of either is reported. Clicks and keys go in through the window system,
// where a modal box would hold them back from the main window.

#include "support/behaviour.h"
#include "support/bundle.h"

#include "platform/exceptions.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

using namespace behaviour;

namespace {

const QStringList kMissingFiles{QStringLiteral("beep21.wav"), QStringLiteral("beep25.wav")};

// The report boxes the user sees.
QList<QMessageBox *> openBoxes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

void closeBoxes()
{
    for (QMessageBox *box : openBoxes())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A left click in the middle of a control, sent to its window as the window system sends it.
void clickThroughWindowSystem(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}

void pressThroughWindowSystem(Main *window, int colour)
{
    clickThroughWindowSystem(switchCanvas(window, colour));
}

void report(bool illegalCast, const QString &message)
{
    std::exception_ptr error =
        illegalCast ? std::make_exception_ptr(platform::IllegalCastException(message))
                    : std::make_exception_ptr(platform::NilObjectException(message));
    platform::UnhandledExceptionReport::instance()->report(error);
}

platform::Window *openAboutWindow()
{
    return platform::Window::implicitWindow(QStringLiteral("AboutWindow.AboutWindow"));
}

} // namespace

class tst_ReportBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherSwitchesAnswerWhileTheBoxShows();
    void shortcutWorksWhileTheBoxShows_data();
    void shortcutWorksWhileTheBoxShows();
    void repeatedFailureRaisesItsOpenBox();
    void boxesByKindAndMessage_data();
    void boxesByKindAndMessage();
    void eachFailureOfTheProgramHasItsBox();
    void closedBoxGivesWayToANewOne_data();
    void closedBoxGivesWayToANewOne();

private:
    Main *m_main = nullptr;
    QSignalSpy *m_reports = nullptr;
};

void tst_ReportBox::initTestCase()
{
    platform::UnhandledExceptionReport::instance()->setDisplayForTesting(true);

    // A loader's first attempt names the missing file, every later one finds the sound Nil.
    // Red's first attempt is spent here, so that each test sees what a repeated press reports.
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, vorlix::beep21());
    QVERIFY(!vorlix::beep21());
}

void tst_ReportBox::init()
{
    closeBoxes();
    m_main = testsupport::startProgram();
    QVERIFY(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QVERIFY(trivialSelected(m_main));
    m_reports = new QSignalSpy(platform::UnhandledExceptionReport::instance(),
                               &platform::UnhandledExceptionReport::reported);
}

void tst_ReportBox::cleanup()
{
    delete m_reports;
    m_reports = nullptr;
    closeBoxes();
}

void tst_ReportBox::otherSwitchesAnswerWhileTheBoxShows()
{
    pressThroughWindowSystem(m_main, 0);
    QCOMPARE(m_reports->count(), 1);
    QCOMPARE(openBoxes().size(), 1);
    QVERIFY(openBoxes().first()->text().contains(QStringLiteral("beep21.wav")));

    pressThroughWindowSystem(m_main, 1);
    QCOMPARE(litLamps(m_main), QList<int>{1});
    QCOMPARE(activeSwitches(m_main), QList<int>{1});
    QCOMPARE(m_main->countTrivial()->text(), QStringLiteral("Zustand: 2"));
    QCOMPARE(m_main->taste()->text(), QStringLiteral("2"));

    // The system switch too.
    clickThroughWindowSystem(m_main->cSchalter().get());
    QVERIFY(!trivialSelected(m_main));
    QCOMPARE(m_main->LabelSystem()->text(), QStringLiteral("Komplexes System"));
    QCOMPARE(litLamps(m_main), QList<int>{});
    QCOMPARE(openBoxes().size(), 1);
    QCOMPARE(m_reports->count(), 1);
}

void tst_ReportBox::shortcutWorksWhileTheBoxShows_data()
{
    QTest::addColumn<bool>("typedIntoTheBox");
    QTest::newRow("Ctrl+I in the main window") << false;
    QTest::newRow("Ctrl+I in the box") << true;
}

void tst_ReportBox::shortcutWorksWhileTheBoxShows()
{
    QFETCH(bool, typedIntoTheBox);

    pressThroughWindowSystem(m_main, 0);
    QCOMPARE(openBoxes().size(), 1);
    QMessageBox *box = openBoxes().first();
    QVERIFY(QTest::qWaitForWindowActive(box));
    if (!typedIntoTheBox) {
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
    }

    QWidget *target = typedIntoTheBox ? static_cast<QWidget *>(box) : m_main;
    QTest::keyClick(target->windowHandle(), Qt::Key_I, Qt::ControlModifier);

    platform::Window *about = openAboutWindow();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(openBoxes(), QList<QMessageBox *>{box});
}

void tst_ReportBox::repeatedFailureRaisesItsOpenBox()
{
    pressThroughWindowSystem(m_main, 0);
    QCOMPARE(openBoxes().size(), 1);
    QPointer<QMessageBox> box = openBoxes().first();

    for (int press = 2; press <= 3; ++press) {
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        pressThroughWindowSystem(m_main, 0);

        // Every failure is still reported; only the box is shared.
        QCOMPARE(m_reports->count(), press);
        QCOMPARE(m_reports->last().at(1).toString(), QStringLiteral("Sound beep21.wav is Nil"));
        QCOMPARE(openBoxes(), QList<QMessageBox *>{box.data()});
        QTRY_COMPARE(QApplication::activeWindow(), box.data());
    }
}

void tst_ReportBox::boxesByKindAndMessage_data()
{
    QTest::addColumn<bool>("illegalCast");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("boxes");
    QTest::newRow("same kind, same message") << false << QStringLiteral("Sound a.wav is Nil") << 1;
    QTest::newRow("same kind, other message") << false << QStringLiteral("Sound b.wav is Nil") << 2;
    QTest::newRow("other kind, same message") << true << QStringLiteral("Sound a.wav is Nil") << 2;
}

void tst_ReportBox::boxesByKindAndMessage()
{
    QFETCH(bool, illegalCast);
    QFETCH(QString, message);
    QFETCH(int, boxes);

    report(false, QStringLiteral("Sound a.wav is Nil"));
    report(illegalCast, message);
    report(false, QStringLiteral("Sound a.wav is Nil"));

    QCOMPARE(m_reports->count(), 3);
    QCOMPARE(openBoxes().size(), boxes);
}

void tst_ReportBox::eachFailureOfTheProgramHasItsBox()
{
    // Yellow's first failure names the missing file; the later ones read alike.
    for (int press = 0; press < 3; ++press)
        pressThroughWindowSystem(m_main, 2);
    pressThroughWindowSystem(m_main, 0);
    pressThroughWindowSystem(m_main, 0);

    QCOMPARE(m_reports->count(), 5);
    QStringList texts;
    for (QMessageBox *box : openBoxes())
        texts.append(box->text());
    texts.sort();
    QCOMPARE(texts, (QStringList{
                        QStringLiteral("Unhandled NilObjectException\nSound beep21.wav is Nil"),
                        QStringLiteral("Unhandled NilObjectException\nSound beep25.wav is Nil"),
                        QStringLiteral("Unhandled NilObjectException\nSound file beep25.wav is "
                                       "missing from the bundle's Resources"),
                    }));
}

void tst_ReportBox::closedBoxGivesWayToANewOne_data()
{
    QTest::addColumn<bool>("byItsButton");
    QTest::newRow("closed by its button") << true;
    // Qt deletes a closed box only when it gets back to the event loop.
    QTest::newRow("closed, not yet deleted") << false;
}

void tst_ReportBox::closedBoxGivesWayToANewOne()
{
    QFETCH(bool, byItsButton);

    pressThroughWindowSystem(m_main, 0);
    QCOMPARE(openBoxes().size(), 1);
    QPointer<QMessageBox> first = openBoxes().first();
    if (byItsButton) {
        QAbstractButton *ok = first->button(QMessageBox::Ok);
        QVERIFY(ok);
        clickThroughWindowSystem(ok);
        QVERIFY(openBoxes().isEmpty());
    } else {
        QVERIFY(first->close());
        QVERIFY(first);
    }

    pressThroughWindowSystem(m_main, 0);
    QCOMPARE(m_reports->count(), 2);
    const QList<QMessageBox *> boxes = openBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!first);
}

VORLIX_TEST_MAIN_WITHOUT(tst_ReportBox, kMissingFiles)

#include "tst_report_box.moc"
