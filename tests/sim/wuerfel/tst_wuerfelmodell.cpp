/*
 * Checks the dice model in its four variants: the sum of one, two or three dice, and the number of
 * throws until the first six, with all counts beyond 18 taken as one outcome. Qt Test calls each
 * function ending in _data first, then runs its namesake once per row. Expected numbers come from
 * fixed values, from counting out all throws, or from a seeded random series held against the
 * model's own probabilities. Each call of modell() builds a new model, so no test relies on an
 * object left by another.
 */
#include "WuerfelModell.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QtTest>
#include <cmath>

namespace {
WuerfelModell modell(int variante) { return WuerfelModell({variante}); }
constexpr int MehrAls18 = WuerfelModell::MehrAls18;
using Zaehler = QList<int>;
} // namespace

class TstWuerfelModell : public QObject {
    Q_OBJECT
private slots:
    void wahrscheinlichkeit_data();
    void wahrscheinlichkeit();
    void summeHundertProzent();
    void mindestensEineSechs_data();
    void mindestensEineSechs();
    void wurfImBereich_data();
    void wurfImBereich();
    void erwartetMax_data();
    void erwartetMax();
    void kennzahlen_data();
    void kennzahlen();
    void kennzahlenOhneMehrAls18();
    void ueberschrift();
    void verteilung_data();
    void verteilung();
};

void TstWuerfelModell::wahrscheinlichkeit_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<int>("k");
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("1: 3") << 1 << 3 << 16.666666f << "16,67%";
    // For dice sums the value is the number of ways over 6^w, in percent: sum 2 has 1 way in 36,
    // sum 11 has 2 ways, thus 5.5556.
    QTest::newRow("2: 2") << 2 << 2 << 2.7777777f << "2,78%";
    QTest::newRow("2: 11") << 2 << 11 << 5.5555553f << "5,56%";
    QTest::newRow("2: 4") << 2 << 4 << 8.333333f << "8,33%";
    QTest::newRow("2: 9") << 2 << 9 << 11.111111f << "11,11%";
    QTest::newRow("2: 6") << 2 << 6 << 13.888889f << "13,89%";
    QTest::newRow("2: 7") << 2 << 7 << 16.666666f << "16,67%";
    QTest::newRow("3: 3") << 3 << 3 << 0.46296296f << "0,46%";
    QTest::newRow("3: 17") << 3 << 17 << 1.3888888f << "1,39%";
    QTest::newRow("3: 15") << 3 << 15 << 4.6296296f << "4,63%";
    QTest::newRow("3: 7") << 3 << 7 << 6.9444447f << "6,94%";
    QTest::newRow("3: 13") << 3 << 13 << 9.722222f << "9,72%";
    QTest::newRow("3: 9") << 3 << 9 << 11.574074f << "11,57%";
    QTest::newRow("3: 10") << 3 << 10 << 12.5f << "12,50%";
    // In variant 4, k is the throw that brings the first six: k - 1 misses, then a hit,
    // (5/6)^(k-1) / 6. For k = 4 that is 125/1296, about 9.65 percent.
    QTest::newRow("4: 1") << 4 << 1 << float(100.0L / 6) << "16,67%";
    QTest::newRow("4: 4") << 4 << 4 << float(std::pow(5.0L / 6, 3) / 6 * 100) << "9,65%";
    QTest::newRow("4: 18") << 4 << 18 << float(std::pow(5.0L / 6, 17) / 6 * 100) << "0,75%";
    // The tail is expected already rounded. Unrounded, (5/6)^18 is about 3.7561 percent, and the
    // float comparison, which allows roughly one part in 100000, would not accept that for 3.76.
    QTest::newRow("4: >18") << 4 << 19 << 3.76f << "3,76%";
}

void TstWuerfelModell::wahrscheinlichkeit()
{
    QFETCH(int, variante);
    QFETCH(int, k);
    QFETCH(float, wert);
    QFETCH(QString, text);
    QCOMPARE(modell(variante).Wahrscheinlichkeit(k), wert);
    QCOMPARE(ProzentText(modell(variante).Wahrscheinlichkeit(k)), text);
}

