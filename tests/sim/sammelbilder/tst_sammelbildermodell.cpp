/*
 * Checks the distribution of T, the number of pictures bought until all n are there, by ways that
 * do not depend on each other. Probabilities are compared with a closed formula, mean and variance
 * with exact values and with sums over the distribution, and the drawing with the class
 * probabilities through a goodness-of-fit test. The tests share no state; each builds its own
 * constant model from n.
 */
#include "SammelbilderModell.h"
#include "Vergleich.h"
#include "Zufall.h"

#include <QtTest>
#include <cmath>

namespace {
// P(T ≤ t) = Σ_j (−1)^j · C(n, j) · (1 − j/n)^t, by inclusion and exclusion over the
// pictures still missing; exact enough for small n.
long double bisEinschliesslich(int n, int t)
{
    // For n = 2 and t = 2 the terms are 1 - 2 * 0.25 + 0 = 0.5. With t = 0 the last term is pow(0,
    // 0) = 1, so the sum still comes to 0.
    long double summe = 0, c = 1;
    for (int j = 0; j <= n; ++j) {
        summe += (j % 2 ? -c : c) * std::pow(1.0L - static_cast<long double>(j) / n, t);
        // Steps from C(n, j) to C(n, j + 1), for n = 6 through 1, 6, 15, 20. Multiplying before
        // dividing keeps the values whole.
        c = c * (n - j) / (j + 1);
    }
    return summe;
}
} // namespace

class TstSammelbilderModell : public QObject {
    Q_OBJECT
private slots:
    void wieEinschlussAusschluss_data();
    void wieEinschlussAusschluss();
    void kennzahlen_data();
    void kennzahlen();
    void klassen_data();
    void klassen();
    void ziehung();
};

void TstSammelbilderModell::wieEinschlussAusschluss_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("6") << 6;
    QTest::newRow("10") << 10;
}

void TstSammelbilderModell::wieEinschlussAusschluss()
{
    QFETCH(int, n);
    const SammelbilderModell m({n});
    for (int t = 1; t < 8 * n; ++t) {
        // The difference of two neighbouring cumulative values is the probability of exactly t.
        const long double erwartet = bisEinschliesslich(n, t) - bisEinschliesslich(n, t - 1);
        QVERIFY2(std::fabs(m.ExakteWahrscheinlichkeit(t) - erwartet) < 1e-14, qPrintable(QString::number(t)));
        QVERIFY(std::fabs(m.Rest(t) - (1 - bisEinschliesslich(n, t))) < 1e-14);
    }
    // With fewer than n purchases the set cannot be complete, so exactly zero is required, without
    // a tolerance.
    QCOMPARE(m.ExakteWahrscheinlichkeit(n - 1), 0.0L);
}

void TstSammelbilderModell::kennzahlen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("erwartung");
    QTest::addColumn<double>("varianz");
    // n·H_n and n²·Σ1/k² − n·H_n in exact fractions.
    QTest::newRow("2") << 2 << 3.0 << 2.0;
    QTest::newRow("6") << 6 << 14.7 << 38.99;
    QTest::newRow("50") << 50 << 224.96026691647126 << 3837.871567137352;
}

void TstSammelbilderModell::kennzahlen()
{
    QFETCH(int, n);
    QFETCH(double, erwartung);
    QFETCH(double, varianz);
    const SammelbilderModell m({n});
    QVERIFY(std::fabs(m.Erwartungswert() - erwartung) < 1e-12 * erwartung);
    QVERIFY(std::fabs(m.Varianz() - varianz) < 1e-12 * varianz);
    // A second way: the moments summed over the distribution until its rest is nothing.
    long double e = 0, q = 0;
    // Starts at n, the smallest possible T, where the rest before it is still 1. The sum ends when
    // what is left is too small to matter for the looser tolerances below.
    for (int t = n; m.Rest(t - 1) > 1e-22L; ++t) {
        const long double p = m.ExakteWahrscheinlichkeit(t);
        e += t * p;
        q += static_cast<long double>(t) * t * p;
    }
    QVERIFY(std::fabs(e - erwartung) < 1e-9 * erwartung);
    QVERIFY(std::fabs(q - e * e - varianz) < 1e-8 * varianz);
}

void TstSammelbilderModell::klassen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("breite");
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("6: wie beim Würfel bis 23, dann > 23") << 6 << 1;
    QTest::newRow("50") << 50 << 15;
}

void TstSammelbilderModell::klassen()
{
    QFETCH(int, n);
    QFETCH(int, breite);
    const SammelbilderModell m({n});
    QCOMPARE(m.klassenBreite(), breite);
    QVERIFY(m.Rest(m.letzteGrenze()) <= SammelbilderModell::HoechsterRest);
    // For 50 the width is 15. Width 14 would put the limit at 50 + 18 * 14 - 1 = 301, and the rest
    // there must still be too large. Width 1 has no smaller one to try.
    if (breite > 1) // the width is the smallest that keeps the rest small
        QVERIFY(m.Rest(n + (SammelbilderModell::Klassen - 1) * (breite - 1) - 1) > SammelbilderModell::HoechsterRest);
    long double summe = 0;
    for (int k = 0; k < SammelbilderModell::Klassen; ++k)
        summe += m.KlassenWahrscheinlichkeit(k);
    QVERIFY(std::fabs(summe - 1) < 1e-15);
    // The edges of the classes: with n = 50, 50 to 64 belong to class 0 and 65 to class 1, while
    // the last class takes in all values beyond letzteGrenze.
    QCOMPARE(m.klasse(n), 0);
    QCOMPARE(m.klasse(n + breite), 1);
    QCOMPARE(m.klasse(m.letzteGrenze()), SammelbilderModell::Klassen - 2);
    QCOMPARE(m.klasse(m.letzteGrenze() + 1), SammelbilderModell::Klassen - 1);
    long double ersteKlasse = 0;
    for (int t = n; t < n + breite; ++t)
        ersteKlasse += m.ExakteWahrscheinlichkeit(t);
    QVERIFY(std::fabs(m.KlassenWahrscheinlichkeit(0) - ersteKlasse) < 1e-15);
}

void TstSammelbilderModell::ziehung()
{
    const SammelbilderModell m({6});
    Zufall::saeen(4711);
    constexpr int Versuche = 20000;
    QList<int> anzahl(SammelbilderModell::Klassen, 0);
    QList<int> folge;
    for (int i = 0; i < Versuche; ++i) {
        const int t = m.Versuch(&folge);
        QCOMPARE(folge.size(), t);
        // All six pictures must occur; the set drops the duplicates.
        QCOMPARE(QSet<int>(folge.begin(), folge.end()).size(), 6);
        QVERIFY(!folge.mid(0, t - 1).contains(folge.last())); // the last one bought completes
        ++anzahl[m.klasse(t)];
    }
    QList<VergleichsWert> werte;
    for (int k = 0; k < SammelbilderModell::Klassen; ++k)
        werte << VergleichsWert{QString::number(k), m.KlassenWahrscheinlichkeit(k), anzahl[k]};
    const Vergleich v = VergleichBerechnen(werte, Versuche);
    // The seed is fixed, so the result does not change from run to run. The low limit rejects only
    // a clear mismatch between drawing and theory.
    QVERIFY2(v.pWert > 0.001, qPrintable(QString::number(v.pWert)));
}

QTEST_GUILESS_MAIN(TstSammelbilderModell)
#include "tst_sammelbildermodell.moc"
