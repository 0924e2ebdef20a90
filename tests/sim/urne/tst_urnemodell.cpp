/*
 * Checks the urn model against fixed expectations: the outcome list, the probabilities, the random
 * draws, the geometry of the table and its balls, the extra rows and the caption. Most tests come
 * as a pair, in which the _data slot fills a table of cases and QtTest runs the matching slot once
 * per row. An outcome is a string of the letters R, S and B, one per draw, and its position in the
 * outcome list is the index shared by probabilities and frequency counts. Tests that draw from the
 * real random source seed it first, so their counts repeat from run to run.
 */
#include "UrneModell.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QtTest>
#include <cmath>

// Registers UrneWerte with Qt's meta-type system, through which addColumn, newRow and QFETCH pass
// their values.
Q_DECLARE_METATYPE(UrneWerte)

namespace {

// The blue count is stored even when farben is 2. Several rows use this on purpose: urne(1, 2,
// true, 10, 10, 50) carries 50 blue balls that must not influence the result, so S stays at 10/20.
UrneWerte urne(int ziehungen, int farben, bool mit, int rot = 10, int schwarz = 10, int blau = 10)
{
    UrneWerte w;
    w.ziehungen = ziehungen;
    w.farben = farben;
    w.mitZuruecklegen = mit;
    w.rot = rot;
    w.schwarz = schwarz;
    w.blau = blau;
    return w;
}

// Serves as the row tag in the data tables. It spells out all six values, so two settings that
// differ anywhere get different tags.
QString name(const UrneWerte& w)
{
    return QStringLiteral("%1 Ziehungen, %2 Farben, %3, %4/%5/%6")
        .arg(w.ziehungen)
        .arg(w.farben)
        .arg(w.mitZuruecklegen ? QStringLiteral("mit") : QStringLiteral("ohne"))
        .arg(w.rot)
        .arg(w.schwarz)
        .arg(w.blau);
}

// Every shape, with and without replacement, some with a colour that runs out.
QList<UrneWerte> alleFormen()
{
    // Gives 3 × 2 × 4 = 24 settings. They all hold enough balls for three draws, which
    // zusatzKomplement relies on when it uses the index of a draw without checking it.
    QList<UrneWerte> liste;
    for (int z = 1; z <= 3; ++z)
        for (int f = 2; f <= 3; ++f) {
            // In the 1/5/2 setting without replacement red is gone after one draw and blue after
            // two, so with three draws outcomes such as RRS or BBB have probability 0.
            liste << urne(z, f, true, 10, 10, 10) << urne(z, f, false, 10, 10, 10) << urne(z, f, false, 1, 5, 2)
                  << urne(z, f, true, 3, 47, 1);
        }
    return liste;
}

} // namespace

// QtTest finds the private slots through the meta-object. A slot whose name ends in _data is not a
// test itself but is called to supply the rows for the slot it is named after.
class TstUrneModell : public QObject {
    Q_OBJECT
private slots:
    void ergebnisse_data();
    void ergebnisse();
    void wahrscheinlichkeit_data();
    void wahrscheinlichkeit();
    void summeHundert_data();
    void summeHundert();
    void mindestensEinRot_data();
    void mindestensEinRot();
    void ziehenSkript_data();
    void ziehenSkript();
    void ziehenVerteilung_data();
    void ziehenVerteilung();
    void tabelle_data();
    void tabelle();
    void kugeln_data();
    void kugeln();
    void kugelBilder();
    void zusatzZeilen_data();
    void zusatzZeilen();
    void zusatzCodeUndFarbe();
    void farbeZaehlen_data();
    void farbeZaehlen();
    void zusatzBerechnen_data();
    void zusatzBerechnen();
    void zusatzKomplement_data();
    void zusatzKomplement();
    void ueberschrift_data();
    void ueberschrift();
    void ausfuehrbar_data();
    void ausfuehrbar();
};

// The expected order counts like a number in base farben with R = 0, S = 1, B = 2 and the first
// draw as the leading digit. For 2 × 3 the code SR has index 1 · 3 + 0 = 3. Frequency lists
// elsewhere depend on this order.
void TstUrneModell::ergebnisse_data()
{
    QTest::addColumn<int>("ziehungen");
    QTest::addColumn<int>("farben");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("1 × 2") << 1 << 2 << QStringList{"R", "S"};
    QTest::newRow("1 × 3") << 1 << 3 << QStringList{"R", "S", "B"};
    QTest::newRow("2 × 2") << 2 << 2 << QStringList{"RR", "RS", "SR", "SS"};
    QTest::newRow("2 × 3") << 2 << 3 << QStringList{"RR", "RS", "RB", "SR", "SS", "SB", "BR", "BS", "BB"};
    QTest::newRow("3 × 2") << 3 << 2 << QStringList{"RRR", "RRS", "RSR", "RSS", "SRR", "SRS", "SSR", "SSS"};
    QTest::newRow("3 × 3") << 3 << 3
                           << QStringList{"RRR", "RRS", "RRB", "RSR", "RSS", "RSB", "RBR", "RBS", "RBB",
                                          "SRR", "SRS", "SRB", "SSR", "SSS", "SSB", "SBR", "SBS", "SBB",
                                          "BRR", "BRS", "BRB", "BSR", "BSS", "BSB", "BBR", "BBS", "BBB"};
}

