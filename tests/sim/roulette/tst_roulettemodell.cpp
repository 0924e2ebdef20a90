/*
 * Checks the roulette model without opening a window: which chances a number wins, how spins are
 * counted, where cells, value columns and table parts lie, and what the statistics come to. Slots
 * ending in _data fill rows, and the slot of the same name fetches them and runs once per row. The
 * geometry tests call the static builders with the corner 60, 140, so the expected pixel values
 * hold for that corner only. The counting tests feed a fresh RouletteModell through zaehlen and
 * then read anzahl, gedreht or KennzahlenBerechnen.
 */
#include "RouletteModell.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QtTest>
#include <cmath>

namespace {

// The index is the numeric value of a Chance, so the order must follow that enumeration, with
// Kolonne3 before Kolonne1. A name moved here alone would break the expected texts in
// chancen_data.
const char* const ChancenNamen[AnzahlChancen] = {"Manque",   "Impair",   "Rouge",    "Passe",    "Pair",     "Noir",
                                                  "Dutzend1", "Dutzend2", "Dutzend3", "Kolonne3", "Kolonne2", "Kolonne1"};

// Asks Gehoert for each chance in turn and joins the names of those that hold n with one blank.
// For 1 this gives "Manque Impair Rouge Dutzend1 Kolonne1", for 0 an empty string.
QString chancenVon(int n)
{
    QStringList s;
    for (int c = 0; c < AnzahlChancen; ++c)
        if (RouletteModell::Gehoert(static_cast<Chance>(c), n))
            s << QString::fromLatin1(ChancenNamen[c]);
    return s.join(QLatin1Char(' '));
}

// Adds the counters of several chances. For chances that split 1 to 36 between them, such as
// Manque and Passe, the result is the number of spins that were not zero.
int summe(const RouletteModell& m, std::initializer_list<Chance> chancen)
{
    int s = 0;
    for (Chance c : chancen)
        s += m.anzahl(c);
    return s;
}

QRect rahmen(const Tischteil& t)
{
    // A Raute stores its centre and half its extent, the other kinds their top left corner and
    // full size. A Raute at 100, 50 with breite 20 and hoehe 10 therefore covers 80, 40 with a
    // size of 40 by 20.
    if (t.art == Tischteil::Raute)
        return QRect(t.x - t.breite, t.y - t.hoehe, 2 * t.breite, 2 * t.hoehe);
    return QRect(t.x, t.y, t.breite, t.hoehe);
}

} // namespace

// Qt Test finds these private slots through the meta-object and runs them in the order declared. A
// _data slot is tied to its test by name alone, so both must be renamed together or QFETCH finds
// no data.
class TstRouletteModell : public QObject {
    Q_OBJECT
private slots:
    void rotUndSchwarz();
    void ecken_data();
    void ecken();
    void chancen_data();
    void chancen();
    void gewinnendeZahlen();
    void serie_data();
    void serie();
    void zellen_data();
    void zellen();
    void werte_data();
    void werte();
    void tischImMalfeld();
    void tischZweimal();
    void chancenfelder_data();
    void chancenfelder();
    void kennzahlen_data();
    void kennzahlen();
    void ueberschrift();
};

void TstRouletteModell::rotUndSchwarz()
{
    QList<int> rot, schwarz;
    for (int n = 0; n <= 36; ++n) {
        // The row is checked for overlap first. With no number in both colours, 18 reds, 18 blacks
        // and zero not black, the blacks must be exactly the 18 numbers from 1 to 36 missing in
        // the red list.
        QVERIFY2(!(RouletteModell::IstRot(n) && RouletteModell::IstSchwarz(n)), qPrintable(QString::number(n)));
        if (RouletteModell::IstRot(n))
            rot << n;
        if (RouletteModell::IstSchwarz(n))
            schwarz << n;
    }
    QCOMPARE(rot, QList<int>({1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}));
    QCOMPARE(schwarz.size(), 18);
    QVERIFY(!schwarz.contains(0));
    // One past the last number: the colour tests must answer no there instead of carrying the
    // pattern on.
    QVERIFY(!RouletteModell::IstRot(37) && !RouletteModell::IstSchwarz(37));
}

