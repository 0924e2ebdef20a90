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

    Verteilungsanzeige::Verteilung verteilung() const override;

protected:
    bool dialogZeigen() override;
    void nachDialog() override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    int versuchZiehen() override;
    void kennzahlenBerechnen() override;

private:
    std::array<float, 20> m_wahrscheinlichkeit{};
};
