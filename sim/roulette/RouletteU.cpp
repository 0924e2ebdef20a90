/*
 * Runs a series of roulette spins and paints the table with its tallies. m_modell is the shared
 * state: TischZeichnen stores the box positions in it, Drehung adds to its counts, and the tally
 * writers read from it. During a series simulieren paints each spin straight onto the canvas of
 * pnt, while pntPaint rebuilds the picture from the model. TischZeichnen has to run before
 * Drehung, WertSchreiben or ErgebnisseZeichnen, which rely on the stored positions. Shares are
 * taken of the planned series length, not of the spins made so far.
 */
#include "RouletteU.h"

#include "Leinwand.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "RouletteDlgU.h"
#include "Tabellenmaler.h"
#include "Vorlesen.h"
#include "Zahltext.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmRoulette::tr("Roulette");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmRoulette::tr("S&peichern");
    // The second argument is a disambiguation for translators, so the file name can be translated
    // apart from the identical window title.
    a.dateiname = TfrmRoulette::tr("Roulette", "Dateiname");
    a.ueberschrift = TfrmRoulette::tr("Roulettesimulation");
    a.ergebnisNachSerie = true;
    return a;
}

void zelleZeichnen(Leinwand& c, const TZelle& z)
{
    TfrmRoulette::Feld(c, z.X, z.Y, z.Breite, z.Hoehe, alsFarbe(z.Schriftfarbe), alsFarbe(z.Farbe), z.Groesse,
                       z.Text);
}

// A count or a relative frequency centred on its box, on white.
void tallySchreiben(Leinwand& c, QPoint mitte, Farbwert farbe, int groesse, const QString& text)
{
    TextZentriert(c, true, mitte.x(), mitte.y(), alsFarbe(farbe), Qt::white, groesse, true, Schriftart, text);
}
} // namespace

// Created on the first call and held by a pointer that is not deleted here, so no widget
// destructor runs during static teardown, when the application object may already be gone.
TfrmRoulette& TfrmRoulette::instanz()
{
    static TfrmRoulette* f = new TfrmRoulette;
    return *f;
}

TfrmRoulette::TfrmRoulette() : SimFenster(fensterArt())
{
    QWidget* c = flaeche();
    grpDrehung = new QGroupBox(tr(" Aktuelle Drehung "), c);
    grpDrehung->setGeometry(5, 58, 330, 50);
    pnlDrehung = wertEtikett(grpDrehung, QRect(2, 21, 326, 27), QStringLiteral("0"));
    grpWH->hide();
    grpDrehung->hide();

    pnt = new Malflaeche(c);
    pnt->setGeometry(5, 110, 1005, 604);
    pnt->setHintergrund(palette().color(QPalette::Window));
    pnt->setMalen([this](Leinwand& l) { pntPaint(l); });
    Vorlesen::beschreiben(pnt, Vorlesen::Art::Bild, tr("Roulettetisch"), [this] { return tischText(); });
    // The tallies, as the spreadsheet has them: the numbers, then the chances.
    Vorlesen::tabellenBeschreiben(pnt, [this]() -> QList<Vorlesen::Lesetabelle> {
        if (!z.StartwerteOk)
            return {{tr("Zahlen"), {}}, {tr("Chancen"), {}}};
        const QList<QStringList> zeilen = m_modell.alsText(z.Wiederholungen);
        // The first empty row divides the numbers from the chances. The split depends on it:
        // without such a row leer would be -1 and both tables would receive the whole list.
        const qsizetype leer = zeilen.indexOf(QStringList());
        return {{tr("Zahlen"), zeilen.mid(0, leer)}, {tr("Chancen"), zeilen.mid(leer + 1)}};
    });
}

QString TfrmRoulette::tischText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    const int n = m_modell.gedreht();
    QStringList teile{tr("%1 von %2 Drehungen").arg(n).arg(z.Wiederholungen)};
    // Empty until a number has been spun, in which case the summary leaves this part out.
    if (const std::optional<int> letzte = m_modell.letzte())
        teile << tr("zuletzt %1").arg(*letzte);
    for (int c = 0; c < AnzahlChancen; ++c) {
        const int h = m_modell.anzahl(static_cast<Chance>(c));
        // tr() fills in %n from h and picks the plural form; %1 and %2 are left for the arg call,
        // which replaces both in one pass.
        teile << tr("%1: %n-mal, %2", nullptr, h)
                     .arg(RouletteModell::ChancenName(static_cast<Chance>(c)), AnteilText(h, z.Wiederholungen));
    }
    // The 37 numbers would make the summary too long to hear; their table holds them.
    return teile.join(QStringLiteral("; ")) + QStringLiteral(". ")
           + tr("Die Zahlen und die Chancen stehen in zwei Tabellen; die Pfeiltasten lesen sie Zelle für Zelle.");
}

StartwerteDlg& TfrmRoulette::startwerteDialog() { return TfrmRouletteDlg::instanz(); }

