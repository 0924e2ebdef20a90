#include "GlobalU.h"
#include "Lauf.h"

#include <QTimer>
#include <QtTest>

// The series loop every window runs: trial numbers, the paused state's hook, and
// the delay-free step that still lets events through.
class TstLauf : public QObject {
    Q_OBJECT
private slots:
    void serieZaehlt_data();
    void serieZaehlt();
    void pauseRuftHaken();
    void zwischendurchLaesstEreignisseDurch();
};

void TstLauf::serieZaehlt_data()
{
    QTest::addColumn<bool>("versuchZaehlen");
    QTest::addColumn<int>("versuchDanach");
    QTest::newRow("Fenster zählt mit") << true << 7;
    QTest::newRow("Fenster zählt selbst") << false << -1;
}

void TstLauf::serieZaehlt()
{
    QFETCH(bool, versuchZaehlen);
    QFETCH(int, versuchDanach);
    Faktor = 0;
    Versuch = -1;
    QList<int> nummern;
    Lauf::Serie s;
    s.versuch = [&](int i) { nummern << i; };
    s.versuchZaehlen = versuchZaehlen;
    QCOMPARE(Lauf::serie(7, s), 7);
    QCOMPARE(nummern, QList<int>({1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(Versuch, versuchDanach);
    QVERIFY(!Abbruch);
}

void TstLauf::pauseRuftHaken()
{
    Faktor = 0;
    int pausenRunden = 0;
    int versucheInPause = 0;
    Lauf::Serie s;
    s.versuch = [&](int i) {
        if (i == 4)
            Lauf::umschalten(nullptr); // paused after the fourth trial
    };
    s.inPause = [&] {
        versucheInPause = Versuch;
        // Each round waits for an event; the third one continues the series, as a
        // click on the pause item would.
        if (++pausenRunden == 3)
            QTimer::singleShot(1, [] { Lauf::umschalten(nullptr); });
        else
            QTimer::singleShot(1, [] {});
    };
    QCOMPARE(Lauf::serie(10, s), 10);
    QCOMPARE(pausenRunden, 3);
    QCOMPARE(versucheInPause, 4);
    QVERIFY(Laeuft);
}

void TstLauf::zwischendurchLaesstEreignisseDurch()
{
    Faktor = 0;
    bool angekommen = false;
    QTimer::singleShot(0, [&] { angekommen = true; });
    QElapsedTimer t;
    t.start();
    // Within a trial, an animation's steps keep the window answering.
    while (!angekommen && t.elapsed() < 2000)
        Lauf::zwischendurch();
    QVERIFY(angekommen);
}

QTEST_MAIN(TstLauf)
#include "tst_lauf.moc"
