#pragma once
#include "SimFenster.h"
#include "Verteilungsanzeige.h"
#include "WuerfelModell.h"

class Malflaeche;
class Platte;
class QGroupBox;
class QLabel;

class TfrmWuerfel : public SimFenster {
    Q_OBJECT
public:
    static TfrmWuerfel& instanz();
    TfrmWuerfel();

    QGroupBox* grpWH = nullptr;
    QLabel* lblWH = nullptr;
    Platte* pnlRahmen1 = nullptr;
    Malflaeche* pntTab = nullptr;
    Platte* pnlRahmen2 = nullptr;
    Malflaeche* pntGraf = nullptr;

    const WuerfelModell::Zaehler& Haeufigkeit() const { return m_haeufigkeit; }
    // Table and chart of the current variant and start values.
    Verteilungsanzeige::Verteilung verteilung() const;

protected:
    bool dialogZeigen() override;
    void nachDialog() override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    void simulieren() override;
    void kennzahlenBerechnen() override;

private:
    void WahrscheinlichkeitenSetzen();
    void pntTabPaint(Leinwand& c);
    void pntGrafPaint(Leinwand& c);

    WuerfelModell::Zaehler m_haeufigkeit{};
    std::array<float, 20> m_wahrscheinlichkeit{};
};
