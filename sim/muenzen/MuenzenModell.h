#pragma once
#include "Kennzahlen.h"
#include "Verteilung.h"

#include <QList>
#include <QString>

// The coins' start values: how many fair coins one trial throws (1 … 10).
struct MuenzenWerte {
    int anzahl = 1;
    bool operator==(const MuenzenWerte&) const = default;
};

// n fair coins thrown per trial; the outcome is the number of heads ("Wappen").
class MuenzenModell {
public:
    explicit MuenzenModell(const MuenzenWerte& w) : m_werte(w) {}

    const MuenzenWerte& werte() const { return m_werte; }
    int anzahl() const { return m_werte.anzahl; }

    // Probability of k heads in percent, as stored (single precision).
    float Wahrscheinlichkeit(int k) const;
    // The same in extended precision, 0 … 1.
    long double ExakteWahrscheinlichkeit(int k) const;
    // One trial: n draws of 1 … 100, each above 50 is heads.
    int Wurf() const;
    // Expected count of the most likely outcome in a series.
    int erwartetMax(int wiederholungen) const;
    Kennzahlen KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const;
    QString Ueberschrift(int wiederholungen) const;
    Verteilung verteilung(int wiederholungen) const;

private:
    MuenzenWerte m_werte;
};
