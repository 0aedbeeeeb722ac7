/*
 * Takes the window that vorlix::main() returns and checks that it is visible and that its
 * countTrivial text reads "Zustand: 0".
 */
#include "app/startup.h"
#include "main_window/main.h"

#include <QTest>

class tst_Smoke : public QObject {
    Q_OBJECT
private slots:
    void opens()
    {
        auto *w = vorlix::main();
        QVERIFY(w->isVisible());
        QCOMPARE(w->countTrivial()->text(), QStringLiteral("Zustand: 0"));
    }
};

QTEST_MAIN(tst_Smoke)
#include "tst_smoke.moc"