void TfrmRoulette::wertAnzeigenZeigen(bool an)
{
    SimFenster::wertAnzeigenZeigen(an);
    grpDrehung->setVisible(an);
}

QString TfrmRoulette::beschreibung() const { return RouletteModell::Ueberschrift(z.Wiederholungen); }

void TfrmRoulette::allesNeuZeichnen() { pnt->neuZeichnen(); }

void TfrmRoulette::pntPaint(Leinwand& c)
{
    // The table comes first: it paints the ground under the tallies and sets the Werte positions
    // that WertSchreiben reads.
    if (z.StartwerteOk)
        TischZeichnen(c, m_modell, Links, Oben);
    if (z.ErgebnisDa)
        ErgebnisseZeichnen(c, m_modell, z.Wiederholungen);
}

void TfrmRoulette::simulieren()
{
    // The spins are painted directly here and not through pntPaint, so the boxes must already have
    // their positions from an earlier TischZeichnen.
    Leinwand& c = pnt->leinwand();
    m_modell.zuruecksetzen();
    // Without a delay the spin number changes faster than the screen shows it; it is
    // brought up as often as the table, since each label repaint costs a screen update.
    int drehung = 0;
    QElapsedTimer seitAnzeige;
    auto drehungZeigen = [&] { pnlDrehung->setText(QString::number(drehung)); };
    Lauf::Serie serie;
    serie.versuchZaehlen = false;
    serie.inPause = drehungZeigen;
    serie.versuch = [&](int d) {
        drehung = d;
        if (z.Faktor > 0) {
            // With a delay every spin is watched: its number and its lit cell must be
            // on screen while the loop sleeps.
            drehungZeigen();
            pnlDrehung->repaint();
        } else if (!seitAnzeige.isValid() || seitAnzeige.elapsed() >= Malflaeche::BildAbstandMs) {
            drehungZeigen();
            seitAnzeige.restart();
        }
        // The callback runs while the cell is lit. The picture is pushed out before the wait,
        // otherwise the pause would pass without the lit cell on screen.
        Drehung(c, m_modell, RouletteModell::drehen(), z.Wiederholungen, [this] {
            if (z.Faktor > 0)
                pnt->jetztZeigen();
            Lauf::warten(z);
        });
    };
    Lauf::serie(z, z.Wiederholungen, serie);
    // Without a delay the last spins may have fallen between two updates of the label, so the
    // final number is written once more.
    drehungZeigen();
    pnt->sofortZeigen();
}

Kennzahlen TfrmRoulette::kennzahlenBerechnen() const { return m_modell.KennzahlenBerechnen(z.Wiederholungen); }

// (x, y) is the centre and the sizes are half extents: centre (100, 50) with 20 and 10 gives the
// corners (80, 50), (100, 40), (120, 50) and (100, 60).
void TfrmRoulette::Raute(Leinwand& c, int x, int y, int halbeBreite, int halbeHoehe, const QColor& farbe)
{
    c.stift.stil = StiftStil::Keiner;
    c.pinsel.stil = PinselStil::Voll;
    c.pinsel.farbe = farbe;
    c.polygon({{x - halbeBreite, y}, {x, y - halbeHoehe}, {x + halbeBreite, y}, {x, y + halbeHoehe}});
}

void TfrmRoulette::Rechteck(Leinwand& c, int x, int y, int breite, int hoehe, const QColor& farbe)
{
    // The outline is centred on the edges, so neighbouring boxes share one line.
    c.stift = {Qt::black, 2, StiftStil::Durchgehend};
    c.pinsel.stil = PinselStil::Voll;
    c.pinsel.farbe = farbe;
    c.polygon({{x, y}, {x, y + hoehe}, {x + breite, y + hoehe}, {x + breite, y}});
}

// Centres the text horizontally, while the caller fixes its top edge with textY. The font is set
// before textBreite measures with it.
void TfrmRoulette::FeldOben(Leinwand& c, int x, int y, int breite, int hoehe, const QColor& schriftfarbe,
                            const QColor& farbe, int groesse, int textY, const QString& text)
{
    c.schrift = {Schriftart, groesse, true, schriftfarbe};
    Rechteck(c, x, y, breite, hoehe, farbe);
    if (text.isEmpty())
        return;
    // The brush stays switched off after the call when there was text; code that fills afterwards
    // has to set the style again, as Rechteck and Raute do.
    c.pinsel.stil = PinselStil::Keiner;
    c.textAus(x + (breite - c.textBreite(text)) / 2, textY, text);
}

// Centres the text vertically as well. The font must be set before textHoehe is asked: a box at y
// = 100 of height 40 with text 16 high gives textY = 112.
void TfrmRoulette::Feld(Leinwand& c, int x, int y, int breite, int hoehe, const QColor& schriftfarbe,
                        const QColor& farbe, int groesse, const QString& text)
{
    c.schrift = {Schriftart, groesse, true, schriftfarbe};
    FeldOben(c, x, y, breite, hoehe, schriftfarbe, farbe, groesse, y + (hoehe - c.textHoehe(text)) / 2, text);
}