// Checks the list and its inverse together: each code must lead back to its own position. With one
// draw the shortened code is the empty string, which has to give -1 like any other wrong length.
void TstUrneModell::ergebnisse()
{
    QFETCH(int, ziehungen);
    QFETCH(int, farben);
    QFETCH(QStringList, codes);
    const UrneModell m(urne(ziehungen, farben, true));
    QCOMPARE(m.ergebnisse(), codes);
    QCOMPARE(m.anzErgebnisse(), codes.size());
    // This is the index of the sum row when the header is row 0 and the outcomes fill rows 1 to
    // codes.size(); the table itself has one row more.
    QCOMPARE(m.zeilenzahl(), codes.size() + 1);
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(m.ergebnisIndex(codes[i]), i);
    // A code of the wrong length (a draw from an empty urn) matches no outcome.
    QCOMPARE(m.ergebnisIndex(codes[0].left(ziehungen - 1)), -1);
    QCOMPARE(m.ergebnisIndex(codes[0] + QLatin1Char('R')), -1);
}

// The expected texts are products over the draws. Without replacement both the colour's count and
// the total shrink: RR from 10/10 is 10/20 · 9/19 = 23.68 %, while RS is 10/20 · 10/19 = 26.32 %.
void TstUrneModell::wahrscheinlichkeit_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    const UrneWerte zweiOhne = urne(2, 2, false);
    QTest::newRow("eine Ziehung, 10/10: R") << urne(1, 2, true) << "R" << "50,00%";
    QTest::newRow("Blau bei zwei Farben ohne Gewicht") << urne(1, 2, true, 10, 10, 50) << "S" << "50,00%";
    QTest::newRow("ohne, 10/10: RR") << zweiOhne << "RR" << "23,68%";
    QTest::newRow("ohne, 10/10: RS") << zweiOhne << "RS" << "26,32%";
    QTest::newRow("ohne, 10/10: SR") << zweiOhne << "SR" << "26,32%";
    QTest::newRow("ohne, 10/10: SS") << zweiOhne << "SS" << "23,68%";
    QTest::newRow("mit, 10/10: RS") << urne(2, 2, true) << "RS" << "25,00%";
    QTest::newRow("mit, 1/1: RRR") << urne(3, 2, true, 1, 1) << "RRR" << "12,50%";
    QTest::newRow("mit, 1/1: SRS") << urne(3, 2, true, 1, 1) << "SRS" << "12,50%";
    // With a single red ball the second R has the factor 0/5, so the whole product is 0 wherever
    // the second R stands in the code.
    QTest::newRow("ohne, 1/5: RRS erschöpft") << urne(3, 2, false, 1, 5) << "RRS" << "0,00%";
    QTest::newRow("ohne, 1/5: RSR erschöpft") << urne(3, 2, false, 1, 5) << "RSR" << "0,00%";
    QTest::newRow("ohne, 1/5: RRR erschöpft") << urne(3, 2, false, 1, 5) << "RRR" << "0,00%";
    // 5/6 · 4/5 · 1/4 = 20/120. The next row ends in 3/4 instead and gives 60/120.
    QTest::newRow("ohne, 1/5: SSR") << urne(3, 2, false, 1, 5) << "SSR" << "16,67%";
    QTest::newRow("ohne, 1/5: SSS") << urne(3, 2, false, 1, 5) << "SSS" << "50,00%";
    QTest::newRow("mit, 10/10/10: RB") << urne(2, 3, true) << "RB" << "11,11%";
    // 2/4 · 1/3 · 1/2 = 2/24. BSR in the next row multiplies the same numbers in another order,
    // 1/4 · 1/3 · 2/2, and must agree.
    QTest::newRow("ohne, 2/1/1: RRB") << urne(3, 3, false, 2, 1, 1) << "RRB" << "8,33%";
    QTest::newRow("ohne, 2/1/1: BSR") << urne(3, 3, false, 2, 1, 1) << "BSR" << "8,33%";
    QTest::newRow("ohne, 3/2/1: SSR") << urne(3, 3, false, 3, 2, 1) << "SSR" << "5,00%";
    QTest::newRow("ohne, 2/1/1: BBR erschöpft") << urne(3, 3, false, 2, 1, 1) << "BBR" << "0,00%";
    // (50/52)³ = 0.8890. With replacement the factor is the same for all three draws.
    QTest::newRow("mit, 50/1/1: RRR") << urne(3, 3, true, 50, 1, 1) << "RRR" << "88,90%";
}

