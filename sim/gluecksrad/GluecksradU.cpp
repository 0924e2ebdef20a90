#include "GluecksradU.h"

#include "GlobalU.h"
#include "GluecksradDlgU.h"

#include <QGroupBox>
#include <QLabel>

using namespace GluecksradModell;

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = QStringLiteral("Glücksrad");
    a.hilfe = 103;
    a.speichern = QStringLiteral("&Speichern");
    a.drittes = QStringLiteral("&Kennzahlen");
    a.dateiname = QStringLiteral("Glücksrad");
    a.ueberschrift = QStringLiteral("Glücksradsimulation");
    a.stoppenStart = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
    return a;
}
} // namespace

TfrmGluecksrad& TfrmGluecksrad::instanz()
{
    static TfrmGluecksrad* f = new TfrmGluecksrad;
    return *f;
}

TfrmGluecksrad::TfrmGluecksrad() : VerteilungsFenster(fensterArt(), 5)
{
    GrpWinkel = new QGroupBox(QStringLiteral(" Winkel der Sektoren "), flaeche());
    GrpWinkel->setGeometry(5, 60, 400, 50);
    for (int i = 0; i < 4; ++i)
        pnl[i] = wertEtikett(GrpWinkel, QRect(5 + 100 * i, 20, 90, 25), QString());
}

void TfrmGluecksrad::vorbereiten()
{
    // Every opening starts from two sectors' angles, whatever the dialog shows.
    Winkel = {0, 120, 0, 0, 240};
}

bool TfrmGluecksrad::dialogZeigen() { return TfrmGluecksradDlg::instanz().ausfuehren(); }

void TfrmGluecksrad::nachDialog()
{
    GrpWinkel->hide();
    grpWH->hide();
    if (DlgAbbruch)
        return;
    m_rad = AktuellesRad();
    m_wahrscheinlichkeit.fill(0);
    for (int j = 1; j <= m_rad.anzahl; ++j) {
        m_wahrscheinlichkeit[j] = Wahrscheinlichkeit(m_rad, j);
        Farben[j] = SektorFarben[j];
    }
}

void TfrmGluecksrad::wertAnzeigenZeigen(bool an)
{
    VerteilungsFenster::wertAnzeigenZeigen(an);
    GrpWinkel->setVisible(an);
    if (!an)
        return;
    // The last sector's panel always shows the rest of the circle.
    const int m = m_rad.anzahl;
    for (int i = 0; i < 4; ++i) {
        const int j = i + 1;
        pnl[i]->setVisible(j <= m);
        QPalette pal = pnl[i]->palette();
        pal.setColor(QPalette::WindowText, SektorFarben[j]);
        pnl[i]->setPalette(pal);
        pnl[i]->setText(QStringLiteral("S%1: %2°").arg(j).arg(m_rad.sektorWinkel(j)));
    }
}

QString TfrmGluecksrad::beschreibung() const { return Ueberschrift(m_rad.anzahl, Wiederholungen); }

Verteilungsanzeige::Verteilung TfrmGluecksrad::verteilung() const
{
    const int m = m_rad.anzahl;
    Verteilungsanzeige::Verteilung d;
    d.kopf = {QStringLiteral("Sektoren"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert"),
              QStringLiteral("Berechnet")};
    for (int j = 1; j <= m; ++j)
        d.werte.append({j, j, j, QString::number(j), m_wahrscheinlichkeit[j], Farben[j]});
    d.summenZeile = m + 1;
    d.schritt = Verteilungsanzeige::GrafSeite / (m + 1);
    d.halbeBreite = d.schritt / 3;
    d.balkenbreite = 2 * d.halbeBreite;
    d.erwartetMax = erwartetMax(m_rad, Wiederholungen);
    return d;
}

int TfrmGluecksrad::versuchZiehen() { return Dreh(m_rad); }

void TfrmGluecksrad::tabelleErgaenzen(Leinwand& c)
{
    c.stift.farbe = Qt::black;
    c.stift.breite = 1;
    c.stift.stil = StiftStil::Durchgehend;
    SektorenZeichnen(c, QPoint(198, 400), 148, 100, m_rad);
}

void TfrmGluecksrad::kennzahlenBerechnen()
{
    KennzahlDaten = KennzahlenBerechnen(m_rad, m_haeufigkeit, Wiederholungen);
}