void TstRouletteModell::ecken_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("farbe");
    // Cells are 50 wide and 40 high, with three numbers to a column and the multiple of three on
    // top. 36 is in the twelfth column, so x = 60 + 11 * 50 = 610. Qt Test checks each value
    // against the type of its column, hence the casts to uint.
    QTest::newRow("oben links 3") << 3 << 60 << 140 << uint(Farbe::Rot);
    QTest::newRow("unten links 1") << 1 << 60 << 220 << uint(Farbe::Rot);
    QTest::newRow("oben rechts 36") << 36 << 610 << 140 << uint(Farbe::Rot);
    QTest::newRow("unten rechts 34") << 34 << 610 << 220 << uint(Farbe::Rot);
    QTest::newRow("Mitte rechts 35") << 35 << 610 << 180 << uint(Farbe::Schwarz);
}

void TstRouletteModell::ecken()
{
    QFETCH(int, n);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, farbe);
    // The cells are indexed by the number itself, with zero at index 0, so no offset is needed.
    const auto z = RouletteModell::ZellenBilden(60, 140);
    QCOMPARE(z[n].X, x);
    QCOMPARE(z[n].Y, y);
    QCOMPARE(z[n].Schriftfarbe, farbe);
}

// Every number with the chances it wins, in writing order.
void TstRouletteModell::chancen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("chancen");
    // The index is the number, and the first entry is empty because zero wins no chance. Within a
    // text the names must stand in the order of ChancenNamen, since whole strings are compared: 12
    // reads "Manque Rouge Pair", with Rouge before Pair.
    const char* const tabelle[37] = {
        "",
        "Manque Impair Rouge Dutzend1 Kolonne1",
        "Manque Pair Noir Dutzend1 Kolonne2",
        "Manque Impair Rouge Dutzend1 Kolonne3",
        "Manque Pair Noir Dutzend1 Kolonne1",
        "Manque Impair Rouge Dutzend1 Kolonne2",
        "Manque Pair Noir Dutzend1 Kolonne3",
        "Manque Impair Rouge Dutzend1 Kolonne1",
        "Manque Pair Noir Dutzend1 Kolonne2",
        "Manque Impair Rouge Dutzend1 Kolonne3",
        "Manque Pair Noir Dutzend1 Kolonne1",
        "Manque Impair Noir Dutzend1 Kolonne2",
        "Manque Rouge Pair Dutzend1 Kolonne3",
        "Manque Impair Noir Dutzend2 Kolonne1",
        "Manque Rouge Pair Dutzend2 Kolonne2",
        "Manque Impair Noir Dutzend2 Kolonne3",
        "Manque Rouge Pair Dutzend2 Kolonne1",
        "Manque Impair Noir Dutzend2 Kolonne2",
        "Manque Rouge Pair Dutzend2 Kolonne3",
        "Impair Rouge Passe Dutzend2 Kolonne1",
        "Passe Pair Noir Dutzend2 Kolonne2",
        "Impair Rouge Passe Dutzend2 Kolonne3",
        "Passe Pair Noir Dutzend2 Kolonne1",
        "Impair Rouge Passe Dutzend2 Kolonne2",
        "Passe Pair Noir Dutzend2 Kolonne3",
        "Impair Rouge Passe Dutzend3 Kolonne1",
        "Passe Pair Noir Dutzend3 Kolonne2",
        "Impair Rouge Passe Dutzend3 Kolonne3",
        "Passe Pair Noir Dutzend3 Kolonne1",
        "Impair Passe Noir Dutzend3 Kolonne2",
        "Rouge Passe Pair Dutzend3 Kolonne3",
        "Impair Passe Noir Dutzend3 Kolonne1",
        "Rouge Passe Pair Dutzend3 Kolonne2",
        "Impair Passe Noir Dutzend3 Kolonne3",
        "Rouge Passe Pair Dutzend3 Kolonne1",
        "Impair Passe Noir Dutzend3 Kolonne2",
        "Rouge Passe Pair Dutzend3 Kolonne3",
    };
    // The number becomes the row name, so a failure shows at once which number is wrong.
    for (int n = 0; n <= 36; ++n)
        QTest::addRow("%d", n) << n << QString::fromLatin1(tabelle[n]);
}