void TstUrneModell::wahrscheinlichkeit()
{
    QFETCH(UrneWerte, werte);
    QFETCH(QString, code);
    QFETCH(QString, text);
    const UrneModell m(werte);
    // The model returns percent, not a share of 1. Comparing the formatted text checks the value
    // to the two decimals that ProzentText writes.
    QCOMPARE(ProzentText(m.ErgebnisWahrscheinlichkeit(code)), text);
    // The list the table shows holds the same values.
    QCOMPARE(m.wahrscheinlichkeit(m.ergebnisIndex(code)), m.ErgebnisWahrscheinlichkeit(code));
}

void TstUrneModell::summeHundert_data()
{
    QTest::addColumn<UrneWerte>("werte");
    for (const UrneWerte& w : alleFormen())
        QTest::newRow(qPrintable(name(w))) << w;
}

// The outcomes exclude one another and together cover whatever can be drawn, so their percentages
// must add up to 100. The tolerance absorbs the rounding of up to 27 summands.
void TstUrneModell::summeHundert()
{
    QFETCH(UrneWerte, werte);
    const UrneModell m(werte);
    double summe = 0;
    for (int i = 0; i < m.anzErgebnisse(); ++i) {
        QVERIFY(m.wahrscheinlichkeit(i) >= 0);
        summe += m.wahrscheinlichkeit(i);
    }
    QVERIFY2(std::abs(summe - 100) < 1e-4, qPrintable(QString::number(summe, 'g', 10)));
}

// The scripted answers are 0-based positions in the urn, which is ordered red, black, blue. With
// 10/10 the answers 0 to 9 mean red and 10 to 19 black.
void TstUrneModell::ziehenSkript_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::addColumn<QList<int>>("skript"); // what the random source answers, in turn
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("bereiche"); // the n each draw asks for
    // Ball 10 is the last red, ball 11 the first black.
    QTest::newRow("mit: Grenze Rot/Schwarz") << urne(2, 2, true) << QList<int>{9, 10} << "RS" << QList<int>{20, 20};
    QTest::newRow("mit: Kugel 10 zweimal") << urne(2, 2, true) << QList<int>{9, 9} << "RR" << QList<int>{20, 20};
    // Without replacement the second ball 10 is already black: one red is gone.
    QTest::newRow("ohne: Kugel 10 zweimal") << urne(2, 2, false) << QList<int>{9, 9} << "RS" << QList<int>{20, 19};
    // From 2/1/1 the answer 1 takes a red, leaving 1/1/1; answer 0 takes the other red, leaving
    // 0/1/1; answer 1 of the remaining two is then the blue ball. The range asked for falls from 4
    // to 2.
    QTest::newRow("ohne: 2/1/1") << urne(3, 3, false, 2, 1, 1) << QList<int>{1, 0, 1} << "RRB" << QList<int>{4, 3, 2};
    QTest::newRow("mit: 2/1/1") << urne(3, 3, true, 2, 1, 1) << QList<int>{1, 0, 1} << "RRR" << QList<int>{4, 4, 4};
    QTest::newRow("mit: 2/1/1 rückwärts") << urne(3, 3, true, 2, 1, 1) << QList<int>{3, 2, 1} << "BSR"
                                         << QList<int>{4, 4, 4};
    // After black is drawn the urn is 2/0/1, so answer 2 skips the empty black range and hits
    // blue.
    QTest::newRow("ohne: Schwarz zuerst") << urne(3, 3, false, 2, 1, 1) << QList<int>{2, 2, 0} << "SBR"
                                         << QList<int>{4, 3, 2};
    // Answer 19 is the last black ball. The range of 20 shows that the 50 blue balls are left out
    // when farben is 2.
    QTest::newRow("zwei Farben: Blau nicht in der Urne") << urne(1, 2, true, 10, 10, 50) << QList<int>{19} << "S"
                                                         << QList<int>{20};
    // The refused setting: the third draw finds no ball and asks for none.
    QTest::newRow("leere Urne") << urne(3, 2, false, 1, 1) << QList<int>{0, 0} << "RS" << QList<int>{2, 1};
}

void TstUrneModell::ziehenSkript()
{
    QFETCH(UrneWerte, werte);
    QFETCH(QList<int>, skript);
    QFETCH(QString, code);
    QFETCH(QList<int>, bereiche);
    const UrneModell m(werte);
    QList<int> gefragt;
    int i = 0;
    // The lambda stands in for the random source and records each range it is asked for.
    // skript.value returns 0 past the end of the list, so a surplus request does not crash but
    // shows up as an extra entry in gefragt.
    const QString gezogen = m.ziehen([&](int n) {
        gefragt.append(n);
        return skript.value(i++);
    });
    QCOMPARE(gezogen, code);
    QCOMPARE(gefragt, bereiche);
    // A code has an index exactly when the urn lasted for all draws; the two-letter RS from the
    // empty urn row must give -1.
    QCOMPARE(m.ergebnisIndex(gezogen) >= 0, gezogen.size() == werte.ziehungen);
}

