#pragma once
#include "SimFenster.h"
#include "Verteilungsanzeige.h"

#include <QRect>

class Malflaeche;
class Platte;

// Where a counting window puts its table and its chart.
struct VerteilungsArt {
    QRect tabelle{8, 128, 400, 580}; // frame of the table box
    QRect grafik{420, 128, 590, 580}; // frame of the chart box; empty: no chart
};

// A simulation window that counts outcomes: a frequency table, where it has one a
// bar chart, and a series that draws, counts and paints trial by trial. The
// simulations differ in what they draw and in the description of their outcomes,
// which their models give.
class VerteilungsFenster : public SimFenster {
    Q_OBJECT
public:
    QList<QStringList> csvTabelle() const override;
    QList<VergleichsWert> vergleichsWerte() const override;
    QList<Sammelgroesse> sammelGroessen() const override;
    VerteilungsFenster(const FensterArt& art, const VerteilungsArt& v);

    Platte* pnlRahmen1 = nullptr;
    Malflaeche* pntTab = nullptr;
    Platte* pnlRahmen2 = nullptr;  // the chart's frame, or a window's second box where it has no chart
    Malflaeche* pntGraf = nullptr;

    // Counts of the current or last series, by outcome index k.
    const QList<int>& Haeufigkeit() const { return m_haeufigkeit; }
    // Table and chart of the accepted start values.
    const Verteilung& verteilung() const { return m_verteilung; }
    // Top of the frequency axis of the chart of these start values.
    int SkalaMax() const { return m_verteilung.skalaMax(z.Wiederholungen); }

protected:
    // The experiment of the accepted start values.
    virtual Verteilung verteilungBilden() const = 0;
    // One trial: the outcome k (an index into the counts; < 0: none).
    virtual int versuchZiehen() = 0;
    // What the table box shows beside the table (the wheel, the urn's balls).
    virtual void tabelleErgaenzen(Leinwand&) {}
    // What a screen reader reads of that (empty: nothing beside the table).
    virtual QString ergaenzungText() const { return {}; }
    // The chart box of a window whose chart is not the bar chart: its picture, what
    // each trial adds to it, and what a screen reader reads of it.
    virtual bool eigeneGrafik() const { return false; }
    virtual void grafikMalen(Leinwand&) {}
    virtual QString grafikText() const { return balkenText(); }
    // After trial i counted outcome k (k < 0: none): what else the trial shows.
    virtual void versuchGezaehlt(int i, int k) { Q_UNUSED(i); Q_UNUSED(k); }

    void allesNeuZeichnen() override;
    void vorSerie() override;
    void simulieren() override;

    QList<int> m_haeufigkeit;

    QString balkenText() const;
    // A table box that holds two tables (the spreadsheet's two blocks): a picture for
    // a screen reader, its summary their rows and then `dazu`, its tables walked by key.
    void zweiTabellenVorlesen(const QString& name, const QString& erste, const QString& zweite,
                              std::function<QString()> dazu = {});

private:
    void pntTabPaint(Leinwand& c);
    void pntGrafPaint(Leinwand& c);

    Verteilung m_verteilung;
};
