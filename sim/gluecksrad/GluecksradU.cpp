/*
 * Ties the wheel of fortune to the general distribution window by overriding its steps. The
 * dialog's wheel is copied into m_modell when the dialog is accepted, and heading, table, spins,
 * picture and key figures are then all made from that copy. Later changes in the dialog therefore
 * do not reach the window until nachDialog runs again.
 */
#include "GluecksradU.h"

#include "GluecksradDlgU.h"
#include "Radbild.h"

#include <QGroupBox>
#include <QLabel>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmGluecksrad::tr("Glücksrad");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmGluecksrad::tr("&Speichern");
    a.dateiname = TfrmGluecksrad::tr("Glücksrad", "Dateiname");
    a.ueberschrift = TfrmGluecksrad::tr("Glücksradsimulation");
    a.stoppenStart = TfrmGluecksrad::tr("Berechnung anhalten ( ABBRUCH mit ESC )");
    return a;
}

VerteilungsArt verteilungsArt()
{
    VerteilungsArt v;
    v.tabelle.moveLeft(5);
    return v;
}
} // namespace

TfrmGluecksrad& TfrmGluecksrad::instanz()
{
    static TfrmGluecksrad* f = new TfrmGluecksrad;
    return *f;
}

TfrmGluecksrad::TfrmGluecksrad() : VerteilungsFenster(fensterArt(), verteilungsArt())
{
    GrpWinkel = new QGroupBox(tr(" Winkel der Sektoren "), flaeche());
    GrpWinkel->setGeometry(5, 60, 400, 50);
    for (int i = 0; i < 4; ++i)
        pnl[i] = wertEtikett(GrpWinkel, QRect(5 + 100 * i, 20, 90, 25), QString());
}

void TfrmGluecksrad::vorbereiten()
{
    // Every opening starts from two sectors' angles, whatever the dialog shows.
    TfrmGluecksradDlg::instanz().winkelZuruecksetzen();
}

StartwerteDlg& TfrmGluecksrad::startwerteDialog() { return TfrmGluecksradDlg::instanz(); }

void TfrmGluecksrad::nachDialog(bool angenommen)
{
    // The boxes are hidden in either case; after a cancel the model keeps its former wheel.
    GrpWinkel->hide();
    grpWH->hide();
    if (!angenommen)
        return;
    m_modell = GluecksradModell(TfrmGluecksradDlg::instanz().werte());
}

void TfrmGluecksrad::wertAnzeigenZeigen(bool an)
{
    VerteilungsFenster::wertAnzeigenZeigen(an);
    GrpWinkel->setVisible(an);
    if (!an)
        return;
    // The last sector's panel always shows the rest of the circle.
    const GluecksradWerte& rad = m_modell.werte();
    for (int i = 0; i < 4; ++i) {
        const int j = i + 1;
        // Panel i belongs to sector i + 1. Panels beyond the number of sectors are hidden, though
        // their text and colour are set as well.
        pnl[i]->setVisible(j <= rad.anzahl);
        QPalette pal = pnl[i]->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(SektorFarbe(j)));
        pnl[i]->setPalette(pal);
        pnl[i]->setText(QStringLiteral("S%1: %2°").arg(j).arg(rad.sektorWinkel(j)));
    }
}

QString TfrmGluecksrad::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmGluecksrad::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

int TfrmGluecksrad::versuchZiehen() { return m_modell.Dreh(); }

void TfrmGluecksrad::tabelleErgaenzen(Leinwand& c)
{
    // SektorenZeichnen sets only the brush and outlines the pies with the pen it finds, so the pen
    // has to be set up first.
    c.stift.farbe = Qt::black;
    c.stift.breite = 1;
    c.stift.stil = StiftStil::Durchgehend;
    SektorenZeichnen(c, QPoint(198, 400), 148, 100, m_modell.werte());
}

QString TfrmGluecksrad::ergaenzungText() const
{
    // Without accepted start values there is no wheel to describe, so the text stays empty.
    if (!z.StartwerteOk)
        return {};
    const GluecksradWerte& rad = m_modell.werte();
    QStringList sektoren;
    for (int j = 1; j <= rad.anzahl; ++j)
        sektoren << tr("Sektor %1: %2 Grad").arg(j).arg(rad.sektorWinkel(j));
    // tr fills in %n and picks the plural form, then arg puts the list in place of %1, for example
    // "Sektor 1: 90 Grad; Sektor 2: 270 Grad".
    return tr("Glücksrad mit %n Sektoren: %1", nullptr, rad.anzahl).arg(sektoren.join(QStringLiteral("; ")));
}

Kennzahlen TfrmGluecksrad::kennzahlenBerechnen() const
{
    return m_modell.KennzahlenBerechnen(m_haeufigkeit, z.Wiederholungen);
}
