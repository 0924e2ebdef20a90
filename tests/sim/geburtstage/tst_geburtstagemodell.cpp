/*
 * Checks the birthday model without a window, both its exact distribution of shared days and its
 * random draws. The exact side is compared with known probabilities and, for short years, with a
 * count of every possible group. The random side is compared with the exact distribution through a
 * p-value. Enumeration and draw both count with geteilteTage, so the small table of hand-made
 * lists for that function supports the other tests.
 */
#include "GeburtstagsModell.h"
#include "Vergleich.h"
#include "Zufall.h"

#include <QtTest>

class TstGeburtstagsModell : public QObject {
    Q_OBJECT
private slots:
    void mindestensZwei_data();
    void mindestensZwei();
    void wieAufgezaehlt_data();
    void wieAufgezaehlt();
    void geteilteTage_data();
    void geteilteTage();
    void ziehung();
};

void TstGeburtstagsModell::mindestensZwei_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("p");
    // 1 − 365!/((365 − k)!·365^k), worked out in exact fractions.
    QTest::newRow("2") << 2 << 1 / 365.0;
    QTest::newRow("23") << 23 << 0.5072972343239854;
    QTest::newRow("57") << 57 << 0.9901224593411699;
    QTest::newRow("100") << 100 << 0.9999996927510721;
}

void TstGeburtstagsModell::mindestensZwei()
{
    QFETCH(int, k);
    QFETCH(double, p);
    const GeburtstagsModell m({k});
    QVERIFY(std::fabs(m.ExaktMindestensZwei() - p) < 1e-15);
    // The recursion over the people, a second way: no shared day is no pair at all.
    const QList<long double>& v = m.geteilteTageVerteilung();
    QVERIFY(std::fabs(1 - v[0] - p) < 1e-15);
    long double summe = 0;
    for (long double x : v)
        summe += x;
    QVERIFY(std::fabs(summe - 1) < 1e-15);
}

void TstGeburtstagsModell::wieAufgezaehlt_data()
{
    QTest::addColumn<int>("tage");
    QTest::addColumn<int>("k");
    QTest::newRow("6 Tage, 5 Leute") << 6 << 5;
    QTest::newRow("4 Tage, 7 Leute") << 4 << 7;
    QTest::newRow("10 Tage, 4 Leute") << 10 << 4;
}

// Every assignment of birthdays counted: tage^k equally likely groups.
void TstGeburtstagsModell::wieAufgezaehlt()
{
    QFETCH(int, tage);
    QFETCH(int, k);
    // A shared day needs at least two people, so k people share at most k / 2 days: 5 people need
    // the three counters 0, 1 and 2.
    QList<long long> zaehler(k / 2 + 1, 0);
    QList<int> g(k, 0);
    long long alle = 0;
    for (;;) {
        ++zaehler[GeburtstagsModell::geteilteTage(g, tage)];
        ++alle;
        int i = 0;
        // Counts up like an odometer in base tage: with 6 days, 5 0 0 0 0 becomes 0 1 0 0 0. When
        // the carry runs past the last person, all groups have been seen, 6^5 = 7776 in that row.
        // The test i < k must come first, or g would be read past its end.
        while (i < k && ++g[i] == tage)
            g[i++] = 0;
        if (i == k)
            break;
    }
    const GeburtstagsModell m({k}, tage);
    // A failed comparison leaves the test here, so the loop below can't index past the shorter
    // list.
    QCOMPARE(m.geteilteTageVerteilung().size(), zaehler.size());
    for (int j = 0; j < zaehler.size(); ++j)
        QVERIFY2(std::fabs(m.geteilteTageVerteilung()[j] - static_cast<long double>(zaehler[j]) / alle) < 1e-16,
                 qPrintable(QString::number(j)));
}

void TstGeburtstagsModell::geteilteTage_data()
{
    QTest::addColumn<QList<int>>("geburtstage");
    QTest::addColumn<int>("geteilt");
    // Days count from 0, so 364 is the last day of the 365-day year.
    QTest::newRow("keiner") << QList<int>{0, 1, 2, 364} << 0;
    QTest::newRow("ein Paar") << QList<int>{5, 9, 5} << 1;
    QTest::newRow("drei am selben Tag zählen einmal") << QList<int>{7, 7, 7, 8} << 1;
    QTest::newRow("zwei Tage") << QList<int>{1, 1, 2, 2, 2, 3} << 2;
}

void TstGeburtstagsModell::geteilteTage()
{
    QFETCH(QList<int>, geburtstage);
    QFETCH(int, geteilt);
    QCOMPARE(GeburtstagsModell::geteilteTage(geburtstage), geteilt);
}

void TstGeburtstagsModell::ziehung()
{
    const GeburtstagsModell m({23});
    // A fixed seed before the first draw gives the same groups on each run, so the p-value can't
    // fail by chance now and then.
    Zufall::saeen(4711);
    constexpr int Gruppen = 20000;
    QList<int> anzahl(4, 0); // 0, 1, 2, 3 or more shared days
    for (int i = 0; i < Gruppen; ++i) {
        const QList<int> g = m.Gruppe();
        QCOMPARE(g.size(), 23);
        // Groups with more than three shared days go into the last counter too, so the four
        // counters add up to Gruppen.
        ++anzahl[std::min(3, GeburtstagsModell::geteilteTage(g))];
    }
    QList<VergleichsWert> werte;
    long double rest = 1;
    for (int j = 0; j < 3; ++j) {
        werte << VergleichsWert{QString::number(j), m.geteilteTageVerteilung()[j], anzahl[j]};
        // What remains after classes 0, 1 and 2 is the probability of three or more, which makes
        // the four expected shares add up to 1.
        rest -= m.geteilteTageVerteilung()[j];
    }
    werte << VergleichsWert{QStringLiteral("≥ 3"), rest, anzahl[3]};
    const Vergleich v = VergleichBerechnen(werte, Gruppen);
    QVERIFY2(v.pWert > 0.001, qPrintable(QString::number(v.pWert)));
}

QTEST_GUILESS_MAIN(TstGeburtstagsModell)
#include "tst_geburtstagemodell.moc"
