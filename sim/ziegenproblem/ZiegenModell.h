#pragma once
#include "Verteilung.h"

#include <QList>
#include <QString>

// The Ziegenproblem's start values: how many doors (3 … 10) and whether the host
// knows where the car stands (he then opens a goat door the candidate did not
// choose) or opens one of the other doors blindly (and may reveal the car).
struct ZiegenWerte {
    static constexpr int MinTueren = 3, MaxTueren = 10;
    int tueren = 3;
    bool moderatorWeiss = true;
    bool operator==(const ZiegenWerte&) const = default;
};

// What one game ends in, both strategies played on the same game. Staying and
// switching never win together: the switched door is never the chosen one.
enum class ZiegenAusgang { BleibenGewinnt, WechselnGewinnt, KeineGewinnt, Ungueltig };

// One game: doors numbered 0 … tueren − 1.
struct ZiegenSpiel {
    int autoTuer = 0;
    int wahl = 0;       // the candidate's first choice
    int geoeffnet = 0;  // the host's door
    int gewechselt = -1; // the door switching takes; −1 where the host revealed the car
    ZiegenAusgang ausgang = ZiegenAusgang::KeineGewinnt;
    bool gueltig() const { return ausgang != ZiegenAusgang::Ungueltig; }
};

// Wins of staying and of switching, and the valid games, after some games.
struct ZiegenStand {
    int bleiben = 0, wechseln = 0, gueltig = 0;
    void zaehlen(const ZiegenSpiel& s)
    {
        if (!s.gueltig())
            return;
        ++gueltig;
        bleiben += s.ausgang == ZiegenAusgang::BleibenGewinnt;
        wechseln += s.ausgang == ZiegenAusgang::WechselnGewinnt;
    }
};

class ZiegenModell {
public:
    explicit ZiegenModell(const ZiegenWerte& w);

    const ZiegenWerte& werte() const { return m_werte; }
    int tueren() const { return m_werte.tueren; }

    // The outcome classes a game of these start values can end in, in table order:
    // "keine gewinnt" only beyond three doors, "ungültig" only with a blind host.
    QList<ZiegenAusgang> ausgaenge() const;

    // Exact probability of an outcome class of one game (0 … 1), n doors:
    // knowing host: stay 1/n, switch (n − 1)/(n(n − 2)), neither the rest;
    // blind host: car revealed 1/n, stay 1/n, switch 1/n, neither 1 − 3/n.
    long double ExakteWahrscheinlichkeit(ZiegenAusgang a) const;

    // A strategy's chance to win among the valid games: knowing host as above,
    // blind host 1/(n − 1) for both.
    long double GewinnUnterGueltigen(bool wechseln) const;
    // Chance that a game is valid: 1 with a knowing host, (n − 1)/n with a blind one.
    long double GueltigWahrscheinlichkeit() const;

    // The class's name as the table shows it.
    static QString AusgangText(ZiegenAusgang a);
    // Colour of the class in table and chart: staying blue, switching red.
    static Farbwert AusgangFarbe(ZiegenAusgang a);
    // The heading that describes the experiment.
    QString Ueberschrift(int wiederholungen) const;
    // The table of the outcome classes (k = the class's number); no bar chart.
    Verteilung verteilung(int wiederholungen) const;
    // The second table, each strategy's wins among the valid games: header, staying,
    // switching, the valid games; below the first, whose height depends on the classes.
    Tabellenlayout gewinnTabelle() const;
    static constexpr int GewinnZeileBleiben = 1, GewinnZeileWechseln = 2, GewinnZeileGueltig = 3;

    // One game from the program's random source, in this fixed order: car, choice,
    // host's door, switched door.
    ZiegenSpiel Spiel() const;

private:
    ZiegenWerte m_werte;
};