void TstUrneModell::ziehenVerteilung_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::newRow("ohne, 1/5") << urne(3, 2, false, 1, 5);
    QTest::newRow("ohne, 1/5/2") << urne(3, 3, false, 1, 5, 2);
    QTest::newRow("mit, 3/2/4") << urne(3, 3, true, 3, 2, 4);
    QTest::newRow("ohne, 10/10") << urne(2, 2, false);
}

// Compares 40000 real draws with the calculated probabilities. It ties ziehen to ergebnisIndex and
// wahrscheinlichkeit, which the other tests check with fixed values.
void TstUrneModell::ziehenVerteilung()
{
    QFETCH(UrneWerte, werte);
    const UrneModell m(werte);
    // The fixed seed makes the counts repeatable, so the statistical bound below either holds in
    // every run or fails in every run.
    Zufall::saeen(2024);
    QList<int> h(m.anzErgebnisse(), 0);
    const int n = 40000;
    for (int t = 0; t < n; ++t) {
        const int j = m.ergebnisIndex(m.ziehen());
        // Must come before the increment, because -1 would index outside the list.
        QVERIFY(j >= 0);
        ++h[j];
    }
    for (int j = 0; j < m.anzErgebnisse(); ++j) {
        // Divided by 100 because the model returns percent. For RR from 10/10 without replacement
        // this is 40000 · 0.2368 ≈ 9474; the bound of five square roots plus one then allows a
        // deviation of about 488.
        const double erwartet = n * m.wahrscheinlichkeit(j) / 100;
        if (m.wahrscheinlichkeit(j) == 0)
            QCOMPARE(h[j], 0); // an outcome with an exhausted colour never occurs
        else
            QVERIFY2(std::abs(h[j] - erwartet) < 5 * std::sqrt(erwartet) + 1, qPrintable(m.ergebnisse()[j]));
    }
}

// A table has two rows more than outcomes, the header and the sum row. For 3 × 3 that makes 29
// rows, which at 26 pixels would need 754 and overflow the paint box, so this shape expects
// 20-pixel rows and a top margin of 5: 5 + 29 · 20 = 585.
void TstUrneModell::tabelle_data()
{
    QTest::addColumn<int>("ziehungen");
    QTest::addColumn<int>("farben");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("oben");
    QTest::addColumn<QPoint>("summeBerechnet"); // centre of the sum row's last cell
    QTest::newRow("1 × 2") << 1 << 2 << 4 << 26 << 10 << QPoint(330, 10 + 26 * 3 + 13);
    QTest::newRow("1 × 3") << 1 << 3 << 5 << 26 << 10 << QPoint(330, 10 + 26 * 4 + 13);
    QTest::newRow("2 × 3") << 2 << 3 << 11 << 26 << 10 << QPoint(330, 10 + 26 * 10 + 13);
    QTest::newRow("3 × 2") << 3 << 2 << 10 << 26 << 10 << QPoint(330, 10 + 26 * 9 + 13);
    QTest::newRow("3 × 3") << 3 << 3 << 29 << 20 << 5 << QPoint(330, 5 + 20 * 28 + 10);
}

void TstUrneModell::tabelle()
{
    QFETCH(int, ziehungen);
    QFETCH(int, farben);
    QFETCH(int, zeilen);
    QFETCH(int, hoehe);
    QFETCH(int, oben);
    QFETCH(QPoint, summeBerechnet);
    const UrneModell m(urne(ziehungen, farben, true));
    const Tabellenlayout t = m.tabelle();
    QCOMPARE(t.zeilen, zeilen);
    QCOMPARE(t.zeilenHoehe, hoehe);
    QCOMPARE(t.y, oben);
    // mitte takes a 0-based row and column. Column 0 is centred at x = 60 and column 3 at x = 330,
    // and the y value is the top margin plus the rows above plus half a row.
    QCOMPARE(t.mitte(m.zeilenzahl(), 3), summeBerechnet);
    QCOMPARE(t.mitte(0, 0), QPoint(60, oben + hoehe / 2));
    // Every table fits the 591-pixel paint box.
    QVERIFY(t.y + t.zeilen * t.zeilenHoehe <= 591);
}

