#pragma once
#include "GrenzwertModell.h"
#include "StartwerteDlg.h"

#include <array>

class Platte;
class QLabel;
class Radiogruppe;

class TfrmGrenzwertDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmGrenzwertDlg& instanz();

    Radiogruppe* grpAuswahl = nullptr;
    Platte* pnlRahmen = nullptr;
    QLabel* img1 = nullptr;
    QLabel* img2 = nullptr;
    QLabel* img3 = nullptr;
    QPushButton* btnAbbrechen = nullptr; // the frame's abort button

    // The experiment and count, kept for the whole run of the program. Choosing an
    // experiment changes them at once, also when the dialog is then cancelled.
    GrenzwertWerte werte() const
    {
        GrenzwertWerte w = m_werte;
        w.Versuchsanzahl = anzahl();
        return w;
    }
    // Every opening of the window starts from the coin.
    void auswahlZuruecksetzen() { m_werte.Auswahl = 0; }

    void grpAuswahlClick(int index);

protected:
    void eigeneAktivierung() override;

private:
    TfrmGrenzwertDlg();
    void bildZeigen();

    GrenzwertWerte m_werte;
};