void TstWuerfelModell::summeHundertProzent()
{
    // Variant 4 stays out because of its rounded tail: its outcomes add up to about 100.004, which
    // misses the limit of 1e-4.
    for (int v = 1; v <= 3; ++v) {
        double summe = 0;
        for (int k = modell(v).ersterWert(); k <= modell(v).letzterWert(); ++k)
            summe += modell(v).Wahrscheinlichkeit(k);
        QVERIFY2(std::abs(summe - 100) < 1e-4, qPrintable(QString::number(v)));
    }
}

void TstWuerfelModell::wurfImBereich_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<double>("mittel"); // expected mean of the outcome
    QTest::newRow("ein Würfel") << 1 << 3.5;
    QTest::newRow("zwei Würfel") << 2 << 7.0;
    QTest::newRow("drei Würfel") << 3 << 10.5;
    // The mean of min(K, 19) is 6 * (1 - (5/6)^19), about 5.81; without the cut it would be 6.
    QTest::newRow("bis zum Sechser") << 4 << 5.81; // the tail beyond 18 counts as 19
}

void TstWuerfelModell::wurfImBereich()
{
    QFETCH(int, variante);
    QFETCH(double, mittel);
    Zufall::saeen(2024);
    Zaehler h(20, 0);
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        const int k = modell(variante).Wurf();
        // The range check must precede the count: QVERIFY leaves the function on failure, so an
        // outcome outside the list never becomes an index.
        QVERIFY(k >= modell(variante).ersterWert() && k <= modell(variante).letzterWert());
        ++h[k];
    }
    double summe = 0;
    for (int k = 1; k <= 19; ++k)
        summe += double(k) * h[k];
    // Variant 4 spreads widest, with a standard deviation below 5.5, so the mean of 60000 draws
    // has a standard error of about 0.02 and 0.1 leaves ample room.
    QVERIFY2(std::abs(summe / n - mittel) < 0.1, qPrintable(QString::number(summe / n)));
    // Each outcome near its share (a biased or shifted draw shows here).
    for (int k = modell(variante).ersterWert(); k < modell(variante).letzterWert() && variante != 4; ++k) {
        const double erwartet = n * modell(variante).Wahrscheinlichkeit(k) / 100;
        // The root of the expected count is slightly more than its standard deviation. Sum 3 with
        // three dice: 277.8 expected, root 16.7, so a deviation of up to about 84 passes.
        QVERIFY2(std::abs(h[k] - erwartet) < 5 * std::sqrt(erwartet) + 1, qPrintable(QString::number(k)));
    }
    if (variante == 4)
        QVERIFY(h[MehrAls18] > 0);
}

void TstWuerfelModell::erwartetMax_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<int>("n");
    // The count expected for the likeliest outcome, as a whole number: 100 / 6 = 16.67 gives 17.
    // With three dice that outcome is 10 or 11 at 12.5 percent, in variant 4 the first throw at
    // 16.67 percent.
    QTest::newRow("1, 100") << 1 << 100 << 17;
    QTest::newRow("1, 1000") << 1 << 1000 << 167;
    QTest::newRow("1, 10") << 1 << 10 << 2;
    QTest::newRow("3, 10000") << 3 << 10000 << 1250;
    QTest::newRow("3, 100") << 3 << 100 << 12;  // 12.5 goes to the even neighbour
    QTest::newRow("4, 1000") << 4 << 1000 << 167;
}

void TstWuerfelModell::erwartetMax()
{
    QFETCH(int, variante);
    QFETCH(int, wiederholungen);
    QFETCH(int, n);
    QCOMPARE(modell(variante).erwartetMax(wiederholungen), n);
}