void TstRouletteModell::chancen()
{
    QFETCH(int, n);
    QFETCH(QString, chancen);
    QCOMPARE(chancenVon(n), chancen);
    // One spin of n counts n and exactly its chances, once each.
    RouletteModell m;
    m.zaehlen(n);
    QStringList gezaehlt;
    for (int c = 0; c < AnzahlChancen; ++c) {
        // The next condition collects counters that are exactly 1. A chance wrongly counted twice
        // would be passed over there, so the upper bound is checked first. The cast matters too:
        // with a plain int, anzahl reads the counter of a number, not of a chance.
        QVERIFY(m.anzahl(static_cast<Chance>(c)) <= 1);
        if (m.anzahl(static_cast<Chance>(c)) == 1)
            gezaehlt << QString::fromLatin1(ChancenNamen[c]);
    }
    QCOMPARE(gezaehlt.join(QLatin1Char(' ')), chancen);
    // All 37 counters are read, so a spin that also raised a neighbouring number would be noticed.
    for (int k = 0; k <= 36; ++k)
        QCOMPARE(m.anzahl(k), k == n ? 1 : 0);
    QCOMPARE(m.gedreht(), 1);
}

void TstRouletteModell::serie_data()
{
    QTest::addColumn<int>("spins");
    QTest::addColumn<int>("startwert");
    // Each row brings its own seed. Only the row with 10000 spins is long enough for the check of
    // the single frequencies at the end of serie.
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("100") << 100 << 4711;
    QTest::newRow("10000") << 10000 << 7;
}

void TstRouletteModell::serie()
{
    QFETCH(int, spins);
    QFETCH(int, startwert);
    // The seed is set before the first spin so that a row repeats the same series on each run, and
    // a failure can be reproduced.
    Zufall::saeen(startwert);
    RouletteModell m;
    m.zaehlen(5); // a previous series
    // The 5 counted before must leave no trace. If it stayed, gedreht would be 11 instead of 10 in
    // the first row.
    m.zuruecksetzen();
    for (int i = 0; i < spins; ++i) {
        const int z = RouletteModell::drehen();
        QVERIFY(z >= 0 && z <= 36);
        m.zaehlen(z);
    }
    QCOMPARE(m.gedreht(), spins);
    // Zero belongs to no chance, so each of the groups below, which split 1 to 36 without gap or
    // overlap, must add up to the spins without the zeros. A number missing from a group or
    // counted twice in it shifts the sum.
    const int ohneNull = spins - m.anzahl(0);
    using C = Chance;
    QCOMPARE(summe(m, {C::Manque, C::Passe}), ohneNull);
    QCOMPARE(summe(m, {C::Impair, C::Pair}), ohneNull);
    QCOMPARE(summe(m, {C::Rouge, C::Noir}), ohneNull);
    QCOMPARE(summe(m, {C::Dutzend1, C::Dutzend2, C::Dutzend3}), ohneNull);
    QCOMPARE(summe(m, {C::Kolonne1, C::Kolonne2, C::Kolonne3}), ohneNull);
    // A number is expected 10000 / 37, about 270 times, with a standard deviation of about 16. The
    // limits 200 and 350 lie more than four deviations away, wide enough for chance and narrow
    // enough to catch a number that is clearly favoured.
    if (spins == 10000)
        for (int n = 0; n <= 36; ++n)
            QVERIFY2(m.anzahl(n) > 200 && m.anzahl(n) < 350, qPrintable(QString::number(n)));
}

