/*
 * Checks the Galton board without a window: binomial numbers, step tables, the places of pins,
 * ball and result table, the ball's picture, the key figures and the heading. The tests build
 * fresh models from nothing but a number of rows, so no state passes from one to the next. Rows of
 * data go from a _data function to the test of the same name, which fetches one row per run. The
 * expected geometry rests on one grid, with rows 40 pixels apart and bins 80 pixels apart around
 * the apex pin, so a changed spacing shows up in several tests at once.
 */
#include "Binom.h"
#include "GaltonbrettModell.h"
#include "Zahltext.h"

#include <QtTest>
#include <numeric>

namespace {
using M = GaltonbrettModell;
M modell(int reihen) { return M({reihen}); }
// x of the apex pin. The ball's places count from a point 11 pixels left of its centre line, so a
// ball on the apex pin has x = 552 - 11 = 541.
constexpr int Mitte = 552;

// The fixed texts of one table row, left to right, without the label column.
QStringList zeilenTexte(const Tabellenlayout& t, int zeile)
{
    // Holds pointers into t.texte, so the loop must bind by reference: the address of a loop copy
    // would dangle. The texts are copied out before the function returns, and the result does not
    // depend on t.
    QList<const Tabellentext*> r;
    for (const Tabellentext& e : t.texte)
        if (e.zeile == zeile && e.spalte > 0)
            r << &e;
    // The layout's list is not assumed to be in column order, so the expected lists can simply be
    // written from left to right.
    std::sort(r.begin(), r.end(), [](auto a, auto b) { return a->spalte < b->spalte; });
    QStringList s;
    for (auto* e : r)
        s << e->text;
    return s;
}
} // namespace

class TstGaltonbrettModell : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is no test
    // itself but supplies the rows of its namesake, so both must be renamed together.
    void binom_data();
    void binom();
    void schrittTabellen();
    void berechnet_data();
    void berechnet();
    void tabellenPlatz_data();
    void tabellenPlatz();
    void stifte();
    void landeplatz_data();
    void landeplatz();
    void einZugProReihe();
    void kugelbild();
    void kennzahlen_data();
    void kennzahlen();
    void ueberschrift_data();
    void ueberschrift();
};

void TstGaltonbrettModell::binom_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("koeffizient");
    QTest::addColumn<double>("p");
    QTest::addColumn<float>("wahrscheinlichkeit");
    // With p = 1/2 the probability is the coefficient over 2^n, here 252 / 2^10. The rows with k =
    // 0 and k = n cover both ends, where the coefficient is 1.
    QTest::newRow("C(10,5)") << 10 << 5 << 252 << 0.5 << 252.0f / 1024;
    QTest::newRow("C(10,3)") << 10 << 3 << 120 << 0.5 << 120.0f / 1024;
    QTest::newRow("C(10,0)") << 10 << 0 << 1 << 0.5 << 1.0f / 1024;
    QTest::newRow("C(10,10)") << 10 << 10 << 1 << 0.5 << 1.0f / 1024;
    QTest::newRow("C(1,0)") << 1 << 0 << 1 << 0.5 << 0.5f;
    QTest::newRow("C(1,1)") << 1 << 1 << 1 << 0.5 << 0.5f;
    QTest::newRow("C(4,2)") << 4 << 2 << 6 << 0.5 << 0.375f;
    QTest::newRow("C(7,0)") << 7 << 0 << 1 << 0.5 << 1.0f / 128;
    QTest::newRow("C(7,7)") << 7 << 7 << 1 << 0.5 << 1.0f / 128;
    QTest::newRow("C(9,4)") << 9 << 4 << 126 << 0.5 << 126.0f / 512;
    // Another p: a power with exponent 0 is 1.
    QTest::newRow("p 1/4, C(2,1)") << 2 << 1 << 2 << 0.25 << 0.375f;
    // (3/4)^2 = 0.5625. With 2 · 1/4 · 3/4 = 0.375 and (1/4)^2 = 0.0625 the three rows add up to
    // 1. The uneven p reveals a swap of p and 1 - p, which 1/2 would hide.
    QTest::newRow("p 1/4, C(2,0)") << 2 << 0 << 1 << 0.25 << 0.5625f;
    QTest::newRow("p 1/4, C(2,2)") << 2 << 2 << 1 << 0.25 << 0.0625f;
}

