#pragma once
#include "Aufgabendatei.h"
#include "Binomialtest.h"
#include "Tabelle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

// The hypothesis-test window's start values: the device and its true p (as typed),
// the test and the number of tests.
struct HypothesentestWerte {
    Geraet geraet = Geraet::Muenze;
    int augenzahl = 6;                // the die's face that counts as a hit
    Wahrscheinlichkeit p{0.5L, 1, 2}; // the device's true probability of a hit
    bool verborgen = false;           // p is hidden until it is revealed
    Testart art = Testart::Zweiseitig;
    long double p0 = 0.5L;
    int n = 100;
    long double alpha = 0.05L;
};

// The draw of one test: X ~ B(n, p), on a stream of its own seeded per series,
// so that a seed replays the series. One place, so that a collection engine can
// take it over.
class Testziehung {
public:
    Testziehung(int n, long double p, std::uint64_t startwert);
    int ziehen();

private:
    std::mt19937_64 m_quelle;
    std::binomial_distribution<int> m_verteilung;
};

// What the tests of a series decided, and, once p is known, how often they erred.
struct Testbilanz {
    int tests = 0;
    int abgelehnt = 0;
    int fehler = 0; // decisions that were wrong, counted once p is known
};

class HypothesentestModell {
public:
    explicit HypothesentestModell(const HypothesentestWerte& w);

    const HypothesentestWerte& werte() const { return m_w; }
    const Entscheidungsregel& regel() const { return m_regel; }
    bool pBekannt() const { return !m_w.verborgen; }
    // After "Auflösen": the true p may be shown.
    void aufloesen() { m_w.verborgen = false; }

    // One test's decision on X, and whether it was an error (p known or not).
    bool ablehnen(int x) const { return m_regel.ablehnen(x); }
    bool fehler(int x) const { return m_regel.nullhypotheseGilt(m_w.p.wert) == ablehnen(x); }
    void zaehlen(Testbilanz& b, int x) const;

    // "Münze (Wappen)", "Würfel (Augenzahl 6)", "Urne (rote Kugel)"
    QString geraetText() const;
    // "p = 0,6 (3/5)" once known, else "p = ?" with a word that it is hidden. Never
    // the true p while it is hidden: everything the window shows and writes comes
    // through here.
    QString pText() const;
    QString ueberschrift(int tests) const;
    // Which error a wrong decision is: "Fehler 1. Art" (rejecting a true H₀) where p
    // satisfies H₀, else "Fehler 2. Art" (keeping a false one).
    QString fehlerArtText() const;
    // P(error) at the true p: the exact share beside the simulated one.
    long double fehlerExakt() const { return m_regel.fehlerWahrscheinlichkeit(m_w.p.wert); }
    // The share of tests that reject at the true p (the power there).
    long double ablehnungExakt() const { return m_regel.guete(m_w.p.wert); }

    // The set-up's lines as the window lists them.
    QStringList einstellungText() const;
    // The result table's rows for the window, the screen reader and the CSV.
    QList<QStringList> bilanzText(const Testbilanz& b) const;
    // The balance as a painted table: its frame with the header row and the row
    // captions; the counts are written into it (they change with every test, the
    // captions not within a series).
    Tabellenlayout bilanzTabelle(const Testbilanz& b) const;

private:
    HypothesentestWerte m_w;
    Entscheidungsregel m_regel;
};
