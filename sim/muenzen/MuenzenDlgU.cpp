#include "MuenzenDlgU.h"

#include "GlobalU.h"
#include "Jpeg.h"
#include "Malflaeche.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

int AnzMuenzen = 1;

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {512, 383};
    a.grpWH = {5, 210, 320, 70};
    a.y1 = 32;
    a.grpZeit = {5, 290, 320, 90};
    a.scrFaktor = {300, 25};
    a.lblWertX = 140;
    a.lblLangsamX = 228;
    a.y2 = 65;
    a.btnOk = {384, 345};
    a.btnAbbruch = {384, 300};
    a.hilfe = 102;
    a.ziel = &Wiederholungen;
    return a;
}
} // namespace

TfrmMuenzenDlg& TfrmMuenzenDlg::instanz()
{
    static TfrmMuenzenDlg* dlg = new TfrmMuenzenDlg;
    return *dlg;
}

TfrmMuenzenDlg::TfrmMuenzenDlg() : StartwerteDlg(dialogArt())
{
    GrpMuenzen = new QGroupBox(QStringLiteral(" Anzahl der Münzwürfe "), this);
    GrpMuenzen->setGeometry(5, 20, 320, 180);
    auto* gruppe = new QButtonGroup(this);
    QList<QWidget*> reihe;
    for (int i = 0; i < 10; ++i) {
        // Two columns, filled top to bottom.
        const QString text = i < 9 ? QStringLiteral("%1 x geworfen").arg(i + 1) : QStringLiteral("10x geworfen");
        items[i] = new QRadioButton(text, GrpMuenzen);
        items[i]->setGeometry(12 + (i / 5) * 155, 28 + (i % 5) * 29, 145, 24);
        gruppe->addButton(items[i], i);
        reihe << items[i];
    }
    items[0]->setChecked(true);
    connect(gruppe, &QButtonGroup::idClicked, this, &TfrmMuenzenDlg::GrpMuenzenClick);

    pnlRahmen = new Platte(this);
    pnlRahmen->setGeometry(335, 28, 172, 172);
    imgMuenzen = new QLabel(pnlRahmen);
    imgMuenzen->setGeometry(2, 2, 168, 168);
    imgMuenzen->setPixmap(QPixmap::fromImage(Jpeg::lesenDatei(QStringLiteral(":/bilder/muenzen.jpg"))));
    tabReihenfolge(reihe);
}

void TfrmMuenzenDlg::GrpMuenzenClick(int index) { AnzMuenzen = index + 1; }
