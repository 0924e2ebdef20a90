/*
 * Lets the user choose the number of different pictures with one slider, whose callback writes
 * each change straight into m_werte, where werte() reads it.
 */
#include "SammelbilderDlgU.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

TfrmSammelbilderDlg& TfrmSammelbilderDlg::instanz()
{
    // One dialog serves all callers, which is what keeps the chosen number between openings.
    static TfrmSammelbilderDlg* dlg = new TfrmSammelbilderDlg;
    return *dlg;
}

TfrmSammelbilderDlg::TfrmSammelbilderDlg() : StartwerteDlg(DialogArt::mitRegler(KUBARIX_HILFESEITE))
{
    // The slider starts from the value in m_werte, so control and stored value agree from the
    // beginning.
    const Regler r = regler(tr(" Verschiedene Bilder (2–50) "), tr("Verschiedene Bilder"), ReglerPlatz,
                            SammelbilderWerte::MinBilder, SammelbilderWerte::MaxBilder, m_werte.bilder, 5,
                            [this](int wert) { m_werte.bilder = wert; });
    GrpBilder = r.gruppe;
    ScrBilder = r.balken;
    LblBilder = r.wert;
    etikett(GrpBilder, tr("6 Bilder: wie bei einem Würfel"), QRect(15, 68, 300, 17));
    bildRahmen(BildPlatz, QStringLiteral("sammelbilder_album"), tr("Ein Album mit sechs Plätzen, fünf davon gefüllt"));
    tabReihenfolge({ScrBilder});
}
