/*
 * Plays the series of games and shows it as tables, doors and chart. versuchZiehen leaves a game
 * in m_spiel, and versuchGezaehlt then adds it to m_stand and m_verlauf and paints it, so the two
 * must run in turn for each game. From this state tabelleErgaenzen and grafikMalen paint
 * everything again, and the texts and the CSV export read it too. An accepted dialog and the start
 * of a series both empty it.
 */
#include "ZiegenproblemU.h"

#include "Malflaeche.h"
#include "Tabellenmaler.h"
#include "Vorlesen.h"
#include "Zahltext.h"
#include "ZiegenproblemDlgU.h"
#include "Ziegenbild.h"

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmZiegenproblem::tr("Ziegenproblem");
    a.hilfe = KUBARIX_HILFESEITE;
    a.speichern = TfrmZiegenproblem::tr("&Speichern");
    a.drittes = DrittesMenue::Keines;
    a.dateiname = TfrmZiegenproblem::tr("Ziegenproblem", "Dateiname");
    a.ueberschrift = TfrmZiegenproblem::tr("Ziegenproblem: Bleiben oder Wechseln?");
    return a;
}

// Used both while playing and when repainting, so the two paint the doors in the same place.
const QRect TuerPlatz(20, 330, 436, 240);
} // namespace

TfrmZiegenproblem& TfrmZiegenproblem::instanz()
{
    static TfrmZiegenproblem* f = new TfrmZiegenproblem;
    return *f;
}

// The classes' names need a wider table than the numbers' windows.
TfrmZiegenproblem::TfrmZiegenproblem() : VerteilungsFenster(fensterArt(), {{8, 128, 480, 580}, {500, 128, 510, 580}})
{
    // Two tables and the doors in one box.
    zweiTabellenVorlesen(tr("Tabellen und Türen"), tr("Ausgänge der Spiele"), tr("Gewinne unter den gültigen Spielen"),
                         [this] { return ergaenzungText(); });
}

StartwerteDlg& TfrmZiegenproblem::startwerteDialog() { return TfrmZiegenproblemDlg::instanz(); }

// A cancelled dialog leaves model and results as they were. An accepted one drops the results,
// which belong to the old start values.
void TfrmZiegenproblem::nachDialog(bool angenommen)
{
    if (!angenommen)
        return;
    m_modell = ZiegenModell(TfrmZiegenproblemDlg::instanz().werte());
    // Has to follow the new model, as the second table's position depends on its outcome classes.
    m_gewinne = m_modell.gewinnTabelle();
    m_stand = {};
    m_verlauf.clear();
    m_spielDa = false;
}

QString TfrmZiegenproblem::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmZiegenproblem::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

// Also needed without a new dialog, when a series is run again with the same start values. Its own
// state is emptied before the base class takes over.
void TfrmZiegenproblem::vorSerie()
{
    m_stand = {};
    m_verlauf.clear();
    m_verlauf.reserve(z.Wiederholungen);
    m_spielDa = false;
    VerteilungsFenster::vorSerie();
}

int TfrmZiegenproblem::versuchZiehen()
{
    m_spiel = m_modell.Spiel();
    m_spielDa = true;
    // The enum's value serves as the class number: 0 staying wins, 1 switching wins, 2 neither, 3
    // invalid. Reordering ZiegenAusgang would change these numbers.
    return int(m_spiel.ausgang);
}

void TfrmZiegenproblem::versuchGezaehlt(int i, int)
{
    // Counted before painting, since cells and dots show the standing including this game.
    m_stand.zaehlen(m_spiel);
    // Invalid games get an entry too, so that the entry at index 0 stays game 1, as grafikMalen
    // expects.
    m_verlauf << m_stand;
    Leinwand& tab = pntTab->leinwand();
    Ziegenbild::spielEintragen(tab, &pntGraf->leinwand(), m_gewinne, m_stand, i,
                               z.Wiederholungen);
    // tabelleErgaenzen and ergaenzungText test z.Faktor as well; keep the three alike, or the text
    // would describe doors that are not shown.
    if (z.Faktor > 0)
        Ziegenbild::tuerenZeichnen(tab, TuerPlatz, m_modell.tueren(), m_spiel, i);
}


