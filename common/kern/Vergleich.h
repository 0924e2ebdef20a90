#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// A series compared with its theory by Pearson's chi-squared goodness-of-fit test:
// χ² = Σ (H − n·p)² / (n·p) over the outcomes with p > 0, with (rows − 1) degrees
// of freedom. How often a χ² at least this large comes about is measured: series of
// the same n are drawn from the exact probabilities (seeded from the series' own
// seed, so a series always gets the same figure) and those counted whose χ² is at
// least the observed one. The χ²-distribution's value beside it is the usual
// approximation, good only where every expected count is 5 or more.

// One outcome as the window shows it: its text, exact probability (0 … 1), count.
struct VergleichsWert {
    QString text;
    long double p = 0;
    int anzahl = 0;
};

struct VergleichsZeile {
    QString text;
    int anzahl = 0;
    long double erwartet = 0; // n · p
    long double beitrag = 0;  // (H − n·p)² / (n·p)
};

struct Vergleich {
    static constexpr double KleinsterP = 0.0001; // below it the p-value reads "< 0,0001"
    static constexpr int SimulierteSerien = 10000;

    QList<VergleichsZeile> zeilen; // the outcomes with p > 0, in the window's order
    int n = 0;                     // trials done
    long double chiQuadrat = 0;
    int freiheitsgrade = 0;
    double pWert = 1;             // the χ²-distribution's approximation
    int serien = 0;               // simulated series (0 where there is nothing to test)
    int serienMindestens = 0;     // of them with a χ² at least the observed one
    int groessteN = 0;            // the largest n the window allows; 0: not known
    long double pSumme = 0;       // of all outcomes given; 1 for a complete model
    int unmoeglich = 0;           // trials counted at outcomes of p = 0: a fault of the model
    bool wenigErwartet = false;   // some n·p below 5: the approximation is not reliable
    bool immerWenig = false;      // and so it stays even at groessteN trials

    // A test needs trials and at least two possible outcomes.
    bool pruefbar() const { return n > 0 && freiheitsgrade > 0; }

    // The simulated share, 0 … 1.
    double anteil() const { return serien > 0 ? double(serienMindestens) / serien : 1; }
    // The approximation rounded once to four decimals: "0,0199", "1,0000",
    // "< 0,0001"; "–" where there is nothing to test.
    QString pText() const;
    QString chiText() const;
    // The simulated share to four decimals, "0,0106"; "–" where there is nothing to test.
    QString anteilText() const;
    // The dialog's line for it: "0,0106 (106 von 10 000 Serien)".
    QString anteilMitSerien() const;
    // The simulated share in percent with two significant digits ("1,1 %", "43 %"),
    // more where two would round a share that is not exact to 100 % ("99,6 %").
    static QString prozentText(int treffer, int serien);
    // The plain sentence for pupils, of the simulated share.
    QString satz() const;
    // Notes: unreliable approximation, model fault, nothing to test; empty when none applies.
    QStringList hinweise() const;
    // The outcome rows and the sum row, as the dialog's table shows them.
    QList<QStringList> zeilenText() const;
    // The table as the dialog shows it, with the sum row, then degrees of freedom,
    // χ², the simulated share and its series, the approximation, the notes and the
    // sentence, for a spreadsheet.
    QList<QStringList> alsText() const;
    // Column headers of the table.
    static QStringList kopf();
    // The captions of the simulated share and of the approximation.
    static QString anteilTitel();
    static QString naeherungTitel();
};

// n: trials done. Outcomes with p ≤ 0 are left out; a count there is noted.
// startwert: the series' seed, from which the simulated series are drawn;
// groessteN: the most trials the window allows (0: not known).
Vergleich VergleichBerechnen(const QList<VergleichsWert>& werte, int n, std::uint64_t startwert = 0,
                             int groessteN = 0);

// A whole number with the interface language's grouping: "10 000" (no-break
// space) in German, "10,000" in English.
QString GruppiertText(qint64 zahl);
