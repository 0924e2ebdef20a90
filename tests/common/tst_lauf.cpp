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
    void verzoegerungAntwortet();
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
    Fensterzustand z;
    z.Faktor = 0;
    z.Versuch = -1;
    z.Abbruch = true;
    z.Laeuft = false;
    QList<int> nummern;
    Lauf::Serie s;
    s.versuch = [&](int i) { nummern << i; };
    s.versuchZaehlen = versuchZaehlen;
    QCOMPARE(Lauf::serie(z, 7, s), 7);
    QCOMPARE(nummern, QList<int>({1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(z.Versuch, versuchDanach);
    // A series starts running, whatever the last one left.
    QVERIFY(!z.Abbruch);
    QVERIFY(z.Laeuft);
}

void TstLauf::pauseRuftHaken()
{
    Fensterzustand z;
    z.Faktor = 0;
    int pausenRunden = 0;
    int versucheInPause = 0;
    Lauf::Serie s;
    s.versuch = [&](int i) {
        if (i == 4)
            Lauf::umschalten(z, nullptr); // paused after the fourth trial
    };
    s.inPause = [&] {
        versucheInPause = z.Versuch;
        // Each round waits for an event; the third one continues the series, as a
        // click on the pause item would.
        if (++pausenRunden == 3)
            QTimer::singleShot(1, [&] { Lauf::umschalten(z, nullptr); });
        else
            QTimer::singleShot(1, [] {});
    };
    QCOMPARE(Lauf::serie(z, 10, s), 10);
    QCOMPARE(pausenRunden, 3);
    QCOMPARE(versucheInPause, 4);
    QVERIFY(z.Laeuft);
}

void TstLauf::zwischendurchLaesstEreignisseDurch()
{
    Fensterzustand z;
    z.Faktor = 0;
    bool angekommen = false;
    QTimer::singleShot(0, [&] { angekommen = true; });
    QElapsedTimer t;
    t.start();
    // Within a trial, an animation's steps keep the window answering.
    while (!angekommen && t.elapsed() < 2000)
        Lauf::zwischendurch(z);
    QVERIFY(angekommen);
}

// A delay is waited out in full, and what comes meanwhile (a reader's question on the
// bus, like this timer) is answered during it, not only after the trial.
void TstLauf::verzoegerungAntwortet()
{
    Fensterzustand z;
    z.Faktor = 30;
    qint64 angekommenNach = -1;
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(5, [&] { angekommenNach = t.elapsed(); });
    Lauf::warten(z);
    const qint64 gewartet = t.elapsed();
    QVERIFY2(gewartet >= 30, qPrintable(QString::number(gewartet)));
    QVERIFY(angekommenNach >= 0 && angekommenNach < gewartet);
}

QTEST_MAIN(TstLauf)
#include "tst_lauf.moc"
