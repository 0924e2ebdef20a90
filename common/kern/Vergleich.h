#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A series compared with its theory by Pearson's chi-squared goodness-of-fit test:
// χ² = Σ (H − n·p)² / (n·p) over the outcomes with p > 0, with (rows − 1) degrees
// of freedom; the p-value is the chance of a χ² at least this large.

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

    QList<VergleichsZeile> zeilen; // the outcomes with p > 0, in the window's order
    int n = 0;                     // trials done
    long double chiQuadrat = 0;
    int freiheitsgrade = 0;
    double pWert = 1;
    long double pSumme = 0;       // of all outcomes given; 1 for a complete model
    int unmoeglich = 0;           // trials counted at outcomes of p = 0: a fault of the model
    bool wenigErwartet = false;   // some n·p below 5: the test is not reliable

    // A test needs trials and at least two possible outcomes.
    bool pruefbar() const { return n > 0 && freiheitsgrade > 0; }

    // "0,0199", "1,0000", "< 0,0001"; "–" where there is nothing to test.
    QString pText() const;
    QString chiText() const;
    // The plain sentence for pupils.
    QString satz() const;
    // Notes: unreliable test, model fault, nothing to test; empty when none applies.
    QStringList hinweise() const;
    // The outcome rows and the sum row, as the dialog's table shows them.
    QList<QStringList> zeilenText() const;
    // The table as the dialog shows it, with the sum row, then degrees of freedom,
    // χ² and the p-value, for a spreadsheet.
    QList<QStringList> alsText() const;
    // Column headers of the table.
    static QStringList kopf();
};

// n: trials done. Outcomes with p ≤ 0 are left out; a count there is noted.
Vergleich VergleichBerechnen(const QList<VergleichsWert>& werte, int n);
