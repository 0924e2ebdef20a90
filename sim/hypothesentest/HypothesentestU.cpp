/*
 * Runs the window of the hypothesis test: it takes the start values from the dialog, simulates the
 * series and shows set-up, tally, distribution and power curve, each painted and as text for a
 * screen reader. nachDialog builds m_modell from the dialog's values; simulieren then draws test
 * after test into m_bilanz, and the painters and readers work from these two. The dialog keeps the
 * task and checks the word that hides p, while the model holds its own copy of the values, so
 * aufloesen has to open both. The painters and readers do nothing useful before z.StartwerteOk is
 * set and check it first.
 */
#include "HypothesentestU.h"

#include "Export.h"
#include "Zeichenzustand.h"
#include "HypothesentestDlgU.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Schreiben.h"
#include "Tabellenmaler.h"
#include "Vorlesen.h"
#include "Zahltext.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>

namespace {
using Dlg = TfrmHypothesentestDlg;

// A free function, because its result goes to the SimFenster constructor, before the members of
// this window exist.
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmHypothesentest::tr("Hypothesentest");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmHypothesentest::tr("S&peichern");
    a.drittes = DrittesMenue::Keines;
    // The second argument sets this text apart for translators, so the file name can be translated
    // differently from the title.
    a.dateiname = TfrmHypothesentest::tr("Hypothesentest", "Dateiname");
    a.ueberschrift = TfrmHypothesentest::tr("Hypothesentest");
    a.anzahlTitel = TfrmHypothesentest::tr(" Anzahl der Tests ");
    a.anzahl = {510, 60, 499, 50};
    a.anzahlEtikett = {2, 21, 495, 27};
    return a;
}

const QColor FarbeAblehnung{0xC0, 0x00, 0x00};
const QColor FarbeAnnahme{0x00, 0x00, 0x80};
const QColor FarbeSimuliert{0x00, 0x80, 0x00};

void text(Leinwand& c, int x, int y, const QString& t, bool fett = false, const QColor& f = Qt::black)
{
    TextLinks(c, x, y, t, fett, 11, f);
}

// The range of k worth drawing: where B(n, p₀) is not negligible, widened to
// show both edges of the rejection region.
std::pair<int, int> sichtbarerBereich(const Entscheidungsregel& r, const QList<long double>& f)
{
    const long double hoechst = *std::max_element(f.cbegin(), f.cend());
    // Both ends move inwards past values of k that are less than a ten-thousandth as likely as the
    // likeliest one. The stops at r.n and 0 keep the index inside the list, which needs an entry
    // for each k from 0 to n.
    int von = 0, bis = r.n;
    while (von < r.n && f[von] < hoechst * 1e-4L)
        ++von;
    while (bis > 0 && f[bis] < hoechst * 1e-4L)
        --bis;
    // A left region is taken into account only if links is at least 0, a right one only if rechts
    // is at most n. With links = 3 the range starts at 1 at the latest, and the margin in the last
    // line makes that 0.
    if (r.links >= 0)
        von = std::min(von, std::max(r.links - 2, 0));
    if (r.rechts <= r.n)
        bis = std::max(bis, std::min(r.rechts + 2, r.n));
    return {std::max(von - 1, 0), std::min(bis + 1, r.n)};
}

// The same four decimals as in the model's line for α', so that the painted, spoken and listed
// values agree.
QString tausendstel(long double p) { return DezimalText(p, 4); }

void hypotheseOeffnen(const Testgeraet& g)
{
    // The device has to be in the dialog before the window opens, since zeigenModal takes no
    // argument that could carry it.
    Dlg::instanz().geraetVorgeben(g);
    TfrmHypothesentest::instanz().zeigenModal();
}

// Wherever the program links this window, the coin, dice and urn windows offer it.
// Only a source text and a function pointer are set, into a constant-initialised
// place: nothing is made or translated here, whatever the order of initialisation.
[[maybe_unused]] const bool hypotheseAngemeldet =
    (SimFenster::hypothese = {QT_TRANSLATE_NOOP("SimFenster", "&Hypothesentest"), &hypotheseOeffnen}, true);
} // namespace

