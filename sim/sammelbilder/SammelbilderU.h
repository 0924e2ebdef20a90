#pragma once
#include "SammelbilderModell.h"
#include "VerteilungsFenster.h"

// The collector's problem: pictures bought until the album is full, the number
// bought counted by classes beside its exact distribution; at a delay the album
// fills up picture by picture.
class TfrmSammelbilder : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmSammelbilder& instanz();
    TfrmSammelbilder();

    StartwerteDlg& startwerteDialog() override;
    // Albums that needed more than the expected number of purchases (rounded) first,
    // then each class of purchases.
    QList<Sammelgroesse> sammelGroessen() const override;

    const SammelbilderModell& modell() const { return m_modell; }

protected:
    void nachDialog(bool angenommen) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    void vorSerie() override;
    int versuchZiehen() override;
    Kennzahlen kennzahlenBerechnen() const override;
    void tabelleErgaenzen(Leinwand& c) override;
    QString ergaenzungText() const override;

private:
    SammelbilderModell m_modell{SammelbilderWerte{}};
    QList<int> m_folge;   // the last trial's purchases
    int m_gezeigt = 0;    // of them shown in the album
    long double m_summe = 0, m_quadratSumme = 0;
};
