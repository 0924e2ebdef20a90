// Measures what a user feels: how fast a series runs in a real window, how fast the
// program starts, and how fast a window picture is saved. Run under a real display
// (xvfb-run); prints a table and one machine-readable line per figure.

#include "Export.h"
#include "GaltonbrettDlgU.h"
#include "GaltonbrettU.h"
#include "GeburtstageDlgU.h"
#include "GeburtstageU.h"
#include "Geburtstagsbild.h"
#include "GrenzwertDlgU.h"
#include "GrenzwertU.h"
#include "HypothesentestDlgU.h"
#include "HypothesentestU.h"
#include "Jpeg.h"
#include "Leinwand.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "Radiogruppe.h"
#include "Serienziehung.h"
#include "RouletteDlgU.h"
#include "SammelFenster.h"
#include "Serienverteilung.h"
#include "RouletteU.h"
#include "SammelbilderDlgU.h"
#include "SammelbilderU.h"
#include "Simulationen.h"
#include "SimFenster.h"
#include "StartU.h"
#include "Startmessung.h"
#include "Tabellenmaler.h"
#include "StartwerteDlg.h"
#include "Testhilfe.h"
#include "Verteilungsanzeige.h"
#include "WuerfelDlgU.h"
#include "UrneDlgU.h"
#include "UrneU.h"
#include "Vergleich.h"
#include "WuerfelU.h"
#include "Zufall.h"
#include "Ziegenbild.h"
#include "ZiegenproblemDlgU.h"
#include "ZiegenproblemU.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Versuche = 10000;

struct Zahl {
    const char* name;
    const char* einheit;
    double wert;
    double ziel;              // bound; 0: none
    bool untergrenze = false; // the figure must reach ziel rather than stay below it
};
QList<Zahl> ergebnisse;

double median(QList<double> w)
{
    std::sort(w.begin(), w.end());
    return w.isEmpty() ? 0 : w[w.size() / 2];
}

double minimum(const QList<double>& w) { return w.isEmpty() ? 0 : *std::min_element(w.begin(), w.end()); }

struct Messung {
    double fensterMs = 0, reinMs = 0;
    // Window over pure: the median of each round's window time over the pure time
    // taken right after it, so that both sides of a ratio saw the same machine; this
    // machine changes its speed by up to a third between rounds.
    double verhaeltnis = 0;
    // The fastest window round over the fastest pure one, which can pair rounds of two speeds.
    double schnellste() const { return reinMs > 0 ? fensterMs / reinMs : 0; }
};

// A series as the user starts it: `versuche` trials, no delay, in the shown window;
// in turns with the same work done without a window (rein, if given), so that both
// see the same machine. The fastest of `runden` rounds counts: the machine's noise
// only adds. danach works in the window after the last round.
template <class D, class F>
Messung serieMessen(std::function<void(D*)> einstellen, std::function<double()> rein,
                    std::function<void(F*)> danach = {}, int versuche = Versuche, int runden = 5)
{
    Messung m;
    dialogDannFenster<D, F>(
        [einstellen, versuche](D* d) {
            einstellen(d);
            d->edtAnzahl->setText(QString::number(versuche));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](F* f) {
            QList<double> zeiten, ohne;
            for (int i = 0; i < runden; ++i) {
                QElapsedTimer t;
                t.start();
                f->SimulationClick();
                zeiten << t.nsecsElapsed() / 1e6;
                if (rein)
                    ohne << rein();
            }
            m.fensterMs = minimum(zeiten);
            m.reinMs = minimum(ohne);
            QList<double> verhaeltnisse;
            for (int i = 0; i < ohne.size(); ++i)
                if (ohne[i] > 0)
                    verhaeltnisse << zeiten[i] / ohne[i];
            m.verhaeltnis = median(verhaeltnisse);
            if (danach)
                danach(f);
        });
    F::instanz().zeigenModal();
    return m;
}

