// The picture and sound loaders against a bundle that the test lays out and changes. Each loader
// has one life per process, so every case uses loaders of its own.

#include "main_window/shows.h"
#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(vorlix::SoundLoader)

class tst_Loaders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void missingPictureIsOpenedAgainUntilItIsThere();
    void picturesOfDifferentNamesAreDifferentObjects();
    void emptyCanvasShowsWhatAMissingPictureLoaderGives();
    void unreadablePictureIsNoneUntilReplaced();
    void pictureLinkStandsForItsFile();
    void bundleLookupFailureLeavesThePictureLoaderEmpty();

    void soundIsOpenedOnceAndKept();
    void missingSoundRaisesOnceThenGivesNone();
    void notAWaveFileGivesNoSoundForGood_data();
    void notAWaveFileGivesNoSoundForGood();
    void soundLinkStandsForItsFile();
    void brokenSoundLinkCountsAsMissing();
    void bundleWithoutResourcesGivesNoSound();
    void bundleLookupFailurePassesOutOfTheSoundLoader();

private:
    QString resource(const QString &file) const { return m_resources + QLatin1Char('/') + file; }
    QString original(const QString &file) const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/") + file;
    }
    bool copyIn(const QString &file, const QString &as = QString()) const
    {
        const QString target = resource(as.isEmpty() ? file : as);
        QFile::remove(target);
        return QFile::copy(original(file), target);
    }
    bool writeIn(const QString &file, const QByteArray &bytes) const
    {
        QFile out(resource(file));
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               out.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QString m_executable;
    QString m_resources;
};

void tst_Loaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A bundle of the test's own: bin/ with a stand-in executable, Resources/ with only the
    // files each case puts there.
    QDir root(m_dir.path());
    QVERIFY(root.mkpath(QStringLiteral("bundle/bin")));
    QVERIFY(root.mkpath(QStringLiteral("bundle/Resources")));
    QVERIFY(root.mkpath(QStringLiteral("elsewhere")));
    QVERIFY(root.mkpath(QStringLiteral("bare/bin")));
    m_executable = root.filePath(QStringLiteral("bundle/bin/vorlix-system"));
    m_resources = root.filePath(QStringLiteral("bundle/Resources"));
    QFile executable(m_executable);
    QVERIFY(executable.open(QIODevice::WriteOnly));
    executable.close();

    QVERIFY2(QFile::exists(original(QStringLiteral("beep21.wav"))),
             qPrintable(original(QStringLiteral("beep21.wav"))));
}

void tst_Loaders::init()
{
    platform::runtime::setApplicationFilePathForTesting(m_executable);
}

void tst_Loaders::missingPictureIsOpenedAgainUntilItIsThere()
{
    QVERIFY(!vorlix::komplex1());
    QVERIFY(!vorlix::komplex1());

    QVERIFY(copyIn(QStringLiteral("komplex1.svg")));
    const vorlix::PicturePtr picture = vorlix::komplex1();
    QVERIFY(picture);
    QVERIFY(!picture->size().isEmpty());
    QCOMPARE(vorlix::komplex1(), picture);

    // From then on the loader keeps its object; the bundle is not asked again.
    QVERIFY(QFile::remove(resource(QStringLiteral("komplex1.svg"))));
    QCOMPARE(vorlix::komplex1(), picture);
    QVERIFY(copyIn(QStringLiteral("schaltung1.svg"), QStringLiteral("komplex1.svg")));
    QCOMPARE(vorlix::komplex1(), picture);
    QCOMPARE(picture->size(), QSize(397, 257));
}

