#pragma once
#include "VerteilungsFenster.h"
#include "WuerfelModell.h"

class TfrmWuerfel : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmWuerfel& instanz();
    TfrmWuerfel();

    const WuerfelModell& modell() const { return m_modell; }

protected:
    bool dialogZeigen() override;
    void nachDialog() override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    int versuchZiehen() override;
    long double exakteWahrscheinlichkeit(int k) const override { return m_modell.ExakteWahrscheinlichkeit(k); }
    void kennzahlenBerechnen() override;

private:
    WuerfelModell m_modell{WuerfelWerte{}};
};
