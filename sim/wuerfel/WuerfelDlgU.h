#pragma once
#include "StartwerteDlg.h"
#include "WuerfelModell.h"

#include <array>

class QLabel;
class Platte;
class Radiogruppe;

class TfrmWuerfelDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmWuerfelDlg& instanz();

    Radiogruppe* GrpWuerfel = nullptr;
    Platte* pnlRahmen = nullptr;
    std::array<QLabel*, 4> bilder{}; // W1 … W4

    // The experiment chosen, kept for the whole run of the program.
    const WuerfelWerte& werte() const { return m_werte; }

    void GrpWuerfelClick(int index);

private:
    TfrmWuerfelDlg();

    WuerfelWerte m_werte;
};
