#pragma once
#include "MuenzenModell.h"
#include "VerteilungsFenster.h"

class QGroupBox;
class QLabel;

class TfrmMuenzen : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmMuenzen& instanz();
    TfrmMuenzen();

    QGroupBox* grpP = nullptr;
    QLabel* lblP = nullptr;

    const MuenzenModell& modell() const { return m_modell; }

protected:
    bool dialogZeigen() override;
    void nachDialog() override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    int versuchZiehen() override;
    long double exakteWahrscheinlichkeit(int k) const override { return m_modell.ExakteWahrscheinlichkeit(k); }
    void kennzahlenBerechnen() override;

private:
    MuenzenModell m_modell{MuenzenWerte{}};
};
