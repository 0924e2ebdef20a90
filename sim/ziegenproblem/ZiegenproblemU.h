#pragma once
#include "VerteilungsFenster.h"
#include "ZiegenModell.h"

// The Ziegenproblem: every game played with both strategies; the outcome classes
// counted, each strategy's wins among the valid games, the doors of the current
// game, and both strategies' running win shares against their exact values.
class TfrmZiegenproblem : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmZiegenproblem& instanz();
    TfrmZiegenproblem();

    StartwerteDlg& startwerteDialog() override;
    QList<QStringList> csvTabelle() const override;
    // Wins by switching first, then each outcome class.
    QList<Sammelgroesse> sammelGroessen() const override;

    const ZiegenModell& modell() const { return m_modell; }
    // Wins of staying and of switching, and the valid games, so far.
    const ZiegenStand& stand() const { return m_stand; }
    const ZiegenSpiel& letztesSpiel() const { return m_spiel; }

protected:
    void nachDialog(bool angenommen) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    void vorSerie() override;
    int versuchZiehen() override;
    void versuchGezaehlt(int i, int k) override;
    void tabelleErgaenzen(Leinwand& c) override;
    QString ergaenzungText() const override;
    bool eigeneGrafik() const override { return true; }
    void grafikMalen(Leinwand& c) override;
    QString grafikText() const override;

private:

    ZiegenModell m_modell{ZiegenWerte{}};
    ZiegenSpiel m_spiel;
    bool m_spielDa = false;
    Tabellenlayout m_gewinne = m_modell.gewinnTabelle();
    ZiegenStand m_stand;
    QList<ZiegenStand> m_verlauf; // after each game
};