// Export while the window shows its results.
void exportMessen(QWidget* f)
{
    QTemporaryDir ordner;
    QList<double> export_;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage bild = Export::fensterBild(f);
        Jpeg::schreiben(bild, ordner.filePath(QStringLiteral("Würfel.jpg")));
        export_ << t.nsecsElapsed() / 1e6;
    }
    ergebnisse << Zahl{"export_ms", "ms", median(export_), 25};
}

// The same draws and the same painting into canvases, with no event processing and
// no window: the experiment's pure description, its model and the painters.
// `auch`: what a window draws beside the table and its bars after trial i of outcome k.
using AuchZeichnen = std::function<void(int i, int k, Leinwand& tab, Leinwand& graf)>;
double nurRechnenUndMalen(const Verteilung& v, const std::function<int()>& ziehen, QSize tabGroesse, bool grafik,
                          const AuchZeichnen& auch = {}, QSize grafGroesse = QSize(586, 576))
{
    const auto zu = v.nachK();
    Leinwand tab(tabGroesse), graf(grafGroesse);
    if (grafik)
        Verteilungsanzeige::grafikZeichnen(graf, v, Versuche);
    const int skalaMax = grafik ? v.skalaMax(Versuche) : 0;
    QList<int> h(v.anzahlK(), 0);
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= Versuche; ++i) {
        const int k = ziehen();
        ++h[k];
        Verteilungsanzeige::ergebnisZeichnen(tab, grafik ? &graf : nullptr, v, *zu[k], h[k], Versuche, skalaMax);
        if (auch)
            auch(i, k, tab, graf);
        Verteilungsanzeige::summeZeichnen(tab, v, i, Versuche);
    }
    return t.nsecsElapsed() / 1e6;
}

// The three classic problems with their default start values: their tables, and the
// second table and running chart where they have one.
double ziegenRein()
{
    const ZiegenModell m({});
    ZiegenSpiel spiel;
    ZiegenStand st;
    const Tabellenlayout gewinne = m.gewinnTabelle();
    return nurRechnenUndMalen(
        m.verteilung(Versuche),
        [&] {
            spiel = m.Spiel();
            return int(spiel.ausgang);
        },
        QSize(476, 576), false,
        [&](int i, int, Leinwand& tab, Leinwand& graf) {
            st.zaehlen(spiel);
            Ziegenbild::spielEintragen(tab, &graf, gewinne, st, i, Versuche);
        },
        QSize(506, 576));
}

double geburtstageRein()
{
    const GeburtstagsModell m({});
    const Tabellenlayout geteilt = m.geteilteTabelle();
    QList<int> inKlasse(m.geteilteKlassen().size(), 0);
    int klasse = -1, gemeinsam = 0;
    return nurRechnenUndMalen(
        m.verteilung(Versuche),
        [&] {
            const int g = GeburtstagsModell::geteilteTage(m.Gruppe());
            klasse = m.klasseVon(g);
            return g > 0 ? GeburtstagsModell::Gemeinsam : GeburtstagsModell::Verschieden;
        },
        QSize(476, 576), false,
        [&](int i, int k, Leinwand& tab, Leinwand& graf) {
            gemeinsam += k == GeburtstagsModell::Gemeinsam;
            if (klasse >= 0)
                ++inKlasse[klasse];
            Geburtstagsbild::gruppeEintragen(tab, &graf, geteilt, klasse, inKlasse.value(klasse), gemeinsam, i,
                                             Versuche);
        },
        QSize(506, 316));
}

double sammelbilderRein()
{
    const SammelbilderModell m({});
    return nurRechnenUndMalen(m.verteilung(Versuche), [&m] { return m.klasse(m.Versuch()); }, QSize(396, 576), true);
}