TfrmHypothesentest& TfrmHypothesentest::instanz()
{
    // Made at the first call and not deleted, so its destructor does not run after the
    // QApplication has gone.
    static TfrmHypothesentest* f = new TfrmHypothesentest;
    return *f;
}

TfrmHypothesentest::TfrmHypothesentest() : SimFenster(fensterArt())
{
    Platte* rahmen = nullptr;
    // The boxes stand in two columns, from x = 5 and x = 510. The tally starts at y = 115, just
    // below the panel for the number of tests, which ends at 60 + 50 = 110.
    pntEinstellung = weisseMalflaeche({5, 60, 500, 190}, rahmen);
    pntBilanz = weisseMalflaeche({510, 115, 499, 135}, rahmen);
    pntVerteilung = weisseMalflaeche({5, 260, 500, 450}, rahmen);
    pntGuete = weisseMalflaeche({510, 260, 499, 450}, rahmen);
    // The painting functions are called later, whenever a box needs its picture, so they read the
    // model and the tally as they are at that moment.
    pntEinstellung->setMalen([this](Leinwand& c) { einstellungMalen(c); });
    pntBilanz->setMalen([this](Leinwand& c) { bilanzMalen(c); });
    pntVerteilung->setMalen([this](Leinwand& c) { verteilungMalen(c); });
    pntGuete->setMalen([this](Leinwand& c) { gueteMalen(c); });
    Vorlesen::beschreiben(pntEinstellung, Vorlesen::Art::Bild, tr("Test und Entscheidungsregel"), [this] { return einstellungVorlesen(); });
    Vorlesen::beschreiben(pntBilanz, Vorlesen::Art::Tabelle, tr("Entscheidungen der Tests"), [this] { return bilanzVorlesen(); });
    Vorlesen::beschreiben(pntVerteilung, Vorlesen::Art::Diagramm, tr("Verteilung unter H₀ mit Ablehnungsbereich"),
                          [this] { return verteilungVorlesen(); });
    Vorlesen::beschreiben(pntGuete, Vorlesen::Art::Diagramm, tr("Gütefunktion"), [this] { return gueteVorlesen(); });

    Formular->addSeparator();
    menAufgabeOeffnen = Formular->addAction(tr("Aufgabe ö&ffnen …"));
    menAufgabeSpeichern = Formular->addAction(tr("&Aufgabe speichern …"));
    menAufloesen = new QAction(tr("Auf&lösen"), this);
    menuBar()->insertAction(menVergleich, menAufloesen);
    connect(menAufloesen, &QAction::triggered, this, &TfrmHypothesentest::AufloesenClick);
    connect(menAufgabeOeffnen, &QAction::triggered, this, &TfrmHypothesentest::AufgabeOeffnenClick);
    connect(menAufgabeSpeichern, &QAction::triggered, this, &TfrmHypothesentest::AufgabeSpeichernClick);
    // Has to come last: it uses menAufloesen and menAufgabeSpeichern, which are null until the
    // lines above have made them.
    menueAnpassen();
}

StartwerteDlg& TfrmHypothesentest::startwerteDialog() { return TfrmHypothesentestDlg::instanz(); }

void TfrmHypothesentest::vorbereiten() { m_bilanz = {}; }

void TfrmHypothesentest::nachDialog(bool angenommen)
{
    // A cancelled dialog leaves the model and the tally of the last series as they were.
    if (!angenommen)
        return;
    // The new model also gets a new rule. Decisions made under the old one cannot be added to it,
    // so the tally starts again from zero.
    m_modell = HypothesentestModell(TfrmHypothesentestDlg::instanz().werte());
    m_bilanz = {};
    menueAnpassen();
}

void TfrmHypothesentest::menueAnpassen()
{
    menAufloesen->setEnabled(TfrmHypothesentestDlg::instanz().verborgen());
    menAufgabeSpeichern->setEnabled(z.StartwerteOk);
}

QString TfrmHypothesentest::beschreibung() const { return m_modell.ueberschrift(z.Wiederholungen); }

void TfrmHypothesentest::allesNeuZeichnen()
{
    pntEinstellung->neuZeichnen();
    pntBilanz->neuZeichnen();
    pntVerteilung->neuZeichnen();
    pntGuete->neuZeichnen();
}

