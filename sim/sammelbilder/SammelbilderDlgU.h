#pragma once
#include "SammelbilderModell.h"
#include "StartwerteDlg.h"

class QGroupBox;
class QLabel;
class QScrollBar;

class TfrmSammelbilderDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmSammelbilderDlg& instanz();

    QGroupBox* GrpBilder = nullptr;
    QScrollBar* ScrBilder = nullptr;
    QLabel* LblBilder = nullptr;

    // The number of pictures chosen, kept for the whole run of the program.
    const SammelbilderWerte& werte() const { return m_werte; }

private:
    TfrmSammelbilderDlg();

    SammelbilderWerte m_werte;
};
