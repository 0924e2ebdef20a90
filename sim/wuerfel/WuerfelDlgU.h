#pragma once
#include "StartwerteDlg.h"

#include <array>

class QLabel;
class Platte;
class Radiogruppe;

// The dice experiment chosen in the dialog: 1 one die, 2 two dice, 3 three dice,
// 4 one die until the first six. Kept for the whole run of the program.
extern int WuerfelVariante;

class TfrmWuerfelDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmWuerfelDlg& instanz();

    Radiogruppe* GrpWuerfel = nullptr;
    Platte* pnlRahmen = nullptr;
    std::array<QLabel*, 4> bilder{}; // W1 … W4

    void GrpWuerfelClick(int index);

private:
    TfrmWuerfelDlg();
};