void TstRouletteModell::zellen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("rahmen");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<uint>("schrift");
    // Zero stands one cell width left of the field, at 60 - 50 = 10, and spans all three rows, 3 *
    // 40 = 120. It also has a larger type size and a colour of its own.
    QTest::newRow("0") << 0 << QRect(10, 140, 50, 120) << 24 << uint(RouletteModell::FarbeNull);
    QTest::newRow("2") << 2 << QRect(60, 180, 50, 40) << 18 << uint(Farbe::Schwarz);
    // Five full columns lie before 17, so x = 60 + 5 * 50 = 310. It leaves remainder 2 when
    // divided by three and so is in the middle row, at 140 + 40 = 180.
    QTest::newRow("17") << 17 << QRect(310, 180, 50, 40) << 18 << uint(Farbe::Schwarz);
    QTest::newRow("19") << 19 << QRect(360, 220, 50, 40) << 18 << uint(Farbe::Rot);
    QTest::newRow("36") << 36 << QRect(610, 140, 50, 40) << 18 << uint(Farbe::Rot);
}

void TstRouletteModell::zellen()
{
    QFETCH(int, n);
    QFETCH(QRect, rahmen);
    QFETCH(int, groesse);
    QFETCH(uint, schrift);
    const TZelle z = RouletteModell::ZellenBilden(60, 140)[n];
    QCOMPARE(QRect(z.X, z.Y, z.Breite, z.Hoehe), rahmen);
    QCOMPARE(z.Groesse, groesse);
    QCOMPARE(z.Schriftfarbe, schrift);
    // The background is the same for each row, zero included; the colour of a number shows in its
    // lettering only.
    QCOMPARE(z.Farbe, RouletteModell::FarbeTisch);
    QCOMPARE(z.Text, QString::number(n));
}

// Value columns: the label box, and where the count and the relative frequency go.
void TstRouletteModell::werte_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("etikettY");
    QTest::addColumn<int>("zy");
    QTest::addColumn<int>("ry");
    // The three rows of the field return as three bands 60 apart: 3 at 400, 2 at 460, 1 at 520,
    // and zero shares the middle one. In each band zy lies 30 and ry 40 below the top of the
    // label.
    QTest::newRow("0") << 0 << 10 << 460 << 490 << 500;
    QTest::newRow("3") << 3 << 60 << 400 << 430 << 440;
    QTest::newRow("2") << 2 << 60 << 460 << 490 << 500;
    QTest::newRow("1") << 1 << 60 << 520 << 550 << 560;
    QTest::newRow("36") << 36 << 610 << 400 << 430 << 440;
    QTest::newRow("35") << 35 << 610 << 460 << 490 << 500;
    QTest::newRow("34") << 34 << 610 << 520 << 550 << 560;
    QTest::newRow("22") << 22 << 410 << 520 << 550 << 560;
}

void TstRouletteModell::werte()
{
    QFETCH(int, n);
    QFETCH(int, x);
    QFETCH(int, etikettY);
    QFETCH(int, zy);
    QFETCH(int, ry);
    // The element is copied out, because the container returned by WerteBilden is gone at the end
    // of this statement and a reference into it would dangle.
    const auto w = RouletteModell::WerteBilden(RouletteModell::ZellenBilden(60, 140))[n];
    QCOMPARE(w.X, x);
    // For zero, Y is already the top of the label. For the other numbers it lies 60 higher: 3 must
    // have Y = 340 to give 400 here.
    QCOMPARE(n == 0 ? w.Y : w.Y + 60, etikettY);
    QCOMPARE(w.Breite, 50);
    QCOMPARE(w.Text, QString::number(n));
    QCOMPARE(RouletteModell::Zy(n), zy);
    QCOMPARE(RouletteModell::Ry(n), ry);
    // The count box and the relative-frequency box of that column are drawn there.
    const auto tisch = RouletteModell::Tisch(60, 140, RouletteModell::ZellenBilden(60, 140));
    int gefunden = 0;
    // One box is recognised by its vertical centre at zy, the other by its top edge at ry. Exactly
    // two hits are required, so a box that is missing, shifted or drawn twice fails.
    for (const Tischteil& t : tisch)
        if (t.art == Tischteil::Rechteck && t.x == x && t.breite == 50
            && (t.y + t.hoehe / 2 == zy || t.y == ry))
            ++gefunden;
    QCOMPARE(gefunden, 2);
}

