/*
 * Lets the user choose one of four dice experiments and shows a matching picture. A click on a
 * radio button goes to GrpWuerfelClick, which stores the choice in m_werte and swaps the picture;
 * the dice window reads it through werte(). The dialog is a single instance, so the choice
 * outlasts its closing.
 */
#include "WuerfelDlgU.h"

#include "Malflaeche.h"

#include "Radiogruppe.h"

#include <QLabel>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {502, 353};
    a.grpWH = {5, 180, 335, 70};
    a.grpZeit = {5, 260, 335, 90};
    a.scrFaktor = {303, 25};
    a.btnOk = {378, 314};
    a.btnAbbruch = {378, 270};
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}
} // namespace

TfrmWuerfelDlg& TfrmWuerfelDlg::instanz()
{
    static TfrmWuerfelDlg* dlg = new TfrmWuerfelDlg;
    return *dlg;
}

TfrmWuerfelDlg::TfrmWuerfelDlg() : StartwerteDlg(dialogArt())
{
    GrpWuerfel = new Radiogruppe(tr(" Werfen von Würfeln "),
                                 {tr("Werfen eines Würfels"), tr("Werfen von zwei Würfeln"),
                                  tr("Werfen von drei Würfeln"),
                                  tr("Wefen eines Würfels bis zum 1.Sechser")},
                                 1, this);
    GrpWuerfel->setGeometry(5, 10, 335, 160);
    connect(GrpWuerfel, &Radiogruppe::geklickt, this, &TfrmWuerfelDlg::GrpWuerfelClick);

    pnlRahmen = new Platte(this);
    pnlRahmen->setGeometry(348, 18, 150, 150);
    // QT_TR_NOOP only marks the texts for translation; tr in the loop below looks them up when the
    // dialog is built.
    static const char* const zuSehen[] = {QT_TR_NOOP("Ein Würfel"), QT_TR_NOOP("Zwei Würfel"),
                                          QT_TR_NOOP("Drei Würfel"), QT_TR_NOOP("Fünf Würfe eines Würfels")};
    for (int i = 0; i < 4; ++i)
        bilder[i] = bild(pnlRahmen, QStringLiteral("wuerfel_%1").arg(i + 1), tr(zuSehen[i]));
    // W1 lies on top until a choice is made.
    bilder[0]->raise();
    tabReihenfolge(GrpWuerfel->knoepfe());
}

void TfrmWuerfelDlg::GrpWuerfelClick(int index)
{
    // Buttons count from 0, variants from 1: index 2 stores variant 3 and leaves only bilder[2]
    // visible.
    m_werte.variante = index + 1;
    for (int i = 0; i < 4; ++i)
        bilder[i]->setVisible(i == index);
}