void tst_Loaders::picturesOfDifferentNamesAreDifferentObjects()
{
    // The same file under two names: equal pixels, yet two pictures.
    QVERIFY(copyIn(QStringLiteral("weiss.svg")));
    QVERIFY(copyIn(QStringLiteral("weiss.svg"), QStringLiteral("schwarz.svg")));
    const vorlix::PicturePtr white = vorlix::weiss();
    const vorlix::PicturePtr black = vorlix::schwarz();
    QVERIFY(white);
    QVERIFY(black);
    QVERIFY(white != black);
    QCOMPARE(white->image(1), black->image(1));
    QCOMPARE(vorlix::weiss(), white);
    QCOMPARE(vorlix::schwarz(), black);

    // A canvas set from one loader is recognised by that loader alone.
    platform::Canvas canvas;
    canvas.setBackdrop(vorlix::weiss());
    const platform::Ref<platform::Canvas> ref(&canvas, "canvas");
    QVERIFY(vorlix::shows(ref, vorlix::weiss));
    QVERIFY(!vorlix::shows(ref, vorlix::schwarz));
}

void tst_Loaders::emptyCanvasShowsWhatAMissingPictureLoaderGives()
{
    QVERIFY(!QFile::exists(resource(QStringLiteral("Logo64.svg"))));
    platform::Canvas canvas;
    const platform::Ref<platform::Canvas> ref(&canvas, "canvas");
    QVERIFY(!canvas.backdrop());
    QVERIFY(vorlix::shows(ref, vorlix::Logo64));

    // The canvas cleared with what the loader gives is still taken for showing it.
    canvas.setBackdrop(vorlix::Logo64());
    QVERIFY(vorlix::shows(ref, vorlix::Logo64));
}

void tst_Loaders::unreadablePictureIsNoneUntilReplaced()
{
    QVERIFY(writeIn(QStringLiteral("gelb.svg"), "<svg this is not"));
    QVERIFY(!vorlix::gelb());
    QVERIFY(writeIn(QStringLiteral("gelb.svg"), QByteArray(64, '\xff')));
    QVERIFY(!vorlix::gelb());

    QVERIFY(copyIn(QStringLiteral("gelb.svg")));
    const vorlix::PicturePtr picture = vorlix::gelb();
    QVERIFY(picture);
    QCOMPARE(vorlix::gelb(), picture);
}

void tst_Loaders::pictureLinkStandsForItsFile()
{
    const QString target = m_dir.filePath(QStringLiteral("elsewhere/some-blue.svg"));
    QVERIFY(QFile::copy(original(QStringLiteral("blau.svg")), target));
    QVERIFY(QFile::link(target, resource(QStringLiteral("blau.svg"))));

    const vorlix::PicturePtr picture = vorlix::blau();
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(107, 59));
    QCOMPARE(vorlix::blau(), picture);
}

void tst_Loaders::bundleLookupFailureLeavesThePictureLoaderEmpty()
{
    QVERIFY(copyIn(QStringLiteral("yellow.svg")));
    // An executable with no folder above its folder: the bundle cannot be found.
    platform::runtime::setApplicationFilePathForTesting(QStringLiteral("/vorlix-system"));
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, vorlix::yellow());
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, vorlix::yellow());

    // Nothing was kept: once the bundle is found, the picture is opened.
    platform::runtime::setApplicationFilePathForTesting(m_executable);
    const vorlix::PicturePtr picture = vorlix::yellow();
    QVERIFY(picture);
    QCOMPARE(vorlix::yellow(), picture);
}

void tst_Loaders::soundIsOpenedOnceAndKept()
{
    QVERIFY(copyIn(QStringLiteral("beep21.wav")));
    const vorlix::SoundPtr sound = vorlix::beep21();
    QVERIFY(sound);
    QCOMPARE(sound->volume(), 100);
    QCOMPARE(sound->timesPlayed(), 0);
    QCOMPARE(QFileInfo(sound->path()).fileName(), QStringLiteral("beep21.wav"));

    // A handler plays through one call and sets the volume through the next: both reach the
    // same object, and the volume is there at the next press.
    vorlix::beep21()->play();
    vorlix::beep21()->setVolume(50);
    QCOMPARE(vorlix::beep21(), sound);
    QCOMPARE(vorlix::beep21()->volume(), 50);
    QCOMPARE(vorlix::beep21()->timesPlayed(), 1);
    QCOMPARE(vorlix::requireSound(vorlix::beep21), sound);

    QVERIFY(QFile::remove(resource(QStringLiteral("beep21.wav"))));
    QCOMPARE(vorlix::beep21(), sound);
}

