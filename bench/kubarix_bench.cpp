// Measures what a user feels: how fast a series runs in a real window, how fast the
// program starts, and how fast a window picture is saved. Run under a real display
// (xvfb-run); prints a table and one machine-readable line per figure.

#include "Export.h"
#include "GaltonbrettDlgU.h"
#include "GaltonbrettU.h"
#include "GlobalU.h"
#include "Jpeg.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "Radiogruppe.h"
#include "StartU.h"
#include "Testhilfe.h"
#include "Verteilungsanzeige.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"
#include "Zufall.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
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

double nurRechnenUndMalen();

double minimum(const QList<double>& w) { return w.isEmpty() ? 0 : *std::min_element(w.begin(), w.end()); }

// The series as the user starts it: two dice, 10000 trials, no delay, in the shown
// window; in turns with the same work done without a window, so that both see the
// same machine. The fastest of five rounds counts: the machine's noise only adds.
void serieImFenster(double& fensterMs, double& reinMs)
{
    dialogDannFenster<TfrmWuerfelDlg, TfrmWuerfel>(
        [](TfrmWuerfelDlg* d) {
            d->GrpWuerfel->knopf(1)->click();
            d->edtAnzahl->setText(QString::number(Versuche));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](TfrmWuerfel* f) {
            QList<double> zeiten, rein;
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer t;
                t.start();
                f->SimulationClick();
                zeiten << t.nsecsElapsed() / 1e6;
                rein << nurRechnenUndMalen();
            }
            fensterMs = minimum(zeiten);
            reinMs = minimum(rein);
            // Export while the window shows its results.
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
        });
    TfrmWuerfel::instanz().zeigenModal();
}

// The same draws and the same painting into canvases, with no event processing and
// no window: the experiment's pure description, its model and the painters.
double nurRechnenUndMalen(const Verteilung& v, const std::function<int()>& ziehen, QSize tabGroesse, bool grafik)
{
    const auto zu = v.nachK();
    Leinwand tab(tabGroesse), graf(QSize(586, 576));
    const int skalaMax = grafik ? Verteilungsanzeige::grafikZeichnen(graf, v, Versuche) : 0;
    QList<int> h(v.anzahlK(), 0);
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= Versuche; ++i) {
        const int k = ziehen();
        ++h[k];
        Verteilungsanzeige::ergebnisZeichnen(tab, grafik ? &graf : nullptr, v, *zu[k], h[k], Versuche, skalaMax);
        Verteilungsanzeige::summeZeichnen(tab, v, i, Versuche);
    }
    return t.nsecsElapsed() / 1e6;
}

double nurRechnenUndMalen()
{
    const WuerfelModell m({2});
    return nurRechnenUndMalen(m.verteilung(Versuche), [&m] { return m.Wurf(); }, QSize(396, 576), true);
}

// Galton balls at delay 0 through ten rows of pins, in the shown window: every one
// of a ball's 208 steps is drawn, the table rewritten after every ball. The fastest
// of three series counts.
void galtonMessen()
{
    constexpr int Kugeln = 3000;
    dialogDannFenster<TfrmGaltonbrettDlg, TfrmGaltonbrett>(
        [](TfrmGaltonbrettDlg* d) {
            d->grpEbenen->knopf(9)->click();
            d->edtAnzahl->setText(QString::number(Kugeln));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](TfrmGaltonbrett* f) {
            QList<double> zeiten;
            for (int i = 0; i < 3; ++i) {
                QElapsedTimer t;
                t.start();
                f->SimulationClick();
                zeiten << t.nsecsElapsed() / 1e9;
            }
            const double s = minimum(zeiten);
            ergebnisse << Zahl{"galton_kugeln_pro_s", "/s", Kugeln / s, 1000, true};
            ergebnisse << Zahl{"galton_us_pro_schritt", "µs", s * 1e6 / Kugeln / (8 + 20 * 10), 0};
        });
    TfrmGaltonbrett::instanz().zeigenModal();
}

void startMessen()
{
    QList<double> zeiten, speicher;
    for (int i = 0; i < 5; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KUBARIX_STARTMESSUNG"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(KUBARIX_PROGRAMM), {});
        double bis = -1;
        QByteArray aus;
        while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
            p.waitForReadyRead(50);
            aus += p.readAllStandardOutput();
            if (bis < 0 && aus.contains("erstes-bild"))
                bis = t.nsecsElapsed() / 1e6;
            if (t.elapsed() > 20000)
                break;
        }
        p.waitForFinished(5000);
        if (bis < 0)
            continue;
        zeiten << bis;
        const QList<QByteArray> teile = aus.trimmed().split(' ');
        speicher << teile.value(2).toDouble() / 1024.0;
    }
    ergebnisse << Zahl{"start_ms", "ms", median(zeiten), 150};
    ergebnisse << Zahl{"start_speicher_mb", "MB", median(speicher), 60};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ProgrammEinrichten();
    Zufall::saeen(1);

    double fensterMs = 0, reinMs = 0;
    serieImFenster(fensterMs, reinMs);
    ergebnisse.prepend(Zahl{"serie_ms", "ms", fensterMs, 500});
    ergebnisse.insert(1, Zahl{"serie_us_pro_versuch", "µs", fensterMs * 1000 / Versuche, 0});
    ergebnisse.insert(2, Zahl{"rein_us_pro_versuch", "µs", reinMs * 1000 / Versuche, 0});
    ergebnisse.insert(3, Zahl{"verhaeltnis", "", reinMs > 0 ? fensterMs / reinMs : 0, 1.5});
    galtonMessen();
    startMessen();

    std::printf("Kubarix-Benchmark (Plattform %s)\n\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-24s %12s %10s  %s\n", "Größe", "Wert", "Ziel", "");
    bool alleImZiel = true;
    for (const Zahl& z : ergebnisse) {
        const bool ok = z.ziel <= 0 || (z.untergrenze ? z.wert >= z.ziel : z.wert <= z.ziel);
        alleImZiel &= ok;
        const QString ziel = QStringLiteral("%1 %2").arg(z.untergrenze ? "≥" : "≤").arg(z.ziel);
        std::printf("%-24s %9.2f %-3s %9s  %s\n", z.name, z.wert, z.einheit, z.ziel > 0 ? qPrintable(ziel) : "",
                    z.ziel > 0 ? (ok ? "ok" : "VERFEHLT") : "");
    }
    std::printf("\n");
    for (const Zahl& z : ergebnisse)
        std::printf("BENCH %s=%.3f\n", z.name, z.wert);
    return alleImZiel ? 0 : 1;
}
