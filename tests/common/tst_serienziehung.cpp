#include "Serienziehung.h"
#include "Vergleich.h"

#include <QtTest>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <random>

// Whole series drawn at once, and the comparison's simulated share built on them.
class TstSerienziehung : public QObject {
    Q_OBJECT
private slots:
    void verteilung_data();
    void verteilung();
    void wiederholbar();
    void statistiken();
    void anteil_data();
    void anteil();
    void anteilWieVersuchFuerVersuch();
    void pEinmalGerundet_data();
    void pEinmalGerundet();
    void satz_data();
    void satz();
    void hinweise_data();
    void hinweise();
};

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(QList<int>)

namespace {
std::vector<double> binomialVerteilung(int reihen)
{
    std::vector<double> p;
    double c = 1;
    for (int k = 0; k <= reihen; ++k) {
        p.push_back(c / std::pow(2.0, reihen));
        c = c * (reihen - k) / (k + 1);
    }
    return p;
}

QList<VergleichsWert> werteAus(const std::vector<double>& p, const QList<int>& anzahl)
{
    QList<VergleichsWert> w;
    for (std::size_t i = 0; i < p.size(); ++i)
        w << VergleichsWert{QString::number(i), p[i], anzahl.value(qsizetype(i))};
    return w;
}

// P(X ≤ k) for X ~ B(n, 1/2), summed from the binomial coefficients.
double binomialBis(int n, int k)
{
    double summe = 0, c = 1;
    for (int j = 0; j <= k; ++j) {
        summe += c;
        c = c * (n - j) / (j + 1);
    }
    return summe / std::pow(2.0, n);
}
} // namespace

void TstSerienziehung::verteilung_data()
{
    QTest::addColumn<std::vector<double>>("p");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("serien");
    QTest::addColumn<int>("ergebnis"); // the outcome whose counts are compared with their binomial
    QTest::newRow("Würfel, 30 Würfe") << std::vector<double>(6, 1.0 / 6) << 30 << 20000 << 2;
    QTest::newRow("Glücksrad 120° 100° 80° 60°")
        << std::vector<double>{120 / 360.0, 100 / 360.0, 80 / 360.0, 60 / 360.0} << 50 << 20000 << 3;
    QTest::newRow("Galtonbrett, zehn Reihen, 20 Kugeln") << binomialVerteilung(10) << 20 << 20000 << 4;
    QTest::newRow("Roulette, 10000 Drehungen") << std::vector<double>(37, 1.0 / 37) << 10000 << 4000 << 36;
    QTest::newRow("ein Sektor von 0°") << std::vector<double>{0.5, 0, 0.3, 0.2} << 40 << 20000 << 3;
}

