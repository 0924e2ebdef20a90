#pragma once
#include "StartwerteDlg.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;
class Platte;

// Number of coins thrown per trial (1 … 10), kept for the whole run of the program.
extern int AnzMuenzen;

class TfrmMuenzenDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmMuenzenDlg& instanz();

    QGroupBox* GrpMuenzen = nullptr;
    std::array<QRadioButton*, 10> items{};
    Platte* pnlRahmen = nullptr;
    QLabel* imgMuenzen = nullptr;

    void GrpMuenzenClick(int index);

private:
    TfrmMuenzenDlg();
};
