#pragma once
#include "StartwerteDlg.h"
#include "ZiegenModell.h"

class Radiogruppe;

class TfrmZiegenproblemDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmZiegenproblemDlg& instanz();

    Radiogruppe* GrpTueren = nullptr;
    Radiogruppe* GrpModerator = nullptr;

    // The doors and the host chosen, kept for the whole run of the program.
    const ZiegenWerte& werte() const { return m_werte; }

private:
    TfrmZiegenproblemDlg();

    ZiegenWerte m_werte;
};
