/*
 * Builds the start-value dialog for coin tosses, with ten radio buttons for 1 to 10 tosses beside
 * a picture, and stores the chosen number in m_werte.
 */
#include "MuenzenDlgU.h"

#include "Malflaeche.h"

#include "Radiogruppe.h"

#include <QLabel>

TfrmMuenzenDlg& TfrmMuenzenDlg::instanz()
{
    static TfrmMuenzenDlg* dlg = new TfrmMuenzenDlg;
    return *dlg;
}

TfrmMuenzenDlg::TfrmMuenzenDlg() : StartwerteDlg(DialogArt::linksUnten({512, 383}, 384, KUBARIX_HILFESEITE))
{
    QStringList texte;
    for (int i = 1; i <= 9; ++i)
        texte << tr("%n x geworfen", nullptr, i);
    texte << tr("10x geworfen");
    GrpMuenzen = new Radiogruppe(tr(" Anzahl der Münzwürfe "), texte, 2, this);
    GrpMuenzen->setGeometry(5, 20, 320, 180);
    connect(GrpMuenzen, &Radiogruppe::geklickt, this, &TfrmMuenzenDlg::GrpMuenzenClick);

    pnlRahmen = new Platte(this);
    pnlRahmen->setGeometry(335, 28, 172, 172);
    imgMuenzen = bild(pnlRahmen, QStringLiteral("muenzen"), tr("Fünf Münzen"));
    tabReihenfolge(GrpMuenzen->knoepfe());
}

// The buttons count from 0 and the tosses from 1: index 2 gives 3 tosses. The order of texte must
// therefore stay as it is.
void TfrmMuenzenDlg::GrpMuenzenClick(int index) { m_werte.anzahl = index + 1; }
