#pragma once
#include "Vergleich.h"
#include "Farbwert.h"
#include "Kennzahlen.h"
#include "Tabelle.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>

// The Galton board's start values, filled by the dialog and read by window and model.
struct GaltonbrettWerte {
    int stiftreihen = 1; // 1 … 10
    bool operator==(const GaltonbrettWerte&) const = default;
};

// Balls falling through a triangle of pin rows, deflected left or right with
// probability 1/2 at each row; bin k counts the balls that went right k times.
// All places are in the window's client coordinates, the table's in those of its
// paint box, which lies at (TabelleX, TabelleY) in the window.
class GaltonbrettModell {
public:
    static constexpr int MaxReihen = 10;

    // The ball's hop from one pin row to the next: up off the pin while it moves
    // sideways fastest, then falling faster and faster, 40 down and 40 aside in all.
    // No step is larger than the ball's margin in its block, so it leaves no trail.
    static constexpr std::array<int, 20> SchrittX{4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 20> SchrittY{-3, -2, -1, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4};
    static constexpr int Einwurf = 8;     // steps of 2 down from rest onto the apex pin
    static constexpr int EinwurfDY = 2;
    static constexpr int SchritteProReihe = int(SchrittX.size());

    static constexpr int StiftOben = 170; // y of the apex pin
    static constexpr int StiftAbstand = 40;
    static constexpr int StiftRadius = 4;
    static constexpr int RuheY = 130;     // top of the ball's block at rest
    static constexpr int Block = 25;      // the block the ball is composed in
    static constexpr int KugelSeite = 16; // the ball picture
    static constexpr int KugelRand = 4;   // the ball's place in its block

    static constexpr int TabelleX = 5, TabelleY = 112;
    static constexpr int SpaltenBreite = 80, ZeilenHoehe = 25;

    // x of the apex pin for a table paint box of this width.
    static int MitteFuer(int tabBreite) { return tabBreite / 2 + 50; }

    explicit GaltonbrettModell(const GaltonbrettWerte& w, int mitte = MitteFuer(1005));

    const GaltonbrettWerte& werte() const { return m_werte; }
    int reihen() const { return m_werte.stiftreihen; }
    int mitte() const { return m_mitte; }
    int faecher() const { return reihen() + 1; }

    // --- the board ---
    // Centres of the pins, row by row from the apex.
    QList<QPoint> stifte() const;
    // x of the middle of bin k in the window.
    int fachMitte(int k) const { return m_mitte - StiftAbstand * reihen() + 2 * StiftAbstand * k; }
    // Top-left corner of the ball's block at rest above the apex.
    QPoint ruheplatz() const { return {m_mitte - 11, RuheY}; }
    // Where the block of a ball that went right k times comes to rest.
    QPoint landeplatz(int k) const;

    // --- one ball ---
    struct Kugelweg {
        QList<QPoint> plaetze; // the block after each drawing step: drop-in, then 20 per row
        int fach = 0;          // right deflections
    };
    // The path of a ball whose deflections are given row by row (true: right).
    Kugelweg weg(const QList<bool>& rechts) const;
    // A ball with one draw per row: zufall(2) == 1 is right.
    template <class Z>
    Kugelweg fallen(Z&& zufall) const;
    Kugelweg fallen() const; // with the program's random source
    // Whether step i of a path (0-based) ends a pin row: the window breathes there.
    static bool reiheFertig(int i) { return i >= Einwurf && (i - Einwurf + 1) % SchritteProReihe == 0; }

    // The ball picture: a red sphere lit from the upper left, black outside its disc;
    // the mask is black on the disc and white outside. x, y in 0 … 15.
    static bool aufKugel(int x, int y);
    static Farbwert KugelFarbe(int x, int y);
    // The ball's colour at a point of its disc, in pixels of the 16-pixel ball (a
    // pixel's centre is x + 0.5): finer pictures of the same ball sample it.
    static Farbwert KugelFarbeAn(double x, double y);
    static Farbwert MaskenFarbe(int x, int y) { return aufKugel(x, y) ? Farbe::Schwarz : Farbe::Weiss; }

    // --- the table of bins: "Rechts", "Anzahl", "Simuliert", "Berechnet" down its rows,
    // the bins along its columns; ruling, labels, bin numbers and probabilities ---
    enum Feld { Rechts = 0, Anzahl = 1, Simuliert = 2, Berechnet = 3 };
    static constexpr Farbwert FarbeAnzahl = Farbe::Maroon;
    static constexpr Farbwert FarbeSimuliert = Farbe::Navy;
    Tabellenlayout tabelle() const;
    // The table as it shows these counts, row by row as on screen.
    QList<QStringList> alsText(const QList<int>& haeufigkeit, int wiederholungen) const;
    // Left and top of the table in its paint box.
    int tabLinks() const { return m_mitte - 125 - StiftAbstand * reihen(); }
    int tabOben() const { return StiftAbstand * reihen() + 60; }
    // The table's entry (column) of bin k.
    static int eintrag(int k) { return k + 1; }
    // Binomial probability of bin k as a fraction, as stored.
    float Wahrscheinlichkeit(int k) const;
    // The same in extended precision.
    long double ExakteWahrscheinlichkeit(int k) const;
    // The bins 0 … rows (balls that went right so often) with their counts.
    QList<VergleichsWert> vergleichsWerte(const QList<int>& haeufigkeit) const;

    Kennzahlen KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const;
    QString Ueberschrift(int wiederholungen) const;

private:
    GaltonbrettWerte m_werte;
    int m_mitte;
};

template <class Z>
GaltonbrettModell::Kugelweg GaltonbrettModell::fallen(Z&& zufall) const
{
    QList<bool> rechts;
    rechts.reserve(reihen());
    for (int i = 0; i < reihen(); ++i)
        rechts.append(zufall(2) == 1);
    return weg(rechts);
}
