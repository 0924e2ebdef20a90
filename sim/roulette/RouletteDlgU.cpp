/*
 * Builds the start-value dialog of the roulette: dialogArt hands the base class its layout as
 * data, and the constructor adds the picture of the wheel.
 */
#include "RouletteDlgU.h"

#include "Malflaeche.h"

#include <QLabel>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {575, 254};
    a.grpWH = {5, 10, 321, 70};
    a.grpZeit = {5, 90, 321, 90};
    a.scrFaktor = {303, 25};
    a.btnOk = {205, 212};
    a.btnAbbruch = {70, 212};
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}
} // namespace

TfrmRouletteDlg& TfrmRouletteDlg::instanz()
{
    static TfrmRouletteDlg* dlg = new TfrmRouletteDlg;
    return *dlg;
}

TfrmRouletteDlg::TfrmRouletteDlg() : StartwerteDlg(dialogArt())
{
    pnlRahmen = new Platte(this);
    // Starts right of the group boxes, which end at 326, and ends at 570 within the width of 575.
    pnlRahmen->setGeometry(340, 18, 230, 230);
    imgRoulette = bild(pnlRahmen, QStringLiteral("roulette"), tr("Roulettekessel"));
}