void TfrmHypothesentest::vorSerie()
{
    // zaehlen only adds, so the old counts must go before the first test; the repaint then shows
    // the empty table.
    m_bilanz = {};
    allesNeuZeichnen();
}

void TfrmHypothesentest::simulieren()
{
    const HypothesentestWerte& w = m_modell.werte();
    // The generator is made anew for each series, so the same start value gives the same draws
    // again. Without a start value the seed is 0.
    Testziehung ziehung(w.n, w.p.wert, z.SerienStartwert.value_or(0));
    Lauf::Serie s;
    // The count of tests done at most ten times a second: each new text is a name a
    // screen reader is told of, and the eye cannot follow more.
    QElapsedTimer seitZaehler;
    const auto zaehlerZeigen = [this] {
        if (lblWH)
            lblWH->setText(QString::number(m_bilanz.tests));
    };
    // One layout serves the whole series, because its captions depend on p and on whether it is
    // hidden, and AufloesenClick refuses to work while a series runs.
    const Tabellenlayout t = m_modell.bilanzTabelle(m_bilanz);
    s.versuch = [&](int) {
        m_modell.zaehlen(m_bilanz, ziehung.ziehen());
        // The timer is invalid before its first start, so the first test shows its number at once;
        // after that at least 100 ms pass between two texts.
        if (!seitZaehler.isValid() || seitZaehler.elapsed() >= 100) {
            zaehlerZeigen();
            seitZaehler.start();
        }
        // Only the values change: they are written over the cells they replace.
        const QList<QStringList> zeilen = m_modell.bilanzText(m_bilanz);
        // Row 0 and column 0 hold the captions and are left alone; the nine cells with values are
        // written straight onto the canvas.
        for (int r = 1; r < 4; ++r)
            for (int sp = 1; sp < 4; ++sp)
                ZelleSchreiben(pntBilanz->leinwand(), t, r, sp, Farbe::Schwarz, zeilen[r][sp]);
        // Shown once per test, after all nine cells are written, so that the counts on the screen
        // belong together.
        pntBilanz->zeigen();
        Lauf::warten(z);
    };
    Lauf::serie(z, z.Wiederholungen, s);
    // The last tests may fall within the 100 ms in which the label is not renewed, so the final
    // count is written here.
    zaehlerZeigen();
}

void TfrmHypothesentest::nachSerie() { menueAnpassen(); }

bool TfrmHypothesentest::aufloesen(const QString& wort)
{
    // The dialog checks the word. With a wrong one the function ends before the model or a menu
    // has changed.
    if (!TfrmHypothesentestDlg::instanz().aufloesen(wort))
        return false;
    // Must come before the menu lines, because sammelGroessen returns an empty list as long as the
    // model counts p as hidden.
    m_modell.aufloesen();
    menueAnpassen();
    // Once p is known its series may be collected.
    menSammeln->setEnabled(z.StartwerteOk && !sammelGroessen().isEmpty());
    // The tally is kept: the error row, the exact values and the cross in the power curve now
    // appear for the series already run.
    allesNeuZeichnen();
    return true;
}

void TfrmHypothesentest::AufloesenClick()
{
    if (serieLaeuft() || !TfrmHypothesentestDlg::instanz().verborgen())
        return;
    bool ok = false;
    const QString wort = QInputDialog::getText(this, tr("Auflösen"), tr("Das Wort, mit dem p verborgen wurde:"),
                                               QLineEdit::Password, {}, &ok);
    // ok tells a cancelled dialog from a word left empty: cancelling ends quietly, while an empty
    // word is still tried.
    if (!ok)
        return;
    if (!aufloesen(wort))
        Meldung::fehler(this, tr("Das ist nicht das Wort, mit dem p verborgen wurde. p bleibt verborgen."));
}