void TstGaltonbrettModell::binom()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, koeffizient);
    QFETCH(double, p);
    // QFETCH insists on the exact type given to addColumn, so this must stay float. QCOMPARE then
    // compares floats with a relative tolerance, not bit by bit.
    QFETCH(float, wahrscheinlichkeit);
    QCOMPARE(BinomKoeffizient(n, k), koeffizient);
    QCOMPARE(BinomWahrscheinlichkeit(n, k, p), wahrscheinlichkeit);
}

void TstGaltonbrettModell::schrittTabellen()
{
    // One row moves the ball 40 pixels sideways, half a bin's width, and 40 pixels down to the
    // next row. Any other sum would let it drift off the pins row by row.
    QCOMPARE(std::accumulate(M::SchrittX.begin(), M::SchrittX.end(), 0), 40);
    QCOMPARE(std::accumulate(M::SchrittY.begin(), M::SchrittY.end(), 0), 40);
    // No step outruns the ball's margin in its block, or it would leave a trail.
    int hoechster = 0, y = 0;
    // y is the running height within one row, growing downwards, so the highest point of the hop
    // is the smallest partial sum. Starting hoechster at 0 means that a ball which never rises
    // gives 0 and fails below.
    for (int j = 0; j < M::SchritteProReihe; ++j) {
        QVERIFY(std::abs(M::SchrittX[j]) <= M::KugelRand);
        QVERIFY(std::abs(M::SchrittY[j]) <= M::KugelRand);
        y += M::SchrittY[j];
        hoechster = std::min(hoechster, y);
    }
    // The ball hops 6 pixels up off the pin before it falls.
    QCOMPARE(hoechster, -6);
    // The steps of the drop-in are bound by the same margin as those between the pins.
    QVERIFY(M::EinwurfDY <= M::KugelRand);
}

void TstGaltonbrettModell::berechnet_data()
{
    QTest::addColumn<int>("reihen");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("1") << 1 << QStringList{"50,00%", "50,00%"};
    QTest::newRow("2") << 2 << QStringList{"25,00%", "50,00%", "25,00%"};
    QTest::newRow("4") << 4 << QStringList{"6,25%", "25,00%", "37,50%", "25,00%", "6,25%"};
    // The shares are rounded one by one: 1/1024 is 0.0977 percent and shows as 0,10%. The eleven
    // texts therefore add up to 100,01, so a check on their sum would have to allow for that.
    QTest::newRow("10") << 10
                        << QStringList{"0,10%",  "0,98%",  "4,39%", "11,72%", "20,51%", "24,61%",
                                       "20,51%", "11,72%", "4,39%", "0,98%",  "0,10%"};
}

void TstGaltonbrettModell::berechnet()
{
    QFETCH(int, reihen);
    QFETCH(QStringList, texte);
    const Tabellenlayout t = modell(reihen).tabelle();
    QCOMPARE(zeilenTexte(t, M::Berechnet), texte);
    QStringList rechts;
    // n rows give n + 1 bins, numbered by the count of steps to the right, hence the bound
    // including reihen.
    for (int k = 0; k <= reihen; ++k)
        rechts << QString::number(k);
    QCOMPARE(zeilenTexte(t, M::Rechts), rechts);
}

void TstGaltonbrettModell::tabellenPlatz_data()
{
    QTest::addColumn<int>("reihen");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("rechts");
    // The top edge is 60 + 40 · reihen and the width 80 · (reihen + 2). For one row that is 100
    // and 240, so the right edge lies at 387 + 240 = 627.
    QTest::newRow("1") << 1 << 387 << 100 << 627;
    QTest::newRow("4") << 4 << 267 << 220 << 747;
    QTest::newRow("10") << 10 << 27 << 460 << 987;
}