void klassikerMessen()
{
    const Messung z = serieMessen<TfrmZiegenproblemDlg, TfrmZiegenproblem>([](TfrmZiegenproblemDlg*) {}, ziegenRein);
    ergebnisse << Zahl{"ziegenproblem_serie_ms", "ms", z.fensterMs, 500};
    ergebnisse << Zahl{"ziegenproblem_verhaeltnis", "", z.verhaeltnis, 1.2};
    const Messung g = serieMessen<TfrmGeburtstageDlg, TfrmGeburtstage>([](TfrmGeburtstageDlg*) {}, geburtstageRein);
    ergebnisse << Zahl{"geburtstage_serie_ms", "ms", g.fensterMs, 500};
    ergebnisse << Zahl{"geburtstage_verhaeltnis", "", g.verhaeltnis, 1.2};
    const Messung s = serieMessen<TfrmSammelbilderDlg, TfrmSammelbilder>([](TfrmSammelbilderDlg*) {}, sammelbilderRein);
    ergebnisse << Zahl{"sammelbilder_serie_ms", "ms", s.fensterMs, 500};
    ergebnisse << Zahl{"sammelbilder_verhaeltnis", "", s.verhaeltnis, 1.2};
}

// The hypothesis test with its default start values: 10 000 tests of 100 throws of a
// coin, each counted and the balance written over its cells, as the window does.
double hypotheseRein()
{
    const HypothesentestModell m(HypothesentestWerte{});
    Testziehung ziehung(m.werte().n, m.werte().p.wert, 4711);
    Testbilanz b;
    Leinwand tab(QSize(499, 135));
    const Tabellenlayout t = m.bilanzTabelle(b);
    TabelleZeichnen(tab, t);
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < Versuche; ++i) {
        m.zaehlen(b, ziehung.ziehen());
        const QList<QStringList> zeilen = m.bilanzText(b);
        for (int r = 1; r < 4; ++r)
            for (int s = 1; s < 4; ++s)
                ZelleSchreiben(tab, t, r, s, Farbe::Schwarz, zeilen[r][s]);
    }
    return uhr.nsecsElapsed() / 1e6;
}

void hypotheseMessen()
{
    const Messung h = serieMessen<TfrmHypothesentestDlg, TfrmHypothesentest>([](TfrmHypothesentestDlg*) {}, hypotheseRein);
    ergebnisse << Zahl{"hypothesentest_serie_ms", "ms", h.fensterMs, 500};
    ergebnisse << Zahl{"hypothesentest_rein_ms", "ms", h.reinMs, 0};
    ergebnisse << Zahl{"hypothesentest_verhaeltnis", "", h.verhaeltnis, 1.2};
}

double wuerfelRein()
{
    const WuerfelModell m({2});
    return nurRechnenUndMalen(m.verteilung(Versuche), [&m] { return m.Wurf(); }, QSize(396, 576), true);
}

// Three draws from three colours without replacement: 27 rows of 20 pixels.
const UrneWerte UrneBench{3, 3, false, 10, 10, 10};

double urneRein()
{
    const UrneModell m(UrneBench);
    return nurRechnenUndMalen(m.verteilung(Versuche), [&m] { return m.ergebnisIndex(m.ziehen()); }, QSize(396, 591),
                              false);
}

// The law of large numbers as the user runs it: 5000 trials of each experiment, no
// delay, in the shown window (fastest of five rounds); then the full repaint of the
// graph with its 5000 dots, as the platform asks for it (median of 20).
void grenzwertMessen()
{
    static const char* namen[] = {"grenzwert_muenze_ms", "grenzwert_wuerfel_ms", "grenzwert_gluecksrad_ms"};
    for (int auswahl = 0; auswahl < 3; ++auswahl) {
        double grafikMs = 0;
        std::function<void(TfrmGrenzwert*)> grafik;
        if (auswahl == 2)
            grafik = [&grafikMs](TfrmGrenzwert* f) {
                QList<double> neu;
                for (int i = 0; i < 20; ++i) {
                    QElapsedTimer t;
                    t.start();
                    f->pntGraf->neuZeichnen();
                    neu << t.nsecsElapsed() / 1e6;
                }
                grafikMs = median(neu);
            };
        const Messung m = serieMessen<TfrmGrenzwertDlg, TfrmGrenzwert>(
            [auswahl](TfrmGrenzwertDlg* d) { d->grpAuswahl->knopf(auswahl)->click(); }, {}, grafik, 5000);
        ergebnisse << Zahl{namen[auswahl], "ms", m.fensterMs, 250};
        if (grafik)
            ergebnisse << Zahl{"grenzwert_grafik_ms", "ms", grafikMs, 5};
    }
}