void TstRouletteModell::tischImMalfeld()
{
    const auto tisch = RouletteModell::Tisch(60, 140, RouletteModell::ZellenBilden(60, 140));
    int rechts = 0, unten = 0;
    // An empty QRect united with another gives the other one, so the first part sets the start and
    // the origin is not drawn in by mistake.
    QRect alles;
    QStringList texte;
    for (const Tischteil& t : tisch) {
        const QRect r = rahmen(t);
        alles |= r;
        // x plus width is used because QRect::right() is one pixel less for historical reasons and
        // would give 989 instead of 990.
        rechts = std::max(rechts, r.x() + r.width());
        unten = std::max(unten, r.y() + r.height());
        if (!t.text.isEmpty())
            texte << t.text;
    }
    QCOMPARE(rechts, 990);
    QCOMPARE(unten, 580);
    QVERIFY(QRect(0, 0, 1005, 604).contains(alles));
    // 6 chances, 6 strip labels, 37 cells, 12 tally labels, 37 value labels.
    QCOMPARE(texte.size(), 6 + 6 + 37 + 12 + 37);
    // The dash in "1 – 18" is not a Latin-1 character, so these names have to be read as UTF-8.
    for (const char* t : {"Manque", "Impair", "Rouge", "Passe", "Pair", "Noir", "1 – 18", "19 – 36", "Ungerade",
                          "Gerade", "Rot", "Schwarz", "1.Dutzend", "3.Kolonne"})
        QVERIFY2(texte.contains(QString::fromUtf8(t)), t);
    QCOMPARE(texte.count(QStringLiteral("12P")), 2);
}

// Setting the table a second time must give the same cells and leave the counters alone. Both 17
// and 0 stay at 1, and Manque is 1 as well, since zero does not count for it.
void TstRouletteModell::tischZweimal()
{
    RouletteModell m;
    m.TischSetzen(60, 140);
    m.zaehlen(17);
    m.zaehlen(0);
    const auto zellen = m.Zellen;
    m.TischSetzen(60, 140);
    QCOMPARE(m.anzahl(17), 1);
    QCOMPARE(m.anzahl(0), 1);
    QCOMPARE(m.anzahl(Chance::Manque), 1);
    for (int n = 0; n <= 36; ++n) {
        QCOMPARE(m.Zellen[n].X, zellen[n].X);
        QCOMPARE(m.Zellen[n].Text, zellen[n].Text);
        // A value column stands under the cell of its number, so both must have the same x.
        QCOMPARE(m.Werte[n].X, m.Zellen[n].X);
    }
}