void TstGaltonbrettModell::tabellenPlatz()
{
    QFETCH(int, reihen);
    QFETCH(int, links);
    QFETCH(int, oben);
    QFETCH(int, rechts);
    const M m = modell(reihen);
    const Tabellenlayout t = m.tabelle();
    QCOMPARE(QPoint(t.x, t.y), QPoint(links, oben));
    QCOMPARE(t.x + t.breite(), rechts);
    QCOMPARE(t.hoehe(), 100);
    QVERIFY(t.transponiert && t.fett);
    QCOMPARE(t.zeilen, 4);
    // reihen + 1 bins and the label column. The label column stands only on the left, so the bins
    // are centred under the board, not the table as a whole.
    QCOMPARE(t.spalten(), reihen + 2);
    // The labels stand in the first column, smaller than the values.
    QCOMPARE(t.texte.first().text, QStringLiteral("Rechts"));
    // Relies on the label being the first entry of texte. A change in the order in which the
    // layout is filled breaks these two checks even if the picture stays the same.
    QCOMPARE(t.texte.first().groesse, 11);
    // Inside the paint box of 1005 × 609.
    QVERIFY(t.x >= 0 && rechts <= 1005 && oben + 100 <= 609);
    for (int k = 0; k <= reihen; ++k) {
        // Bin k's column lies under its landing place, in the window's coordinates.
        QCOMPARE(M::TabelleX + t.spaltenMitte(M::eintrag(k)), m.fachMitte(k));
        // The label column shifts bin k to column k + 1, and 40 is half a column. Four rows share
        // 100 pixels: 37 = 25 + 12 is the middle of the second, 62 = 50 + 12 of the third.
        QCOMPARE(t.zelle(M::eintrag(k), M::Anzahl), QPoint(links + 80 * (k + 1) + 40, oben + 37));
        QCOMPARE(t.zelle(M::eintrag(k), M::Simuliert), QPoint(links + 80 * (k + 1) + 40, oben + 62));
    }
}

void TstGaltonbrettModell::stifte()
{
    const QList<QPoint> p = modell(10).stifte();
    // 1 + 2 + … + 10 = 55. The list runs row by row from the top and from left to right within a
    // row, which the checks by index depend on.
    QCOMPARE(p.size(), 55);
    QCOMPARE(p.first(), QPoint(Mitte, 170));
    // Row i holds i + 1 pins, 80 apart, symmetric about the apex.
    QCOMPARE(p[1], QPoint(Mitte - 40, 210));
    QCOMPARE(p[2], QPoint(Mitte + 40, 210));
    QCOMPARE(p.last(), QPoint(Mitte + 360, 530));
    // Nine rows above hold 45 pins, so index 45 opens the last row. It lies 9 · 40 = 360 pixels
    // out and 9 · 40 below the apex, at 170 + 360 = 530.
    QCOMPARE(p[45], QPoint(Mitte - 360, 530));
    QCOMPARE(modell(3).stifte().size(), 6);
}

void TstGaltonbrettModell::landeplatz_data()
{
    QTest::addColumn<int>("reihen");
    QTest::addColumn<QList<bool>>("rechts");
    QTest::addColumn<int>("fach");
    QTest::addColumn<QPoint>("ende");
    QTest::newRow("1 links") << 1 << QList<bool>{false} << 0 << QPoint(Mitte - 51, 186);
    QTest::newRow("1 rechts") << 1 << QList<bool>{true} << 1 << QPoint(Mitte + 29, 186);
    // One step each way cancels out: -40 + 40 leaves the ball under the apex, at Mitte - 11. This
    // row and the next show that the bin depends on the number of steps to the right, not on their
    // order.
    QTest::newRow("2 links, rechts") << 2 << QList<bool>{false, true} << 1 << QPoint(Mitte - 11, 226);
    QTest::newRow("2 rechts, links") << 2 << QList<bool>{true, false} << 1 << QPoint(Mitte - 11, 226);
    QTest::newRow("10 immer rechts") << 10 << QList<bool>(10, true) << 10 << QPoint(Mitte + 400 - 11, 546);
    QTest::newRow("10 immer links") << 10 << QList<bool>(10, false) << 0 << QPoint(Mitte - 400 - 11, 546);
}

