#pragma once

// A bundle that lacks some of its files, for tests of what the program does without them.

#include "platform/runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

// Links every file of the real Resources folder into <root>/bundle/Resources except the
// missing ones, and returns the executable path that makes the program look there. Empty when
// a missing file is not in the real bundle either: the test would then prove nothing.
inline QString makeBundleWithout(const QString &root, const QString &realResources,
                                 const QStringList &missing)
{
    const QDir bundle(root + QStringLiteral("/bundle"));
    if (!bundle.mkpath(QStringLiteral("bin")) || !bundle.mkpath(QStringLiteral("Resources")))
        return {};
    const QString executable = bundle.filePath(QStringLiteral("bin/x"));
    QFile stub(executable);
    if (!stub.open(QIODevice::WriteOnly))
        return {};
    const QDir real(realResources);
    const QStringList files = real.entryList(QDir::Files);
    for (const QString &file : missing) {
        if (!files.contains(file))
            return {};
    }
    for (const QString &file : files) {
        if (missing.contains(file))
            continue;
        if (!QFile::link(real.absoluteFilePath(file),
                         bundle.filePath(QStringLiteral("Resources/") + file)))
            return {};
    }
    return executable;
}

// Makes this test process's program look in a bundle under `root` that lacks `missing`. Call it
// before any loader runs: the loaders keep what their first attempt found.
inline bool useBundleWithout(const QTemporaryDir &root, const QStringList &missing)
{
    const QString realResources = QDir(QCoreApplication::applicationDirPath())
                                      .absoluteFilePath(QStringLiteral("../Resources"));
    const QString executable =
        root.isValid() ? makeBundleWithout(root.path(), realResources, missing) : QString();
    if (executable.isEmpty()) {
        qCritical("could not make a bundle without some files from %s", qPrintable(realResources));
        return false;
    }
    platform::runtime::setApplicationFilePathForTesting(executable);
    return true;
}

} // namespace testsupport

// QTEST_MAIN for a test that runs against a bundle lacking `missing` (a QStringList): the bundle
// is made before the test object exists, and so before any loader runs.
#define VORLIX_TEST_MAIN_WITHOUT(TestObject, missing)                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        QTemporaryDir root;                                                                        \
        if (!testsupport::useBundleWithout(root, missing))                                         \
            return 1;                                                                              \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
