#include "GeburtstageDlgU.h"

#include "Rollbalken.h"

#include <QGroupBox>
#include <QLabel>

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

TfrmGeburtstageDlg& TfrmGeburtstageDlg::instanz()
{
    static TfrmGeburtstageDlg* dlg = new TfrmGeburtstageDlg;
    return *dlg;
}

TfrmGeburtstageDlg::TfrmGeburtstageDlg() : StartwerteDlg(dialogArt())
{
    GrpGruppe = new QGroupBox(tr(" Personen in einer Gruppe (2–100) "), this);
    GrpGruppe->setGeometry(5, 20, 500, 90);
    ScrGruppe = new Rollbalken(GrpGruppe);
    ScrGruppe->setGeometry(15, 40, 400, 25);
    ScrGruppe->setRange(GeburtstagsWerte::MinGruppe, GeburtstagsWerte::MaxGruppe);
    ScrGruppe->setPageStep(10);
    ScrGruppe->setValue(m_werte.gruppe);
    LblGruppe = etikett(GrpGruppe, QString::number(m_werte.gruppe), QRect(430, 43, 50, 17));
    ScrGruppe->setAccessibleName(tr("Personen in einer Gruppe"));
    connect(ScrGruppe, &QScrollBar::valueChanged, this, [this](int wert) {
        LblGruppe->setText(QString::number(wert));
        m_werte.gruppe = wert;
    });
    tabReihenfolge({ScrGruppe});
}
