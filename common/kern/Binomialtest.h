#pragma once
#include <QList>
#include <QString>

// The binomial test as school teaches it. X counts the successes in n trials; under
// the null hypothesis X ~ B(n, p₀). The rejection region is built from B(n, p₀)
// alone, as German textbooks do:
//
//   left-sided  (H₀: p ≥ p₀)  reject for X ≤ k, k the largest with P(X ≤ k) ≤ α;
//   right-sided (H₀: p ≤ p₀)  reject for X ≥ k, k the smallest with P(X ≥ k) ≤ α;
//   two-sided   (H₀: p = p₀)  each tail on its own at most α/2: reject for X ≤ k₁ or
//                             X ≥ k₂, k₁ the largest with P(X ≤ k₁) ≤ α/2, k₂ the
//                             smallest with P(X ≥ k₂) ≤ α/2.
//
// The two-sided rule halves α between the tails (the common school convention, not
// the one that fills α' up to α by moving one tail): with n = 100, p₀ = 0,5, α = 5 %
// it rejects for X ≤ 39 or X ≥ 61, α' = 0,0352. The level kept, α' = P(X in the
// region | p₀), is never above α. A tail that is equal to its bound up to rounding
// (relative 1e−12) counts as within it, so that an exact tie keeps the textbook's "≤".
//
// The tails come from Boost.Math's binomial distribution (regularised incomplete
// beta), each small tail computed as itself rather than as 1 − its complement, so
// n = 10000 neither underflows nor loses the digits of a small α' or β.

enum class Testart {
    Zweiseitig,   // H₀: p = p₀, H₁: p ≠ p₀
    Linksseitig,  // H₀: p ≥ p₀, H₁: p < p₀ (reject for small X)
    Rechtsseitig, // H₀: p ≤ p₀, H₁: p > p₀ (reject for large X)
};

struct Entscheidungsregel {
    Testart art = Testart::Zweiseitig;
    int n = 0;
    long double p0 = 0.5L;
    long double alpha = 0.05L;
    int links = -1;              // reject for X ≤ links; −1: no left part
    int rechts = 1;              // reject for X ≥ rechts; n + 1: no right part
    long double alphaStrich = 0; // α' = P(X in the region | p₀) ≤ α

    bool ablehnen(int x) const { return x <= links || x >= rechts; }
    bool leer() const { return links < 0 && rechts > n; } // α too small for any region

    // Whether p satisfies H₀ (p = p₀ for two-sided, exactly).
    bool nullhypotheseGilt(long double p) const;

    // P(X in the rejection region | p): the power (Güte) at p.
    long double guete(long double p) const;
    // P(X not in the rejection region | p): the operating characteristic at p; for
    // a p outside H₀ it is β, the probability of an error of the second kind.
    long double beta(long double p) const;
    // The probability that one test errs when the true probability is p: of the
    // first kind (rejecting a true H₀, at most α') where p satisfies H₀, else β.
    long double fehlerWahrscheinlichkeit(long double p) const;

    // "H₀: p = 0,5", "H₁: p ≠ 0,5"
    QString nullhypotheseText() const;
    QString gegenhypotheseText() const;
    // "H₀ wird abgelehnt, wenn X ≤ 39 oder X ≥ 61."
    QString text() const;
    // "Ablehnungsbereich: {0, …, 39} ∪ {61, …, 100}"
    QString bereichText() const;
};

// What a test set-up may hold: 1 ≤ n ≤ 10000, 0 < p₀ < 1, 0 < α < 1.
bool TestGueltig(int n, long double p0, long double alpha);

// The rule for a valid set-up (TestGueltig); for anything else an empty region.
Entscheidungsregel RegelBerechnen(Testart art, int n, long double p0, long double alpha);

struct GuetePunkt {
    long double p;
    long double guete; // P(reject | p); the operating characteristic is 1 − guete
};

// The power curve at schritte + 1 evenly spaced p from 0 to 1 (both included).
QList<GuetePunkt> Guetekurve(const Entscheidungsregel& regel, int schritte);

// B(n, p) at 0 … n, for the bar chart; each value computed on its own (no underflow
// below 1e−4900, a value smaller than that is 0).
QList<long double> BinomVerteilung(int n, long double p);

// A probability or share for the texts: up to four decimals, trailing zeros dropped
// ("0,5", "0,1667"), the interface language's decimal sign.
QString WahrscheinlichkeitText(long double p);