// The draw's own output against the multinomial distribution: every series adds up
// to n and counts nothing where p = 0; each count has mean n·p and variance
// n·p·(1 − p), two counts the covariance −n·p_i·p_j; and the counts of one outcome
// pass a χ² test against their binomial distribution.
void TstSerienziehung::verteilung()
{
    QFETCH(std::vector<double>, p);
    QFETCH(int, n);
    QFETCH(int, serien);
    QFETCH(int, ergebnis);
    Serienziehung z(p, n, 4711);
    const std::size_t k = p.size();
    std::vector<double> summe(k, 0), quadrate(k, 0);
    double produkt01 = 0;
    std::vector<int> haeufigkeit(std::size_t(n) + 1, 0);
    for (int s = 0; s < serien; ++s) {
        const Serienziehung::Anzahlen& a = z.ziehen();
        QCOMPARE(a.size(), k);
        int gesamt = 0;
        for (std::size_t i = 0; i < k; ++i) {
            QVERIFY(a[i] >= 0);
            if (p[i] == 0)
                QCOMPARE(a[i], 0);
            gesamt += a[i];
            summe[i] += a[i];
            quadrate[i] += double(a[i]) * a[i];
        }
        QCOMPARE(gesamt, n);
        produkt01 += double(a[0]) * a[2];
        ++haeufigkeit[std::size_t(a[std::size_t(ergebnis)])];
    }
    for (std::size_t i = 0; i < k; ++i) {
        const double mittel = summe[i] / serien;
        const double varianz = quadrate[i] / serien - mittel * mittel;
        const double sollVarianz = n * p[i] * (1 - p[i]);
        // Five standard errors of the mean; the variance within 10 %.
        QVERIFY2(std::abs(mittel - n * p[i]) <= 5 * std::sqrt(sollVarianz / serien) + 1e-12,
                 qPrintable(QStringLiteral("Ergebnis %1: Mittel %2, erwartet %3").arg(i).arg(mittel).arg(n * p[i])));
        QVERIFY2(std::abs(varianz - sollVarianz) <= 0.1 * sollVarianz + 1e-12,
                 qPrintable(QStringLiteral("Ergebnis %1: Varianz %2, erwartet %3").arg(i).arg(varianz).arg(sollVarianz)));
    }
    const double kovarianz = produkt01 / serien - (summe[0] / serien) * (summe[2] / serien);
    const double sollKovarianz = -n * p[0] * p[2];
    // Five standard errors of the estimate, √(Var H_0 · Var H_2 / serien) nearly.
    const double kovarianzFehler = std::sqrt(n * p[0] * (1 - p[0]) * n * p[2] * (1 - p[2]) / serien);
    QVERIFY2(std::abs(kovarianz - sollKovarianz) <= 5 * kovarianzFehler,
             qPrintable(QStringLiteral("Kovarianz %1, erwartet %2").arg(kovarianz).arg(sollKovarianz)));

    // χ² of the outcome's counts against B(n, p), classes pooled to an expected 5 or more.
    const double q = p[std::size_t(ergebnis)];
    std::vector<double> pmf(std::size_t(n) + 1);
    for (int h = 0; h <= n; ++h)
        pmf[std::size_t(h)] = std::exp(std::lgamma(n + 1.0) - std::lgamma(h + 1.0) - std::lgamma(n - h + 1.0)
                                       + h * std::log(q) + (n - h) * std::log1p(-q));
    double chi = 0, erwartet = 0, beobachtet = 0;
    int klassen = 0;
    for (int h = 0; h <= n; ++h) {
        erwartet += serien * pmf[std::size_t(h)];
        beobachtet += haeufigkeit[std::size_t(h)];
        if (erwartet >= 5 || h == n) {
            chi += (beobachtet - erwartet) * (beobachtet - erwartet) / erwartet;
            erwartet = beobachtet = 0;
            ++klassen;
        }
    }
    QVERIFY(klassen >= 5);
    const boost::math::chi_squared_distribution<double> verteilung(klassen - 1);
    const double pWert = boost::math::cdf(boost::math::complement(verteilung, chi));
    QVERIFY2(pWert > 1e-4, qPrintable(QStringLiteral("χ² %1 bei %2 Klassen, p %3").arg(chi).arg(klassen).arg(pWert)));
}

// The same seed draws the same series; another seed others.
void TstSerienziehung::wiederholbar()
{
    const std::vector<double> p(6, 1.0 / 6);
    const auto serien = [&](std::uint64_t startwert) {
        Serienziehung z(p, 100, startwert);
        return z.sammeln(50, Serienstatistik::anzahl(0));
    };
    QCOMPARE(serien(8), serien(8));
    QVERIFY(serien(8) != serien(9));
}

// The statistics a collection window gathers: a count, its share, a mean.
void TstSerienziehung::statistiken()
{
    const Serienziehung::Anzahlen a{2, 0, 3, 5};
    QCOMPARE(Serienstatistik::anzahl(2)(a), 3.0);
    QCOMPARE(Serienstatistik::anzahl(7)(a), 0.0);
    QCOMPARE(Serienstatistik::relativeHaeufigkeit(3, 10)(a), 0.5);
    QCOMPARE(Serienstatistik::mittelwert({1, 2, 3, 4}, 10)(a), (2 * 1 + 3 * 3 + 5 * 4) / 10.0);
    QCOMPARE(double(Serienstatistik::chiQuadrat(a, {2.5L, 2.5L, 2.5L, 2.5L})),
             (0.25 + 6.25 + 0.25 + 6.25) / 2.5);
    // Over many die series of 60 throws, the mean's mean is 3.5.
    Serienziehung z(std::vector<double>(6, 1.0 / 6), 60, 1);
    const std::vector<double> mittel = z.sammeln(5000, Serienstatistik::mittelwert({1, 2, 3, 4, 5, 6}, 60));
    QCOMPARE(mittel.size(), std::size_t(5000));
    double summe = 0;
    for (double m : mittel)
        summe += m;
    // The mean of one series has standard deviation √(35/12/60) ≈ 0.22.
    QVERIFY(std::abs(summe / 5000 - 3.5) < 5 * 0.2205 / std::sqrt(5000.0));
}