// Rows are 1-based here because row 0 is the header, so row 6 of 3 × 3 shows outcome index 5, RSB.
// The balls are spread evenly around x = 60: 30 pixels apart for two, 25 for three, and 20 in the
// denser 3 × 3 table, where s drops from 8 to 5.
void TstUrneModell::kugeln_data()
{
    QTest::addColumn<int>("ziehungen");
    QTest::addColumn<int>("farben");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("farbfolge");
    QTest::addColumn<int>("s");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<int>("y");
    QTest::newRow("1 × 2, Zeile 2") << 1 << 2 << 2 << "S" << 8 << QList<int>{60} << 10 + 52 + 13;
    QTest::newRow("1 × 3, Zeile 3") << 1 << 3 << 3 << "B" << 8 << QList<int>{60} << 10 + 78 + 13;
    QTest::newRow("2 × 2, Zeile 3") << 2 << 2 << 3 << "SR" << 8 << QList<int>{45, 75} << 10 + 78 + 13;
    QTest::newRow("3 × 2, Zeile 8") << 3 << 2 << 8 << "SSS" << 8 << QList<int>{35, 60, 85} << 10 + 208 + 13;
    QTest::newRow("3 × 3, Zeile 6") << 3 << 3 << 6 << "RSB" << 5 << QList<int>{40, 60, 80} << 5 + 120 + 10;
    QTest::newRow("3 × 3, Zeile 27") << 3 << 3 << 27 << "BBB" << 5 << QList<int>{40, 60, 80} << 5 + 540 + 10;
    // Header and sum row hold no balls. The list must be empty, so the s and y given here are not
    // compared.
    QTest::newRow("Kopfzeile") << 2 << 2 << 0 << "" << 8 << QList<int>{} << 0;
    QTest::newRow("Summenzeile") << 2 << 2 << 5 << "" << 8 << QList<int>{} << 0;
}

void TstUrneModell::kugeln()
{
    QFETCH(int, ziehungen);
    QFETCH(int, farben);
    QFETCH(int, zeile);
    QFETCH(QString, farbfolge);
    QFETCH(int, s);
    QFETCH(QList<int>, xs);
    QFETCH(int, y);
    const UrneModell m(urne(ziehungen, farben, true));
    const QList<UrneModell::Kugelplatz> k = m.kugeln(zeile);
    // QCOMPARE leaves the slot when it fails, so the loop cannot read past the end of xs.
    QCOMPARE(k.size(), xs.size());
    for (int i = 0; i < k.size(); ++i) {
        QCOMPARE(k[i].farbe, farbfolge[i]);
        QCOMPARE(k[i].s, s);
        // seite is the full width of the ball and s half of it. The corner checked below uses
        // integer division: for x = 60 it lies at 60 - 4 - 2 = 54 with s = 8, and at 60 - 2 - 2 =
        // 56 with s = 5.
        QCOMPARE(k[i].seite, 2 * s);
        QCOMPARE(k[i].punkt, QPoint(xs[i], y));
        // s div 2 up and left of the point in the frame, which lies 2 pixels outside the box.
        QCOMPARE(k[i].ecke, QPoint(xs[i] - s / 2 - 2, y - s / 2 - 2));
    }
}

// The two shapes together cover both ball sizes, 10 pixels for 3 × 3 and 16 for 2 × 3, and each
// uses all three colours.
void TstUrneModell::kugelBilder()
{
    // Every ball the table can place has its picture among our assets, at 1x and 2x.
    for (const UrneWerte& w : {urne(3, 3, true), urne(2, 3, true)}) {
        const UrneModell m(w);
        for (int zeile = 1; zeile <= m.anzErgebnisse(); ++zeile)
            for (const UrneModell::Kugelplatz& k : m.kugeln(zeile)) {
                const QString name = UrneModell::KugelBildName(k.farbe, k.seite);
                // KUBARIX_BILDER has to be defined as a string literal, since it is joined with
                // "/" at compile time.
                QVERIFY2(QFile::exists(QStringLiteral(KUBARIX_BILDER "/") + name + QStringLiteral(".png")), qPrintable(name));
                QVERIFY2(QFile::exists(QStringLiteral(KUBARIX_BILDER "/") + name + QStringLiteral("@2x.png")), qPrintable(name));
            }
    }
    // Black balls use the grey picture, and the number in the name is the full width, not s.
    QCOMPARE(UrneModell::KugelBildName(QLatin1Char('S'), 10), QStringLiteral("kugel_grau_10"));
    QCOMPARE(UrneModell::KugelBildName(QLatin1Char('B'), 16), QStringLiteral("kugel_blau_16"));
}

