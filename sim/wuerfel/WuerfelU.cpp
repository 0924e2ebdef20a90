#include "WuerfelU.h"

#include "GlobalU.h"
#include "WuerfelDlgU.h"

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = QStringLiteral("Würfel");
    a.hilfe = 101;
    a.speichern = QStringLiteral("S&peichern");
    a.drittes = QStringLiteral("&Kennzahlen");
    a.dateiname = QStringLiteral("Würfel");
    a.ueberschrift = QStringLiteral("Würfelsimulation");
    return a;
}
} // namespace

TfrmWuerfel& TfrmWuerfel::instanz()
{
    static TfrmWuerfel* f = new TfrmWuerfel;
    return *f;
}

TfrmWuerfel::TfrmWuerfel() : VerteilungsFenster(fensterArt(), 8) {}

bool TfrmWuerfel::dialogZeigen() { return TfrmWuerfelDlg::instanz().ausfuehren(); }

void TfrmWuerfel::nachDialog()
{
    FarbenSetzen();
    WahrscheinlichkeitenSetzen();
}

void TfrmWuerfel::WahrscheinlichkeitenSetzen()
{
    m_wahrscheinlichkeit.fill(0);
    for (int k = WuerfelModell::ersterWert(WuerfelVariante); k <= WuerfelModell::letzterWert(WuerfelVariante); ++k)
        m_wahrscheinlichkeit[k] = WuerfelModell::Wahrscheinlichkeit(WuerfelVariante, k);
}

QString TfrmWuerfel::beschreibung() const { return WuerfelModell::Ueberschrift(WuerfelVariante, Wiederholungen); }

Verteilungsanzeige::Verteilung TfrmWuerfel::verteilung() const
{
    using namespace WuerfelModell;
    const int v = WuerfelVariante;
    Verteilungsanzeige::Verteilung d;
    d.kopf = {v == 4 ? QStringLiteral("1.Sechser") : QStringLiteral("Augen"), QStringLiteral("Anzahl"),
              QStringLiteral("Simuliert"), QStringLiteral("Berechnet")};
    for (int k = ersterWert(v); k <= letzterWert(v); ++k) {
        const bool rest = k == MehrAls18;
        d.werte.append({k, zeile(v, k), rest ? -1 : zeile(v, k), rest ? QStringLiteral(">18") : QString::number(k),
                        m_wahrscheinlichkeit[k], Farben[k]});
    }
    d.summenZeile = summenZeile(v);
    d.schritt = Verteilungsanzeige::GrafSeite / d2(v);
    d.balkenbreite = Verteilungsanzeige::GrafSeite / d1(v);
    d.halbeBreite = d.balkenbreite / 2;
    d.erwartetMax = erwartetMax(v, Wiederholungen);
    return d;
}

int TfrmWuerfel::versuchZiehen() { return WuerfelModell::Wurf(WuerfelVariante); }

void TfrmWuerfel::kennzahlenBerechnen()
{
    KennzahlDaten = WuerfelModell::KennzahlenBerechnen(WuerfelVariante, m_haeufigkeit, Wiederholungen);
}