void TfrmRoulette::TischZeichnen(Leinwand& c, RouletteModell& m, int links, int oben)
{
    // Has to come first, because the list of parts below is built from m.Zellen. The parts are
    // painted in list order, so a later one covers an earlier one where they overlap.
    m.TischSetzen(links, oben);
    for (const Tischteil& t : RouletteModell::Tisch(links, oben, m.Zellen)) {
        const QColor schrift = alsFarbe(t.schriftfarbe), farbe = alsFarbe(t.farbe);
        switch (t.art) {
        case Tischteil::Feld:
            Feld(c, t.x, t.y, t.breite, t.hoehe, schrift, farbe, t.groesse, t.text);
            break;
        case Tischteil::FeldOben:
            FeldOben(c, t.x, t.y, t.breite, t.hoehe, schrift, farbe, t.groesse, t.textY, t.text);
            break;
        case Tischteil::Rechteck:
            Rechteck(c, t.x, t.y, t.breite, t.hoehe, farbe);
            break;
        case Tischteil::Raute:
            // For a diamond the part's breite and hoehe are passed on as half extents, unlike
            // those of the boxes.
            Raute(c, t.x, t.y, t.breite, t.hoehe, farbe);
            break;
        }
    }
}

void TfrmRoulette::ChancenSchreiben(Leinwand& c, const RouletteModell& m, int wiederholungen)
{
    // Worked out once, for the window's own Links and Oben. The tallies therefore fit a table
    // drawn at that place, whatever position TischZeichnen was given.
    static const auto felder = RouletteModell::Chancenfelder(Links, Oben);
    for (const Chancenfeld& f : felder) {
        const int a = m.anzahl(f.chance);
        tallySchreiben(c, f.anzahl, RouletteModell::FarbeAnzahl, f.groesse, QString::number(a));
        tallySchreiben(c, f.anteil, RouletteModell::FarbeProzent, f.groesse, AnteilText(a, wiederholungen));
    }
}

// n indexes Werte directly, so it must lie in 0 to Zahlen - 1. The count is centred on the column:
// X = 200 and Breite = 40 put its middle at 220.
void TfrmRoulette::WertSchreiben(Leinwand& c, const RouletteModell& m, int n, int wiederholungen)
{
    const TWerte& w = m.Werte[n];
    tallySchreiben(c, {w.X + w.Breite / 2, RouletteModell::Zy(n)}, RouletteModell::FarbeAnzahl, 10,
                   QString::number(w.Anzahl));
    // A fresh box: the relative frequency is written whole, outline and all.
    Feld(c, w.X, RouletteModell::Ry(n), w.Breite, 20, alsFarbe(RouletteModell::FarbeProzent), Qt::white, 10,
         AnteilText(w.Anzahl, wiederholungen));
}

void TfrmRoulette::ErgebnisseZeichnen(Leinwand& c, const RouletteModell& m, int wiederholungen)
{
    ChancenSchreiben(c, m, wiederholungen);
    for (int n = 0; n < RouletteModell::Zahlen; ++n)
        WertSchreiben(c, m, n, wiederholungen);
}

// z is the number spun and the index of its cell. Rewriting the value column of z alone is enough,
// because shares refer to wiederholungen: a hit on 17 leaves the count and share of every other
// number as they were.
void TfrmRoulette::Drehung(Leinwand& c, RouletteModell& m, int z, int wiederholungen,
                           const std::function<void()>& markiert)
{
    TZelle& zelle = m.Zellen[z];
    zelle.Farbe = RouletteModell::FarbeMarkiert;
    zelleZeichnen(c, zelle);
    // Counted before the callback runs, so code that reads the model during the pause already sees
    // this spin, while the written tallies still show the state before it.
    m.zaehlen(z);
    if (markiert)
        markiert();
    // The colour is stored in the model's cell, so it must be set back there too; otherwise the
    // next TischZeichnen could start from a lit cell.
    zelle.Farbe = RouletteModell::FarbeTisch;
    zelleZeichnen(c, zelle);
    ChancenSchreiben(c, m, wiederholungen);
    WertSchreiben(c, m, z, wiederholungen);
}

QList<Sammelgroesse> TfrmRoulette::sammelGroessen() const
{
    QList<Sammelgroesse> liste;
    for (int c = 0; c < AnzahlChancen; ++c) {
        // The chance's theoretical probability, winning numbers over all numbers: 18 of 37 gives
        // about 0.486. The cast keeps the division from being done in integers.
        const Sammelgroesse g = Sammelgroesse::anzahl(RouletteModell::ChancenName(Chance(c)),
                                                      RouletteModell::GewinnendeZahlen(Chance(c))
                                                          / double(RouletteModell::Zahlen));
        // Red is moved to the front; the other chances keep their enum order, and the base class's
        // quantities follow at the end.
        if (Chance(c) == Chance::Rouge)
            liste.prepend(g);
        else
            liste << g;
    }
    return liste << SimFenster::sammelGroessen();
}