void TstWuerfelModell::kennzahlen_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<QString>("erwartung");
    QTest::addColumn<QString>("varianz");
    QTest::addColumn<QString>("abweichung");
    QTest::newRow("1") << 1 << "3,50" << "2,92" << "1,71";
    QTest::newRow("2") << 2 << "7,00" << "5,83" << "2,42";
    QTest::newRow("3") << 3 << "10,50" << "8,75" << "2,96";
    // The outcome beyond 18 adds nothing to these sums, hence 5.10 and not 6. The variance is the
    // sum of k² * p up to 18, less the squared mean: 43.24 - 26.00 = 17.24.
    QTest::newRow("4") << 4 << "5,10" << "17,24" << "4,15";
}

void TstWuerfelModell::kennzahlen()
{
    QFETCH(int, variante);
    QFETCH(QString, erwartung);
    QFETCH(QString, varianz);
    QFETCH(QString, abweichung);
    // All counts are zero: the theoretical figures must come out without a single trial recorded.
    Zaehler h(20, 0);
    const ::Kennzahlen z = modell(variante).KennzahlenBerechnen(h, 100);
    QCOMPARE(KennzahlText(z.Erwartungswert), erwartung);
    QCOMPARE(KennzahlText(z.Varianz), varianz);
    QCOMPARE(KennzahlText(std::sqrt(static_cast<long double>(z.Varianz))), abweichung);
    if (variante == 2)
        QCOMPARE(z.Varianz, 5.833332f);
    if (variante == 4) {
        QCOMPARE(z.Erwartungswert, 5.0985355f);
        QCOMPARE(z.Varianz, 17.242947f);
    }
}

void TstWuerfelModell::kennzahlenOhneMehrAls18()
{
    // 10 trials: five 6s, five beyond 18. Only the sixes enter the sums, but all
    // ten count in the divisor.
    Zaehler h(20, 0);
    h[6] = 5;
    h[MehrAls18] = 5;
    const ::Kennzahlen z = modell(4).KennzahlenBerechnen(h, 10);
    QCOMPARE(KennzahlText(z.Mittelwert), QStringLiteral("3,00"));
    // Mean square less squared mean: 5 * 36 / 10 - 3² = 9. Summing squared deviations of the sixes
    // alone would give 4.5.
    QCOMPARE(KennzahlText(z.EmpVarianz), QStringLiteral("9,00"));
    // A series ended early still divides by the trials asked for.
    Zaehler e(20, 0);
    e[3] = 4;
    const ::Kennzahlen y = modell(1).KennzahlenBerechnen(e, 10);
    // Four threes over ten trials: 12 / 10 = 1.20, not 3.00.
    QCOMPARE(KennzahlText(y.Mittelwert), QStringLiteral("1,20"));
}

void TstWuerfelModell::ueberschrift()
{
    // Only fragments of the heading are compared, but these character by character, including the
    // dash and its spaces.
    QVERIFY(modell(2).Ueberschrift(250).endsWith(QStringLiteral("250 mal durch.")));
    QVERIFY(modell(2).Ueberschrift(250).contains(QStringLiteral("die Werte 2 – 12 annehmen")));
    QVERIFY(modell(4).Ueberschrift(10).contains(QStringLiteral("Augebzahl 6 kommt. Die Anzahl der Würfe bis")));
    QVERIFY(modell(4).Ueberschrift(10).contains(QStringLiteral("des des Wefens bis zum ersten Sechser 10 mal")));
}

void TstWuerfelModell::verteilung_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("letzter");
    QTest::addColumn<int>("schritt");
    // The row count is the outcomes plus a head and a sum row: 6 + 2 = 8 for one die. The values
    // for schritt belong to the argument 600 passed in verteilung().
    QTest::newRow("ein Würfel") << 1 << "Augen" << 8 << "6" << 74;
    QTest::newRow("zwei Würfel") << 2 << "Augen" << 13 << "12" << 43;
    QTest::newRow("drei Würfel") << 3 << "Augen" << 18 << "18" << 30;
    QTest::newRow("bis zum Sechser") << 4 << "1.Sechser" << 21 << ">18" << 28;
}

