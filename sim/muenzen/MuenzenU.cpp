/*
 * The window of the coin simulation answers the hooks of VerteilungsFenster from a single
 * MuenzenModell. After the start-value dialog nachDialog replaces that model, and description,
 * distribution, draws and key figures then follow the new number of coins. The counts and the
 * number of trials are not held here but come from the base class.
 */
#include "MuenzenU.h"

#include "Tabellenmaler.h"
#include "MuenzenDlgU.h"
#include "Zahltext.h"

#include <QGroupBox>
#include <QLabel>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmMuenzen::tr("Münzen");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmMuenzen::tr("&Speichern");
    a.dateiname = TfrmMuenzen::tr("Münzen", "Dateiname");
    a.ueberschrift = TfrmMuenzen::tr("Münzensimulation");
    a.testgeraet = true;
    return a;
}
} // namespace

TfrmMuenzen& TfrmMuenzen::instanz()
{
    // Made on the first call and never deleted, so no widget is destroyed during static
    // destruction, when the application object may be gone.
    static TfrmMuenzen* f = new TfrmMuenzen;
    return *f;
}

TfrmMuenzen::TfrmMuenzen() : VerteilungsFenster(fensterArt(), {})
{
    // The group box belongs to flaeche() as its Qt parent, so there is no delete here.
    grpP = new QGroupBox(tr(" Wahrscheinlichkeit für Wappen  "), flaeche());
    grpP->setGeometry(5, 60, 280, 50);
    lblP = wertEtikett(grpP, QRect(2, 21, 276, 27), DezimalText(0.5L, 1), alsFarbe(Farbe::Maroon));
}

StartwerteDlg& TfrmMuenzen::startwerteDialog() { return TfrmMuenzenDlg::instanz(); }

void TfrmMuenzen::nachDialog(bool)
{
    // The flag is not looked at: the model is rebuilt from the dialog's stored values whatever it
    // says.
    m_modell = MuenzenModell(TfrmMuenzenDlg::instanz().werte());
}

// One coin, heads a hit; several thrown at once are not one device.
std::optional<Testgeraet> TfrmMuenzen::testgeraet() const
{
    if (m_modell.anzahl() != 1)
        return std::nullopt;
    return Testgeraet{Testgeraet::Art::Wappen, 6, 1, 2};
}

void TfrmMuenzen::wertAnzeigenZeigen(bool an)
{
    VerteilungsFenster::wertAnzeigenZeigen(an);
    grpP->setVisible(an);
}

QString TfrmMuenzen::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmMuenzen::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

int TfrmMuenzen::versuchZiehen() { return m_modell.Wurf(); }

Kennzahlen TfrmMuenzen::kennzahlenBerechnen() const
{
    return m_modell.KennzahlenBerechnen(m_haeufigkeit, z.Wiederholungen);
}