void TstRouletteModell::chancenfelder_data()
{
    QTest::addColumn<int>("chance");
    QTest::addColumn<QString>("etikett");
    QTest::addColumn<QPoint>("anzahl");
    QTest::addColumn<QPoint>("anteil");
    QTest::addColumn<int>("groesse");
    // The label serves twice, as the name of the row and as the text looked up on the table, so it
    // must match the drawn label letter for letter.
    auto zeile = [](Chance c, const char* etikett, QPoint a, QPoint p, int g) {
        QTest::newRow(etikett) << int(c) << QString::fromUtf8(etikett) << a << p << g;
    };
    // The first six have count and share 60 apart, in one line above the field at y = 30 and one
    // below it at y = 370.
    zeile(Chance::Manque, "1 – 18", {170, 30}, {230, 30}, 10);
    zeile(Chance::Impair, "Ungerade", {370, 30}, {430, 30}, 10);
    zeile(Chance::Rouge, "Rot", {570, 30}, {630, 30}, 10);
    zeile(Chance::Passe, "19 – 36", {170, 370}, {230, 370}, 10);
    zeile(Chance::Pair, "Gerade", {370, 370}, {430, 370}, 10);
    zeile(Chance::Noir, "Schwarz", {570, 370}, {630, 370}, 10);
    zeile(Chance::Dutzend1, "1.Dutzend", {870, 65}, {950, 65}, 12);
    zeile(Chance::Dutzend2, "2.Dutzend", {870, 95}, {950, 95}, 12);
    zeile(Chance::Dutzend3, "3.Dutzend", {870, 125}, {950, 125}, 12);
    // The columns are level with the rows of cells they belong to: Kolonne3 with the top row from
    // 140 to 180, so y = 160, then 200 and 240.
    zeile(Chance::Kolonne3, "3.Kolonne", {870, 160}, {950, 160}, 12);
    zeile(Chance::Kolonne2, "2.Kolonne", {870, 200}, {950, 200}, 12);
    zeile(Chance::Kolonne1, "1.Kolonne", {870, 240}, {950, 240}, 12);
}

void TstRouletteModell::chancenfelder()
{
    QFETCH(int, chance);
    QFETCH(QString, etikett);
    QFETCH(QPoint, anzahl);
    QFETCH(QPoint, anteil);
    QFETCH(int, groesse);
    const auto felder = RouletteModell::Chancenfelder(60, 140);
    // Stays -1 if the chance is not found. The comparison after the loop then ends the test before
    // felder is read at that index.
    int i = -1;
    for (int k = 0; k < AnzahlChancen; ++k)
        if (int(felder[k].chance) == chance)
            i = k;
    QCOMPARE(i, chance); // written in the order of the chances
    QCOMPARE(felder[i].anzahl, anzahl);
    QCOMPARE(felder[i].anteil, anteil);
    QCOMPARE(felder[i].groesse, groesse);
    // The tally stands in the two white boxes right of its label on the table.
    const auto tisch = RouletteModell::Tisch(60, 140, RouletteModell::ZellenBilden(60, 140));
    int etikettRechts = -1;
    QRect kastenAnzahl, kastenAnteil;
    // The boxes are found by the point they contain, not by an index, so the order of the parts on
    // the table does not matter here.
    for (const Tischteil& t : tisch) {
        if (t.art == Tischteil::Feld && t.text == etikett)
            etikettRechts = t.x + t.breite;
        const QRect r(t.x, t.y, t.breite, t.hoehe);
        if (t.art == Tischteil::Rechteck && r.contains(anzahl))
            kastenAnzahl = r;
        if (t.art == Tischteil::Rechteck && r.contains(anteil))
            kastenAnteil = r;
    }
    // Label, count and share must adjoin without a gap. If neither label nor box is found, -1 is
    // compared with the 0 of an empty rectangle and the test fails.
    QCOMPARE(kastenAnzahl.x(), etikettRechts);
    QCOMPARE(kastenAnteil.x(), kastenAnzahl.x() + kastenAnzahl.width());
    QCOMPARE(kastenAnzahl.x() + kastenAnzahl.width() / 2, anzahl.x());
    QCOMPARE(kastenAnzahl.y() + kastenAnzahl.height() / 2, anzahl.y());
}

