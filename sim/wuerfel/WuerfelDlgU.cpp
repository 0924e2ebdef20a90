#include "WuerfelDlgU.h"

#include "GlobalU.h"
#include "Jpeg.h"
#include "Malflaeche.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

int WuerfelVariante = 1;

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {502, 353};
    a.grpWH = {5, 180, 335, 70};
    a.y1 = 32;
    a.grpZeit = {5, 260, 335, 90};
    a.scrFaktor = {303, 25};
    a.lblWertX = 140;
    a.lblLangsamX = 228;
    a.y2 = 65;
    a.btnOk = {378, 314};
    a.btnAbbruch = {378, 270};
    a.hilfe = 101;
    a.ziel = &Wiederholungen;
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
    GrpWuerfel = new QGroupBox(QStringLiteral(" Werfen von Würfeln "), this);
    GrpWuerfel->setGeometry(5, 10, 335, 160);
    static const char* const texte[] = {"Werfen eines Würfels", "Werfen von zwei Würfeln",
                                        "Werfen von drei Würfeln", "Wefen eines Würfels bis zum 1.Sechser"};
    auto* gruppe = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(QString::fromUtf8(texte[i]), GrpWuerfel);
        items[i]->setGeometry(12, 28 + 32 * i, 318, 24);
        gruppe->addButton(items[i], i);
    }
    items[0]->setChecked(true);
    connect(gruppe, &QButtonGroup::idClicked, this, &TfrmWuerfelDlg::GrpWuerfelClick);

    pnlRahmen = new Platte(this);
    pnlRahmen->setGeometry(348, 18, 150, 150);
    for (int i = 0; i < 4; ++i) {
        bilder[i] = new QLabel(pnlRahmen);
        bilder[i]->setGeometry(2, 2, 146, 146);
        bilder[i]->setPixmap(QPixmap::fromImage(Jpeg::lesenDatei(QStringLiteral(":/bilder/wuerfel_%1.jpg").arg(i + 1))));
    }
    // W1 lies on top until a choice is made.
    bilder[0]->raise();
    tabReihenfolge({items[0], items[1], items[2], items[3]});
}

void TfrmWuerfelDlg::GrpWuerfelClick(int index)
{
    WuerfelVariante = index + 1;
    for (int i = 0; i < 4; ++i)
        bilder[i]->setVisible(i == index);
}
