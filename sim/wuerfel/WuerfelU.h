#pragma once
#include "VerteilungsFenster.h"
#include "WuerfelModell.h"

class TfrmWuerfel : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmWuerfel& instanz();
    TfrmWuerfel();

    Verteilungsanzeige::Verteilung verteilung() const override;

protected:
    bool dialogZeigen() override;
    void nachDialog() override;
    QString beschreibung() const override;
    int versuchZiehen() override;
    void kennzahlenBerechnen() override;

private:
    void WahrscheinlichkeitenSetzen();

    std::array<float, 20> m_wahrscheinlichkeit{};
};
