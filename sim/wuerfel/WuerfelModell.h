#pragma once
#include "Kennzahlen.h"

#include <QString>
#include <array>

// The four dice experiments: one, two or three dice (the number or the sum), or one
// die thrown until the first six (the number of throws; 19 stands for more than 18).
namespace WuerfelModell {

constexpr int MehrAls18 = 19;
using Zaehler = std::array<int, 20>; // counts of outcomes 1 … 19, index 0 unused

int ersterWert(int variante);
int letzterWert(int variante);       // 19 for variant 4
int zeile(int variante, int k);      // table row of outcome k
int summenZeile(int variante);
int d1(int variante);                // bar width 520 div d1
int d2(int variante);                // column step 520 div d2

// Exact probability of outcome k in percent, as stored (single precision).
float Wahrscheinlichkeit(int variante, int k);

// One trial, drawn from the program's random source in the fixed order of the draws.
int Wurf(int variante);

// Largest expected count of a series, the basis of the chart's axis.
int erwartetMax(int variante, int wiederholungen);

// Key figures of a series with the given counts against the dice distribution.
Kennzahlen KennzahlenBerechnen(int variante, const Zaehler& haeufigkeit, int wiederholungen);

// The heading that describes the experiment.
QString Ueberschrift(int variante, int wiederholungen);

} // namespace WuerfelModell
