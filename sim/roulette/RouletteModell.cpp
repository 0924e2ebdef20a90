/*
 * Holds the rules of the wheel, the counts of a series and the table's drawing as data. zaehlen is
 * where counts grow: those of the numbers live in Werte beside their geometry, those of the
 * chances in m_chancen, and the key figures, text and comparison values are read from them. Tisch
 * and Chancenfelder work from the same tally positions, so figures written at the latter's points
 * land in the boxes drawn by the former. Moving the table through TischSetzen leaves a running
 * series intact.
 */
#include "RouletteModell.h"

#include <QCoreApplication>

#include "Zahltext.h"
#include "Zufall.h"

namespace {
constexpr int Rote[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// Where the value columns of the three rows start: the row of the multiples of 3
// on top, then 2, 5, …, 35 together with the zero, then 1, 4, …, 34.
constexpr int WerteY[3] = {340, 400, 460};
// Equal to the middle band's start plus 60, so the zero's label lines up with those of 2, 5, …,
// 35.
constexpr int NullWerteY = 460;

// Top of number n's label box; its count box follows 20 pixels lower, its
// relative-frequency box 40. The zero's label stands at its column's start, the
// others 60 below theirs.
int etikettY(int n) { return n == 0 ? NullWerteY : WerteY[2 - (n - 1) % 3] + 60; }

Tischteil feld(Tischteil::Art art, int x, int y, int b, int h, Farbwert schrift, Farbwert farbe, int groesse,
               const QString& text, int textY = 0)
{
    Tischteil t;
    t.art = art;
    t.x = x;
    t.y = y;
    t.breite = b;
    t.hoehe = h;
    t.schriftfarbe = schrift;
    t.farbe = farbe;
    t.groesse = groesse;
    t.text = text;
    t.textY = textY;
    return t;
}

Tischteil zelle(const TZelle& z)
{
    return feld(Tischteil::Feld, z.X, z.Y, z.Breite, z.Hoehe, z.Schriftfarbe, z.Farbe, z.Groesse, z.Text);
}

// A tally's label and its two boxes: count, then relative frequency.
void tally(QList<Tischteil>& t, int x, int y, int etikettBreite, int kastenBreite, int hoehe, int groesse,
           const QString& etikett)
{
    t << feld(Tischteil::Feld, x, y, etikettBreite, hoehe, Farbe::Schwarz, Farbe::Weiss, groesse, etikett);
    // With a label of 80 and boxes of 60 the boxes start at x + 80 and x + 140. Chancenfelder has
    // these widths written out, so a change to either must be made in both.
    t << feld(Tischteil::Rechteck, x + etikettBreite, y, kastenBreite, hoehe, 0, Farbe::Weiss, 0, {});
    t << feld(Tischteil::Rechteck, x + etikettBreite + kastenBreite, y, kastenBreite, hoehe, 0, Farbe::Weiss, 0, {});
}

// The rows of the outside chances' tallies lie above and below the table whatever
// its top; the dozens' and columns' tallies stand beside the strip.
constexpr int TallyObenY = 20, TallyUntenY = 360;
// dy counts from the table's top. Chancenfelder picks the rows by index, so their order matters
// there too.
struct Seitenzeile {
    Chance chance;
    int dy, hoehe;
};
constexpr Seitenzeile Seitenzeilen[6] = {{Chance::Dutzend1, -90, 30}, {Chance::Dutzend2, -60, 30},
                                         {Chance::Dutzend3, -30, 30}, {Chance::Kolonne3, 0, 40},
                                         {Chance::Kolonne2, 40, 40},  {Chance::Kolonne1, 80, 40}};
} // namespace

bool RouletteModell::IstRot(int n)
{
    for (int r : Rote)
        if (r == n)
            return true;
    return false;
}

bool RouletteModell::Gehoert(Chance c, int n)
{
    // The zero has to be stopped here: the tests below would let it win Manque (0 <= 18), Pair (0
    // % 2 == 0) and Kolonne3 (0 % 3 == 0).
    if (n < 1 || n > 36)
        return false;
    switch (c) {
    case Chance::Manque:
        return n <= 18;
    case Chance::Passe:
        return n >= 19;
    case Chance::Impair:
        return n % 2 == 1;
    case Chance::Pair:
        return n % 2 == 0;
    case Chance::Rouge:
        return IstRot(n);
    case Chance::Noir:
        return IstSchwarz(n);
    case Chance::Dutzend1:
        return n <= 12;
    case Chance::Dutzend2:
        return n >= 13 && n <= 24;
    case Chance::Dutzend3:
        return n >= 25;
    case Chance::Kolonne1:
        return n % 3 == 1;
    case Chance::Kolonne2:
        return n % 3 == 2;
    case Chance::Kolonne3:
        return n % 3 == 0;
    }
    return false;
}

int RouletteModell::GewinnendeZahlen(Chance c)
{
    // Counted through Gehoert, so the probabilities shown cannot drift from the rule used for
    // counting: 18 for each of the first six chances, 12 for each dozen and column.
    int n = 0;
    for (int zahl = 0; zahl < Zahlen; ++zahl)
        n += Gehoert(c, zahl) ? 1 : 0;
    return n;
}

std::array<TZelle, RouletteModell::Zahlen> RouletteModell::ZellenBilden(int links, int oben)
{
    std::array<TZelle, Zahlen> z;
    z[0] = {links - 50, oben, 50, 120, 24, FarbeNull, FarbeTisch, QStringLiteral("0")};
    for (int n = 1; n <= 36; ++n) {
        // Columns run left to right, and within one the numbers rise from the bottom. 17 gives
        // spalte 5 and zeile 1, so its cell stands at links + 250, oben + 40.
        const int spalte = (n - 1) / 3;
        const int zeile = 2 - (n - 1) % 3;
        z[n] = {links + 50 * spalte, oben + 40 * zeile, 50, 40, 18, IstRot(n) ? Farbe::Rot : Farbe::Schwarz,
                FarbeTisch, QString::number(n)};
    }
    return z;
}

std::array<TWerte, RouletteModell::Zahlen> RouletteModell::WerteBilden(const std::array<TZelle, Zahlen>& zellen)
{
    std::array<TWerte, Zahlen> w;
    // The zero's column keeps its left edge at 10 wherever the table stands; the others take
    // theirs from their cells.
    w[0] = {10, etikettY(0), 0, 50, QStringLiteral("0")};
    // etikettY gives the label's top, so 60 is taken off again to store the band's start: number 1
    // has its label at 520 and Y = 460.
    for (int n = 1; n < Zahlen; ++n)
        w[n] = {zellen[n].X, etikettY(n) - 60, 0, 50, zellen[n].Text};
    return w;
}

QList<Tischteil> RouletteModell::Tisch(int L, int O, const std::array<TZelle, Zahlen>& zellen)
{
    QList<Tischteil> t;
    const Farbwert S = Farbe::Schwarz;
    const struct {
        const char* text;
        int dx;
        bool oben;
    } aussen[6] = {{"Manque", 0, true}, {"Impair", 200, true}, {"Rouge", 400, true},
                   {"Passe", 0, false}, {"Pair", 200, false},  {"Noir", 400, false}};
    for (const auto& a : aussen) {
        // The upper fields end at the grid's top edge, the lower ones begin where its three rows
        // of 40 end.
        const int y = a.oben ? O - 90 : O + 120;
        t << feld(Tischteil::FeldOben, L + a.dx, y, 200, 90, S, FarbeTisch, 18, QString::fromUtf8(a.text),
                  a.oben ? O - 90 : O + 180);
    }
    // The diamonds come after the outside fields because they lie on Rouge and Noir, whose fill
    // would otherwise cover them.
    t << feld(Tischteil::Raute, L + 500, O - 35, 45, 25, 0, Farbe::Rot, 0, {});
    t << feld(Tischteil::Raute, L + 500, O + 155, 45, 25, 0, Farbe::Schwarz, 0, {});

    // The heights add up without a gap from O - 90 to O + 210, the full height of the outside
    // fields and the grid together.
    const struct {
        const char* text;
        int dy, hoehe;
    } dutzende[9] = {{"12P", -90, 30}, {"12M", -60, 30}, {"12D", -30, 30}, {"", 0, 40},    {"", 40, 40},
                     {"", 80, 40},     {"12D", 120, 30}, {"12M", 150, 30}, {"12P", 180, 30}};
    for (const auto& d : dutzende)
        t << feld(Tischteil::Feld, L + 600, O + d.dy, 50, d.hoehe, S, FarbeTisch, 18, QString::fromUtf8(d.text));

    t << zelle(zellen[0]);
    // The index below is the inverse of the placing in ZellenBilden: spalte 5 and zeile 1 lead
    // back to 17.
    for (int spalte = 0; spalte < 12; ++spalte)
        for (int zeile = 0; zeile < 3; ++zeile)
            t << zelle(zellen[3 * spalte + 3 - zeile]);

    // Above the table Manque, Impair, Rouge; below it Passe, Pair, Noir.
    for (int i = 0; i < 3; ++i)
        tally(t, L + 200 * i, TallyObenY, 80, 60, 20, 10, ChancenName(static_cast<Chance>(i)));
    // These loops turn i into a chance by its place in the enum, so reordering Chance would put
    // tallies under the wrong fields.
    for (int i = 0; i < 3; ++i)
        tally(t, L + 200 * i, TallyUntenY, 80, 60, 20, 10, ChancenName(static_cast<Chance>(3 + i)));
    for (const Seitenzeile& s : Seitenzeilen)
        tally(t, L + 670, O + s.dy, 100, 80, s.hoehe, 12, ChancenName(s.chance));

    const std::array<TWerte, Zahlen> werte = WerteBilden(zellen);
    for (int n = 0; n < Zahlen; ++n) {
        const TWerte& w = werte[n];
        const int y = etikettY(n);
        t << feld(Tischteil::Feld, w.X, y, w.Breite, 20, S, Farbe::Weiss, 10, w.Text);
        t << feld(Tischteil::Rechteck, w.X, y + 20, w.Breite, 20, 0, Farbe::Weiss, 0, {});
        t << feld(Tischteil::Rechteck, w.X, y + 40, w.Breite, 20, 0, Farbe::Weiss, 0, {});
    }
    return t;
}

std::array<Chancenfeld, AnzahlChancen> RouletteModell::Chancenfelder(int L, int O)
{
    // The centres of the two boxes right of each tally label (see Tisch).
    auto reihe = [](Chance c, int x, int y) { return Chancenfeld{c, {x + 80 + 30, y + 10}, {x + 140 + 30, y + 10}, 10}; };
    // The label at L + 670 is 100 wide and each box 80, hence the box starts 770 and 850 and the
    // half width 40. For the first dozen the centre line is O - 90 + 15 = O - 75.
    auto seite = [L, O](Chance c, int i) {
        const Seitenzeile& s = Seitenzeilen[i];
        const int y = O + s.dy + s.hoehe / 2;
        return Chancenfeld{c, {L + 770 + 40, y}, {L + 850 + 40, y}, 12};
    };
    // Listed in enum order, so an entry's index equals the value of its chance.
    return {reihe(Chance::Manque, L, TallyObenY),         reihe(Chance::Impair, L + 200, TallyObenY),
            reihe(Chance::Rouge, L + 400, TallyObenY),    reihe(Chance::Passe, L, TallyUntenY),
            reihe(Chance::Pair, L + 200, TallyUntenY),    reihe(Chance::Noir, L + 400, TallyUntenY),
            seite(Chance::Dutzend1, 0),                   seite(Chance::Dutzend2, 1),
            seite(Chance::Dutzend3, 2),                   seite(Chance::Kolonne3, 3),
            seite(Chance::Kolonne2, 4),                   seite(Chance::Kolonne1, 5)};
}

// The label takes 20 pixels, and half the count box of 20 adds 10.
int RouletteModell::Zy(int n) { return etikettY(n) + 30; }

int RouletteModell::Ry(int n) { return etikettY(n) + 40; }

void RouletteModell::TischSetzen(int links, int oben)
{
    Zellen = ZellenBilden(links, oben);
    const std::array<TWerte, Zahlen> neu = WerteBilden(Zellen);
    for (int n = 0; n < Zahlen; ++n) {
        // WerteBilden returns every count as 0, so the old one is saved before the column is
        // replaced and then put back.
        const int anzahl = Werte[n].Anzahl;
        Werte[n] = neu[n];
        Werte[n].Anzahl = anzahl;
    }
}

void RouletteModell::zuruecksetzen()
{
    // The geometry in Zellen and Werte stays; only the counts and the last number go.
    m_chancen.fill(0);
    m_letzte.reset();
    for (TWerte& w : Werte)
        w.Anzahl = 0;
}

int RouletteModell::drehen() { return Zufall::zahl(Zahlen); }

void RouletteModell::zaehlen(int z)
{
    // A number outside 0 … 36 is dropped before it can index Werte, and it leaves the last number
    // unchanged.
    if (z < 0 || z >= Zahlen)
        return;
    ++Werte[z].Anzahl;
    m_letzte = z;
    // Each number but the zero adds to five chances: 17 counts for Manque, Impair, Noir, Dutzend2
    // and Kolonne2.
    for (int c = 0; c < AnzahlChancen; ++c)
        if (Gehoert(static_cast<Chance>(c), z))
            ++m_chancen[c];
}

int RouletteModell::gedreht() const
{
    // Summed over the numbers, since a spin counts for one number but for five chances or none.
    int s = 0;
    for (const TWerte& w : Werte)
        s += w.Anzahl;
    return s;
}

Kennzahlen RouletteModell::KennzahlenBerechnen(int wiederholungen) const
{
    Kennzahlen k;
    for (int x = 0; x < Zahlen; ++x) {
        k.Haeufigkeit(x, Werte[x].Anzahl);
        k.Wahrscheinlichkeit(x, 1.0L / Zahlen);
    }
    k.Abschliessen(wiederholungen);
    return k;
}

QString RouletteModell::Ueberschrift(int wiederholungen)
{
    return QCoreApplication::translate("RouletteModell",
                                       "Ein Roulettezylinder wird gedreht. Die Kugel kann dabei in die Fächer 0 – 36 "
                                       "fallen. Eine Simulation führt den Vorgang des Drehens eines "
                                       "Roulettezylinders %1 mal durch.")
        .arg(wiederholungen);
}

QString RouletteModell::ChancenName(Chance c)
{
    // The order must match the enum, whose value is the index. The marked names are only noted for
    // translation here; the lookup below has to use the same context to find them.
    static const char* const namen[AnzahlChancen] = {
        "1 – 18",
        QT_TRANSLATE_NOOP("RouletteModell", "Ungerade"),
        QT_TRANSLATE_NOOP("RouletteModell", "Rot"),
        "19 – 36",
        QT_TRANSLATE_NOOP("RouletteModell", "Gerade"),
        QT_TRANSLATE_NOOP("RouletteModell", "Schwarz"),
        QT_TRANSLATE_NOOP("RouletteModell", "1.Dutzend"),
        QT_TRANSLATE_NOOP("RouletteModell", "2.Dutzend"),
        QT_TRANSLATE_NOOP("RouletteModell", "3.Dutzend"),
        QT_TRANSLATE_NOOP("RouletteModell", "3.Kolonne"),
        QT_TRANSLATE_NOOP("RouletteModell", "2.Kolonne"),
        QT_TRANSLATE_NOOP("RouletteModell", "1.Kolonne"),
    };
    return QCoreApplication::translate("RouletteModell", namen[static_cast<int>(c)]);
}

QList<VergleichsWert> RouletteModell::vergleichsWerte() const
{
    QList<VergleichsWert> werte;
    for (int n = 0; n < Zahlen; ++n)
        werte << VergleichsWert{QString::number(n), 1.0L / Zahlen, anzahl(n)};
    return werte;
}

QList<QStringList> RouletteModell::alsText(int wiederholungen) const
{
    const QString anzahlKopf = QCoreApplication::translate("RouletteModell", "Anzahl");
    const QString simuliertKopf = QCoreApplication::translate("RouletteModell", "Simuliert");
    const QString berechnetKopf = QCoreApplication::translate("RouletteModell", "Berechnet");
    QList<QStringList> zeilen{
        {QCoreApplication::translate("RouletteModell", "Zahl"), anzahlKopf, simuliertKopf, berechnetKopf}};
    for (int n = 0; n < Zahlen; ++n)
        zeilen << QStringList{QString::number(n), QString::number(anzahl(n)), AnteilText(anzahl(n), wiederholungen),
                              ProzentText(100.0L / Zahlen)};
    // The empty list is the blank line between the two tables.
    zeilen << QStringList()
           << QStringList{QCoreApplication::translate("RouletteModell", "Chance"), anzahlKopf, simuliertKopf,
                          berechnetKopf};
    for (int i = 0; i < AnzahlChancen; ++i) {
        // The cast also selects the overload: anzahl(c) gives the chance's count, while anzahl(i)
        // would give that of the number i.
        const auto c = static_cast<Chance>(i);
        // The exact share is the winning numbers out of 37: 18 give about 48.65 percent, 12 about
        // 32.43.
        zeilen << QStringList{ChancenName(c), QString::number(anzahl(c)), AnteilText(anzahl(c), wiederholungen),
                              ProzentText(GewinnendeZahlen(c) * 100.0L / Zahlen)};
    }
    return zeilen;
}
