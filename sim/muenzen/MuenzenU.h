/*
 * Declares the coin window, which fills in the hooks of VerteilungsFenster and owns the model they
 * read.
 */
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

    StartwerteDlg& startwerteDialog() override;
    std::optional<Testgeraet> testgeraet() const override;

    /* Both are set in the constructor; grpP is hidden and shown together with the other value
       displays. */
    QGroupBox* grpP = nullptr;
    QLabel* lblP = nullptr;

    const MuenzenModell& modell() const { return m_modell; }

protected:
    void nachDialog(bool angenommen) override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    int versuchZiehen() override;
    Kennzahlen kennzahlenBerechnen() const override;

private:
    /* Starts with the default of one coin, so the hooks have a valid model before nachDialog first
       runs. */
    MuenzenModell m_modell{MuenzenWerte{}};
};
