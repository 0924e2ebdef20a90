#pragma once
#include "MuenzenModell.h"
#include "StartwerteDlg.h"

#include <array>

class QLabel;
class Platte;
class Radiogruppe;

class TfrmMuenzenDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmMuenzenDlg& instanz();

    Radiogruppe* GrpMuenzen = nullptr;
    Platte* pnlRahmen = nullptr;
    QLabel* imgMuenzen = nullptr;

    // The coins chosen, kept for the whole run of the program.
    const MuenzenWerte& werte() const { return m_werte; }

    void GrpMuenzenClick(int index);

private:
    TfrmMuenzenDlg();

    MuenzenWerte m_werte;
};
