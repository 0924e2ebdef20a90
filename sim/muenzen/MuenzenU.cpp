#include "MuenzenU.h"

#include "GlobalU.h"
#include "MuenzenDlgU.h"

#include <QGroupBox>
#include <QLabel>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = QStringLiteral("Münzen");
    a.hilfe = 102;
    a.speichern = QStringLiteral("&Speichern");
    a.drittes = QStringLiteral("&Kennzahlen");
    a.dateiname = QStringLiteral("Münzen");
    a.ueberschrift = QStringLiteral("Münzensimulation");
    return a;
}
} // namespace

TfrmMuenzen& TfrmMuenzen::instanz()
{
    static TfrmMuenzen* f = new TfrmMuenzen;
    return *f;
}

TfrmMuenzen::TfrmMuenzen() : VerteilungsFenster(fensterArt(), 8)
{
    grpP = new QGroupBox(QStringLiteral(" Wahrscheinlichkeit für Wappen  "), flaeche());
    grpP->setGeometry(5, 60, 280, 50);
    lblP = wertEtikett(grpP, QRect(2, 21, 276, 27), QStringLiteral("0,5"), FarbeMaroon);
}

bool TfrmMuenzen::dialogZeigen() { return TfrmMuenzenDlg::instanz().ausfuehren(); }

void TfrmMuenzen::nachDialog()
{
    FarbenSetzen();
    m_wahrscheinlichkeit.fill(0);
    for (int k = 0; k <= AnzMuenzen; ++k)
        m_wahrscheinlichkeit[k] = MuenzenModell::Wahrscheinlichkeit(AnzMuenzen, k);
}

void TfrmMuenzen::wertAnzeigenZeigen(bool an)
{
    VerteilungsFenster::wertAnzeigenZeigen(an);
    grpP->setVisible(an);
}

QString TfrmMuenzen::beschreibung() const { return MuenzenModell::Ueberschrift(AnzMuenzen, Wiederholungen); }

Verteilungsanzeige::Verteilung TfrmMuenzen::verteilung() const
{
    const int n = AnzMuenzen;
    Verteilungsanzeige::Verteilung d;
    d.kopf = {QStringLiteral("Wappen"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert"),
              QStringLiteral("Berechnet")};
    for (int k = 0; k <= n; ++k)
        d.werte.append({k, k + 1, k + 1, QString::number(k), m_wahrscheinlichkeit[k], Farben[k]});
    d.summenZeile = n + 2;
    d.schritt = Verteilungsanzeige::GrafSeite / (n + 2);
    d.halbeBreite = d.schritt / 3;
    d.balkenbreite = 2 * d.halbeBreite;
    d.erwartetMax = MuenzenModell::erwartetMax(n, Wiederholungen);
    return d;
}

int TfrmMuenzen::versuchZiehen() { return MuenzenModell::Wurf(AnzMuenzen); }

void TfrmMuenzen::kennzahlenBerechnen()
{
    KennzahlDaten = MuenzenModell::KennzahlenBerechnen(AnzMuenzen, m_haeufigkeit, Wiederholungen);
}