bool TfrmHypothesentest::aufgabeOeffnen(const QString& pfad, std::optional<QString> wort)
{
    const AufgabeGelesen g = AufgabeLaden(pfad);
    // Without a task, g.fehler holds the reason, which is passed on to the user as it is.
    if (!g.aufgabe) {
        Meldung::fehler(this, g.fehler);
        return false;
    }
    // The question is asked only for a hidden p and only if the caller gave no word, so a call
    // with wort runs without this dialog.
    if (g.aufgabe->verborgen && !wort) {
        bool ok = false;
        const QString w = QInputDialog::getText(this, tr("Aufgabe öffnen"),
                                                tr("p ist in dieser Aufgabe verborgen. Das Wort der Lehrkraft:"),
                                                QLineEdit::Password, {}, &ok);
        if (!ok)
            return false;
        wort = w;
    }
    // The task goes to the dialog only; m_modell follows when nachDialog reports that the start
    // values were accepted.
    if (!TfrmHypothesentestDlg::instanz().aufgabeUebernehmen(*g.aufgabe, wort.value_or(QString()))) {
        Meldung::fehler(this, tr("Das ist nicht das Wort, mit dem p in dieser Aufgabe verborgen wurde."));
        return false;
    }
    return true;
}

void TfrmHypothesentest::AufgabeOeffnenClick()
{
    if (serieLaeuft())
        return;
    const QString pfad = QFileDialog::getOpenFileName(this, tr("Aufgabe öffnen"), Export::letzterOrdner(),
                                                      tr("Aufgaben (*.json)"));
    // No message is needed here: a cancelled file dialog is no error, and aufgabeOeffnen has
    // already reported a bad file or word.
    if (pfad.isEmpty() || !aufgabeOeffnen(pfad))
        return;
    StartwerteClick();
}

void TfrmHypothesentest::AufgabeSpeichernClick()
{
    if (serieLaeuft() || !z.StartwerteOk)
        return;
    Dlg& d = TfrmHypothesentestDlg::instanz();
    bool ok = false;
    // Carriage returns are removed before the text is cut, so they do not count towards
    // AufgabeHoechstText.
    const QString text = QInputDialog::getMultiLineText(this, tr("Aufgabe speichern"),
                                                        tr("Der Aufgabentext für die Schülerinnen und Schüler:"),
                                                        d.aufgabe().text, &ok)
                             .remove(QLatin1Char('\r'))
                             .left(AufgabeHoechstText);
    if (!ok)
        return;
    // Checks the text as it will be stored, after the clean-up above, and before the dialog takes
    // it over.
    if (!AufgabeTextErlaubt(text)) {
        Meldung::fehler(this, tr("Der Aufgabentext enthält Steuer- oder Formatzeichen, die in einer Aufgabendatei "
                                 "nicht stehen dürfen."));
        return;
    }
    // With p hidden, a new text needs the word; saving the task with its text unchanged does not.
    if (text != d.aufgabe().text && d.verborgen()) {
        const QString wort = QInputDialog::getText(this, tr("Aufgabe speichern"),
                                                   tr("Das Wort, mit dem p verborgen wurde:"), QLineEdit::Password,
                                                   {}, &ok);
        if (!ok)
            return;
        if (!d.aufgabeTextSetzen(text, wort)) {
            Meldung::fehler(this, tr("Das ist nicht das Wort, mit dem p verborgen wurde. p bleibt verborgen."));
            return;
        }
    } else {
        d.aufgabeTextSetzen(text);
    }
    // The box shows the task's text, and the new text stays in the dialog even if the file dialog
    // below is cancelled.
    pntEinstellung->neuZeichnen();
    QString pfad = QFileDialog::getSaveFileName(this, tr("Aufgabe speichern"), Export::letzterOrdner(),
                                                tr("Aufgaben (*.json)"));
    if (pfad.isEmpty())
        return;
    // "test" becomes "test.json", while "test.JSON" keeps its name.
    if (!pfad.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".json");
    QString grund;
    if (!Schreiben::dateiErsetzen(pfad, AufgabeAlsDaten(TfrmHypothesentestDlg::instanz().aufgabe()), &grund))
        Meldung::fehler(this, Schreiben::nichtGeschrieben(pfad, grund));
}

QList<QStringList> TfrmHypothesentest::csvTabelle() const
{
    QList<QStringList> t;
    // Each line becomes a row with a single cell. The tally's rows are appended one by one below,
    // after an empty row that separates the two parts.
    for (const QString& zeile : m_modell.einstellungText())
        t << QStringList{zeile};
    t << QStringList{};
    t << m_modell.bilanzText(m_bilanz);
    return t;
}