// The spins' draws, counting and painting on the empty table, nothing else.
double rouletteRein()
{
    Leinwand c(QSize(1005, 604));
    RouletteModell m;
    TfrmRoulette::TischZeichnen(c, m, TfrmRoulette::Links, TfrmRoulette::Oben);
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= Versuche; ++i)
        TfrmRoulette::Drehung(c, m, RouletteModell::drehen(), Versuche, {});
    return t.nsecsElapsed() / 1e6;
}

// Galton balls at delay 0 through ten rows of pins, in the shown window: every one
// of a ball's 208 steps is drawn, the table rewritten after every ball. The fastest
// of three series counts.
void galtonMessen()
{
    constexpr int Kugeln = 3000;
    const Messung m = serieMessen<TfrmGaltonbrettDlg, TfrmGaltonbrett>(
        [](TfrmGaltonbrettDlg* d) { d->grpEbenen->knopf(9)->click(); }, {}, {}, Kugeln, 3);
    const double s = m.fensterMs / 1e3;
    ergebnisse << Zahl{"galton_kugeln_pro_s", "/s", Kugeln / s, 1000, true};
    ergebnisse << Zahl{"galton_us_pro_schritt", "µs", s * 1e6 / Kugeln / (8 + 20 * 10), 0};
}

// One start of a program: milliseconds to its first painted window and to "bereit"
// (every window created; the bare window has no such line), and peak memory in MB
// at the first paint; negative milliseconds for what never came.
struct Start {
    double bildMs = -1, bereitMs = -1, mb = 0;
};

Start einStart(const QString& programm, bool startmessung)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (startmessung)
        env.insert(QStringLiteral("KUBARIX_STARTMESSUNG"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(programm, {});
    Start s;
    QByteArray aus;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        p.waitForReadyRead(50);
        aus += p.readAllStandardOutput();
        if (s.bildMs < 0 && aus.contains("erstes-bild"))
            s.bildMs = t.nsecsElapsed() / 1e6;
        if (s.bereitMs < 0 && aus.contains("bereit"))
            s.bereitMs = t.nsecsElapsed() / 1e6;
        if (t.elapsed() > 20000)
            break;
    }
    p.waitForFinished(5000);
    for (const QByteArray& zeile : aus.split('\n'))
        if (zeile.startsWith("erstes-bild"))
            s.mb = zeile.trimmed().split(' ').value(2).toDouble() / 1024.0;
    return s;
}

// The program and a bare Qt window in turns, so both see the same machine.
void startMessen(int starts)
{
    QList<double> zeiten, bereit, speicher, leer;
    for (int i = 0; i < starts; ++i) {
        const Start programm = einStart(QStringLiteral(KUBARIX_PROGRAMM), true);
        const Start leerfenster = einStart(QStringLiteral(KUBARIX_LEERFENSTER), false);
        if (programm.bildMs < 0 || leerfenster.bildMs < 0)
            continue;
        zeiten << programm.bildMs;
        bereit << programm.bereitMs;
        speicher << programm.mb;
        leer << leerfenster.bildMs;
    }
    const double leerMedian = median(leer);
    ergebnisse << Zahl{"start_ms", "ms", median(zeiten), 150};
    ergebnisse << Zahl{"start_leerfenster_ms", "ms", leerMedian, 0};
    ergebnisse << Zahl{"start_verhaeltnis", "", leerMedian > 0 ? median(zeiten) / leerMedian : 0, 1.3};
    ergebnisse << Zahl{"start_bereit_ms", "ms", median(bereit), 0};
    ergebnisse << Zahl{"start_speicher_mb", "MB", median(speicher), 60};
}

