#include "ZiegenproblemDlgU.h"

#include "Radiogruppe.h"

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {592, 383};
    a.grpWH = {5, 210, 320, 70};
    a.grpZeit = {5, 290, 320, 90};
    a.scrFaktor = {300, 25};
    a.btnOk = {465, 345};
    a.btnAbbruch = {465, 300};
    a.hilfe = KUBARIX_HILFESEITE;
    return a;
}
} // namespace

TfrmZiegenproblemDlg& TfrmZiegenproblemDlg::instanz()
{
    static TfrmZiegenproblemDlg* dlg = new TfrmZiegenproblemDlg;
    return *dlg;
}

TfrmZiegenproblemDlg::TfrmZiegenproblemDlg() : StartwerteDlg(dialogArt())
{
    QStringList tueren;
    for (int n = ZiegenWerte::MinTueren; n <= ZiegenWerte::MaxTueren; ++n)
        tueren << tr("%1 Türen").arg(n);
    GrpTueren = new Radiogruppe(tr(" Anzahl der Türen "), tueren, 2, this);
    GrpTueren->setGeometry(5, 20, 240, 180);
    connect(GrpTueren, &Radiogruppe::geklickt, this,
            [this](int index) { m_werte.tueren = ZiegenWerte::MinTueren + index; });
    GrpModerator = new Radiogruppe(tr(" Der Moderator "),
                                   {tr("weiß, wo das Auto steht"), tr("öffnet zufällig eine andere Tür")}, 1, this);
    GrpModerator->setGeometry(255, 20, 332, 100);
    connect(GrpModerator, &Radiogruppe::geklickt, this, [this](int index) { m_werte.moderatorWeiss = index == 0; });
    GrpTueren->setItemIndex(0);
    GrpModerator->setItemIndex(0);
    tabReihenfolge(GrpTueren->knoepfe() + GrpModerator->knoepfe());
}
