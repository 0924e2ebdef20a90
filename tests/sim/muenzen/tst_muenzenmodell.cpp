/*
 * Checks the arithmetic behind the coin simulation without any window: binomial coefficients,
 * outcome probabilities, the axis scale, the throw itself, the key figures and the heading. Most
 * tests compare table rows with the model's formatted output, so rounding is covered too. The
 * throw test instead replays the shared random generator from a fixed seed and compares the
 * model's draws with its own.
 */
#include "Binom.h"
#include "MuenzenModell.h"
#include "Skala.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QtTest>
#include <cmath>

namespace {
// Builds a fresh model per call; successive throws still differ because the random sequence lives
// in Zufall, not in the model.
MuenzenModell modell(int n) { return MuenzenModell({n}); }
using Zaehler = QList<int>;
} // namespace

class TstMuenzenModell : public QObject {
    Q_OBJECT
private slots:
    void binomial_data();
    void binomial();
    void wahrscheinlichkeiten_data();
    void wahrscheinlichkeiten();
    void achse_data();
    void achse();
    void wurf();
    void kennzahlen_data();
    void kennzahlen();
    void ueberschrift();
};

void TstMuenzenModell::binomial_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("c");
    const int faelle[][3] = {{1, 0, 1}, {1, 1, 1}, {3, 1, 3}, {5, 2, 10}, {10, 5, 252}, {10, 3, 120}, {10, 0, 1}, {10, 10, 1}};
    for (const auto& f : faelle)
        QTest::addRow("C(%d,%d)", f[0], f[1]) << f[0] << f[1] << f[2];
}

void TstMuenzenModell::binomial()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, c);
    QCOMPARE(BinomKoeffizient(n, k), c);
}

void TstMuenzenModell::wahrscheinlichkeiten_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texte");
    // The expected texts are C(n, k) / 2^n as a percentage: for three coins 1/8 = 12,50% and 3/8 =
    // 37,50%.
    QTest::newRow("eine") << 1 << QStringList{"50,00%", "50,00%"};
    QTest::newRow("drei") << 3 << QStringList{"12,50%", "37,50%", "37,50%", "12,50%"};
    // Exact halves in the third decimal round away from zero.
    QTest::newRow("fünf") << 5 << QStringList{"3,13%", "15,63%", "31,25%", "31,25%", "15,63%", "3,13%"};
    QTest::newRow("zehn")
        << 10 << QStringList{"0,10%", "0,98%", "4,39%", "11,72%", "20,51%", "24,61%", "20,51%", "11,72%", "4,39%", "0,98%", "0,10%"};
}

void TstMuenzenModell::wahrscheinlichkeiten()
{
    QFETCH(int, n);
    QFETCH(QStringList, texte);
    QStringList ist;
    for (int k = 0; k <= n; ++k)
        ist << ProzentText(modell(n).Wahrscheinlichkeit(k));
    QCOMPARE(ist, texte);
}

void TstMuenzenModell::achse_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<int>("n0");
    QTest::addColumn<int>("skalaMax");
    QTest::newRow("1 Münze, 100") << 1 << 100 << 50 << 100;
    QTest::newRow("1 Münze, 10") << 1 << 10 << 5 << 10;
    // n0 is the peak probability times the repetitions, rounded: 1000 · 0,24609 gives 246. The
    // axis end then lies above it with room to spare, here 500.
    QTest::newRow("10 Münzen, 1000") << 10 << 1000 << 246 << 500;
    QTest::newRow("10 Münzen, 10000") << 10 << 10000 << 2461 << 5000;
}

void TstMuenzenModell::achse()
{
    QFETCH(int, n);
    QFETCH(int, wiederholungen);
    QFETCH(int, n0);
    QFETCH(int, skalaMax);
    QCOMPARE(modell(n).erwartetMax(wiederholungen), n0);
    // The scale is computed from the table's n0 rather than from the result above, so the two
    // functions are tested independently.
    QCOMPARE(SkalaMaxMitReserve(n0, wiederholungen), skalaMax);
}

void TstMuenzenModell::wurf()
{
    // One draw per coin, heads above 50.
    Zufall::saeen(11);
    QList<int> erwartet;
    for (int i = 0; i < 50; ++i)
        erwartet << (Zufall::zahl(100) + 1 > 50 ? 1 : 0);
    // Seeding with the same number replays the sequence, so the model must use the draws in the
    // same order and quantity as the loop above.
    Zufall::saeen(11);
    QList<int> ist;
    for (int i = 0; i < 50; ++i)
        ist << modell(1).Wurf();
    QCOMPARE(ist, erwartet);
    // Ten coins: the draws of one trial are ten in a row.
    Zufall::saeen(12);
    int summe = 0;
    for (int i = 0; i < 10; ++i)
        summe += Zufall::zahl(100) + 1 > 50 ? 1 : 0;
    Zufall::saeen(12);
    QCOMPARE(modell(10).Wurf(), summe);
    Zufall::saeen(13);
    // Twenty slots leave room beyond the valid outcomes 0 to 10; the sum over the first eleven
    // then shows whether a throw landed outside them.
    Zaehler h(20, 0);
    for (int i = 0; i < 20000; ++i)
        ++h[modell(10).Wurf()];
    QCOMPARE(std::accumulate(h.begin(), h.begin() + 11, 0), 20000);
    // About 4922 throws with five heads are expected, and a deviation of up to about 351 is
    // accepted. The fixed seed keeps the outcome repeatable.
    QVERIFY(std::abs(h[5] - 20000 * 0.24609) < 5 * std::sqrt(20000 * 0.24609));
}

void TstMuenzenModell::kennzahlen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("erwartung");
    QTest::addColumn<QString>("varianz");
    QTest::newRow("zwei") << 2 << "1,00" << "0,50";
    QTest::newRow("zehn") << 10 << "5,00" << "2,50";
}

void TstMuenzenModell::kennzahlen()
{
    QFETCH(int, n);
    QFETCH(QString, erwartung);
    QFETCH(QString, varianz);
    Zaehler h(20, 0);
    // Ten trials with one head apiece: the observed mean is 1 and the observed variance 0, while
    // the theoretical values n / 2 and n / 4 depend on the coins alone.
    h[1] = 10;
    const Kennzahlen z = modell(n).KennzahlenBerechnen(h, 10);
    QCOMPARE(KennzahlText(z.Erwartungswert), erwartung);
    QCOMPARE(KennzahlText(z.Varianz), varianz);
    QCOMPARE(KennzahlText(z.Mittelwert), QStringLiteral("1,00"));
    QCOMPARE(KennzahlText(z.EmpVarianz), QStringLiteral("0,00"));
}

void TstMuenzenModell::ueberschrift()
{
    QCOMPARE(modell(3).Ueberschrift(100),
             QStringLiteral("Ein Münze wird 3 mal geworfen. Die Anzahl der erhaltenen Wappen kann dabei die Werte 0 – 3 "
                            "annehmen. Eine Simulation führt den Vorgang des Werfens einer Münze 100 mal durch."));
}

QTEST_GUILESS_MAIN(TstMuenzenModell)
#include "tst_muenzenmodell.moc"
