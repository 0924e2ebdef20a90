#pragma once
#include "GeburtstagsModell.h"
#include "VerteilungsFenster.h"

// The birthday problem: groups of k, whether two share a birthday, how many days
// are shared; the year of the current group, and the chance for every group size
// beside the simulated share.
class TfrmGeburtstage : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmGeburtstage& instanz();
    TfrmGeburtstage();

    StartwerteDlg& startwerteDialog() override;
    QList<QStringList> csvTabelle() const override;
    QList<VergleichsWert> vergleichsWerte() const override;
    // Groups with a shared birthday first, then each class of shared days.
    QList<Sammelgroesse> sammelGroessen() const override;

    const GeburtstagsModell& modell() const { return m_modell; }
    // Groups counted in each class of shared days.
    const QList<int>& geteilt() const { return m_geteilt; }
    Malflaeche* pntKalender = nullptr;

protected:
    void nachDialog(bool angenommen) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    int versuchZiehen() override;
    void versuchGezaehlt(int i, int k) override;
    void tabelleErgaenzen(Leinwand& c) override;
    bool eigeneGrafik() const override { return true; }
    void grafikMalen(Leinwand& c) override;
    QString grafikText() const override;

private:
    QString kalenderText() const;

    GeburtstagsModell m_modell{GeburtstagsWerte{}};
    Tabellenlayout m_geteiltTabelle = m_modell.geteilteTabelle();
    QList<int> m_gruppe;
    QList<int> m_geteilt;
    Platte* pnlKalender = nullptr;
};