// The rows run from 1 to one less than the number of draws, which is why a single draw has none.
// The number changes slowest, then the kind, then the colour, giving (draws - 1) · 3 · colours
// rows.
void TstUrneModell::zusatzZeilen_data()
{
    QTest::addColumn<int>("ziehungen");
    QTest::addColumn<int>("farben");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("eine Ziehung") << 1 << 3 << QStringList{};
    QTest::newRow("2 × 2") << 2 << 2
                           << QStringList{"Genau  1 x  Rot",      "Genau  1 x  Schwarz",     "Mindestens  1 x  Rot",
                                          "Mindestens  1 x  Schwarz", "Höchstens  1 x  Rot", "Höchstens  1 x  Schwarz"};
    QStringList drei;
    // The double spaces in the texts come from joining parts that each bring their own blank:
    // "Genau " + " 1 x " + " Rot". They are part of the comparison.
    for (const char* zahl : {" 1 x ", " 2 x "})
        for (const char* art : {"Genau ", "Mindestens ", "Höchstens "})
            for (const char* farbe : {" Rot", " Schwarz", " Blau"})
                drei << QString::fromUtf8(art) + QLatin1String(zahl) + QLatin1String(farbe);
    QTest::newRow("3 × 3") << 3 << 3 << drei;
}

void TstUrneModell::zusatzZeilen()
{
    QFETCH(int, ziehungen);
    QFETCH(int, farben);
    QFETCH(QStringList, zeilen);
    const UrneModell m(urne(ziehungen, farben, true));
    QCOMPARE(m.zusatzZeilen(), zeilen);
    QCOMPARE(m.anzZusatzZeilen(), zeilen.size());
    // The expected list for this shape is built by loops, so three literals check the builder
    // itself. Index 9 is the first row for the number 2, after 3 kinds × 3 colours.
    if (zeilen.size() == 18) {
        QCOMPARE(zeilen.first(), QStringLiteral("Genau  1 x  Rot"));
        QCOMPARE(zeilen[9], QStringLiteral("Genau  2 x  Rot"));
        QCOMPARE(zeilen.last(), QStringLiteral("Höchstens  2 x  Blau"));
    }
}

// The loops repeat the row order, so i equals (n - 1) · 9 + k · 3 + c. Row 14 is n = 2, k = 1, c =
// 2 and must give the code M2B.
void TstUrneModell::zusatzCodeUndFarbe()
{
    // Each row text gives back the kind, number and colour it was built from.
    const UrneModell m(urne(3, 3, true));
    const QStringList zeilen = m.zusatzZeilen();
    const QString arten = QStringLiteral("GMH"), farben = QStringLiteral("RSB");
    // Values are written as 0xRRGGBB. The text colour for S is true black, unlike the ball
    // picture, which is grey.
    const std::uint32_t farbwerte[3] = {0xFF0000, 0x000000, 0x0000FF};
    int i = 0;
    for (int n = 1; n <= 2; ++n)
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c, ++i) {
                const QString erwartet = arten[k] + QString::number(n) + farben[c];
                QCOMPARE(UrneModell::ZusatzCode(zeilen[i]), erwartet);
                QCOMPARE(UrneModell::ZusatzFarbe(zeilen[i]), farbwerte[c]);
            }
}

void TstUrneModell::farbeZaehlen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QChar>("farbe");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("RRS, R") << "RRS" << QChar('R') << 2;
    QTest::newRow("RRS, S") << "RRS" << QChar('S') << 1;
    QTest::newRow("BBB, B") << "BBB" << QChar('B') << 3;
    // A colour missing from the code counts as 0, not as an error value.
    QTest::newRow("SR, B") << "SR" << QChar('B') << 0;
}

void TstUrneModell::farbeZaehlen()
{
    QFETCH(QString, code);
    QFETCH(QChar, farbe);
    QFETCH(int, anzahl);
    QCOMPARE(UrneModell::FarbeZaehlen(code, farbe), anzahl);
}

// The simulated share depends on the counts and the planned number of trials, the calculated one
// on the urn alone. With the counts below, exactly one R adds RS and SR, 20 + 25 = 45; at least
// one adds RR as well, 75; at most one adds RS, SR and SS, 70.
void TstUrneModell::zusatzBerechnen_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::addColumn<QList<int>>("haeufigkeit");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("simuliert");
    QTest::addColumn<QString>("berechnet");
    const UrneWerte zwei = urne(2, 2, true);
    const QList<int> h{30, 20, 25, 25}; // RR, RS, SR, SS
    QTest::newRow("genau 1 Rot") << zwei << h << 100 << "Genau  1 x  Rot" << 45 << "45,00%" << "50,00%";
    QTest::newRow("mindestens 1 Rot") << zwei << h << 100 << "Mindestens  1 x  Rot" << 75 << "75,00%" << "75,00%";
    QTest::newRow("höchstens 1 Rot") << zwei << h << 100 << "Höchstens  1 x  Rot" << 70 << "70,00%" << "75,00%";
    QTest::newRow("höchstens 1 Schwarz") << zwei << h << 100 << "Höchstens  1 x  Schwarz" << 75 << "75,00%"
                                         << "75,00%";
    // An aborted series: shares stay of the planned 200 trials.
    QTest::newRow("abgebrochen") << zwei << h << 200 << "Mindestens  1 x  Rot" << 75 << "37,50%" << "75,00%";
    const UrneWerte drei = urne(3, 3, true);
    const QList<int> keine(27, 0);
    // 6 of the 27 equally likely outcomes hold exactly two R. The following rows are 7/27 for at
    // least two, 26/27 for at most two B and 12/27 for exactly one B. Zero counts are enough,
    // since they do not enter the calculated value.
    QTest::newRow("3 × 3: genau 2 Rot") << drei << keine << 100 << "Genau  2 x  Rot" << 0 << "0,00%" << "22,22%";
    // At least two adds the outcomes with two and with three of the colour.
    QTest::newRow("3 × 3: mindestens 2 Rot") << drei << keine << 100 << "Mindestens  2 x  Rot" << 0 << "0,00%"
                                             << "25,93%";
    QTest::newRow("3 × 3: höchstens 2 Blau") << drei << keine << 100 << "Höchstens  2 x  Blau" << 0 << "0,00%"
                                             << "96,30%";
    QTest::newRow("3 × 3: genau 1 Blau") << drei << keine << 100 << "Genau  1 x  Blau" << 0 << "0,00%" << "44,44%";
    QTest::newRow("ohne, 10/10: genau 1 Rot") << urne(2, 2, false) << QList<int>(4, 0) << 100 << "Genau  1 x  Rot"
                                              << 0 << "0,00%" << "52,63%";
}