void TstRouletteModell::kennzahlen_data()
{
    QTest::addColumn<QList<int>>("haeufigkeit"); // by number
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<QString>("empirisch"); // mean, variance, standard deviation
    // All numbers equally often: the mean is 18 and the variance (37² - 1) / 12 = 114, the same as
    // on the probability side.
    QList<int> gleich(37, 10);
    QTest::newRow("jede Zahl 10-mal") << gleich << 370 << QStringLiteral("18,00 114,00 10,68");
    QList<int> sieben(37, 0);
    sieben[7] = 100;
    QTest::newRow("immer 7") << sieben << 100 << QStringLiteral("7,00 0,00 0,00");
    QList<int> null(37, 0);
    null[0] = 10;
    QTest::newRow("immer 0") << null << 10 << QStringLiteral("0,00 0,00 0,00");
    // Ended with ESC after 40 of 100 spins: still divided by 100.
    QList<int> abgebrochen(37, 0);
    // The 60 spins that did not take place act like zeros: the mean is 36 * 40 / 100 = 14.40, the
    // variance 1296 * 40 / 100 - 14.40² = 311.04.
    abgebrochen[36] = 40;
    QTest::newRow("40 von 100") << abgebrochen << 100 << QStringLiteral("14,40 311,04 17,64");
}

void TstRouletteModell::kennzahlen()
{
    QFETCH(QList<int>, haeufigkeit);
    QFETCH(int, wiederholungen);
    QFETCH(QString, empirisch);
    RouletteModell m;
    for (int n = 0; n <= 36; ++n)
        for (int i = 0; i < haeufigkeit[n]; ++i)
            m.zaehlen(n);
    // The divisor is the planned number from the row, not m.gedreht(), which would be 40 instead
    // of 100 for the series that was broken off.
    const Kennzahlen k = m.KennzahlenBerechnen(wiederholungen);
    QCOMPARE(QStringList({KennzahlText(k.Mittelwert), KennzahlText(k.EmpVarianz),
                          KennzahlText(std::sqrt(static_cast<long double>(k.EmpVarianz)))})
                 .join(QLatin1Char(' ')),
             empirisch);
    // The probability side is the same for every series.
    QCOMPARE(QStringList({KennzahlText(k.Erwartungswert), KennzahlText(k.Varianz),
                          KennzahlText(std::sqrt(static_cast<long double>(k.Varianz)))})
                 .join(QLatin1Char(' ')),
             QStringLiteral("18,00 114,00 10,68"));
    // The texts above are rounded to two places and would let 18.004 through, so the float values
    // are checked more tightly here.
    QVERIFY(std::fabs(k.Erwartungswert - 18.0f) < 1e-4f);
    QVERIFY(std::fabs(k.Varianz - 114.0f) < 1e-3f);
}

void TstRouletteModell::ueberschrift()
{
    // The count is put in as plain digits, 10000, without a separator for thousands.
    QCOMPARE(RouletteModell::Ueberschrift(10000),
             QStringLiteral("Ein Roulettezylinder wird gedreht. Die Kugel kann dabei in die Fächer 0 – 36 fallen. Eine "
                            "Simulation führt den Vorgang des Drehens eines Roulettezylinders 10000 mal durch."));
}

// The even-money bets win on 18 of the 37 numbers, dozens and columns on 12.
void TstRouletteModell::gewinnendeZahlen()
{
    // Zero is in none of these, so two opposite bets share 36 numbers and not 37.
    for (Chance c : {Chance::Manque, Chance::Impair, Chance::Rouge, Chance::Passe, Chance::Pair, Chance::Noir})
        QCOMPARE(RouletteModell::GewinnendeZahlen(c), 18);
    for (Chance c : {Chance::Dutzend1, Chance::Dutzend2, Chance::Dutzend3, Chance::Kolonne1, Chance::Kolonne2,
                     Chance::Kolonne3})
        QCOMPARE(RouletteModell::GewinnendeZahlen(c), 12);
}

// No application object is created, because the test handles values only and needs neither event
// loop nor widgets. The moc file is included after it since the Q_OBJECT class is declared in a
// .cpp file.
QTEST_APPLESS_MAIN(TstRouletteModell)
#include "tst_roulettemodell.moc"
