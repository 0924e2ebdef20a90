/*
 * Builds the start-value dialog of the birthday simulation: one slider whose callback writes the
 * group size straight into m_werte, from where the simulation window takes it once the dialog is
 * accepted.
 */
#include "GeburtstageDlgU.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

TfrmGeburtstageDlg& TfrmGeburtstageDlg::instanz()
{
    static TfrmGeburtstageDlg* dlg = new TfrmGeburtstageDlg;
    return *dlg;
}

TfrmGeburtstageDlg::TfrmGeburtstageDlg() : StartwerteDlg(DialogArt::mitRegler(KUBARIX_HILFESEITE))
{
    // The range in the title is fixed text, so it has to change together with MinGruppe and
    // MaxGruppe.
    const Regler r = regler(tr(" Personen in einer Gruppe (2–100) "), tr("Personen in einer Gruppe"), ReglerPlatz,
                            GeburtstagsWerte::MinGruppe, GeburtstagsWerte::MaxGruppe, m_werte.gruppe, 10,
                            [this](int wert) { m_werte.gruppe = wert; });
    GrpGruppe = r.gruppe;
    ScrGruppe = r.balken;
    LblGruppe = r.wert;
    bildRahmen(BildPlatz, QStringLiteral("geburtstage_kalender"), tr("Ein Kalenderblatt, ein Tag zweimal markiert"));
    tabReihenfolge({ScrGruppe});
}