double speicherMb(const char* feld) { return ProzessStatusKb(feld) / 1024.0; }

// Every simulation window opened and closed again and again, each time with a series
// of 10000 trials (as many as a window allows) at delay 0: the memory held after the
// second round and after the last must be the same within 5 MB. The first two rounds
// fill what is kept for the life of the process (glyphs, shaped texts, font engines,
// the allocator's pools); the held figure after each round goes to standard error.
void dauerlauf()
{
    const int runden = qEnvironmentVariableIsSet("KUBARIX_DAUERLAUF_RUNDEN")
                           ? qMax(2, qEnvironmentVariableIntValue("KUBARIX_DAUERLAUF_RUNDEN"))
                           : 50;
    double nachErster = 0, nachZweiter = 0;
    for (int runde = 1; runde <= runden; ++runde) {
        for (int nr = 0; nr < Simulationen().size(); ++nr) {
            eineSerie<StartwerteDlg, SimFenster>(
                [](StartwerteDlg* d) { return QString::number(qMin(Versuche, d->art().max)); },
                [](SimFenster*) {});
            Simulationen()[nr].fenster().zeigenModal();
        }
        const double jetzt = speicherMb("VmRSS");
        std::fprintf(stderr, "Dauerlauf Runde %d: %.2f MB, Textcache %lld kB\n", runde, jetzt,
                     static_cast<long long>(Leinwand::textCacheKosten() / 1024));
        if (runde == 1)
            nachErster = jetzt;
        if (runde == 2)
            nachZweiter = jetzt;
    }
    const double nachLetzter = speicherMb("VmRSS");
    ergebnisse << Zahl{"dauerlauf_runden", "", double(runden), 0};
    ergebnisse << Zahl{"dauerlauf_mb_nach_erster", "MB", nachErster, 0};
    ergebnisse << Zahl{"dauerlauf_mb_nach_zweiter", "MB", nachZweiter, 0};
    ergebnisse << Zahl{"dauerlauf_mb_nach_letzter", "MB", nachLetzter, 0};
    ergebnisse << Zahl{"dauerlauf_zuwachs_mb", "MB", nachLetzter - nachZweiter, 5};
    ergebnisse << Zahl{"dauerlauf_spitze_mb", "MB", speicherMb("VmHWM"), 0};
    ergebnisse << Zahl{"textcache_kb", "kB", Leinwand::textCacheKosten() / 1024.0,
                       Leinwand::textCacheGrenze() / 1024.0};
}

void rouletteMessen()
{
    const Messung r = serieMessen<TfrmRouletteDlg, TfrmRoulette>([](TfrmRouletteDlg*) {}, rouletteRein);
    ergebnisse << Zahl{"roulette_ms", "ms", r.fensterMs, 500};
    ergebnisse << Zahl{"roulette_us_pro_drehung", "µs", r.fensterMs * 1000 / Versuche, 50};
    ergebnisse << Zahl{"roulette_rein_us_pro_drehung", "µs", r.reinMs * 1000 / Versuche, 0};
    ergebnisse << Zahl{"roulette_verhaeltnis", "", r.verhaeltnis, 1.2};
    ergebnisse << Zahl{"roulette_verhaeltnis_schnellste", "", r.schnellste(), 0};
    // What the shaped texts of five window series and five pure ones hold.
    ergebnisse << Zahl{"roulette_textcache_kb", "kB", Leinwand::textCacheKosten() / 1024.0,
                       Leinwand::textCacheGrenze() / 1024.0};
}

