#pragma once
#include "StartwerteDlg.h"

#include <array>

class QLabel;
class Platte;
class Radiogruppe;

// Number of coins thrown per trial (1 … 10), kept for the whole run of the program.
extern int AnzMuenzen;

class TfrmMuenzenDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmMuenzenDlg& instanz();

    Radiogruppe* GrpMuenzen = nullptr;
    Platte* pnlRahmen = nullptr;
    QLabel* imgMuenzen = nullptr;

    void GrpMuenzenClick(int index);

private:
    TfrmMuenzenDlg();
};
