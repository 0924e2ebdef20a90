#pragma once
#include "GaltonbrettModell.h"
#include "StartwerteDlg.h"

class QLabel;
class Platte;
class Radiogruppe;

class TfrmGaltonbrettDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmGaltonbrettDlg& instanz();

    Radiogruppe* grpEbenen = nullptr;
    Platte* pnlGalton = nullptr;
    QLabel* imgGalton = nullptr;

    // The rows of pins chosen, kept for the whole run of the program.
    const GaltonbrettWerte& werte() const { return m_werte; }

    void grpEbenenClick(int index);

private:
    TfrmGaltonbrettDlg();

    GaltonbrettWerte m_werte;
};