// Only once p is known: its exact probabilities would tell a hidden p.
QList<VergleichsWert> TfrmHypothesentest::vergleichsWerte() const
{
    // Without a test there is nothing to compare with the exact values.
    if (!m_modell.pBekannt() || m_bilanz.tests == 0)
        return {};
    const long double g = m_modell.ablehnungExakt();
    // The two outcomes exclude each other and cover every test, so the probabilities add up to 1
    // and the counts to the number of tests.
    return {{tr("H₀ abgelehnt"), g, m_bilanz.abgelehnt},
            {tr("H₀ nicht abgelehnt"), 1 - g, m_bilanz.tests - m_bilanz.abgelehnt}};
}

// Series of M tests, counted by their decisions; none while p is hidden, whose
// collection would show it.
QList<Sammelgroesse> TfrmHypothesentest::sammelGroessen() const
{
    if (!m_modell.pBekannt())
        return {};
    const long double g = m_modell.ablehnungExakt();
    return Sammelgroesse::ausErgebnissen({{tr("H₀ abgelehnt"), g, 0}, {tr("H₀ nicht abgelehnt"), 1 - g, 0}});
}

void TfrmHypothesentest::einstellungMalen(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    int y = 14;
    const QString aufgabe = TfrmHypothesentestDlg::instanz().aufgabe().text;
    if (!aufgabe.isEmpty()) {
        // A task text may have several lines; simplified turns it into one, which is cut to 480
        // pixels to fit the box, 500 wide. The screen reader gets it in full.
        text(c, 8, y, c.metrik().elidedText(tr("Aufgabe: %1").arg(aufgabe.simplified()), Qt::ElideRight, 480));
        y += 22;
    }
    const QStringList zeilen = m_modell.einstellungText();
    // Index 4 is the decision rule in einstellungText, set bold and in the colour of the rejection
    // region. A line added before it there would move the emphasis.
    for (int i = 0; i < zeilen.size(); ++i, y += 22)
        text(c, 8, y, zeilen[i], i == 4, i == 4 ? FarbeAblehnung : Qt::black);
}

// The tally as a ruled table: header, rejected, not rejected, errors.
void TfrmHypothesentest::bilanzMalen(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    // Paints the frame and captions as well as the values, unlike simulieren, which only replaces
    // the values during a series.
    const Tabellenlayout t = m_modell.bilanzTabelle(m_bilanz);
    TabelleZeichnen(c, t);
    const QList<QStringList> zeilen = m_modell.bilanzText(m_bilanz);
    for (int r = 1; r < 4; ++r)
        for (int s = 1; s < 4; ++s)
            ZelleSchreiben(c, t, r, s, Farbe::Schwarz, zeilen[r][s], false);
}