void TfrmZiegenproblem::tabelleErgaenzen(Leinwand& c)
{
    TextLinks(c, 17, m_gewinne.y - 14, tr("Gewinne unter den gültigen Spielen"), true, 10, Qt::black);
    // The empty table comes first, the figures are written onto it.
    TabelleZeichnen(c, m_gewinne);
    if (z.ErgebnisDa)
        Ziegenbild::spielEintragen(c, nullptr, m_gewinne, m_stand, z.Versuch,
                                   z.Wiederholungen);
    if (m_spielDa && z.Faktor > 0)
        Ziegenbild::tuerenZeichnen(c, TuerPlatz, m_modell.tueren(), m_spiel, z.Versuch);
}

QString TfrmZiegenproblem::ergaenzungText() const
{
    if (!m_spielDa || z.Faktor == 0)
        return {};
    // Doors are stored from 0 but named from 1, as in the picture.
    QString text = tr("Letztes Spiel: Auto hinter Tür %1, gewählt Tür %2, geöffnet Tür %3")
                       .arg(m_spiel.autoTuer + 1)
                       .arg(m_spiel.wahl + 1)
                       .arg(m_spiel.geoeffnet + 1);
    // In an invalid game `gewechselt` is −1 and would be read out as door 0.
    if (m_spiel.gueltig())
        text += tr(", gewechselt zu Tür %1").arg(m_spiel.gewechselt + 1);
    return text + QStringLiteral(".");
}

void TfrmZiegenproblem::grafikMalen(Leinwand& c)
{
    // At least 1, because Verlaufsgrafik::x divides by the number of games.
    const Ziegenbild::Verlaufsgrafik g{std::max(1, z.Wiederholungen)};
    Ziegenbild::verlaufsgrafikZeichnen(c, g, m_modell.GewinnUnterGueltigen(false), m_modell.GewinnUnterGueltigen(true));
    if (!z.ErgebnisDa)
        return;
    // Replays the series from the standings: with 100 games, entry 49 is game 50 and lands at x =
    // 70 + 410 * 50 / 100 = 275.
    for (int i = 0; i < m_verlauf.size(); ++i)
        Ziegenbild::verlaufspunkteZeichnen(c, g, i + 1, m_verlauf[i].bleiben, m_verlauf[i].wechseln,
                                           m_verlauf[i].gueltig);
}

QString TfrmZiegenproblem::grafikText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    // While no game has been valid, the shares would have 0 as their denominator.
    if (!z.ErgebnisDa || m_stand.gueltig == 0)
        return tr("Noch keine Serie.");
    return tr("Nach %1 Spielen, davon %2 gültig: Bleiben gewinnt %3, Wechseln %4; berechnet %5 und %6.")
        .arg(z.Versuch)
        .arg(m_stand.gueltig)
        .arg(AnteilText(m_stand.bleiben, m_stand.gueltig))
        .arg(AnteilText(m_stand.wechseln, m_stand.gueltig))
        .arg(ProzentText(m_modell.GewinnUnterGueltigen(false) * 100))
        .arg(ProzentText(m_modell.GewinnUnterGueltigen(true) * 100));
}

QList<QStringList> TfrmZiegenproblem::csvTabelle() const
{
    QList<QStringList> zeilen = VerteilungsFenster::csvTabelle();
    zeilen << QStringList{};
    const Tabellenlayout t = m_modell.gewinnTabelle();
    QMap<QPair<int, int>, QString> werte;
    // Fills count and share of one row, keyed by row and column; column 0 is left to the layout's
    // own texts.
    const auto zeile = [&](int r, int anzahl, int von) {
        werte[{r, 1}] = QString::number(anzahl);
        werte[{r, 2}] = AnteilText(anzahl, von);
    };
    zeile(ZiegenModell::GewinnZeileBleiben, m_stand.bleiben, m_stand.gueltig);
    zeile(ZiegenModell::GewinnZeileWechseln, m_stand.wechseln, m_stand.gueltig);
    // The valid games are a share of all games played, unlike the two rows before.
    zeile(ZiegenModell::GewinnZeileGueltig, m_stand.gueltig, z.Versuch);
    zeilen << t.alsText(werte);
    return zeilen;
}

QList<Sammelgroesse> TfrmZiegenproblem::sammelGroessen() const
{
    // Takes the chance per game played, not per valid game: a blind host with 3 doors gives 1/3
    // here, where GewinnUnterGueltigen would give 1/2.
    QList<Sammelgroesse> liste{Sammelgroesse::anzahl(
        tr("Gewinne durch Wechseln"), double(m_modell.ExakteWahrscheinlichkeit(ZiegenAusgang::WechselnGewinnt)))};
    return liste << VerteilungsFenster::sammelGroessen();
}
