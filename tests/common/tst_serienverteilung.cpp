/*
 * Checks the probabilities, bands and histogram classes of a series of trials against values
 * reached another way: Boost.Math, full enumeration, normal tables or ends worked out by hand. A
 * Sammelgroesse says which statistic is meant; Serienverteilung combines it with n into
 * probabilities on an integer lattice, while mu and sigma come in the statistic's own unit. The
 * last test joins the parts: Serienziehung draws the counts of a series, summe reduces them to a
 * lattice point, and Seriensammlung gathers these for comparison with the distribution. Each test
 * builds its own objects, so none depends on another having run.
 */
#include "Serienverteilung.h"

#include <QtTest>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <map>

// The exact distribution of a statistic over series, its bands and the collection
// of drawn series, each against a reference of its own.
class TstSerienverteilung : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows for a slot through the slot of the same name with _data added. The
    // two must be renamed together, or QFETCH finds no columns.
    void binomialWieBoost_data();
    void binomialWieBoost();
    void relativeHaeufigkeit();
    void wuerfelmittelWieAbzaehlen_data();
    void wuerfelmittelWieAbzaehlen();
    void grosseMittelNaeherung();
    void bandanteil_data();
    void bandanteil();
    void sigmaRegeln();
    void prognoseintervall();
    void klassen_data();
    void klassen();
    void sammlungWieVerteilung_data();
    void sammlungWieVerteilung();
};

void TstSerienverteilung::binomialWieBoost_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::newRow("Münze, 10") << 10 << 0.5;
    QTest::newRow("Sechser in 100") << 100 << 1.0 / 6;
    QTest::newRow("eine Zahl im Roulette, 10000") << 10000 << 1.0 / 37;
    QTest::newRow("schief, 1000") << 1000 << 0.9;
    QTest::newRow("unmöglich") << 50 << 0.0;
}

// Sums of the lattice's probabilities over ranges against Boost.Math's binomial cdf.
void TstSerienverteilung::binomialWieBoost()
{
    QFETCH(int, n);
    QFETCH(double, p);
    const Serienverteilung v(Sammelgroesse::anzahl("E", p), n);
    QCOMPARE(v.art(), Serienverteilung::Art::Binomial);
    QCOMPARE(v.kleinster(), 0);
    QCOMPARE(v.groesster(), n);
    // The tolerance grows with n because the count's mean and spread are sums over n trials.
    QVERIFY(std::fabs(double(v.mu()) - n * p) < 1e-9 * n);
    QVERIFY(std::fabs(double(v.sigma()) - std::sqrt(n * p * (1 - p))) < 1e-9 * n);
    QVERIFY(std::fabs(double(v.anteil(0, n)) - 1) < 1e-12);
    // With p = 0 no trial can hit, so the whole mass must lie on the count 0. The ranges below
    // would all collapse to that point, hence the early return.
    if (p == 0) {
        QCOMPARE(double(v.p(0)), 1.0);
        return;
    }
    const boost::math::binomial_distribution<double> b(n, p);
    const int m = int(n * p);
    // Lower part, middle, upper part and a single point around the mean: for n = 10 and p = 0.5, m
    // is 5 and the ranges are 0…5, 2…6, 5…10 and 5…5.
    for (const auto& [von, bis] : std::vector<std::pair<int, int>>{{0, m}, {m / 2, std::min(n, m + m / 3)}, {m, n}, {m, m}}) {
        // P(von ≤ X ≤ bis) is cdf(bis) − cdf(von − 1). At von = 0 the second term is left out, as
        // Boost raises a domain error for a negative count.
        const double boost = boost::math::cdf(b, bis) - (von > 0 ? boost::math::cdf(b, von - 1) : 0.0);
        QVERIFY2(std::fabs(double(v.anteil(von, bis)) - boost) < 1e-11,
                 qPrintable(QString("%1…%2: %3 statt %4").arg(von).arg(bis).arg(double(v.anteil(von, bis))).arg(boost)));
    }
}

void TstSerienverteilung::relativeHaeufigkeit()
{
    const Serienverteilung v(Sammelgroesse::relativeHaeufigkeit("E", 0.25), 400);
    QCOMPARE(double(v.skala()), 1.0 / 400);
    QVERIFY(std::fabs(double(v.mu()) - 0.25) < 1e-12);
    QVERIFY(std::fabs(double(v.sigma()) - std::sqrt(0.25 * 0.75 / 400)) < 1e-12);
    // The same lattice as the count's: only its scale differs.
    const Serienverteilung a(Sammelgroesse::anzahl("E", 0.25), 400);
    // Lattice point 100 is the count 100 in one and the share 100/400 = 0.25 in the other, so both
    // must carry the same probability.
    QCOMPARE(double(v.p(100)), double(a.p(100)));
}

