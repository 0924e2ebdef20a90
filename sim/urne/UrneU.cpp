/*
 * Runs the urn simulation's window: it feeds the distribution window it derives from with trials,
 * texts and tables taken from one UrneModell. nachDialog rebuilds that model from the dialog's
 * values, and the heading, the distribution, the trials and the value boxes then read it. The flag
 * m_zusatzDa tells whether the additional table belongs to the present series: zusatzberechnung
 * alone sets it, a new series or a closed dialog clears it, and painting and CSV export both obey
 * it. Ball pictures are loaded on demand and kept until freigeben.
 */
#include "UrneU.h"

#include "Bilder.h"
#include "Malflaeche.h"
#include "Vorlesen.h"
#include "Tabellenmaler.h"
#include "UrneDlgU.h"

#include <QGroupBox>
#include <QLabel>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmUrne::tr("Urne");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmUrne::tr("S&peichern");
    a.drittes = DrittesMenue::Zusatzberechnung;
    a.dateiname = TfrmUrne::tr("Urne", "Dateiname");
    a.ueberschrift = TfrmUrne::tr("Urnensimulation");
    a.testgeraet = true;
    // Same top, width and height as the boxes for draws (x 420) and replacement (x 650) built in
    // the constructor, so the trial count continues their row; move them together.
    a.anzahl = {870, 60, 140, 50};
    a.anzahlTitel = TfrmUrne::tr(" Versuche ");
    a.anzahlEtikett = {2, 24, 136, 24};
    return a;
}

VerteilungsArt verteilungsArt()
{
    VerteilungsArt v;
    v.tabelle = {5, 115, 400, 595};
    v.grafik = {}; // the additional table stands where the others have their chart
    return v;
}

} // namespace

TfrmUrne& TfrmUrne::instanz()
{
    // Created at the first call and held by pointer, so no static destructor deletes the widget at
    // program end, when the QApplication may be gone already.
    static TfrmUrne* f = new TfrmUrne;
    return *f;
}

TfrmUrne::TfrmUrne() : VerteilungsFenster(fensterArt(), verteilungsArt())
{
    QWidget* c = flaeche();
    grpKugeln = new QGroupBox(tr(" Anzahl der Kugeln "), c);
    grpKugeln->setGeometry(5, 60, 400, 50);
    pnlA = wertEtikett(grpKugeln, QRect(20, 20, 90, 25), QStringLiteral("10"), Qt::red);
    pnlB = wertEtikett(grpKugeln, QRect(150, 20, 90, 25), QStringLiteral("10"), Qt::black);
    pnlC = wertEtikett(grpKugeln, QRect(280, 20, 90, 25), QStringLiteral("10"), Qt::blue);
    // The counts stand in their balls' colours, which a reader says.
    Vorlesen::wertTitelSetzen(pnlA, tr("Rot"));
    Vorlesen::wertTitelSetzen(pnlB, tr("Schwarz"));
    Vorlesen::wertTitelSetzen(pnlC, tr("Blau"));
    grpZiehung = new QGroupBox(tr(" Ziehungen "), c);
    grpZiehung->setGeometry(420, 60, 140, 50);
    lblZiehung = wertEtikett(grpZiehung, QRect(2, 24, 136, 24), QStringLiteral("2"));
    grpZuruecklegen = new QGroupBox(tr(" Zurücklegen "), c);
    grpZuruecklegen->setGeometry(650, 60, 140, 50);
    lblZuruecklegen = wertEtikett(grpZuruecklegen, QRect(2, 24, 136, 24), tr("Ja"));

    pntTab2 = weisseMalflaeche(QRect(420, 115, 590, 595), pnlRahmen2);
    // The callback only draws what the state allows at that moment; changing m_zusatzDa shows
    // nothing until the area is repainted.
    pntTab2->setMalen([this](Leinwand& l) { pntTab2Paint(l); });
    Vorlesen::beschreiben(pntTab2, Vorlesen::Art::Tabelle, tr("Zusatzberechnung"));
    pnlRahmen2->hide();
}

void TfrmUrne::vorbereiten() { m_zusatzDa = false; }

StartwerteDlg& TfrmUrne::startwerteDialog() { return TfrmUrneDlg::instanz(); }

void TfrmUrne::nachDialog(bool)
{
    // New start values, accepted or not, end the last series' additional table.
    m_zusatzDa = false;
    // Accepted or not, the boxes of the last values go; accepted values show anew.
    wertAnzeigenZeigen(false);
    // Replace the model before the test below, which must see the new number of draws. The boxes
    // were hidden first, and hiding returns before it reads the model.
    m_modell = UrneModell(TfrmUrneDlg::instanz().werte());
    // One draw has no additional table; with more, a panel left from an earlier
    // calculation stays, empty until the next one.
    if (m_modell.werte().ziehungen == 1)
        pnlRahmen2->hide();
}

void TfrmUrne::wertAnzeigenZeigen(bool an)
{
    VerteilungsFenster::wertAnzeigenZeigen(an);
    grpKugeln->setVisible(an);
    grpZiehung->setVisible(an);
    grpZuruecklegen->setVisible(an);
    if (!an)
        return;
    const UrneWerte& w = m_modell.werte();
    lblZuruecklegen->setText(w.mitZuruecklegen ? tr("Ja") : tr("Nein"));
    lblZiehung->setText(QString::number(w.ziehungen));
    pnlA->setText(QString::number(w.rot));
    pnlB->setText(QString::number(w.schwarz));
    pnlC->setText(QString::number(w.blau));
    // Set on each showing, because a label hidden explicitly stays hidden when its group box
    // reappears: after a two-colour urn, a three-colour one must bring blue back.
    pnlC->setVisible(w.farben == 3);
}

