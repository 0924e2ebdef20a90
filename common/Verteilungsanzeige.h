#pragma once
#include "Leinwand.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>

// The frequency table (4 columns at (17, 10)) and the bar chart (a 520 × 520 square
// at (50, 30), baseline 550) that dice, coins and the wheel of fortune share.
namespace Verteilungsanzeige {

constexpr int TabX = 17, TabY = 10, Spaltenbreite = 90, Zeilenhoehe = 25;
constexpr int GrafX = 50, GrafY = 30, GrafSeite = 520, Grundlinie = 550;

struct Auspraegung {
    int k;          // index into the counts and the colour table
    int zeile;      // table row
    int spalte;     // place on the x axis; < 0: no bar and no axis label
    QString text;   // first column and axis label
    float prozent;  // exact probability in percent
    QColor farbe;
};

struct Verteilung {
    std::array<QString, 4> kopf;   // header row
    QList<Auspraegung> werte;      // in ascending order
    int summenZeile = 0;
    int schritt = 1;               // distance of the places on the x axis
    int halbeBreite = 0;           // a bar reaches this far to each side of its place
    int balkenbreite = 0;          // the nominal bar width the window reports
    int erwartetMax = 0;           // largest expected count, the basis of the axis

    int zeilen() const { return summenZeile + 1; }
    // The outcomes by their index k; none where k is not an outcome.
    std::array<const Auspraegung*, 20> nachK() const;
    int balkenMitte(const Auspraegung& a) const { return GrafX + schritt * a.spalte; }
};

int spaltenMitte(int spalte);
int zeilenMitte(int zeile);

// The empty table: ruling, header, outcomes with their probabilities, the sum row.
void tabelleZeichnen(Leinwand& c, const Verteilung& v);
// Count and relative frequency of one outcome, on white boxes.
void zeileZeichnen(Leinwand& c, const Auspraegung& a, int anzahl, int wiederholungen);
// The sum row after `versuch` trials.
void summeZeichnen(Leinwand& c, const Verteilung& v, int versuch, int wiederholungen);

// Axes, grid and labels. Returns the top of the axis (the caller stores it).
int grafikZeichnen(Leinwand& c, const Verteilung& v, int wiederholungen);
// The bar of one outcome at the height of its count.
void balkenZeichnen(Leinwand& c, const Verteilung& v, const Auspraegung& a, int anzahl, int skalaMax);
// What one trial changes: the outcome's bar and its table row.
void ergebnisZeichnen(Leinwand& tab, Leinwand& graf, const Verteilung& v, const Auspraegung& a, int anzahl,
                      int wiederholungen, int skalaMax);

} // namespace Verteilungsanzeige
