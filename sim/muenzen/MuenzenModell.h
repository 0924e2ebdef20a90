#pragma once
#include "Kennzahlen.h"

#include <QString>
#include <array>

// n fair coins thrown per trial; the outcome is the number of heads ("Wappen").
namespace MuenzenModell {

using Zaehler = std::array<int, 20>;

// Binomial coefficient as the table computes it: a single-precision product,
// truncated.
int Binomialkoeffizient(int n, int k);

// Probability of k heads among n coins in percent, as stored (single precision).
float Wahrscheinlichkeit(int n, int k);

// One trial: n draws of 1 … 100, each above 50 is heads.
int Wurf(int n);

// Expected count of the most likely outcome in a series.
int erwartetMax(int n, int wiederholungen);

Kennzahlen KennzahlenBerechnen(int n, const Zaehler& haeufigkeit, int wiederholungen);

QString Ueberschrift(int n, int wiederholungen);

} // namespace MuenzenModell