// What the window shows comes from the model alone: table rows, texts, chart places.
void TstWuerfelModell::verteilung()
{
    QFETCH(int, variante);
    QFETCH(QString, kopf);
    QFETCH(int, zeilen);
    QFETCH(QString, letzter);
    QFETCH(int, schritt);
    const ::Verteilung v = modell(variante).verteilung(600);
    QCOMPARE(v.tabelle.zeilen, zeilen);
    QCOMPARE(v.tabelle.texte.first().text, kopf);
    QCOMPARE(v.werte.last().text, letzter);
    QCOMPARE(v.schritt, schritt);
    QCOMPARE(v.tabelle.x, 17);
    // Probabilities stand in the last column of their rows, the sum row last.
    QStringList letzteSpalte;
    for (const auto& t : v.tabelle.texte)
        if (t.spalte == 3 && t.zeile > 0)
            letzteSpalte << t.text;
    QCOMPARE(letzteSpalte.size(), zeilen - 1);
    QCOMPARE(letzteSpalte.last(), QStringLiteral("100,00%"));
    if (variante == 4) {
        QCOMPARE(letzteSpalte[letzteSpalte.size() - 2], QStringLiteral("3,76%"));
        QCOMPARE(v.werte.last().spalte, -1); // no bar for the rest beyond 18
    }
    // One entry for each index from 0 to the last outcome, so that k can be used directly.
    QCOMPARE(v.nachK().size(), modell(variante).letzterWert() + 1);
    // The comparison with theory gets every outcome with its count and its exact
    // probability, which the table shows rounded.
    QList<int> haeufigkeit(v.anzahlK());
    for (int k = 0; k < haeufigkeit.size(); ++k)
        haeufigkeit[k] = 10 * k;
    const QList<VergleichsWert> w = v.vergleichsWerte(haeufigkeit);
    QCOMPARE(w.size(), v.werte.size());
    long double summe = 0;
    for (int i = 0; i < w.size(); ++i) {
        QCOMPARE(w[i].text, v.werte[i].text);
        QCOMPARE(w[i].anzahl, 10 * v.werte[i].k);
        // p is a fraction, prozent a percentage rounded to two decimals, so they may differ by
        // half a unit of the second decimal.
        QVERIFY(qAbs(100 * w[i].p - v.werte[i].prozent) < 0.005L);
        summe += w[i].p;
    }
    // Only unrounded probabilities pass here: a tail of 0.0376 would already put the sum off by
    // about 4e-5.
    QVERIFY(qAbs(summe - 1) < 1e-15L);
}

void TstWuerfelModell::mindestensEineSechs_data()
{
    QTest::addColumn<int>("variante");
    QTest::newRow("ein Würfel") << 1;
    QTest::newRow("zwei Würfel") << 2;
    QTest::newRow("drei Würfel") << 3;
    QTest::newRow("bis zum Sechser") << 4;
}

// Against every throw of the dice counted out: the throws with a six among 6^w.
void TstWuerfelModell::mindestensEineSechs()
{
    QFETCH(int, variante);
    // No fixed number of dice exists here to count out, and the model is expected to report 0.
    if (variante == 4) {
        QCOMPARE(double(modell(variante).MindestensEineSechs()), 0.0);
        return;
    }
    int mitSechs = 0, alle = 0;
    for (int wurf = 0; wurf < int(std::pow(6, variante)); ++wurf, ++alle) {
        bool sechs = false;
        // Reads wurf as a number in base 6, one digit per die, where digit 5 stands for a six. Two
        // dice give 36 throws, 11 of them with a six.
        for (int w = 0, rest = wurf; w < variante; ++w, rest /= 6)
            sechs = sechs || rest % 6 == 5;
        mitSechs += sechs ? 1 : 0;
    }
    // The cast has to come before the division, since two ints would divide to 0.
    QVERIFY(qAbs(modell(variante).MindestensEineSechs() - static_cast<long double>(mitSechs) / alle) < 1e-17L);
}

QTEST_GUILESS_MAIN(TstWuerfelModell)
#include "tst_wuerfelmodell.moc"
