#include "SammelbilderDlgU.h"


#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {512, 303};
    a.grpWH = {5, 130, 320, 70};
    a.grpZeit = {5, 210, 320, 90};
    a.scrFaktor = {300, 25};
    a.btnOk = {384, 265};
    a.btnAbbruch = {384, 220};
    a.hilfe = KUBARIX_HILFESEITE;
    return a;
}
} // namespace

TfrmSammelbilderDlg& TfrmSammelbilderDlg::instanz()
{
    static TfrmSammelbilderDlg* dlg = new TfrmSammelbilderDlg;
    return *dlg;
}

TfrmSammelbilderDlg::TfrmSammelbilderDlg() : StartwerteDlg(dialogArt())
{
    const Regler r = regler(tr(" Verschiedene Bilder (2–50) "), tr("Verschiedene Bilder"), {5, 20, 330, 90},
                            SammelbilderWerte::MinBilder, SammelbilderWerte::MaxBilder, m_werte.bilder, 5,
                            [this](int wert) { m_werte.bilder = wert; });
    GrpBilder = r.gruppe;
    ScrBilder = r.balken;
    LblBilder = r.wert;
    etikett(GrpBilder, tr("6 Bilder: wie die Augenzahlen eines Würfels"), QRect(15, 68, 300, 17));
    bildRahmen({345, 28, 160, 160}, QStringLiteral("sammelbilder_album"), tr("Ein Album mit sechs Plätzen, fünf davon gefüllt"));
    tabReihenfolge({ScrBilder});
}
