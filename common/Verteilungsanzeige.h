#pragma once
#include "Leinwand.h"
#include "Verteilung.h"

// The frequency table and the bar chart of the counting windows, drawn from the
// experiment's pure description.
namespace Verteilungsanzeige {

using ::Auspraegung;
using ::Verteilung;
constexpr int GrafX = Balkengrafik::X, GrafY = Balkengrafik::Y, GrafSeite = Balkengrafik::Seite,
              Grundlinie = Balkengrafik::Grundlinie;

// The empty table: ruling, header, outcomes with their probabilities, the sum row.
void tabelleZeichnen(Leinwand& c, const Verteilung& v);
// Count and relative frequency of one outcome, on white boxes.
void zeileZeichnen(Leinwand& c, const Verteilung& v, const Auspraegung& a, int anzahl, int wiederholungen);
// The sum row after `versuch` trials; its share in `anteilFarbe`.
void summeZeichnen(Leinwand& c, const Verteilung& v, int versuch, int wiederholungen,
                   Farbwert anteilFarbe = Farbe::Schwarz);

// Axes, grid and labels, up to v.skalaMax(wiederholungen).
void grafikZeichnen(Leinwand& c, const Verteilung& v, int wiederholungen);
// The bar of one outcome at the height of its count.
void balkenZeichnen(Leinwand& c, const Verteilung& v, const Auspraegung& a, int anzahl, int skalaMax);
// What one trial changes: the outcome's bar (where there is a chart) and its table row.
void ergebnisZeichnen(Leinwand& tab, Leinwand* graf, const Verteilung& v, const Auspraegung& a, int anzahl,
                      int wiederholungen, int skalaMax);
// A finished or interrupted series drawn again from its counts: every row, the sum row.
void ergebnisseZeichnen(Leinwand& tab, const Verteilung& v, const QList<int>& haeufigkeit, int versuch,
                        int wiederholungen);

} // namespace Verteilungsanzeige