void TstSerienverteilung::wuerfelmittelWieAbzaehlen_data()
{
    QTest::addColumn<std::vector<int>>("werte");
    QTest::addColumn<std::vector<double>>("p");
    QTest::addColumn<int>("n");
    const std::vector<int> augen{1, 2, 3, 4, 5, 6};
    const std::vector<double> gleich(6, 1.0 / 6);
    QTest::newRow("ein Würfel, 2 Würfe") << augen << gleich << 2;
    QTest::newRow("ein Würfel, 3 Würfe") << augen << gleich << 3;
    std::vector<int> summen;
    std::vector<double> ps;
    for (int s = 2; s <= 12; ++s) {
        summen.push_back(s);
        // The triangular distribution of two dice: 1/36 for the sum 2, 6/36 for 7, and 1/36 again
        // for 12.
        ps.push_back((6 - std::abs(s - 7)) / 36.0);
    }
    QTest::newRow("Augensumme zweier Würfel, 2 Würfe") << summen << ps << 2;
    QTest::newRow("Augensumme zweier Würfel, 3 Würfe") << summen << ps << 3;
}

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<double>)

// The convolution against every sequence of throws counted one by one.
void TstSerienverteilung::wuerfelmittelWieAbzaehlen()
{
    QFETCH(std::vector<int>, werte);
    QFETCH(std::vector<double>, p);
    QFETCH(int, n);
    std::map<int, long double> abgezaehlt;
    const int k = int(werte.size());
    std::vector<int> folge(std::size_t(n), 0);
    for (;;) {
        int s = 0;
        long double w = 1;
        for (int i : folge) {
            s += werte[std::size_t(i)];
            w *= p[std::size_t(i)];
        }
        // Different orders of the same values land on one sum: 1 then 2 and 2 then 1 together give
        // the sum 3 the weight 2/36.
        abgezaehlt[s] += w;
        int stelle = 0;
        // Counts up like an odometer with n digits in base k: a digit that reaches k returns to 0
        // and carries into the next. With two throws of a die, {5, 0} becomes {0, 1}. If the carry
        // leaves the last digit, stelle equals n and all k^n sequences have been seen.
        while (stelle < n && ++folge[std::size_t(stelle)] == k)
            folge[std::size_t(stelle++)] = 0;
        if (stelle == n)
            break;
    }
    const Serienverteilung v(Sammelgroesse::mittelwert("Augen", p, werte), n);
    QCOMPARE(v.art(), Serienverteilung::Art::Faltung);
    // The lattice holds sums of the values, not means: two throws of a die run from 2 to 12.
    QCOMPARE(v.kleinster(), (long long)abgezaehlt.begin()->first);
    QCOMPARE(v.groesster(), (long long)abgezaehlt.rbegin()->first);
    for (long long s = v.kleinster(); s <= v.groesster(); ++s)
        QVERIFY2(std::fabs(double(v.p(s) - abgezaehlt[int(s)])) < 1e-15, qPrintable(QString::number(s)));
    // The reference mean and variance divide each sum by n, since mu and sigma refer to the mean.
    // The mean must be complete before the second loop takes deviations from it.
    long double m = 0, q = 0;
    for (const auto& [s, w] : abgezaehlt)
        m += w * s / n;
    for (const auto& [s, w] : abgezaehlt)
        q += w * (s / (long double)n - m) * (s / (long double)n - m);
    QVERIFY(std::fabs(double(v.mu() - m)) < 1e-12);
    QVERIFY(std::fabs(double(v.sigma() - std::sqrt(q))) < 1e-12);
}

// Too many throws to convolve: the normal approximation, which keeps μ and σ exact.
void TstSerienverteilung::grosseMittelNaeherung()
{
    const std::vector<double> gleich(6, 1.0 / 6);
    const Serienverteilung v(Sammelgroesse::mittelwert("Augen", gleich, {1, 2, 3, 4, 5, 6}), 10000);
    QCOMPARE(v.art(), Serienverteilung::Art::Normal);
    QVERIFY(std::fabs(double(v.mu()) - 3.5) < 1e-12);
    // One throw of a die has variance 35/12, and the mean of n independent throws has that divided
    // by n.
    QVERIFY(std::fabs(double(v.sigma()) - std::sqrt(35.0 / 12 / 10000)) < 1e-12);
    QVERIFY(std::fabs(double(v.anteil(v.kleinster(), v.groesster())) - 1) < 1e-9);
    QVERIFY(std::fabs(double(v.bandAnteil(1.96L)) - 0.95) < 2e-3);
    // Where both can be had, the approximation stays close to the convolution.
    const Serienverteilung f(Sammelgroesse::mittelwert("Augen", gleich, {1, 2, 3, 4, 5, 6}), 1000);
    // Pins that 1000 throws of a die are still convolved, while the 10000 above are not.
    QCOMPARE(f.art(), Serienverteilung::Art::Faltung);
    QVERIFY(std::fabs(double(f.bandAnteil(2)) - 0.9545) < 3e-3);
}

