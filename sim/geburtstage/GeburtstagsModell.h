#pragma once
#include "Verteilung.h"

#include <QList>
#include <QString>

// The birthday problem's start values: the group size k (2 … 100).
struct GeburtstagsWerte {
    static constexpr int MinGruppe = 2, MaxGruppe = 100;
    int gruppe = 23;
    bool operator==(const GeburtstagsWerte&) const = default;
};

// k people with birthdays on `tage` equally likely days (365: no leap day, no
// seasons). The outcome of a group is whether two or more share a day; the second
// table counts the days shared by two or more.
class GeburtstagsModell {
public:
    static constexpr int Jahrestage = 365;

    explicit GeburtstagsModell(const GeburtstagsWerte& w, int tage = Jahrestage);

    int gruppe() const { return m_werte.gruppe; }
    int tage() const { return m_tage; }

    // 1 − ∏_{i<k} (tage − i)/tage, in extended precision (k = 23: 0,5073).
    long double ExaktMindestensZwei() const;
    static long double ExaktMindestensZwei(int gruppe, int tage = Jahrestage);

    // P(exactly j days are shared by two or more), j = 0 … k/2, by a recursion over
    // the people: a new birthday falls on a free day, on a day of one, or on a day
    // already shared.
    const QList<long double>& geteilteTageVerteilung() const { return m_geteilt; }

    // One group's birthdays (0 … tage − 1), drawn in order from the random source.
    QList<int> Gruppe() const;
    // Days that two or more of these birthdays fall on.
    static int geteilteTage(const QList<int>& geburtstage, int tage = Jahrestage);

    // The main table's outcomes: k = 0 two or more share a day, k = 1 all differ.
    static constexpr int Gemeinsam = 0, Verschieden = 1;
    QString Ueberschrift(int wiederholungen) const;
    Verteilung verteilung(int wiederholungen) const;

    // The classes of the second table: j = von … bis shared days, the first and the
    // last taking the rest below and above, where the rest is more than nothing.
    struct Klasse {
        int von, bis; // bis < 0: and more
        QString text;
        long double p;
    };
    const QList<Klasse>& geteilteKlassen() const { return m_klassen; }
    int klasseVon(int geteilt) const;
    // The second table below the first: shared days, count, simulated, exact.
    Tabellenlayout geteilteTabelle() const;

    // Day 0 … 364 as month (0 … 11) and day of the month (0-based), in a year without 29 February.
    static std::pair<int, int> monatUndTag(int tag);

private:
    GeburtstagsWerte m_werte;
    int m_tage;
    QList<long double> m_geteilt;
    QList<Klasse> m_klassen;
};
