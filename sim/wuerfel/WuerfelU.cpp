/*
 * Connects the dice experiments with the general distribution window. After the start dialog,
 * nachDialog builds a new WuerfelModell from the chosen variant; heading, distribution, trials and
 * key figures are then passed on to this model, together with the repetitions and counts kept by
 * the base class.
 */
#include "WuerfelU.h"

#include "WuerfelDlgU.h"


namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmWuerfel::tr("Würfel");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmWuerfel::tr("S&peichern");
    a.dateiname = TfrmWuerfel::tr("Würfel", "Dateiname");
    a.ueberschrift = TfrmWuerfel::tr("Würfelsimulation");
    a.testgeraet = true;
    return a;
}
} // namespace

TfrmWuerfel& TfrmWuerfel::instanz()
{
    static TfrmWuerfel* f = new TfrmWuerfel;
    return *f;
}

TfrmWuerfel::TfrmWuerfel() : VerteilungsFenster(fensterArt(), {}) {}

StartwerteDlg& TfrmWuerfel::startwerteDialog() { return TfrmWuerfelDlg::instanz(); }

void TfrmWuerfel::nachDialog(bool)
{
    // Taken over whether or not the dialog was accepted; the model is replaced as a whole, so
    // range and probabilities change together.
    m_modell = WuerfelModell(TfrmWuerfelDlg::instanz().werte());
}

// One die thrown once, "Sechs" a hit; sums of several dice and the wait for the
// first six are not one throw of one die.
std::optional<Testgeraet> TfrmWuerfel::testgeraet() const
{
    if (m_modell.werte().variante != 1)
        return std::nullopt;
    // One favourable face out of six.
    return Testgeraet{Testgeraet::Art::Augenzahl, 6, 1, 6};
}

QString TfrmWuerfel::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmWuerfel::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

int TfrmWuerfel::versuchZiehen() { return m_modell.Wurf(); }

Kennzahlen TfrmWuerfel::kennzahlenBerechnen() const
{
    return m_modell.KennzahlenBerechnen(m_haeufigkeit, z.Wiederholungen);
}

QList<Sammelgroesse> TfrmWuerfel::sammelGroessen() const
{
    QList<Sammelgroesse> liste;
    // For variants 1 to 3 the number is also the number of dice. Variant 4, the wait for the first
    // six, matches neither branch and gets no extra figure.
    const int wuerfel = m_modell.werte().variante;
    if (wuerfel == 1)
        liste << Sammelgroesse::anzahl(tr("Sechser"), 1.0 / 6);
    else if (wuerfel <= 3)
        liste << Sammelgroesse::anzahl(tr("mindestens ein Sechser"), double(m_modell.MindestensEineSechs()));
    return liste << VerteilungsFenster::sammelGroessen();
}