void TstSerienverteilung::bandanteil_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("von"); // the band's ends worked out by hand
    QTest::addColumn<int>("bis");
    // μ = 50, σ = 5: both ends on the lattice and inside.
    QTest::newRow("B(100; 0,5), σ") << 100 << 0.5 << 1.0 << 45 << 55;
    QTest::newRow("B(100; 0,5), 2σ") << 100 << 0.5 << 2.0 << 40 << 60;
    // μ = 16,67, σ = 3,727: 9,21 … 24,12.
    QTest::newRow("B(100; 1/6), 2σ") << 100 << 1.0 / 6 << 2.0 << 10 << 24;
    // μ = 300, σ = 14,491: 271,6 … 328,4.
    QTest::newRow("B(1000; 0,3), 1,96σ") << 1000 << 0.3 << 1.96 << 272 << 328;
    // μ = 10, σ = 2,828: 1,51 … 18,49.
    QTest::newRow("B(50; 0,2), 3σ") << 50 << 0.2 << 3.0 << 2 << 18;
    // μ = 2, σ = 1,342: 0,61 … 3,34 — the rule's 68 % is far off here.
    QTest::newRow("B(20; 0,1), σ") << 20 << 0.1 << 1.0 << 1 << 3;
}

void TstSerienverteilung::bandanteil()
{
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(double, c);
    QFETCH(int, von);
    QFETCH(int, bis);
    const Serienverteilung v(Sammelgroesse::anzahl("E", p), n);
    QCOMPARE(v.band(c), std::make_pair((long long)von, (long long)bis));
    const boost::math::binomial_distribution<double> b(n, p);
    // Every row has von ≥ 1, so von − 1 stays in Boost's domain. A row whose band starts at 0
    // would need the guard used in binomialWieBoost.
    const double exakt = boost::math::cdf(b, bis) - boost::math::cdf(b, von - 1);
    QVERIFY(std::fabs(double(v.bandAnteil(c)) - exakt) < 1e-12);
    // The relative frequency has the same band.
    const Serienverteilung r(Sammelgroesse::relativeHaeufigkeit("E", p), n);
    QVERIFY(std::fabs(double(r.bandAnteil(c)) - exakt) < 1e-12);
}

// The rules' shares as the tables of the normal distribution give them.
void TstSerienverteilung::sigmaRegeln()
{
    // The order must match that of Sigmabaender. The values are the normal shares within 1, 2, 3,
    // 1.64, 1.96 and 2.58 σ, and the tolerance below is half a unit of their fourth decimal.
    const double tafel[] = {0.6827, 0.9545, 0.9973, 0.8990, 0.9500, 0.9901};
    const auto& b = Sigmabaender();
    QCOMPARE(int(b.size()), 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::fabs(double(b[std::size_t(i)].regel) - tafel[i]) < 5e-5, b[std::size_t(i)].text);
}

void TstSerienverteilung::prognoseintervall()
{
    // 1.96 · √(0.5 · 0.5 / 100) = 0.098 on either side of 0.5.
    const auto [u, o] = Prognoseintervall(100, 0.5L);
    QVERIFY(std::fabs(double(u) - 0.402) < 1e-12);
    QVERIFY(std::fabs(double(o) - 0.598) < 1e-12);
    // Here 0.01 − 1.96 · 0.0315 is about −0.05, so the lower end must be cut off at 0, a share
    // being never negative. The upper end, about 0.07, needs no cut.
    const auto [u2, o2] = Prognoseintervall(10, 0.01L);
    QCOMPARE(double(u2), 0.0);
    QVERIFY(o2 > 0.01L && o2 < 1);
}

// The first class starts at a multiple of the width, at or below von, which can add a class. For
// 101 … 300 in fives it starts at 100, and (300 − 100) / 5 + 1 = 41 classes reach the end; twos
// would need 101, more than the 60 allowed.
void TstSerienverteilung::klassen_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<int>("anfang");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("klassen");
    QTest::newRow("eine je Wert") << 3 << 35 << 60 << 3 << 1 << 33;
    QTest::newRow("Zweier") << 3 << 100 << 60 << 2 << 2 << 50;
    QTest::newRow("Fünfer") << 101 << 300 << 60 << 100 << 5 << 41;
    QTest::newRow("Hunderter") << 8123 << 11877 << 60 << 8100 << 100 << 38;
    QTest::newRow("ein Wert") << 7 << 7 << 60 << 7 << 1 << 1;
}