// One draw from red and black balls, red a hit.
std::optional<Testgeraet> TfrmUrne::testgeraet() const
{
    const UrneWerte& w = m_modell.werte();
    if (w.ziehungen != 1 || w.farben != 2)
        return std::nullopt;
    // The last two values are the hits and all balls: 10 red and 10 black give 10 and 20.
    // Replacement plays no part, as only one ball is drawn.
    return Testgeraet{Testgeraet::Art::Kugelfarbe, 6, w.rot, w.rot + w.schwarz};
}

QString TfrmUrne::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmUrne::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

int TfrmUrne::versuchZiehen() { return m_modell.ergebnisIndex(m_modell.ziehen()); }

// Loads a ball picture at its first use and afterwards answers from the map. The reference points
// into m_kugelBilder, so it must not be held across freigeben, which empties the map.
const QImage& TfrmUrne::kugelBild(QChar farbe, int seite, qreal verhaeltnis)
{
    const QString name = UrneModell::KugelBildName(farbe, seite);
    // The pixel ratio is part of the key, so a drawing at another ratio gets its own picture
    // instead of a scaled one.
    const QString schluessel = name + QLatin1Char('@') + QString::number(verhaeltnis);
    auto it = m_kugelBilder.find(schluessel);
    if (it == m_kugelBilder.end())
        it = m_kugelBilder.insert(schluessel, Bilder::laden(name, verhaeltnis));
    return *it;
}

// Draws the balls of each outcome over the table. Rows count from 1 up to and including
// anzErgebnisse, and the model supplies the corner, colour and size of each ball.
void TfrmUrne::tabelleErgaenzen(Leinwand& c)
{
    for (int zeile = 1; zeile <= m_modell.anzErgebnisse(); ++zeile)
        for (const UrneModell::Kugelplatz& k : m_modell.kugeln(zeile))
            c.bildZeichnen(k.ecke.x(), k.ecke.y(), kugelBild(k.farbe, k.seite, c.bild().devicePixelRatio()));
}

void TfrmUrne::allesNeuZeichnen()
{
    VerteilungsFenster::allesNeuZeichnen();
    pntTab2->neuZeichnen();
}

void TfrmUrne::vorSerie()
{
    // The additional table belongs to the last series; it is cleared with the others.
    m_zusatzDa = false;
    // Called after the flag is cleared, so that a repaint started from here on no longer draws the
    // old additional table.
    VerteilungsFenster::vorSerie();
}

// Decides on the third menu entry, which fensterArt sets to the additional calculation: with one
// draw there is nothing to add up.
bool TfrmUrne::drittesNachSerie() const { return m_modell.werte().ziehungen > 1; }

void TfrmUrne::zusatzberechnung()
{
    pnlRahmen2->show();
    // Must precede the repaint, since pntTab2Paint leaves the area empty while the flag is false.
    m_zusatzDa = true;
    pntTab2->neuZeichnen();
}

void TfrmUrne::freigeben() { m_kugelBilder.clear(); }

void TfrmUrne::pntTab2Paint(Leinwand& c)
{
    if (m_zusatzDa)
        ZusatzZeichnen(c, m_modell, m_haeufigkeit, z.Wiederholungen);
}

// Works from its arguments alone, so it can draw the table of any model and its counts without a
// window.
void TfrmUrne::ZusatzZeichnen(Leinwand& c, const UrneModell& m, const QList<int>& haeufigkeit, int wiederholungen)
{
    const UrneModell::Zusatztabelle tabelle = m.zusatzTabelle(haeufigkeit, wiederholungen);
    const Tabellenlayout& t = tabelle.layout;
    TabelleZeichnen(c, t);
    // Row 0 is left out here, and column 0 too; only the three figures of each later row are
    // written, each column in its own colour. Each such row therefore needs at least four entries.
    for (int i = 1; i < tabelle.zeilen.size(); ++i) {
        ZelleSchreiben(c, t, i, 1, UrneModell::FarbeAnzahl, tabelle.zeilen[i][1], false);
        ZelleSchreiben(c, t, i, 2, UrneModell::FarbeSimuliert, tabelle.zeilen[i][2], false);
        ZelleSchreiben(c, t, i, 3, UrneModell::FarbeBerechnet, tabelle.zeilen[i][3], false);
    }
}

QList<QStringList> TfrmUrne::csvTabelle() const
{
    // The additional table follows after one empty row, worked out anew from the current counts,
    // and only while it is valid on screen as well.
    QList<QStringList> zeilen = VerteilungsFenster::csvTabelle();
    if (m_zusatzDa)
        zeilen << QStringList() << m_modell.zusatzTabelle(m_haeufigkeit, z.Wiederholungen).zeilen;
    return zeilen;
}

QList<Sammelgroesse> TfrmUrne::sammelGroessen() const
{
    // With a single draw, "at least one red" would be the same as the outcome red, so the extra
    // figure is added only from two draws on.
    QList<Sammelgroesse> liste;
    if (m_modell.werte().ziehungen > 1) {
        liste << Sammelgroesse::anzahl(tr("mindestens ein Rot"), double(m_modell.MindestensEinRot()));
    }
    return liste << VerteilungsFenster::sammelGroessen();
}