void tst_Loaders::missingSoundRaisesOnceThenGivesNone()
{
    QVERIFY(!QFile::exists(resource(QStringLiteral("beep22.wav"))));
    try {
        vorlix::beep22();
        QFAIL("a missing sound file raised nothing");
    } catch (const platform::NilObjectException &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("beep22.wav")), e.what());
    }

    // One attempt per process: later calls give none without raising, even once the file is
    // there.
    QVERIFY(!vorlix::beep22());
    QVERIFY(copyIn(QStringLiteral("beep22.wav")));
    QVERIFY(!vorlix::beep22());

    // A handler that wants to play it meets the nil-object exception, naming the file.
    try {
        vorlix::requireSound(vorlix::beep22);
        QFAIL("no sound raised nothing");
    } catch (const platform::NilObjectException &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("beep22.wav")), e.what());
    }
}

void tst_Loaders::notAWaveFileGivesNoSoundForGood_data()
{
    QTest::addColumn<vorlix::SoundLoader>("loader");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("garbage") << vorlix::SoundLoader(vorlix::beep23)
                             << QByteArray("\x7f\x13 this is no sound at all \x01\x02\x03");
    QTest::newRow("empty") << vorlix::SoundLoader(vorlix::beep28) << QByteArray();
    // The wrapper of a wave file with neither format nor samples in it.
    QTest::newRow("header only") << vorlix::SoundLoader(vorlix::beep06)
                                 << QByteArray("RIFF\x04\0\0\0WAVE", 12);
}

void tst_Loaders::notAWaveFileGivesNoSoundForGood()
{
    QFETCH(vorlix::SoundLoader, loader);
    QFETCH(QByteArray, content);

    const QString file = QString::fromLatin1(vorlix::soundFileName(loader));
    QVERIFY(writeIn(file, content));
    QVERIFY(!loader());
    // One attempt per process: a good file put there later is not opened.
    QVERIFY(copyIn(file));
    QVERIFY(!loader());
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, vorlix::requireSound(loader));
}

void tst_Loaders::soundLinkStandsForItsFile()
{
    const QString target = m_dir.filePath(QStringLiteral("elsewhere/a-sound.wav"));
    QVERIFY(QFile::copy(original(QStringLiteral("beep24.wav")), target));
    QVERIFY(QFile::link(target, resource(QStringLiteral("beep24.wav"))));

    const vorlix::SoundPtr sound = vorlix::beep24();
    QVERIFY(sound);
    QCOMPARE(QFileInfo(sound->path()).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    QCOMPARE(vorlix::beep24(), sound);
}

void tst_Loaders::brokenSoundLinkCountsAsMissing()
{
    const QString gone = m_dir.filePath(QStringLiteral("elsewhere/gone.wav"));
    QVERIFY(QFile::link(gone, resource(QStringLiteral("beep25.wav"))));
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, vorlix::beep25());
    QVERIFY(!vorlix::beep25());
}

void tst_Loaders::bundleWithoutResourcesGivesNoSound()
{
    QVERIFY(copyIn(QStringLiteral("beep26.wav")));
    platform::runtime::setApplicationFilePathForTesting(
        m_dir.filePath(QStringLiteral("bare/bin/vorlix-system")));
    // No Resources folder is no sound, without an exception; that stays so.
    QVERIFY(!vorlix::beep26());
    platform::runtime::setApplicationFilePathForTesting(m_executable);
    QVERIFY(!vorlix::beep26());
}

void tst_Loaders::bundleLookupFailurePassesOutOfTheSoundLoader()
{
    QVERIFY(copyIn(QStringLiteral("beep27.wav")));
    platform::runtime::setApplicationFilePathForTesting(QStringLiteral("/vorlix-system"));
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, vorlix::beep27());
    platform::runtime::setApplicationFilePathForTesting(m_executable);
    QVERIFY(!vorlix::beep27());
}

QTEST_MAIN(tst_Loaders)
#include "tst_loaders.moc"
