/*
 * Offers the number of doors and the host's behaviour, and holds the choice for the game window. A
 * click writes straight into m_werte, which the window reads through werte() once the dialog is
 * accepted.
 */
#include "ZiegenproblemDlgU.h"

#include "Radiogruppe.h"

TfrmZiegenproblemDlg& TfrmZiegenproblemDlg::instanz()
{
    static TfrmZiegenproblemDlg* dlg = new TfrmZiegenproblemDlg;
    return *dlg;
}

TfrmZiegenproblemDlg::TfrmZiegenproblemDlg() : StartwerteDlg(DialogArt::linksUnten({592, 383}, 465, KUBARIX_HILFESEITE))
{
    QStringList tueren;
    for (int n = ZiegenWerte::MinTueren; n <= ZiegenWerte::MaxTueren; ++n)
        tueren << tr("%1 Türen").arg(n);
    GrpTueren = new Radiogruppe(tr(" Anzahl der Türen "), tueren, 2, this);
    GrpTueren->setGeometry(5, 20, 240, 180);
    // The labels start at MinTueren, so index 0 means 3 doors and index 7 means 10.
    connect(GrpTueren, &Radiogruppe::geklickt, this,
            [this](int index) { m_werte.tueren = ZiegenWerte::MinTueren + index; });
    GrpModerator = new Radiogruppe(tr(" Der Moderator "),
                                   {tr("weiß, wo das Auto steht"), tr("öffnet zufällig eine andere Tür")}, 1, this);
    GrpModerator->setGeometry(255, 20, 332, 100);
    connect(GrpModerator, &Radiogruppe::geklickt, this, [this](int index) { m_werte.moderatorWeiss = index == 0; });
    bildRahmen({335, 128, 124, 160}, QStringLiteral("ziegen_tueren"), tr("Drei Türen, hinter der mittleren eine Ziege"));
    // Both first buttons match ZiegenWerte's defaults, 3 doors and a knowing host, so display and
    // values agree from the start.
    GrpTueren->setItemIndex(0);
    GrpModerator->setItemIndex(0);
    tabReihenfolge(GrpTueren->knoepfe() + GrpModerator->knoepfe());
}
