#pragma once
#include "Kennzahlen.h"
#include "Verteilung.h"

#include <QList>
#include <QString>

// The dice's start values: 1 one die, 2 two dice, 3 three dice, 4 one die thrown
// until the first six.
struct WuerfelWerte {
    int variante = 1;
    bool operator==(const WuerfelWerte&) const = default;
};

// One of the four dice experiments: the number or the sum of one to three dice, or
// the number of throws until the first six (19 stands for more than 18).
class WuerfelModell {
public:
    static constexpr int MehrAls18 = 19;

    explicit WuerfelModell(const WuerfelWerte& w);

    const WuerfelWerte& werte() const { return m_werte; }
    int ersterWert() const { return m_art->erster; }
    int letzterWert() const { return m_art->letzter; } // 19 for the first six
    int zeile(int k) const { return k - m_art->erster + 1; }
    int summenZeile() const { return m_art->summenZeile; }
    int d1() const { return m_art->d1; } // bar width 520 div d1
    int d2() const { return m_art->d2; } // column step 520 div d2

    // Exact probability of outcome k in percent, as stored (single precision).
    float Wahrscheinlichkeit(int k) const;
    // The same in extended precision, 0 … 1; ">18" is the exact rest (5/6)^18, so
    // that the shown outcomes' probabilities add up to 1.
    long double ExakteWahrscheinlichkeit(int k) const;
    // Probability that one throw of the dice (one to three) shows at least one six,
    // 0 … 1; 0 for the throws until the first six.
    long double MindestensEineSechs() const;
    // One trial, drawn from the program's random source in the fixed order of the draws.
    int Wurf() const;
    // Largest expected count of a series, the basis of the chart's axis.
    int erwartetMax(int wiederholungen) const;
    // Key figures of a series with the given counts (by outcome) against the distribution.
    Kennzahlen KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const;
    // The heading that describes the experiment.
    QString Ueberschrift(int wiederholungen) const;
    // Table and chart of a series of this many trials.
    Verteilung verteilung(int wiederholungen) const;

private:
    struct Art {
        int erster, letzter, summenZeile, d1, d2;
        int wuerfel;          // dice per throw
        bool bisSechser;      // throws until the first six instead
        float erwartung, quadratMittel; // of the distribution; 0: summed from the probabilities
        const char* ueberschrift; // heading, %1 the count; translated where shown
    };
    static const Art* artVon(int variante);

    WuerfelWerte m_werte;
    const Art* m_art;
};
