#pragma once
#include "Serienziehung.h"
#include "Vergleich.h"

#include <QList>

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// What a collection of series gathers: one number per series of n trials. Each
// trial falls into one of a few outcomes, each with its probability and an integer
// value; the series' statistic is the sum of its trials' values (a count: value 1
// for the event, 0 otherwise), divided by n for a relative frequency or a mean.
// So the statistic always sits on a lattice of integers k (the sum), and shows as
// k · skala.
struct Sammelgroesse {
    QString name;                 // as the window's list shows it
    std::vector<double> p;        // of each outcome in one trial
    std::vector<int> werte;       // each outcome's value
    bool geteilt = false;         // divided by n: relative frequency or mean
    bool zaehlung = true;         // values 0 and 1: a count of one event

    // A count of an event of probability p (outcomes: the event, the rest).
    static Sammelgroesse anzahl(const QString& name, double p);
    static Sammelgroesse relativeHaeufigkeit(const QString& name, double p);
    // The mean of the outcomes' values.
    static Sammelgroesse mittelwert(const QString& name, std::vector<double> p, std::vector<int> werte);

    // What a window's outcomes offer: the count of each outcome, and the mean of
    // their values where every outcome is a whole number ("1" … "6", "0" … "10").
    static QList<Sammelgroesse> ausErgebnissen(const QList<VergleichsWert>& ergebnisse);

    // The series' sum from its counts (in the order of p).
    long long summe(const Serienziehung::Anzahlen& a) const;
};

// The exact distribution of a statistic over series of n trials, on its lattice:
// B(n, p) for a count or its relative frequency; for a mean the n-fold convolution
// of one trial's values where that is small enough to compute, otherwise the
// normal approximation (with continuity correction on the lattice), which says so.
class Serienverteilung {
public:
    enum class Art { Binomial, Faltung, Normal };
    // Largest n² · r · (r + 1) / 2 (r: the values' range) the convolution may cost.
    static constexpr double GroessteFaltung = 6e7;

    Serienverteilung() = default;
    Serienverteilung(const Sammelgroesse& g, int n);

    Art art() const { return m_art; }
    int n() const { return m_n; }
    long double skala() const { return m_skala; }
    long long kleinster() const { return m_min; }
    long long groesster() const { return m_min + (long long)m_p.size() - 1; }
    // P(sum = k); 0 outside the support.
    long double p(long long k) const;
    // P(von ≤ sum ≤ bis).
    long double anteil(long long von, long long bis) const;
    // Mean and standard deviation of the statistic (k · skala), exact.
    long double mu() const { return m_muSumme * m_skala; }
    long double sigma() const { return m_sigmaSumme * m_skala; }
    long double muSumme() const { return m_muSumme; }
    long double sigmaSumme() const { return m_sigmaSumme; }
    // The lattice points inside μ ± c·σ (ends included); bis < von when none is.
    std::pair<long long, long long> band(long double c) const;
    long double bandAnteil(long double c) const;
    // The lattice points that carry all but about 10⁻⁷ of the probability.
    std::pair<long long, long long> wesentlich() const;

private:
    Art m_art = Art::Binomial;
    int m_n = 0;
    long double m_skala = 1;
    long long m_min = 0;
    std::vector<long double> m_p;
    long double m_muSumme = 0, m_sigmaSumme = 0;
};

// B(n, p) at k, through the logarithm of the gamma function (stable for n = 10000).
long double BinomialPunkt(int n, long long k, long double p);

// The bands around μ: the three σ-rules and the 90 %, 95 % and 99 % ones.
struct Sigmaband {
    long double c;          // half width in σ
    long double regel;      // the rule's share under the normal distribution, 2Φ(c) − 1
    const char* text;       // "μ ± 2σ", untranslated
};
const std::vector<Sigmaband>& Sigmabaender();

// The 95 % prediction interval of the relative frequency in n trials of an event
// of probability p: p ± 1,96 · √(p(1 − p)/n), clipped to [0, 1].
std::pair<long double, long double> Prognoseintervall(int n, long double p, long double c = 1.96L);

// Histogram classes of equal width over lattice points: width 1, 2 or 5 times a
// power of ten, the first class starting at a multiple of it, at most `hoechstens` classes.
struct Klasseneinteilung {
    long long anfang = 0; // the first class's smallest lattice point
    long long breite = 1;
    int klassen = 0;
    static Klasseneinteilung fuer(long long von, long long bis, int hoechstens);
    int klasse(long long k) const { return int((k - anfang) / breite); }
    long long von(int i) const { return anfang + i * breite; }
    long long bis(int i) const { return von(i) + breite - 1; }
};

// The collected series: how many landed on each lattice point, their mean and
// standard deviation, and how many lie in each band.
class Seriensammlung {
public:
    Seriensammlung() = default;
    explicit Seriensammlung(const Serienverteilung& v);

    void hinzufuegen(long long k);
    long long serien() const { return m_serien; }
    long long anzahl(long long k) const;
    long long anzahl(long long von, long long bis) const;
    // Of the statistic (k · skala); the standard deviation with N − 1.
    double mittelwert() const;
    double standardabweichung() const;
    long long imBand(long double c) const;
    long long kleinster() const { return m_kleinster; }
    long long groesster() const { return m_groesster; }
    const Serienverteilung& verteilung() const { return m_v; }

private:
    Serienverteilung m_v;
    std::vector<long long> m_anzahl; // over m_v's support
    long long m_serien = 0;
    long double m_summe = 0, m_quadrate = 0; // of k − μ (lattice), for a stable variance
    long long m_kleinster = 0, m_groesster = -1;
};
