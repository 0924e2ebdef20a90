#pragma once
#include "Vergleich.h"
#include "Farbwert.h"
#include "Kennzahlen.h"

#include <QList>
#include <QStringList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

// One painted cell of the table: the zero or a number.
struct TZelle {
    int X = 0, Y = 0;          // top-left corner
    int Breite = 0, Hoehe = 0;
    int Groesse = 0;           // font size in points
    Farbwert Schriftfarbe = 0;
    Farbwert Farbe = 0;        // fill
    QString Text;
};

// One value column below the table: a label box with the number, then a box for
// its count and one for its relative frequency.
struct TWerte {
    int X = 0, Y = 0;  // left edge; base y of the column (the label sits at Y + 60, the zero's at Y)
    int Anzahl = 0;    // spins of the current or last series that gave the number
    int Breite = 50;
    QString Text;
};

// One shape of the empty table, in painting order.
struct Tischteil {
    enum Art {
        Feld,     // outlined box with its text centred
        FeldOben, // outlined box with its text centred horizontally, its top at textY
        Rechteck, // outlined box without text
        Raute,    // diamond without outline centred on (x, y), breite and hoehe are its half axes
    };
    Art art = Rechteck;
    int x = 0, y = 0, breite = 0, hoehe = 0;
    Farbwert schriftfarbe = Farbe::Schwarz;
    Farbwert farbe = Farbe::Weiss;
    int groesse = 10;
    int textY = 0;
    QString text;
};

// The twelve chances, in the order their tallies are written.
enum class Chance { Manque, Impair, Rouge, Passe, Pair, Noir, Dutzend1, Dutzend2, Dutzend3, Kolonne3, Kolonne2, Kolonne1 };
inline constexpr int AnzahlChancen = 12;

// Where one chance's tally stands: the centres of its count box and its
// relative-frequency box, and the lettering size of both.
struct Chancenfeld {
    Chance chance;
    QPoint anzahl;
    QPoint anteil;
    int groesse;
};

// A roulette wheel of the numbers 0 … 36 and the table the window paints: the
// chances a number belongs to, the counts of a series, the table's geometry as
// data, and the key figures of the numbers drawn.
class RouletteModell {
public:
    static constexpr int Zahlen = 37;

    static constexpr Farbwert FarbeTisch = 0x679A34;    // the cloth
    static constexpr Farbwert FarbeNull = 0x66FFCC;     // lettering of the zero
    static constexpr Farbwert FarbeMarkiert = 0xFFFF99; // cell of the number just drawn
    static constexpr Farbwert FarbeProzent = 0xFF0066;  // relative frequencies
    static constexpr Farbwert FarbeAnzahl = Farbe::Blau; // counts

    // The red numbers; the other numbers 1 … 36 are black, 0 is neither.
    static bool IstRot(int n);
    static bool IstSchwarz(int n) { return n >= 1 && n <= 36 && !IstRot(n); }
    // Whether n wins chance c. The zero wins none.
    static bool Gehoert(Chance c, int n);
    // How many of the 37 numbers a chance wins on (the zero on none).
    static int GewinnendeZahlen(Chance c);

    // --- the table ---
    // The cells of the zero and the numbers for a table at (links, oben): the zero
    // three rows high left of the grid, the numbers in twelve columns of three with
    // the multiples of 3 on top.
    static std::array<TZelle, Zahlen> ZellenBilden(int links, int oben);
    // The value columns below the table, in three bands that repeat the table's rows;
    // every Anzahl 0.
    static std::array<TWerte, Zahlen> WerteBilden(const std::array<TZelle, Zahlen>& zellen);
    // Every shape of the empty table at (links, oben), in painting order; the zero's
    // and the numbers' cells as zellen holds them.
    static QList<Tischteil> Tisch(int links, int oben, const std::array<TZelle, Zahlen>& zellen);
    // Where the twelve tallies are written for a table at (links, oben), in writing order.
    static std::array<Chancenfeld, AnzahlChancen> Chancenfelder(int links, int oben);
    // The centre line of number n's count box and the top of its relative-frequency box.
    static int Zy(int n);
    static int Ry(int n);

    // Fills Zellen and Werte for the table at (links, oben); the counts stay.
    void TischSetzen(int links, int oben);
    std::array<TZelle, Zahlen> Zellen;
    std::array<TWerte, Zahlen> Werte;

    // --- a series ---
    void zuruecksetzen();
    // One spin: a number 0 … 36 from the program's random source.
    static int drehen();
    // Counts number z and every chance it wins.
    void zaehlen(int z);
    int anzahl(Chance c) const { return m_chancen[static_cast<int>(c)]; }
    int anzahl(int n) const { return Werte[n].Anzahl; }
    // Spins counted since the last reset.
    int gedreht() const;
    // The number of the last spin counted; none since the last reset.
    std::optional<int> letzte() const { return m_letzte; }

    // Key figures of the numbers of the last series against p(x) = 1/37, divided by
    // the planned number of spins.
    Kennzahlen KennzahlenBerechnen(int wiederholungen) const;

    static QString Ueberschrift(int wiederholungen);
    // A chance as its tally names it: "1 – 18", "Ungerade", …, "1.Kolonne".
    static QString ChancenName(Chance c);
    // The tallies as text: every number, an empty line, the twelve chances, each
    // with count, share of the planned spins and exact probability.
    QList<QStringList> alsText(int wiederholungen) const;
    // The 37 numbers, each with 1/37, and their counts.
    QList<VergleichsWert> vergleichsWerte() const;

private:
    std::array<int, AnzahlChancen> m_chancen{};
    std::optional<int> m_letzte;
};