void TstGaltonbrettModell::landeplatz()
{
    QFETCH(int, reihen);
    QFETCH(QList<bool>, rechts);
    QFETCH(int, fach);
    QFETCH(QPoint, ende);
    const M m = modell(reihen);
    const M::Kugelweg w = m.weg(rechts);
    QCOMPARE(w.fach, fach);
    // 8 places of the drop-in and 20 for a row, so index 7 ends the drop-in and 7 + 20 · (i + 1)
    // ends row i. With one row the last index is 27.
    QCOMPARE(w.plaetze.size(), 8 + 20 * reihen);
    QCOMPARE(w.plaetze.last(), ende);
    // The landing place worked out from the bin alone must agree with the end of the path that was
    // walked step by step.
    QCOMPARE(m.landeplatz(fach), ende);
    // After the drop-in the ball touches the apex pin; every row ends touching the next.
    QCOMPARE(w.plaetze[7], QPoint(Mitte - 11, 146));
    for (int i = 0; i < reihen; ++i)
        QCOMPARE(w.plaetze[7 + 20 * (i + 1)].y(), 146 + 40 * (i + 1));
    // Breathing after every row, nowhere else.
    int reihenEnden = 0;
    // Adds up the bools. The total together with the check on the last index fixes that the
    // drop-in's end, index 7, does not count as a finished row.
    for (int i = 0; i < w.plaetze.size(); ++i)
        reihenEnden += M::reiheFertig(i);
    QCOMPARE(reihenEnden, reihen);
    QVERIFY(M::reiheFertig(int(w.plaetze.size()) - 1));
    // Each step stays within the ball's margin of the last one.
    QPoint vorher = m.ruheplatz();
    // Starts from the resting place, so the first step of the drop-in is covered as well. The
    // limit applies to x and y separately.
    for (const QPoint& p : w.plaetze) {
        QVERIFY(std::abs(p.x() - vorher.x()) <= M::KugelRand && std::abs(p.y() - vorher.y()) <= M::KugelRand);
        vorher = p;
    }
    // The landed ball's block ends one pixel above the table.
    QCOMPARE(ende.y() + M::Block, M::TabelleY + m.tabOben() - 1);
    QCOMPARE(ende.x() + 11, m.fachMitte(fach));
}

void TstGaltonbrettModell::einZugProReihe()
{
    for (int reihen : {1, 4, 10}) {
        QList<int> gefragt;
        int zug = 0;
        const M::Kugelweg w = modell(reihen).fallen([&](int n) {
            gefragt << n;
            return (zug++ % 3 == 0) ? 1 : 0;
        });
        // One draw per row and each of them out of 2. A further draw would lengthen the list and
        // shift the sequence of random numbers.
        QCOMPARE(gefragt, QList<int>(reihen, 2));
        QCOMPARE(w.fach, (reihen + 2) / 3);
    }
}

void TstGaltonbrettModell::kugelbild()
{
    // The disc by row: its first and last column.
    const int von[16] = {5, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 5};
    QSet<Farbwert> farben;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The disc is symmetric from left to right, so the last column follows from the first:
            // row 0 runs from column 5 to 15 - 5 = 10.
            const bool disc = x >= von[y] && x <= 15 - von[y];
            QCOMPARE(M::aufKugel(x, y), disc);
            QCOMPARE(M::MaskenFarbe(x, y), disc ? Farbe::Schwarz : Farbe::Weiss);
            // Black exactly where the mask is white.
            QCOMPARE(M::KugelFarbe(x, y) == Farbe::Schwarz, !disc);
            // Only pixels of the disc are collected, so the black surroundings cannot enter the
            // set of shades.
            if (disc)
                farben << M::KugelFarbe(x, y);
        }
    // Pink shades from the upper left to pure red at the lower right.
    for (Farbwert f : {0xFFCCCCu, 0xFF9999u, 0xFF6666u, 0xFF3333u, 0xFF0000u})
        QVERIFY(farben.contains(f));
    QCOMPARE(M::KugelFarbe(13, 13), Farbe::Rot);
    // The low byte is 0 in pure red 0xFF0000 and grows towards white. Above 0xF0 the spot is paler
    // than the lightest shade listed, 0xFFCCCC.
    QVERIFY((M::KugelFarbe(5, 5) & 0xFF) > 0xF0);
}