void TfrmHypothesentest::verteilungMalen(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    const Entscheidungsregel& r = m_modell.regel();
    const QList<long double> f = BinomVerteilung(r.n, r.p0);
    const auto [von, bis] = sichtbarerBereich(r, f);
    // The end of the range is exclusive, hence bis + 1, so that the bar at bis counts as well.
    const long double hoechst = *std::max_element(f.cbegin() + von, f.cbegin() + bis + 1);
    const int x0 = 50, x1 = 485, y0 = 30, y1 = 370;
    TextZentriert(c, false, 250, 12, Qt::black, Qt::white, 11, true, Schriftart,
                  tr("B(%1; %2): Verteilung von X unter H₀").arg(r.n).arg(WahrscheinlichkeitText(r.p0)));
    const int anzahl = bis - von + 1;
    const double breite = double(x1 - x0) / anzahl;
    for (int k = von; k <= bis; ++k) {
        // The likeliest k fills the full 340 pixels, and one half as likely gets 170.
        const int hoehe = int(std::lround(double(f[k] / hoechst) * (y1 - y0)));
        // Both edges are rounded down from the same formula, so one bar's right edge is the next
        // one's left edge and rounding errors do not add up.
        const int l = x0 + int(std::floor((k - von) * breite)), re = x0 + int(std::floor((k - von + 1) * breite));
        // r.ablehnen also decides the simulated tests, so the red bars are exactly the values of X
        // that count as rejected. Bars at least 4 pixels wide leave a gap of one pixel; with more
        // than 435 values, l + 1 still keeps each one pixel wide.
        c.pinsel = {r.ablehnen(k) ? FarbeAblehnung : FarbeAnnahme, PinselStil::Voll};
        c.rechteckFuellen(l, y1 - hoehe, std::max(re - (breite >= 4 ? 1 : 0), l + 1), y1);
    }
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.bewegeZu(x0, y1);
    c.linieZu(x1, y1);
    c.bewegeZu(x0, y0);
    c.linieZu(x0, y1);
    // About six labelled values of k, at round steps.
    int schritt = 1;
    for (int s : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000})
        if (anzahl / s <= 7) {
            schritt = s;
            break;
        }
    // Rounds von up to a multiple of the step. For k from 28 to 70 there are 43 values: 43 / 5 = 8
    // is too many, 43 / 10 = 4 fits, and the first label is 30.
    for (int k = (von + schritt - 1) / schritt * schritt; k <= bis; k += schritt) {
        // The half step puts the mark under the middle of the bar, not at its left edge.
        const int x = x0 + int((k - von + 0.5) * breite);
        c.bewegeZu(x, y1);
        c.linieZu(x, y1 + 4);
        TextZentriert(c, false, x, y1 + 14, Qt::black, Qt::white, 9, false, Schriftart, QString::number(k));
    }
    TextZentriert(c, false, x0 - 22, y0, Qt::black, Qt::white, 9, false, Schriftart, DezimalText(hoechst, 3));
    TextZentriert(c, false, x0 - 22, y1, Qt::black, Qt::white, 9, false, Schriftart, QStringLiteral("0"));
    TextZentriert(c, false, 250, y1 + 34, FarbeAblehnung, Qt::white, 10, true, Schriftart,
                  tr("rot: Ablehnungsbereich, α' = %1").arg(tausendstel(r.alphaStrich)));
}

void TfrmHypothesentest::gueteMalen(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    const Entscheidungsregel& r = m_modell.regel();
    const int x0 = 50, x1 = 480, y0 = 30, y1 = 370;
    // Both axes run from 0 to 1. p = 0.5 lies at x = 50 + 215 = 265, and a power of 0.05 at y =
    // 370 − 17 = 353, since y grows downwards.
    const auto px = [&](long double p) { return x0 + int(std::lround(double(p) * (x1 - x0))); };
    const auto py = [&](long double g) { return y1 - int(std::lround(double(g) * (y1 - y0))); };
    TextZentriert(c, false, 250, 12, Qt::black, Qt::white, 11, true, Schriftart,
                  tr("Gütefunktion: P(H₀ wird abgelehnt) bei wahrem p"));
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.bewegeZu(x0, y1);
    c.linieZu(x1, y1);
    c.bewegeZu(x0, y0);
    c.linieZu(x0, y1);
    for (int i = 0; i <= 4; ++i) {
        // 4.0L makes this a floating-point division; with whole numbers the marks for 1 to 3 would
        // all fall on 0.
        const long double t = i / 4.0L;
        c.bewegeZu(px(t), y1);
        c.linieZu(px(t), y1 + 4);
        TextZentriert(c, false, px(t), y1 + 14, Qt::black, Qt::white, 9, false, Schriftart, DezimalText(t, 2));
        c.bewegeZu(x0 - 4, py(t));
        c.linieZu(x0, py(t));
        TextZentriert(c, false, x0 - 22, py(t), Qt::black, Qt::white, 9, false, Schriftart, DezimalText(t, 2));
    }
    c.stift = {Qt::black, 1, StiftStil::Punktiert};
    // The dotted lines cross at p₀ and α, so the curve's height at p₀ can be compared with the
    // level asked for.
    c.bewegeZu(px(r.p0), y0);
    c.linieZu(px(r.p0), y1);
    c.bewegeZu(x0, py(r.alpha));
    c.linieZu(x1, py(r.alpha));
    const QList<GuetePunkt> kurve = Guetekurve(r, x1 - x0);
    c.stift = {FarbeAblehnung, 2, StiftStil::Durchgehend};
    // first() needs a curve with at least one point.
    c.bewegeZu(px(kurve.first().p), py(kurve.first().guete));
    for (const GuetePunkt& g : kurve)
        c.linieZu(px(g.p), py(g.guete));
    TextZentriert(c, false, 250, y1 + 34, Qt::black, Qt::white, 10, false, Schriftart,
                  tr("gepunktet: p₀ und α; Operationscharakteristik = 1 − Güte"));
    // The simulated share at the true p, only once p may be shown.
    if (m_modell.pBekannt() && m_bilanz.tests > 0) {
        const long double p = m_modell.werte().p.wert;
        // The cast comes before the division, as 12 / 200 in whole numbers would be 0 instead of
        // 0.06.
        const long double anteil = static_cast<long double>(m_bilanz.abgelehnt) / m_bilanz.tests;
        c.stift = {FarbeSimuliert, 2, StiftStil::Durchgehend};
        // The cross has its centre at the true p and the simulated share, so its distance from the
        // curve shows how far chance has carried the series from the exact value.
        c.bewegeZu(px(p) - 6, py(anteil) - 6);
        c.linieZu(px(p) + 7, py(anteil) + 7);
        c.bewegeZu(px(p) - 6, py(anteil) + 6);
        c.linieZu(px(p) + 7, py(anteil) - 7);
        TextZentriert(c, false, 250, y1 + 52, FarbeSimuliert, Qt::white, 10, true, Schriftart,
                      tr("Kreuz: simulierter Anteil %1 bei p = %2")
                          .arg(AnteilText(m_bilanz.abgelehnt, m_bilanz.tests))
                          .arg(WahrscheinlichkeitText(p)));
    }
}

