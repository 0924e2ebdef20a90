#pragma once
#include "SimFenster.h"
#include "Verteilungsanzeige.h"

#include <array>

class Malflaeche;
class Platte;
class QGroupBox;
class QLabel;

// A simulation window that counts outcomes: a frequency table on the left and a
// bar chart on the right, and a series that draws, counts and paints trial by
// trial. Dice, coins and the wheel of fortune differ only in what they draw and
// in the description of their outcomes.
class VerteilungsFenster : public SimFenster {
    Q_OBJECT
public:
    using Zaehler = std::array<int, 20>;

    VerteilungsFenster(const FensterArt& art, int tabelleLinks);

    QGroupBox* grpWH = nullptr;
    QLabel* lblWH = nullptr;
    Platte* pnlRahmen1 = nullptr;
    Malflaeche* pntTab = nullptr;
    Platte* pnlRahmen2 = nullptr;
    Malflaeche* pntGraf = nullptr;

    const Zaehler& Haeufigkeit() const { return m_haeufigkeit; }
    // Table and chart of the current start values.
    virtual Verteilungsanzeige::Verteilung verteilung() const = 0;

protected:
    // A value box's label: centred, bold 19 px, in the given colour.
    static QLabel* wertEtikett(QWidget* eltern, const QRect& r, const QString& text, const QColor& farbe = Qt::black);

    // One trial: the outcome k (an index into the counts).
    virtual int versuchZiehen() = 0;
    // What the table area shows beside the table (the wheel's picture).
    virtual void tabelleErgaenzen(Leinwand&) {}

    void wertAnzeigenZeigen(bool an) override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    void simulieren() override;

    Zaehler m_haeufigkeit{};

private:
    void pntTabPaint(Leinwand& c);
    void pntGrafPaint(Leinwand& c);
};
