#pragma once
#include "Vergleich.h"
#include "Farbwert.h"
#include "Tabelle.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QString>
#include <array>

// The law of large numbers' start values, filled by the dialog and read by window
// and model.
struct GrenzwertWerte {
    int Auswahl = 0;        // 0 coin, 1 die, 2 wheel of fortune of four sectors
    int Versuchsanzahl = 0; // 500 … 5000 once the dialog has been accepted
    bool operator==(const GrenzwertWerte&) const = default;
};

// One experiment repeated many times: its outcomes, the random draw of a trial, the
// graph's geometry (where each dot and label goes) and the two tables' layouts.
// Outcome index i: coin 0 or 1 (the number of "Wappen"), die 0 … 5 (pips − 1),
// wheel 0 … 3 (sector − 1).
class GrenzwertModell {
public:
    static constexpr int MinVersuche = 500, MaxVersuche = 5000;
    static constexpr int Kontrollspalten = 10;

    // Graph on its 1000 × 396 box: x-axis at y = 370 from x = 50 to 965, y-axis from
    // y = 20; trial t of N at x = 50 + nearest(900 / N · t).
    static constexpr int X0 = 50, Y0 = 20, AchseY = 370, AchseRechts = 965, Laenge = 900;
    static constexpr int MarkenAbstand = 90; // x-axis ticks, one per tenth of the series

    // A count of 0 is held to 1, so that no division in here is by zero.
    explicit GrenzwertModell(const GrenzwertWerte& w);

    const GrenzwertWerte& werte() const { return m_werte; }
    int Versuchsanzahl() const { return m_n; }
    int AnzAusgaenge() const; // 2, 6 or 4
    // Pixels per unit of relative frequency: coin 340, die 1100, wheel 800.
    int Massstab() const;
    // nearest(N / 10), ties to even: 555 → 56, 545 → 54.
    int Schrittweite() const;
    // Trial at which checkpoint column q (1 … 10) is written.
    int Kontrollpunkt(int q) const { return Schrittweite() * q; }
    // Checkpoint columns a series of this many trials writes (555 trials: nine).
    int Kontrollpunkte(int versuche) const;

    // One trial: the outcome index, drawn from zufall(n) = 0 … n − 1.
    template <class Z>
    int ziehen(Z&& zufall) const;
    int ziehen() const; // with the program's random source
    // Outcome of a spin that stopped at z degrees (0 … 359) on the standard wheel
    // of four sectors: 120°, 100°, 80° and 60°.
    static int SektorAusgang(int z);
    // Exact probability of outcome i.
    long double Wahrscheinlichkeit(int i) const;

    // --- graph ---
    int punktX(int t) const;
    // The dot of a trial t after which outcome i has occurred `haeufigkeit` times
    // (the coin's product is taken as an integer first, as it always was).
    int punktY(int haeufigkeit, int t) const;
    // The funnel: p ± 2·√(p(1 − p)/t) of outcome i after t ≥ 1 trials (seite −1 the
    // lower edge, +1 the upper), where about 95 % of the relative frequencies lie.
    long double TrichterRand(int i, int t, int seite) const;
    // Its height in the graph, not clipped.
    int trichterY(int i, int t, int seite) const;
    // One band of the funnel: drawn around the probability of `ausgang`, in that
    // outcome's colour, or in TrichterGrau where other outcomes share the band (the
    // coin's two, the die's six), so that no outcome's colour claims it alone.
    struct Trichterband {
        int ausgang;
        Farbwert farbe;
    };
    static constexpr Farbwert TrichterGrau = 0x808080;
    // The bands, one per distinct probability, in the order of their first outcome.
    QList<Trichterband> TrichterBaender() const;
    // Where relative frequencies are plotted, axes excluded: right of the y-axis to
    // the last trial, above the x-axis up to the axis's top or to the relative
    // frequency 1 where that lies lower (the coin's 1,00).
    QRect Zeichenflaeche() const;
    // Heights of the dotted lines at the exact probabilities.
    QList<int> LinienY() const;
    struct Marke {
        int y;
        QString text;
    };
    // y-axis ticks and their labels. The coin's ticks at 0, ½ and 1 read 0, 0,50 and
    // 1,00: the scale they mark.
    QList<Marke> yMarken() const;
    // Label of x-axis tick k (0 … 10): the checkpoint nearest(N / 10) · k.
    QString xMarke(int k) const;

    // --- tables ---
    // Count table: header, one row per outcome, the sum row; 3 columns of 80 at (25, 10).
    Tabellenlayout ZaehlTabelle() const;
    int SummenZeile() const { return AnzAusgaenge() + 1; }
    // Checkpoint table: header with the checkpoints, one row h(…) per outcome;
    // 11 columns of 60 at (10, 10).
    Tabellenlayout KontrollTabelle() const;
    // Name of outcome i in the tables: coin "0"/"1", die "1" … "6", wheel "1" … "4".
    QString AusgangsName(int i) const;
    // Colour of outcome i in tables and graph.
    static Farbwert AusgangsFarbe(int i);
    // A checkpoint value: a relative frequency with three decimals ("0,498").
    static QString KontrollText(float wert);
    QString Ueberschrift() const;

private:
    GrenzwertWerte m_werte;
    int m_n;
};

// One series as far as it has run: the counts, the dot of every trial done and the
// relative frequencies at the checkpoints reached. A repaint shows exactly this.
class GrenzwertSerie {
public:
    struct Punkt {
        int ausgang;
        int y;
    };

    explicit GrenzwertSerie(const GrenzwertModell& m);

    // Counts the next trial with outcome `ausgang`; its dot. When the trial is a
    // checkpoint, the checkpoint's values are stored and kontrollspalte() names it.
    Punkt zaehlen(int ausgang);

    const GrenzwertModell& modell() const { return m_modell; }
    int versuche() const { return int(m_verlauf.size()); }
    const QList<int>& Haeufigkeit() const { return m_haeufigkeit; }
    // The dots of trials 1 … versuche(), at index t − 1.
    const QList<Punkt>& Verlauf() const { return m_verlauf; }
    // Checkpoint columns written so far.
    int erreicht() const { return m_erreicht; }
    // The column the last trial wrote (1 … 10), 0 when it was no checkpoint.
    int kontrollspalte() const { return m_letzteSpalte; }
    // Relative frequency of outcome i at checkpoint q (1 … erreicht()), stored as float.
    float Zwischenwert(int i, int q) const { return m_zwischenwerte[i][q]; }
    // Both tables as they show this series: the count table, an empty line, the
    // checkpoint table with the columns reached.
    QList<QStringList> alsText() const;
    // The experiment's outcomes with their counts so far.
    QList<VergleichsWert> vergleichsWerte() const;

private:
    GrenzwertModell m_modell;
    QList<int> m_haeufigkeit;
    QList<Punkt> m_verlauf;
    std::array<std::array<float, GrenzwertModell::Kontrollspalten + 1>, 6> m_zwischenwerte{};
    int m_erreicht = 0;
    int m_letzteSpalte = 0;
};

template <class Z>
int GrenzwertModell::ziehen(Z&& zufall) const
{
    switch (m_werte.Auswahl) {
    case 1: return zufall(6); // pips − 1
    case 2: return SektorAusgang(zufall(360));
    default: return zufall(2);
    }
}
