/*
 * Declares the dice window, which answers the hooks of VerteilungsFenster from a single
 * WuerfelModell.
 */
#pragma once
#include "VerteilungsFenster.h"
#include "WuerfelModell.h"

class TfrmWuerfel : public VerteilungsFenster {
    Q_OBJECT
public:
    static TfrmWuerfel& instanz();
    TfrmWuerfel();

    StartwerteDlg& startwerteDialog() override;
    std::optional<Testgeraet> testgeraet() const override;

    const WuerfelModell& modell() const { return m_modell; }

protected:
    void nachDialog(bool angenommen) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    int versuchZiehen() override;
    Kennzahlen kennzahlenBerechnen() const override;
    // "Sechser" (with more dice: at least one six a throw) first, then each outcome.
    QList<Sammelgroesse> sammelGroessen() const override;

private:
    // Starts with the default variant, one die, so the model can be asked before the dialog has
    // run; nachDialog then replaces it.
    WuerfelModell m_modell{WuerfelWerte{}};
};