void TstUrneModell::zusatzBerechnen()
{
    QFETCH(UrneWerte, werte);
    QFETCH(QList<int>, haeufigkeit);
    QFETCH(int, wiederholungen);
    QFETCH(QString, zeile);
    QFETCH(int, anzahl);
    QFETCH(QString, simuliert);
    QFETCH(QString, berechnet);
    const UrneModell m(werte);
    // Makes sure the text is a row the model really offers, so the test cannot pass on wording
    // that the table does not contain.
    QVERIFY(m.zusatzZeilen().contains(zeile));
    const UrneModell::ZusatzSumme s = m.ZusatzBerechnen(UrneModell::ZusatzCode(zeile), haeufigkeit, wiederholungen);
    QCOMPARE(s.anzahl, anzahl);
    QCOMPARE(ProzentText(s.simuliert), simuliert);
    QCOMPARE(ProzentText(s.berechnet), berechnet);
}

void TstUrneModell::zusatzKomplement_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::addColumn<int>("versuche"); // trials done of 500 planned
    // Settings with a single draw are left out because they have no extra rows.
    for (const UrneWerte& w : alleFormen())
        if (w.ziehungen > 1) {
            QTest::newRow(qPrintable(name(w))) << w << 500;
            QTest::newRow(qPrintable(name(w) + QStringLiteral(", abgebrochen"))) << w << 321;
        }
}

void TstUrneModell::zusatzKomplement()
{
    // At least + at most − exactly covers every outcome once.
    QFETCH(UrneWerte, werte);
    QFETCH(int, versuche);
    const int geplant = 500;
    const UrneModell m(werte);
    Zufall::saeen(7);
    QList<int> h(m.anzErgebnisse(), 0);
    // The increment needs a valid index, which holds because the settings from alleFormen cannot
    // run empty within three draws.
    for (int t = 0; t < versuche; ++t)
        ++h[m.ergebnisIndex(m.ziehen())];
    // Cuts the letters to the colours in play, "RS" for two.
    const QString farben = QStringLiteral("RSB").left(werte.farben);
    for (int n = 1; n < werte.ziehungen; ++n)
        for (QChar c : farben) {
            const QString rest = QString::number(n) + c;
            const auto g = m.ZusatzBerechnen(QLatin1Char('G') + rest, h, geplant);
            const auto mi = m.ZusatzBerechnen(QLatin1Char('M') + rest, h, geplant);
            const auto hoe = m.ZusatzBerechnen(QLatin1Char('H') + rest, h, geplant);
            // Outcomes with exactly n of the colour are counted by both "at least" and "at most";
            // subtracting "exactly" once leaves each trial counted a single time.
            QCOMPARE(mi.anzahl + hoe.anzahl - g.anzahl, versuche);
            QVERIFY2(std::abs(mi.berechnet + hoe.berechnet - g.berechnet - 100.0) < 1e-3, qPrintable(rest));
            // An aborted series reaches only its own part of the plan: 321 of 500 trials give 64.2
            // instead of 100.
            const double anteil = 100.0 * versuche / geplant;
            QVERIFY2(std::abs(mi.simuliert + hoe.simuliert - g.simuliert - anteil) < 1e-3, qPrintable(rest));
        }
}