void urneMessen()
{
    const Messung u = serieMessen<TfrmUrneDlg, TfrmUrne>(
        [](TfrmUrneDlg* d) {
            d->GrpZiehungen->knopf(UrneBench.ziehungen - 1)->click();
            d->GrpFarben->knopf(UrneBench.farben - 2)->click();
            d->GrpZuruecklegen->knopf(UrneBench.mitZuruecklegen ? 0 : 1)->click();
        },
        urneRein);
    ergebnisse << Zahl{"urne_serie_ms", "ms", u.fensterMs, 500};
    ergebnisse << Zahl{"urne_rein_us_pro_versuch", "µs", u.reinMs * 1000 / Versuche, 0};
    ergebnisse << Zahl{"urne_verhaeltnis", "", u.verhaeltnis, 1.2};
    ergebnisse << Zahl{"urne_verhaeltnis_schnellste", "", u.schnellste(), 0};
}

// The comparison of a roulette series of 10000 spins with its theory: its
// 10000 simulated series of 10000 spins each, drawn whole, and their χ².
void vergleichMessen()
{
    const std::vector<double> p(37, 1.0 / 37);
    Serienziehung ziehung(p, 10000, 2024);
    const Serienziehung::Anzahlen anzahlen = ziehung.ziehen();
    QList<VergleichsWert> werte;
    for (int i = 0; i < 37; ++i)
        werte << VergleichsWert{QString::number(i), 1.0L / 37, anzahlen[std::size_t(i)]};
    QList<double> zeiten;
    int summe = 0;
    for (int runde = 0; runde < 5; ++runde) {
        QElapsedTimer t;
        t.start();
        const Vergleich v = VergleichBerechnen(werte, 10000, 4711 + runde);
        zeiten << t.nsecsElapsed() / 1e6;
        summe += v.serien;
    }
    if (summe != 5 * Vergleich::SimulierteSerien)
        std::fprintf(stderr, "Vergleich: %d simulierte Serien statt %d\n", summe, 5 * Vergleich::SimulierteSerien);
    ergebnisse << Zahl{"vergleich_simuliert_ms", "ms", median(zeiten), 500};
}

// The bare collection: the same series drawn and collected with no window.
double sammelnRein(const Sammelgroesse& g, int n, int serien, std::uint64_t startwert)
{
    QElapsedTimer t;
    t.start();
    const Serienverteilung v(g, n);
    Seriensammlung s(v);
    Serienziehung ziehung(g.p, n, startwert);
    for (int i = 0; i < serien; ++i)
        s.hinzufuegen(g.summe(ziehung.ziehen()));
    const double ms = t.nsecsElapsed() / 1e6;
    if (s.serien() != serien)
        std::fprintf(stderr, "Sammeln: %lld Serien statt %d\n", s.serien(), serien);
    return ms;
}

// "Serien sammeln" in its shown window: the sixes of 100 throws over 100 000 series
// (10^7 throws), the live histogram refreshed as it grows, beside the same collection
// with no window; then 10 000 series of 10 000 throws.
void sammelnMessen()
{
    const QList<Sammelgroesse> angebot{Sammelgroesse::anzahl(QStringLiteral("Sechser"), 1.0 / 6)};
    SammelFenster f(QStringLiteral("Würfel"), angebot, 100, nullptr);
    f.show();
    QElapsedTimer zeigen;
    zeigen.start();
    while (zeigen.elapsed() < 200)
        QCoreApplication::processEvents();
    const auto imFenster = [&f](int n, int serien) {
        f.cmbGroesse->setCurrentIndex(0);
        f.spnN->setValue(n);
        f.spnSerien->setValue(serien);
        QElapsedTimer t;
        t.start();
        f.sammeln();
        return t.nsecsElapsed() / 1e6;
    };
    QList<double> fenster, rein, verhaeltnisse;
    for (int runde = 0; runde < 5; ++runde) {
        const double w = imFenster(100, 100000);
        const double r = sammelnRein(angebot.first(), 100, 100000, 4711 + runde);
        fenster << w;
        rein << r;
        verhaeltnisse << w / r;
    }
    QList<double> gross;
    for (int runde = 0; runde < 3; ++runde)
        gross << imFenster(10000, 10000);
    ergebnisse << Zahl{"sammeln_1e7_ms", "ms", minimum(fenster), 2000};
    ergebnisse << Zahl{"sammeln_rein_1e7_ms", "ms", minimum(rein), 0};
    ergebnisse << Zahl{"sammeln_verhaeltnis", "", median(verhaeltnisse), 1.2};
    ergebnisse << Zahl{"sammeln_1e8_ms", "ms", minimum(gross), 5000};
}

