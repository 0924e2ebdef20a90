#include "GeburtstageDlgU.h"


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

TfrmGeburtstageDlg& TfrmGeburtstageDlg::instanz()
{
    static TfrmGeburtstageDlg* dlg = new TfrmGeburtstageDlg;
    return *dlg;
}

TfrmGeburtstageDlg::TfrmGeburtstageDlg() : StartwerteDlg(dialogArt())
{
    const Regler r = regler(tr(" Personen in einer Gruppe (2–100) "), tr("Personen in einer Gruppe"), {5, 20, 330, 90},
                            GeburtstagsWerte::MinGruppe, GeburtstagsWerte::MaxGruppe, m_werte.gruppe, 10,
                            [this](int wert) { m_werte.gruppe = wert; });
    GrpGruppe = r.gruppe;
    ScrGruppe = r.balken;
    LblGruppe = r.wert;
    bildRahmen({345, 28, 160, 160}, QStringLiteral("geburtstage_kalender"), tr("Ein Kalenderblatt, ein Tag zweimal markiert"));
    tabReihenfolge({ScrGruppe});
}