// The caption is compared word for word. The number of draws is written as a word, ball counts and
// repetitions as digits, and blue is mentioned only when three colours are in play.
void TstUrneModell::ueberschrift_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 Ziehungen, mit") << urne(2, 2, true) << 100
                                      << "In einer Urne befinden sich 10 rote und 10 schwarze Kugeln. Es werden zwei "
                                         "Ziehungen durchgeführt. Eine Simulation führt den Vorgang des Ziehen von zwei "
                                         "Kugeln mit Zurücklegen 100 mal durch.";
    QTest::newRow("1 Ziehung, drei Farben, ohne")
        << urne(1, 3, false, 7, 12, 50) << 10000
        << "In einer Urne befinden sich 7 rote, 12 schwarze und 50 blaue Kugeln. Es wird eine Ziehungen "
           "durchgeführt. Eine Simulation führt den Vorgang des Ziehen von einer Kugel ohne Zurücklegen 10000 mal "
           "durch.";
    QTest::newRow("3 Ziehungen, Blau unbeachtet")
        << urne(3, 2, true, 1, 50, 3) << 10
        << "In einer Urne befinden sich 1 rote und 50 schwarze Kugeln. Es werden drei Ziehungen durchgeführt. Eine "
           "Simulation führt den Vorgang des Ziehen von drei Kugeln mit Zurücklegen 10 mal durch.";
}

void TstUrneModell::ueberschrift()
{
    QFETCH(UrneWerte, werte);
    QFETCH(int, wiederholungen);
    QFETCH(QString, text);
    QCOMPARE(UrneModell(werte).Ueberschrift(wiederholungen), text);
}

// Without replacement the urn needs at least as many balls as draws, counting just the colours in
// play. 1 + 1 balls fail for three draws even with 50 blue ones set, while equality is enough, as
// in the last row.
void TstUrneModell::ausfuehrbar_data()
{
    QTest::addColumn<UrneWerte>("werte");
    QTest::addColumn<bool>("ok");
    QTest::newRow("2 Farben, 3 Ziehungen, ohne, 1/1") << urne(3, 2, false, 1, 1) << false;
    QTest::newRow("dasselbe, Blau zählt nicht") << urne(3, 2, false, 1, 1, 50) << false;
    QTest::newRow("dasselbe mit Zurücklegen") << urne(3, 2, true, 1, 1) << true;
    QTest::newRow("2 Farben, 3 Ziehungen, ohne, 2/1") << urne(3, 2, false, 2, 1) << true;
    QTest::newRow("3 Farben, 3 Ziehungen, ohne, 1/1/1") << urne(3, 3, false, 1, 1, 1) << true;
    QTest::newRow("2 Farben, 2 Ziehungen, ohne, 1/1") << urne(2, 2, false, 1, 1) << true;
}

void TstUrneModell::ausfuehrbar()
{
    QFETCH(UrneWerte, werte);
    QFETCH(bool, ok);
    QCOMPARE(UrneModell::ausfuehrbar(werte), ok);
}

void TstUrneModell::mindestensEinRot_data()
{
    QTest::addColumn<UrneWerte>("werte");
    for (const UrneWerte& w : alleFormen())
        QTest::newRow(qPrintable(name(w))) << w;
    // One red among 100 balls gives 3/100 for three draws. The braces fill UrneWerte by position,
    // so the row depends on the order of its members.
    QTest::newRow("eine rote unter 50, ohne") << UrneWerte{3, 3, false, 1, 50, 49};
    // With one ball that is not red, three draws cannot avoid red: the factors 1/4 and 0 make the
    // complement 0 and the result exactly 1.
    QTest::newRow("drei rote, drei Ziehungen, ohne") << UrneWerte{3, 2, false, 3, 1, 10};
}

// Against the complement: no red in z draws is ((N - r)/N)^z with replacement and
// C(N - r, z)/C(N, z) without.
void TstUrneModell::mindestensEinRot()
{
    QFETCH(UrneWerte, werte);
    const UrneModell m(werte);
    const int z = m.werte().ziehungen, r = m.werte().rot;
    // Blue enters the total only with three colours, as in the model.
    const int n = r + m.werte().schwarz + (m.werte().farben == 3 ? m.werte().blau : 0);
    // Starts the product of the chances that draw after draw is not red. MindestensEinRot returns
    // a share of 1, not percent, and is compared in long double because the tolerance is very
    // tight.
    long double keinRot = 1;
    // For two draws from 10/10 without replacement the product is 10/20 · 9/19 = 0.2368, so 0.7632
    // is expected. Once the other colours are used up the factor is held at 0 instead of turning
    // negative.
    for (int k = 0; k < z; ++k)
        keinRot *= m.werte().mitZuruecklegen ? static_cast<long double>(n - r) / n
                                             : (n - r - k > 0 ? static_cast<long double>(n - r - k) / (n - k) : 0);
    QVERIFY2(qAbs(m.MindestensEinRot() - (1 - keinRot)) < 1e-15L,
             qPrintable(QString::number(double(m.MindestensEinRot()), 'g', 17)));
}

// Runs with a QCoreApplication, so no window system is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstUrneModell)
#include "tst_urnemodell.moc"