void allesMessen()
{
    const Messung w = serieMessen<TfrmWuerfelDlg, TfrmWuerfel>(
        [](TfrmWuerfelDlg* d) { d->GrpWuerfel->knopf(1)->click(); }, wuerfelRein, exportMessen);
    ergebnisse.prepend(Zahl{"serie_ms", "ms", w.fensterMs, 500});
    ergebnisse.insert(1, Zahl{"serie_us_pro_versuch", "µs", w.fensterMs * 1000 / Versuche, 0});
    ergebnisse.insert(2, Zahl{"rein_us_pro_versuch", "µs", w.reinMs * 1000 / Versuche, 0});
    ergebnisse.insert(3, Zahl{"verhaeltnis", "", w.verhaeltnis, 1.5});
    ergebnisse.insert(4, Zahl{"verhaeltnis_schnellste", "", w.schnellste(), 0});

    urneMessen();
    klassikerMessen();
    hypotheseMessen();
    grenzwertMessen();

    rouletteMessen();
    vergleichMessen();
    sammelnMessen();
    galtonMessen();
    startMessen(15);
    dauerlauf();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // "start" alone: only the start-up figures, from more starts (quick to compare);
    // "dauerlauf" alone: only the soak; "galton", "roulette" or "urne" alone: only that series;
    // "vergleich" alone: only the comparison's simulated series; "sammeln" alone: only collecting series;
    // "klassiker" and "hypothese" alone: only those windows' series
    // (small enough to count its instructions or to profile).
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.contains(QStringLiteral("start"))) {
        startMessen(15);
    } else {
        ProgrammEinrichten();
        Zufall::saeen(1);
        if (argumente.contains(QStringLiteral("dauerlauf")))
            dauerlauf();
        else if (argumente.contains(QStringLiteral("galton")))
            galtonMessen();
        else if (argumente.contains(QStringLiteral("roulette")))
            rouletteMessen();
        else if (argumente.contains(QStringLiteral("urne")))
            urneMessen();
        else if (argumente.contains(QStringLiteral("vergleich")))
            vergleichMessen();
        else if (argumente.contains(QStringLiteral("sammeln")))
            sammelnMessen();
        else if (argumente.contains(QStringLiteral("klassiker")))
            klassikerMessen();
        else if (argumente.contains(QStringLiteral("hypothese")))
            hypotheseMessen();
        else
            allesMessen();
    }

    std::printf("Kubarix-Benchmark (Plattform %s)\n\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-30s %12s %10s  %s\n", "Größe", "Wert", "Ziel", "");
    bool alleImZiel = true;
    for (const Zahl& z : ergebnisse) {
        const bool ok = z.ziel <= 0 || (z.untergrenze ? z.wert >= z.ziel : z.wert <= z.ziel);
        alleImZiel &= ok;
        const QString ziel = QStringLiteral("%1 %2").arg(z.untergrenze ? "≥" : "≤").arg(z.ziel);
        std::printf("%-30s %9.2f %-3s %9s  %s\n", z.name, z.wert, z.einheit, z.ziel > 0 ? qPrintable(ziel) : "",
                    z.ziel > 0 ? (ok ? "ok" : "VERFEHLT") : "");
    }
    std::printf("\n");
    for (const Zahl& z : ergebnisse)
        std::printf("BENCH %s=%.3f\n", z.name, z.wert);
    return alleImZiel ? 0 : 1;
}