QString TfrmHypothesentest::einstellungVorlesen() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    // These lines come from the model, whose pText names no value while p is hidden, so the reader
    // does not speak it either.
    QStringList t = m_modell.einstellungText();
    const QString aufgabe = TfrmHypothesentestDlg::instanz().aufgabe().text;
    if (!aufgabe.isEmpty())
        t.prepend(tr("Aufgabe: %1").arg(aufgabe));
    return t.join(QLatin1Char('\n'));
}

QString TfrmHypothesentest::bilanzVorlesen() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    QStringList t;
    const QList<QStringList> zeilen = m_modell.bilanzText(m_bilanz);
    // Starts at 1 because each sentence already names what the header row would say.
    for (int i = 1; i < zeilen.size(); ++i)
        t << tr("%1: %2, Anteil %3, exakt %4").arg(zeilen[i][0], zeilen[i][1], zeilen[i][2], zeilen[i][3]);
    return tr("%n Tests durchgeführt.", nullptr, m_bilanz.tests) + QLatin1Char('\n') + t.join(QLatin1Char('\n'));
}

QString TfrmHypothesentest::verteilungVorlesen() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    const Entscheidungsregel& r = m_modell.regel();
    // The last four texts go in through a single arg call, which fills them in one pass, so a
    // percent sign in one of them is not taken for a placeholder.
    return tr("Säulen von B(%1; %2). %3 %4. Wahrscheinlichkeit des Ablehnungsbereichs unter H₀: α' = %5 (%6).")
        .arg(r.n)
        .arg(WahrscheinlichkeitText(r.p0))
        .arg(r.text(), r.bereichText(), tausendstel(r.alphaStrich), ProzentText(r.alphaStrich * 100));
}

QString TfrmHypothesentest::gueteVorlesen() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    const Entscheidungsregel& r = m_modell.regel();
    QString t = tr("Die Wahrscheinlichkeit, H₀ abzulehnen, als Funktion des wahren p: bei p₀ = %1 ist sie α' = %2.")
                    .arg(WahrscheinlichkeitText(r.p0), tausendstel(r.alphaStrich));
    // The same condition as for the cross in gueteMalen: the true p must be known and at least one
    // test counted.
    if (m_modell.pBekannt() && m_bilanz.tests > 0)
        t += QLatin1Char(' ')
            + tr("Beim wahren p = %1: exakt %2, simuliert %3.")
                  .arg(WahrscheinlichkeitText(m_modell.werte().p.wert), ProzentText(m_modell.ablehnungExakt() * 100),
                       AnteilText(m_bilanz.abgelehnt, m_bilanz.tests));
    return t;
}