void TstSerienverteilung::klassen()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(int, hoechstens);
    const Klasseneinteilung e = Klasseneinteilung::fuer(von, bis, hoechstens);
    QTEST(int(e.anfang), "anfang");
    QTEST(int(e.breite), "breite");
    QTEST(e.klassen, "klassen");
    // The classes must cover the whole range, and the largest value must fall into the last one,
    // so that no empty class trails behind.
    QVERIFY(e.von(0) <= von && e.bis(e.klassen - 1) >= bis);
    QCOMPARE(e.klasse(bis), e.klassen - 1);
}

void TstSerienverteilung::sammlungWieVerteilung_data()
{
    QTest::addColumn<int>("art"); // 0 count, 1 mean of one die
    QTest::addColumn<int>("n");
    QTest::addColumn<std::uint64_t>("startwert");
    // Fixed seeds keep the random test repeatable: a row passes or fails the same way on each run.
    for (std::uint64_t s : {1u, 2u, 3u}) {
        QTest::addRow("Sechser in 100, Startwert %d", int(s)) << 0 << 100 << s;
        QTest::addRow("Augenmittel aus 10, Startwert %d", int(s)) << 1 << 10 << s;
    }
    QTest::newRow("Sechser in 10000") << 0 << 10000 << std::uint64_t(7);
}

// Series drawn by the engine, collected, against the exact distribution: Pearson's
// χ² over classes of at least 20 expected series, and mean and spread.
void TstSerienverteilung::sammlungWieVerteilung()
{
    QFETCH(int, art);
    QFETCH(int, n);
    QFETCH(std::uint64_t, startwert);
    const Sammelgroesse g = art == 0 ? Sammelgroesse::anzahl("Sechser", 1.0 / 6)
                                     : Sammelgroesse::mittelwert("Augen", std::vector<double>(6, 1.0 / 6), {1, 2, 3, 4, 5, 6});
    const Serienverteilung v(g, n);
    // The probabilities for the draw and the reduction of its counts both come from g, which keeps
    // the drawn series and the exact distribution on the same statistic.
    Serienziehung z(g.p, n, startwert);
    Seriensammlung s(v);
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i)
        s.hinzufuegen(g.summe(z.ziehen()));
    QCOMPARE(s.serien(), N);
    double chi = 0;
    int klassen = 0;
    long double erwartet = 0;
    long long beobachtet = 0;
    for (long long k = v.kleinster(); k <= v.groesster(); ++k) {
        erwartet += N * v.p(k);
        beobachtet += s.anzahl(k);
        // Neighbouring lattice points are pooled because χ² is unreliable for tiny expectations:
        // the sum 10 from ten dice is expected only 20000 / 6^10 ≈ 0.0003 times. The last class
        // closes at the end of the lattice however little it holds, and the lower bound in the
        // divisor prevents a division by zero.
        if (erwartet >= 20 || k == v.groesster()) {
            chi += double((beobachtet - erwartet) * (beobachtet - erwartet) / std::max(erwartet, 1e-300L));
            ++klassen;
            erwartet = 0;
            beobachtet = 0;
        }
    }
    // One degree of freedom is lost because the counts add up to N; no parameter is estimated from
    // the draws.
    const double pWert = boost::math::cdf(boost::math::complement(boost::math::chi_squared(klassen - 1), chi));
    QVERIFY2(pWert > 0.001, qPrintable(QString("χ² = %1 bei %2 Klassen").arg(chi).arg(klassen)));
    // The mean of N series scatters by σ/√N, so the limit is four standard errors, about 0.028 σ
    // for N = 20000.
    QVERIFY(std::fabs(s.mittelwert() - double(v.mu())) < 4 * double(v.sigma()) / std::sqrt(N));
    QVERIFY(std::fabs(s.standardabweichung() / double(v.sigma()) - 1) < 0.03);
    // The band counts are the histogram's counts inside the band's lattice points.
    const auto [von, bis] = v.band(2);
    QCOMPARE(s.imBand(2), s.anzahl(von, bis));
    QVERIFY(std::fabs(double(s.imBand(2)) / N - double(v.bandAnteil(2))) < 0.015);
}

// No application object is created, so a test that needs an event loop or timers would require
// another main macro.
QTEST_APPLESS_MAIN(TstSerienverteilung)
#include "tst_serienverteilung.moc"
