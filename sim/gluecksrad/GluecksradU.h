/*
 * Declares the window of the wheel simulation, which keeps the accepted wheel as a model and
 * answers the base window's hooks from it.
 */
#pragma once
#include "GluecksradModell.h"
#include "VerteilungsFenster.h"

class QGroupBox;
class QLabel;

class TfrmGluecksrad : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmGluecksrad& instanz();
    TfrmGluecksrad();

    StartwerteDlg& startwerteDialog() override;

    QGroupBox* GrpWinkel = nullptr;
    std::array<QLabel*, 4> pnl{}; // pnlA … pnlD

    const GluecksradModell& modell() const { return m_modell; }

protected:
    void vorbereiten() override;
    void nachDialog(bool angenommen) override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    int versuchZiehen() override;
    void tabelleErgaenzen(Leinwand& c) override;
    QString ergaenzungText() const override;
    Kennzahlen kennzahlenBerechnen() const override;

private:
    // Holds a default wheel until nachDialog replaces it after the first accepted dialog.
    GluecksradModell m_modell{GluecksradWerte{}};
};
