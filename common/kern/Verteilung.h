#pragma once
#include "Farbwert.h"
#include "Tabelle.h"
#include "Vergleich.h"

#include <QList>
#include <QString>

// What a counting window shows of one experiment: its outcomes with their exact
// probabilities as a frequency table, and where the chart puts their bars. Built by
// each simulation's model from its start values; the painters only draw it.

// The bar chart: a 520 × 520 square at (50, 30), baseline 550.
namespace Balkengrafik {
inline constexpr int X = 50, Y = 30, Seite = 520, Grundlinie = 550;
}

struct Auspraegung {
    int k;          // index into the counts
    int zeile;      // table row
    int spalte;     // place on the x axis; < 0: no bar and no axis label
    QString text;   // first column and axis label
    float prozent;  // exact probability in percent, as the table shows it
    long double p;  // the same (0 … 1) in extended precision, for the comparison with theory
    Farbwert farbe;
    QString name = {}; // the outcome in words where the table shows a picture instead
    // The label under its bar where the table's text would not fit there; empty: the
    // table's text. A single "-" leaves the bar without a label.
    QString achse = {};

    // The outcome as words read it: its name, else its text.
    const QString& anzeigeName() const { return name.isEmpty() ? text : name; }
    const QString& achsenText() const { return achse.isEmpty() ? text : achse; }
};

struct Verteilung {
    Tabellenlayout tabelle;        // ruling and fixed texts
    QList<Auspraegung> werte;      // in ascending order
    int summenZeile = 0;
    // Colour of the sum row's share when a finished series is drawn again.
    Farbwert summenAnteilFarbe = Farbe::Schwarz;
    // The chart; none when schritt is 0.
    int schritt = 0;               // distance of the places on the x axis
    int halbeBreite = 0;           // a bar reaches this far to each side of its place
    int erwartetMax = 0;           // largest expected count, the basis of the axis

    int zeilen() const { return summenZeile + 1; }
    // Size of the counts a series needs: one past the largest k.
    int anzahlK() const;
    // The outcomes by their index k; null where k is not an outcome.
    QList<const Auspraegung*> nachK() const;
    int balkenMitte(const Auspraegung& a) const { return Balkengrafik::X + schritt * a.spalte; }
    // Top of the frequency axis for a series of `wiederholungen` trials.
    int skalaMax(int wiederholungen) const;

    // Bars a third of their distance wide on each side, at `plaetze` equal steps
    // across the chart.
    void balkenInDritteln(int plaetze);

    // The table as it shows a series of `versuch` trials done of `wiederholungen`
    // with these counts: header, one row per outcome, the sum row.
    QList<QStringList> alsText(const QList<int>& haeufigkeit, int versuch, int wiederholungen) const;

    // The outcomes with their exact probabilities and these counts, for the
    // comparison with theory.
    QList<VergleichsWert> vergleichsWerte(const QList<int>& haeufigkeit) const;

    // The four-column table (outcome, count, share, exact probability) of width 90 at
    // (x, y): header, each outcome's text and probability in its colour, the sum row.
    // `kopf` heads the outcome column; the other three headers are the same everywhere.
    void tabelleAufbauen(const QString& kopf, int x = 17, int y = 10, int zeilenHoehe = 25);
};