void TstGaltonbrettModell::kennzahlen_data()
{
    QTest::addColumn<int>("reihen");
    QTest::addColumn<QList<int>>("h");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<QStringList>("texte"); // mean, emp. variance, expectation, variance
    QTest::newRow("4 Reihen") << 4 << QList<int>{1, 4, 6, 4, 1} << 16 << QStringList{"2,00", "1,00", "2,00", "1,00"};
    QTest::newRow("1 Reihe") << 1 << QList<int>{3, 7} << 10 << QStringList{"0,70", "0,21", "0,50", "0,25"};
    // h stops after bin 3 although ten rows have eleven bins: bins missing at the end count as
    // empty. Expectation n/2 = 5 and variance n/4 = 2,5 come from the rows alone.
    QTest::newRow("10 Reihen, alle im Fach 3")
        << 10 << QList<int>{0, 0, 0, 20} << 20 << QStringList{"3,00", "0,00", "5,00", "2,50"};
    // Cut short with ESC: still shares of the planned balls.
    QTest::newRow("abgebrochen") << 2 << QList<int>{0, 0, 40} << 100 << QStringList{"0,80", "0,96", "1,00", "0,50"};
}

void TstGaltonbrettModell::kennzahlen()
{
    QFETCH(int, reihen);
    QFETCH(QList<int>, h);
    QFETCH(int, wiederholungen);
    QFETCH(QStringList, texte);
    // The empirical variance is the mean square less the squared mean, over the planned number.
    // For the run cut short, 40 of 100 balls in bin 2 give the mean 0.8 and 0.4 · 4 - 0.64 = 0.96.
    // Summing squared deviations over the same shares would give 0.576 instead.
    const Kennzahlen z = modell(reihen).KennzahlenBerechnen(h, wiederholungen);
    QCOMPARE(QStringList({KennzahlText(z.Mittelwert), KennzahlText(z.EmpVarianz), KennzahlText(z.Erwartungswert),
                          KennzahlText(z.Varianz)}),
             texte);
}

void TstGaltonbrettModell::ueberschrift_data()
{
    QTest::addColumn<int>("reihen");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<QString>("text");
    QTest::newRow("3") << 3 << 100
                       << QStringLiteral("Eine Kugel trifft auf 3 Stiftreihen und wird dabei nach links oder rechts "
                                         "abgelenkt. Die Anzahl der Wegstrecken nach rechts können dabei die Werte "
                                         "0 – 3 annehmen. Eine Simulation führt diesen Vorgang 100 mal durch.");
    // A single row needs the singular "Stiftreihe". The rest of the sentence stays the same but
    // for the numbers.
    QTest::newRow("1") << 1 << 10
                       << QStringLiteral("Eine Kugel trifft auf 1 Stiftreihe und wird dabei nach links oder rechts "
                                         "abgelenkt. Die Anzahl der Wegstrecken nach rechts können dabei die Werte "
                                         "0 – 1 annehmen. Eine Simulation führt diesen Vorgang 10 mal durch.");
}

void TstGaltonbrettModell::ueberschrift()
{
    QFETCH(int, reihen);
    QFETCH(int, wiederholungen);
    QFETCH(QString, text);
    QCOMPARE(modell(reihen).Ueberschrift(wiederholungen), text);
}

QTEST_GUILESS_MAIN(TstGaltonbrettModell)
#include "tst_galtonbrettmodell.moc"