// True frequencies of a χ² at least the observed one in fair series:
// - Galton board: exact sum over all 30 045 015 ways of spreading 20 balls over
//   the 11 slots, each with its multinomial probability (computed once apart from
//   this code, in long double);
// - coin 60 / 40: |heads − 50| ≥ 10, twice P(X ≤ 40) summed here;
// - the die after one throw and a coin exactly halved: every series ties.
void TstSerienziehung::anteil_data()
{
    QTest::addColumn<std::vector<double>>("p");
    QTest::addColumn<QList<int>>("anzahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("wahr");
    QTest::newRow("Galtonbrett, zehn Reihen, 20 Kugeln, χ² = 58,53")
        << binomialVerteilung(10) << QList<int>{1, 0, 0, 3, 4, 4, 2, 6, 0, 0, 0} << 20 << 0.0105312708;
    QTest::newRow("Münze 60 zu 40") << std::vector<double>{0.5, 0.5} << QList<int>{60, 40} << 100
                                    << 2 * binomialBis(100, 40);
    QTest::newRow("Münze 40 zu 60, gespiegelt") << std::vector<double>{0.5, 0.5} << QList<int>{40, 60} << 100
                                                << 2 * binomialBis(100, 40);
    QTest::newRow("Würfel nach einem Wurf") << std::vector<double>(6, 1.0 / 6) << QList<int>{0, 0, 1, 0, 0, 0} << 1
                                           << 1.0;
    QTest::newRow("Münze genau halbiert") << std::vector<double>{0.5, 0.5} << QList<int>{50, 50} << 100 << 1.0;
}

// The simulated share is within four of its standard errors of the true frequency,
// exact where every series ties, and the same for the same seed.
void TstSerienziehung::anteil()
{
    QFETCH(std::vector<double>, p);
    QFETCH(QList<int>, anzahl);
    QFETCH(int, n);
    QFETCH(double, wahr);
    for (std::uint64_t startwert : {4711ull, 8ull, 123456789ull}) {
        const Vergleich v = VergleichBerechnen(werteAus(p, anzahl), n, startwert);
        QCOMPARE(v.serien, Vergleich::SimulierteSerien);
        const double fehler = 4 * std::sqrt(wahr * (1 - wahr) / v.serien);
        QVERIFY2(std::abs(v.anteil() - wahr) <= fehler,
                 qPrintable(QStringLiteral("Startwert %1: %2, wahr %3").arg(startwert).arg(v.anteil()).arg(wahr)));
        if (wahr == 1)
            QCOMPARE(v.serienMindestens, v.serien);
        QCOMPARE(VergleichBerechnen(werteAus(p, anzahl), n, startwert).serienMindestens, v.serienMindestens);
    }
}

// Against series run trial by trial, one uniform draw a throw: a die thrown 12 times
// with counts 5 3 2 1 1 0 (χ² = 8; the approximation says 15,6 %). Both estimates of
// the same frequency agree within four of their joint standard errors.
void TstSerienziehung::anteilWieVersuchFuerVersuch()
{
    const std::vector<double> p(6, 1.0 / 6);
    const QList<int> anzahl{5, 3, 2, 1, 1, 0};
    const int n = 12;
    const Vergleich v = VergleichBerechnen(werteAus(p, anzahl), n, 4711);
    std::mt19937_64 quelle(99);
    std::uniform_int_distribution<int> wurf(0, 5);
    const int serien = 40000;
    int treffer = 0;
    for (int s = 0; s < serien; ++s) {
        int h[6] = {};
        for (int t = 0; t < n; ++t)
            ++h[wurf(quelle)];
        double chi = 0;
        for (int i = 0; i < 6; ++i)
            chi += (h[i] - 2.0) * (h[i] - 2.0) / 2.0;
        treffer += chi >= double(v.chiQuadrat) - 1e-9 ? 1 : 0;
    }
    const double brute = double(treffer) / serien;
    const double fehler = 4 * std::sqrt(brute * (1 - brute) * (1.0 / serien + 1.0 / v.serien));
    QVERIFY2(std::abs(v.anteil() - brute) <= fehler, qPrintable(QStringLiteral("%1 gegen %2").arg(v.anteil()).arg(brute)));
    // χ² = 11 with five degrees of freedom: the approximation says about 5 %, the truth is near 9 %.
}

// The approximation rounded once to four decimals. For one degree of freedom its
// value is erfc(√(χ²/2)), worked out here beside the program's.
void TstSerienziehung::pEinmalGerundet_data()
{
    QTest::addColumn<QList<int>>("anzahl");
    QTest::addColumn<QString>("text");
    // KUBARIX_SEED=8, law of large numbers, coin, 500 trials: p = 0,531249986.
    QTest::newRow("Startwert 8: 243 zu 257") << QList<int>{243, 257} << "0,5312";
    QTest::newRow("251 zu 249") << QList<int>{251, 249} << "0,9287";
    QTest::newRow("300 zu 200") << QList<int>{300, 200} << "< 0,0001";
    QTest::newRow("250 zu 250") << QList<int>{250, 250} << "1,0000";
}

void TstSerienziehung::pEinmalGerundet()
{
    QFETCH(QList<int>, anzahl);
    QFETCH(QString, text);
    const Vergleich v = VergleichBerechnen(werteAus({0.5, 0.5}, anzahl), 500, 8);
    const double chi = 2.0 * (anzahl[0] - 250) * (anzahl[0] - 250) / 250;
    QVERIFY(std::abs(v.pWert - std::erfc(std::sqrt(chi / 2))) < 1e-12);
    QCOMPARE(v.pText(), text);
    QVERIFY(v.alsText().contains(QStringList{"Näherung (χ²-Verteilung)", text}));
}

void TstSerienziehung::satz_data()
{
    QTest::addColumn<int>("treffer");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("satz");
    const QString etwa = QStringLiteral("Eine mindestens so große Abweichung kommt bei diesem Zufallsexperiment in etwa "
                                        "%1 aller Serien von 100 Versuchen vor.");
    QTest::newRow("keine") << 0 << 100
                           << "Eine mindestens so große Abweichung kam in keiner der 10\u00A0000 simulierten Serien von "
                              "100 Versuchen vor: Bei diesem Zufallsexperiment ist sie sehr selten.";
    QTest::newRow("eine") << 1 << 100 << etwa.arg("0,01\u00A0%");
    QTest::newRow("winzig, zwei Stellen") << 37 << 100 << etwa.arg("0,37\u00A0%");
    QTest::newRow("Galtonbrett") << 106 << 100 << etwa.arg("1,1\u00A0%");
    QTest::newRow("genau ein Prozent") << 100 << 100 << etwa.arg("1,0\u00A0%");
    QTest::newRow("43 %") << 4312 << 100 << etwa.arg("43\u00A0%");
    QTest::newRow("99,6 %") << 9960 << 100 << etwa.arg("99,6\u00A0%");
    QTest::newRow("99,95 % ist nicht 100 %") << 9995 << 100 << etwa.arg("99,95\u00A0%");
    QTest::newRow("alle") << 10000 << 100
                          << "Eine mindestens so große Abweichung kam in allen 10\u00A0000 simulierten Serien von 100 "
                             "Versuchen vor.";
    QTest::newRow("alle nach einem Versuch") << 10000 << 1
                                             << "Eine mindestens so große Abweichung kam in allen 10\u00A0000 "
                                                "simulierten Serien von einem Versuch vor.";
    QTest::newRow("10 000 Versuche") << 5000 << 10000
                                     << "Eine mindestens so große Abweichung kommt bei diesem Zufallsexperiment in "
                                        "etwa 50\u00A0% aller Serien von 10\u00A0000 Versuchen vor.";
}

// The sentence of the simulated share: two significant digits, "etwa", never 0 or
// 100 % unless every or no series reached it; the sign kept to its number.
void TstSerienziehung::satz()
{
    QFETCH(int, treffer);
    QFETCH(int, n);
    QFETCH(QString, satz);
    Vergleich v = VergleichBerechnen(werteAus({0.5, 0.5}, {n / 2, n - n / 2}), n);
    v.serienMindestens = treffer;
    QCOMPARE(v.satz(), satz);
    QCOMPARE(v.alsText().constLast(), (QStringList{"In Worten", satz}));
    QCOMPARE(v.anteilText(), QString::number(treffer / 10000.0, 'f', 4).replace('.', ','));
}

void TstSerienziehung::hinweise_data()
{
    QTest::addColumn<std::vector<double>>("p");
    QTest::addColumn<QList<int>>("anzahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("groessteN");
    QTest::addColumn<QStringList>("hinweise");
    const QString wenig = QStringLiteral("Mindestens eine erwartete Anzahl ist kleiner als 5. Dann ist die Näherung "
                                         "(χ²-Verteilung) nicht zuverlässig: Maßgeblich ist der Anteil der simulierten "
                                         "Serien. Mit mehr Versuchen wird auch die Näherung zuverlässig.");
    QTest::newRow("Würfel, 12 Würfe") << std::vector<double>(6, 1.0 / 6) << QList<int>{5, 3, 2, 1, 1, 0} << 12
                                      << 10000 << QStringList{wenig};
    QTest::newRow("genug erwartet") << std::vector<double>(6, 1.0 / 6) << QList<int>{5, 5, 5, 5, 5, 5} << 30
                                    << 10000 << QStringList{};
    // 1 red, 50 black, 50 blue, three draws with replacement: RRR has p = 1/101³.
    std::vector<double> urne;
    for (double a : {1.0, 50.0, 50.0})
        for (double b : {1.0, 50.0, 50.0})
            for (double c : {1.0, 50.0, 50.0})
                urne.push_back(a * b * c / (101.0 * 101 * 101));
    QTest::newRow("Urne 1 rot, 50 schwarz, 50 blau, drei Züge")
        << urne << QList<int>{0, 1, 0, 0, 2, 3, 1, 1, 2} << 10 << 10000
        << QStringList{"Mindestens eine erwartete Anzahl ist kleiner als 5, und sie bleibt es auch bei 10\u00A0000 "
                       "Versuchen, den meisten, die hier möglich sind. Die Näherung (χ²-Verteilung) ist dann nicht "
                       "zuverlässig: Maßgeblich ist der Anteil der simulierten Serien."};
    QTest::newRow("ein Versuch bei p = 0")
        << std::vector<double>{0.5, 0.5, 0} << QList<int>{20, 19, 1} << 40 << 10000
        << QStringList{"Fehler im Modell: 1 Versuch ergab ein Ergebnis mit der Wahrscheinlichkeit 0."};
    QTest::newRow("drei Versuche bei p = 0")
        << std::vector<double>{0.5, 0.5, 0} << QList<int>{20, 17, 3} << 40 << 10000
        << QStringList{"Fehler im Modell: 3 Versuche ergaben ein Ergebnis mit der Wahrscheinlichkeit 0."};
}

// The notes, in the dialog and in the CSV file, one row each.
void TstSerienziehung::hinweise()
{
    QFETCH(std::vector<double>, p);
    QFETCH(QList<int>, anzahl);
    QFETCH(int, n);
    QFETCH(int, groessteN);
    QFETCH(QStringList, hinweise);
    const Vergleich v = VergleichBerechnen(werteAus(p, anzahl), n, 1, groessteN);
    QCOMPARE(v.hinweise(), hinweise);
    QStringList zeilen;
    for (const QStringList& z : v.alsText())
        if (z.value(0) == QLatin1String("Hinweis"))
            zeilen << z.value(1);
    QCOMPARE(zeilen, hinweise);
}

QTEST_GUILESS_MAIN(TstSerienziehung)
#include "tst_serienziehung.moc"
