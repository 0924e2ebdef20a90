/*
 * Start dialog for the Galton board: fixed positions go to the base class, the constructor adds
 * the row choice and a picture, and a click stores the row count that werte() hands out.
 */
#include "GaltonbrettDlgU.h"

#include "Malflaeche.h"
#include "Radiogruppe.h"

#include <QLabel>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {587, 353};
    a.grpWH = {8, 210, 280, 90};
    a.y1 = 40;
    a.grpZeit = {302, 210, 280, 90};
    a.scrFaktor = {260, 25};
    a.lblWertX = 120;
    a.lblLangsamX = 188;
    a.btnOk = {462, 312};
    a.btnAbbruch = {302, 312};
    a.fokusAnzahl = true;
    a.pruefenBeiFokus = true;
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}
} // namespace

TfrmGaltonbrettDlg& TfrmGaltonbrettDlg::instanz()
{
    // Built at the first call; held by pointer, so no static destructor touches the widget at
    // exit, after the QApplication may have gone.
    static TfrmGaltonbrettDlg* dlg = new TfrmGaltonbrettDlg;
    return *dlg;
}

TfrmGaltonbrettDlg::TfrmGaltonbrettDlg() : StartwerteDlg(dialogArt())
{
    QStringList texte;
    for (int i = 1; i <= GaltonbrettModell::MaxReihen; ++i)
        texte << (i == 1 ? tr("%1 Stiftreihe") : tr("%1 Stiftreihen")).arg(i);
    // The single-digit items of the second column line up with "10".
    for (int i = 5; i <= 8; ++i)
        texte[i].prepend(QLatin1Char(' '));
    grpEbenen = new Radiogruppe(tr(" Simulationsauswahl "), texte, 2, this);
    grpEbenen->setGeometry(10, 12, 351, 190);
    connect(grpEbenen, &Radiogruppe::geklickt, this, &TfrmGaltonbrettDlg::grpEbenenClick);

    pnlGalton = new Platte(this);
    pnlGalton->setGeometry(372, 20, 210, 182);
    imgGalton = bild(pnlGalton, QStringLiteral("galtonbrett"), tr("Galtonbrett mit seinen Nägeln"));
    tabReihenfolge(grpEbenen->knoepfe());
}

// The index counts from 0 in the order of texte: 0 gives 1 row, 9 gives 10, which is MaxReihen.
void TfrmGaltonbrettDlg::grpEbenenClick(int index) { m_werte.stiftreihen = index + 1; }
