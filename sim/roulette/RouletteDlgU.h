#pragma once
#include "StartwerteDlg.h"

class Platte;
class QLabel;

// The roulette asks only for the number of spins and the delay, beside a picture
// of the wheel.
class TfrmRouletteDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmRouletteDlg& instanz();

    Platte* pnlRahmen = nullptr;
    QLabel* imgRoulette = nullptr;

private:
    TfrmRouletteDlg();
};
