#include "Eingabe.h"
#include "Export.h"
#include "GrenzwertDlgU.h"
#include "GrenzwertU.h"
#include "Hilfe.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Radiogruppe.h"
#include "Tastatur.h"
#include "Testhilfe.h"
#include "Zahltext.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

namespace {

using Dlg = TfrmGrenzwertDlg;
using Fenster = TfrmGrenzwert;

// The menu items: 1 enabled, 0 disabled, - hidden.
QString zustand(Fenster* f)
{
    // Visibility is asked first, so a hidden item reads as "-" whether or not it is enabled.
    auto an = [](QAction* a) {
        return !a->isVisible() ? QStringLiteral("-") : a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
    };
    return QStringLiteral("Sim%1 Dru%2 Spe%3 For%4 Sta%5 Erk%6 Stop%7")
        .arg(an(f->Simulation), an(f->Drucken), an(f->Speichern->menuAction()), an(f->Formular->menuAction()),
             an(f->Startwerte), an(f->Erklaerung), an(f->Stoppen));
}

// Expected patterns for zustand. Leer follows a cancelled dialog, Vorbereitet an accepted one.
// Laufend holds during a series, when stopping is what remains on offer; Ergebnisse holds after
// it, finished or ended with ESC, when printing and saving become available.
const QString Leer = QStringLiteral("Sim0 Dru0 Spe0 For1 Sta1 Erk1 Stop-");
const QString Vorbereitet = QStringLiteral("Sim1 Dru0 Spe0 For1 Sta1 Erk1 Stop-");
const QString Laufend = QStringLiteral("Sim- Dru0 Spe0 For- Sta- Erk- Stop1");
const QString Ergebnisse = QStringLiteral("Sim1 Dru1 Spe1 For1 Sta1 Erk1 Stop-");

// The open window's state: counts and flags of its series.
const Fensterzustand& fensterzustand() { return Fenster::instanz().zustand(); }

// Accepts the dialog with an experiment (0 coin, 1 die, 2 wheel), a count and no delay.
std::function<void(Dlg*)> annehmen(int auswahl, const QString& anzahl)
{
    // Captured by value: anzahl is a reference, and the handler runs after annehmen has returned.
    // The count must lie in 500 to 5000, because a refused one leaves the dialog open. The delay
    // is set explicitly since Faktor keeps its value even after a cancelled dialog.
    return [=](Dlg* d) {
        d->grpAuswahl->knopf(auswahl)->click();
        d->edtAnzahl->setText(anzahl);
        d->scrFaktor->setValue(0);
        d->btnOk->click();
    };
}

// Opens the window and returns once it has been closed, so callers can read their locals right
// afterwards. Both handlers are registered before the blocking call.
void oeffnen(std::function<void(Dlg*)> dialog, std::function<void(Fenster*)> fenster)
{
    dialogDannFenster<Dlg, Fenster>(dialog, fenster);
    Fenster::instanz().zeigenModal();
}

// Keys the way the platform delivers them: to the window, then its focus widget.
void taste(QWidget* w, Qt::Key k) { QTest::keyClick(w->window()->windowHandle(), k); }

// Texts of the cell at (row, column) of a table layout, as drawn on the canvas.
QString zelle(const Leinwand& c, const Tabellenlayout& t, int zeile, int spalte)
{
    // The cell includes its left and top edge and excludes the right and bottom one, so a text on
    // a shared border counts for one cell. No hit gives a null string, which callers compare as an
    // empty cell.
    const int x = t.spaltenLinks(spalte), y = t.zeilenOben(zeile);
    QString s;
    // Values cover the ones before them: the last text drawn in a cell is what shows.
    for (const auto& e : c.texte())
        if (e.pos.x() >= x && e.pos.x() < x + t.spaltenBreiten[spalte] && e.pos.y() >= y
            && e.pos.y() < y + t.zeilenHoehe)
            s = e.text;
    return s;
}

// Whether a dot of some outcome colour lies in the columns x0 … x1 of the graph.
bool punkteIn(const Leinwand& c, int x0, int x1)
{
    // Columns run from x0 to x1 inclusive, over the graph's 396 rows. The mask drops alpha, so
    // colours compare as plain RGB. Six colours are tried whatever the experiment, enough for the
    // die, which has the most outcomes.
    for (int x = x0; x <= x1; ++x)
        for (int y = 0; y < 396; ++y) {
            const QRgb p = c.pixel(x, y).rgb() & 0xFFFFFF;
            for (int i = 0; i < 6; ++i)
                if (p == GrenzwertModell::AusgangsFarbe(i))
                    return true;
        }
    return false;
}

// Turns on the log that zelle reads. It has to be called before the window draws, so the tests
// that read cells call it inside the dialog handler, ahead of OK; captions drawn earlier would be
// missing.
void protokollieren(Fenster& f)
{
    for (Malflaeche* m : {f.pntTab1, f.pntTab2, f.pntGraf})
        m->leinwand().setProtokoll(true);
}

} // namespace

class TstGrenzwertFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fensterUndMenue();
    void dialogPruefung_data();
    void dialogPruefung();
    void dialogTasten();
    void escAufDerAuswahl();
    void abgelehnteAnzahlErreichtFensterNicht();
    void auswahlBeimOeffnenZurueck();
    void serieMuenze();
    void neunKontrollpunkte();
    void neuZeichnenNachEsc();
    void hilfe();
    void trichter();
    void trichterBild_data();
    void trichterBild();
};

void TstGrenzwertFenster::initTestCase()
{
    fensterTestEinrichten();
}

void TstGrenzwertFenster::init()
{
    fensterTestZuruecksetzen();
}

void TstGrenzwertFenster::fensterUndMenue()
{
    Fenster& f = Fenster::instanz();
    QCOMPARE(f.windowTitle(), QStringLiteral("Gesetz der großen Zahlen"));
    QCOMPARE(f.flaeche()->size(), QSize(1016, 714));
    QStringList menue;
    for (QAction* a : f.menuBar()->actions())
        menue << a->text();
    // No third item after "S&imulation": the comparison follows it directly, then collecting series.
    QCOMPARE(menue, QStringList({"Schließen", "&Formular", "&Startwerte", "S&imulation", "&Vergleich", "Serien sa&mmeln", "&Erklärung (F1)",
                                 "Berechnung anhalten (Abbruch mit ESC)"}));
    QVERIFY(!f.Drittes);
    QCOMPARE(f.Speichern->title(), QStringLiteral("&Speichern"));
    QCOMPARE(f.pntTab1->geometry(), QRect(2, 2, 296, 216));
    QCOMPARE(f.pnlRahmen2->geometry(), QRect(320, 70, 690, 220));
    QCOMPARE(f.pntGraf->size(), QSize(1000, 396));
    Dlg& d = Dlg::instanz();
    QCOMPARE(d.size(), QSize(572, 353));
    QCOMPARE(d.btnAbbrechen, d.btnAbbruch);
    for (QLabel* b : {d.img1, d.img2, d.img3})
        QCOMPARE(b->pixmap().size(), QSize(226, 150));
}

void TstGrenzwertFenster::dialogPruefung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    // The number expected in the dialog's values afterwards; -1 stands for "unchanged".
    QTest::addColumn<int>("gespeichert");
    // The limits 500 and 5000 are themselves accepted, their outer neighbours refused. "0800"
    // further down is read as decimal 800.
    QTest::newRow("499") << "499" << MeldungBereich() << 499;
    QTest::newRow("500") << "500" << QString() << 500;
    QTest::newRow("5000") << "5000" << QString() << 5000;
    QTest::newRow("5001") << "5001" << MeldungBereich() << 5001;
    QTest::newRow("0800") << "0800" << QString() << 800;
    QTest::newRow("leer") << "" << MeldungLeer() << -1;
}

void TstGrenzwertFenster::dialogPruefung()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QFETCH(int, gespeichert);
    const int vorher = Dlg::instanz().werte().Versuchsanzahl;
    QString feldDanach;
    beiModal<Dlg>([&](Dlg* d) {
        d->edtAnzahl->setText(text);
        if (!meldung.isEmpty())
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
        d->btnOkClick();
        feldDanach = d->edtAnzahl->text();
        if (d->isVisible())
            d->btnAbbrechen->click();
    });
    const bool ok = Dlg::instanz().ausfuehren(100);
    QCOMPARE(ok, meldung.isEmpty());
    QCOMPARE(Meldung::protokoll(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(feldDanach, meldung.isEmpty() ? text : QStringLiteral("500"));
    // The number read stays stored even when out of range; an empty field stores nothing.
    QCOMPARE(Dlg::instanz().werte().Versuchsanzahl, gespeichert < 0 ? vorher : gespeichert);
}

void TstGrenzwertFenster::dialogTasten()
{
    QWidget* fokus = nullptr;
    QString bereich;
    beiModal<Dlg>([&](Dlg* d) {
        fokus = QApplication::focusWidget();
        bereich = d->lblWH->text();
        d->edtAnzahl->setText(QStringLiteral("700"));
        d->edtAnzahl->setFocus();
        taste(d, Qt::Key_A);
        taste(d, Qt::Key_Comma);
        QCOMPARE(d->edtAnzahl->text(), QStringLiteral("700"));
        taste(d, Qt::Key_5);
        QCOMPARE(d->edtAnzahl->text(), QStringLiteral("7005"));
        taste(d, Qt::Key_Backspace);
        // Tab leaves the field for the delay, and Shift+Tab comes back.
        taste(d, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->scrFaktor));
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->edtAnzahl));
        // Enter neither moves the focus nor presses a button that lacks it.
        taste(d, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->edtAnzahl));
        QVERIFY(d->isVisible());
        d->grpAuswahl->knopf(2)->setFocus();
        taste(d, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->grpAuswahl->knopf(2)));
        QVERIFY(d->isVisible());
        // Tab from the experiments leads to OK.
        taste(d, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->btnOk));
        // A focused button is pressed by Enter.
        taste(d, Qt::Key_Return);
    });
    QVERIFY(Dlg::instanz().ausfuehren(100));
    QCOMPARE(fokus, static_cast<QWidget*>(Dlg::instanz().edtAnzahl));
    QCOMPARE(bereich, QStringLiteral("500–5000"));
    QCOMPARE(Dlg::instanz().werte().Versuchsanzahl, 700);
    QVERIFY(Meldung::protokoll().isEmpty());
}

// ESC on the choice of experiment cancels like ESC anywhere else in the dialog
// (the other ways out are the frame's, tested over every simulation).
void TstGrenzwertFenster::escAufDerAuswahl()
{
    beiModal<Dlg>([](Dlg* d) {
        d->edtAnzahl->setText(QStringLiteral("0"));
        d->scrFaktor->setValue(7);
        d->grpAuswahl->knopf(1)->setFocus();
        taste(d, Qt::Key_Escape);
    });
    QVERIFY(!Dlg::instanz().ausfuehren(100));
    QCOMPARE(Dlg::instanz().faktor(), 7);
    QVERIFY(Meldung::protokoll().isEmpty());
}

void TstGrenzwertFenster::abgelehnteAnzahlErreichtFensterNicht()
{
    QStringList zustaende;
    QString ueberschrift;
    // This and the count below start with values other than the expected ones, so a handler that
    // did not run cannot pass for a success.
    bool leer = false;
    int anzahlImFenster = -1;
    oeffnen(annehmen(1, QStringLiteral("1000")), [&](Fenster* f) {
        zustaende << zustand(f);
        // Start values again: a count out of range, then ESC.
        beiModal<Dlg>([](Dlg* d) {
            // The dialog's own values take the 40, as dialogPruefung shows for refused numbers,
            // while the window's model has to stay at 1000.
            d->edtAnzahl->setText(QStringLiteral("40"));
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
            d->btnOk->click();
            QVERIFY(d->isVisible());
            taste(d, Qt::Key_Escape);
        });
        f->StartwerteClick();
        zustaende << zustand(f);
        ueberschrift = f->lblOben->text();
        anzahlImFenster = f->modell().Versuchsanzahl();
        // Spots on the horizontal axis (y 370) and at the top left corners of the two table
        // layouts, (25, 10) and (10, 10). White there means that the earlier drawing is gone.
        leer = f->pntGraf->leinwand().pixel(300, 370) == QColor(Qt::white)
               && f->pntTab1->leinwand().pixel(25, 10) == QColor(Qt::white)
               && f->pntTab2->leinwand().pixel(10, 10) == QColor(Qt::white);
        // Nothing to run.
        f->SimulationClick();
        // SimulationClick was called directly, past the disabled menu item, and still must not
        // start a series.
        QCOMPARE(f->serie().versuche(), 0);
    });
    QCOMPARE(zustaende, QStringList({Vorbereitet, Leer}));
    QCOMPARE(ueberschrift, QStringLiteral("Empirisches Gesetz der großen Zahlen"));
    QVERIFY(leer);
    QCOMPARE(anzahlImFenster, 1000);
    QCOMPARE(Meldung::protokoll(), QStringList{MeldungBereich()});
}

void TstGrenzwertFenster::auswahlBeimOeffnenZurueck()
{
    int auswahlWieder = -1;
    // Two openings in one test: the choice of experiment is kept while the window stays open and
    // goes back to the coin at the next opening, whereas the count 700 is kept across both.
    oeffnen(annehmen(1, QStringLiteral("700")), [&](Fenster* f) {
        QCOMPARE(f->modell().werte().Auswahl, 1);
        // Within one opening the die stays chosen.
        beiModal<Dlg>([&](Dlg* d) {
            auswahlWieder = d->grpAuswahl->itemIndex();
            QVERIFY(d->img2->isVisible());
            d->btnAbbrechen->click();
        });
        f->StartwerteClick();
    });
    QCOMPARE(auswahlWieder, 1);
    // Preset to something other than the expected result, so the checks fail if the dialog handler
    // is not reached.
    int auswahl = -1;
    bool bild1 = false, bild2 = true;
    QString anzahl;
    oeffnen(
        [&](Dlg* d) {
            auswahl = d->grpAuswahl->itemIndex();
            bild1 = d->img1->isVisible();
            bild2 = d->img2->isVisible();
            anzahl = d->edtAnzahl->text();
            d->btnAbbrechen->click();
        },
        [](Fenster*) {});
    QCOMPARE(auswahl, 0);
    QVERIFY(bild1);
    QVERIFY(!bild2);
    QCOMPARE(anzahl, QStringLiteral("700"));
}

void TstGrenzwertFenster::serieMuenze()
{
    QStringList zustaende;
    oeffnen(
        [](Dlg* d) {
            protokollieren(Fenster::instanz());
            annehmen(0, QStringLiteral("500"))(d);
        },
        [&](Fenster* f) {
            const Leinwand& tab1 = f->pntTab1->leinwand();
            const Leinwand& tab2 = f->pntTab2->leinwand();
            const Leinwand& graf = f->pntGraf->leinwand();
            const GrenzwertModell& m = f->modell();
            // The layouts tell zelle where a cell lies. In the count table row 0 holds the
            // headings, rows 1 and 2 the outcomes and row 3 the sum; the columns are name, count
            // and share.
            const Tabellenlayout z = m.ZaehlTabelle(), k = m.KontrollTabelle();
            zustaende << zustand(f);
            QCOMPARE(f->lblOben->text(), m.Ueberschrift());
            QCOMPARE(f->lblOben->font().pixelSize(), 16);
            // Empty tables and the axes with their labels.
            QCOMPARE(zelle(tab1, z, 0, 0), QStringLiteral("Wappen"));
            QCOMPARE(zelle(tab1, z, 3, 0), QStringLiteral("Summe"));
            QCOMPARE(zelle(tab1, z, 1, 1), QString());
            QCOMPARE(zelle(tab2, k, 0, 10), QStringLiteral("500"));
            QCOMPARE(zelle(tab2, k, 2, 0), QStringLiteral("h(1)"));
            QCOMPARE(graf.pixel(500, 370), QColor(Qt::black));
            QCOMPARE(graf.pixel(50, 100), QColor(Qt::black));
            // The horizontal axis ends between x 964 and 966, a little past the last trial's dot
            // at x 950.
            QCOMPARE(graf.pixel(964, 370), QColor(Qt::black));
            QCOMPARE(graf.pixel(966, 370), QColor(Qt::white));
            // Labels sit beside their ticks: with 340 pixels per unit above y 370, 0,50 belongs at
            // 370 − 170 = 200 and 1,00 at 30.
            QCOMPARE(texteIn(graf, 0, 50, 190, 210), QStringLiteral("0,50"));
            QCOMPARE(texteIn(graf, 0, 50, 20, 40), QStringLiteral("1,00"));
            QCOMPARE(texteIn(graf, 920, 980, 375, 396), QStringLiteral("500"));
            // The dotted line at one half: every other pixel.
            QCOMPARE(graf.pixel(500, 200) == QColor(Qt::black), graf.pixel(501, 200) != QColor(Qt::black));

            // Queued before the start because SimulationClick returns when the series is over. The
            // snapshot runs from the event loop during the series and so lands between the other
            // two.
            spaeter(0, [&, f] { zustaende << zustand(f); });
            f->SimulationClick();
            zustaende << zustand(f);
            const GrenzwertSerie& s = f->serie();
            QCOMPARE(fensterzustand().Versuch, 500);
            QCOMPARE(s.versuche(), 500);
            // The first throw's dot at relative frequency 1, in its outcome's colour.
            const QColor erste = QColor::fromRgb(GrenzwertModell::AusgangsFarbe(s.Verlauf().first().ausgang));
            // x is 50 + 900/500 = 51,8, rounded to 52; y is 370 − 340 = 30.
            QCOMPARE(graf.pixel(52, 30), erste);
            // Trial 500 lies at x = 50 + 900 = 950, and no later dot can cover it.
            const GrenzwertSerie::Punkt letzter = s.Verlauf().last();
            QCOMPARE(graf.pixel(950, letzter.y), QColor::fromRgb(GrenzwertModell::AusgangsFarbe(letzter.ausgang)));
            QVERIFY(!punkteIn(graf, 953, 999));
            // Counts, shares and the sum row.
            const int h0 = s.Haeufigkeit()[0];
            QCOMPARE(zelle(tab1, z, 1, 1), QString::number(h0));
            QCOMPARE(zelle(tab1, z, 2, 1), QString::number(500 - h0));
            QCOMPARE(zelle(tab1, z, 1, 2), AnteilText(h0, 500));
            QCOMPARE(zelle(tab1, z, 3, 1), QStringLiteral("500"));
            QCOMPARE(zelle(tab1, z, 3, 2), QStringLiteral("100,00%"));
            // All ten checkpoints, three decimals; the last one is the share itself.
            for (int q = 1; q <= 10; ++q)
                QVERIFY(zelle(tab2, k, 1, q).contains(QRegularExpression(QStringLiteral("^[01],\\d{3}$"))));
            // Shares are multiples of 1/500 = 0,002, so three decimals show them exactly: 251 of
            // 500 gives 0,502.
            QCOMPARE(zelle(tab2, k, 1, 10), DezimalText(static_cast<long double>(h0) / 500, 3));
            QCOMPARE(zelle(tab2, k, 2, 10), DezimalText(static_cast<long double>(500 - h0) / 500, 3));
        });
    QCOMPARE(zustaende, QStringList({Vorbereitet, Laufend, Ergebnisse}));
}

void TstGrenzwertFenster::neunKontrollpunkte()
{
    oeffnen(
        [](Dlg* d) {
            protokollieren(Fenster::instanz());
            annehmen(1, QStringLiteral("555"))(d);
        },
        [&](Fenster* f) {
            const Leinwand& tab2 = f->pntTab2->leinwand();
            const Tabellenlayout k = f->modell().KontrollTabelle();
            // 555/10 = 55,5 rounds to a step of 56. The ninth checkpoint is 9 · 56 = 504; the
            // tenth, 560, exceeds 555 but still has its heading.
            f->SimulationClick();
            QCOMPARE(f->serie().erreicht(), 9);
            QCOMPARE(zelle(tab2, k, 0, 9), QStringLiteral("504"));
            QCOMPARE(zelle(tab2, k, 0, 10), QStringLiteral("560"));
            for (int i = 1; i <= 6; ++i) {
                QCOMPARE(zelle(tab2, k, i, 0), QStringLiteral("h(%1)").arg(i));
                // Outcomes count from 0, checkpoint columns from 1, hence i − 1 beside 9.
                QCOMPARE(zelle(tab2, k, i, 9), GrenzwertModell::KontrollText(f->serie().Zwischenwert(i - 1, 9)));
                // The checkpoint 560 never came.
                QCOMPARE(zelle(tab2, k, i, 10), QString());
            }
            // Row 7 is the sum: one heading row and six faces come before it.
            QCOMPARE(zelle(f->pntTab1->leinwand(), f->modell().ZaehlTabelle(), 7, 1), QStringLiteral("555"));
        });
}

void TstGrenzwertFenster::neuZeichnenNachEsc()
{
    int voll = 0, getan = 0;
    oeffnen(
        [](Dlg* d) {
            protokollieren(Fenster::instanz());
            annehmen(2, QStringLiteral("1000"))(d);
        },
        [&](Fenster* f) {
            const Leinwand& tab1 = f->pntTab1->leinwand();
            const Leinwand& tab2 = f->pntTab2->leinwand();
            const Leinwand& graf = f->pntGraf->leinwand();
            const GrenzwertModell& m = f->modell();
            const Tabellenlayout z = m.ZaehlTabelle(), k = m.KontrollTabelle();
            // A whole series first: its dots reach the end of the axis.
            f->SimulationClick();
            voll = f->serie().versuche();
            // Trial 1000 lies at x 950. With these late columns filled first, dots left over from
            // this series would show up after the shorter one.
            QVERIFY(punkteIn(graf, 940, 952));
            // Then one ended with ESC after more than a hundred trials.
            QTimer wache;
            // An interval of 0 fires whenever the event loop gets its turn, which happens while
            // SimulationClick is running. The timer must be started before that blocking call.
            wache.setInterval(0);
            connect(&wache, &QTimer::timeout, [&, f] {
                if (fensterzustand().Versuch >= 120) {
                    // Stopped before the key goes out, so ESC is sent once.
                    wache.stop();
                    taste(f, Qt::Key_Escape);
                }
            });
            wache.start();
            f->SimulationClick();
            getan = fensterzustand().Versuch;
            QVERIFY(fensterzustand().Abbruch);
            QCOMPARE(f->serie().versuche(), getan);
            QCOMPARE(zustand(f), Ergebnisse);
            for (int runde = 0; runde < 2; ++runde) {
                // The frame has repainted once; a second repaint shows the same.
                if (runde == 1) {
                    f->pntTab1->neuZeichnen();
                    f->pntTab2->neuZeichnen();
                    f->pntGraf->neuZeichnen();
                }
                QVERIFY(punkteIn(graf, 50, m.punktX(getan)));
                // The 2 leaves room for the width of the last dot itself.
                QVERIFY(!punkteIn(graf, m.punktX(getan) + 2, 999));
                QCOMPARE(zelle(tab1, z, 5, 1), QString::number(getan));
                // The sum's share is measured against the planned 1000, not against the trials
                // done: 120 trials give 12,00%.
                QCOMPARE(zelle(tab1, z, 5, 2), AnteilText(getan, 1000));
                int summe = 0;
                for (int i = 1; i <= 4; ++i)
                    summe += zelle(tab1, z, i, 1).toInt();
                QCOMPARE(summe, getan);
                // The step for 1000 trials is 100, so 120 trials reach one checkpoint and 250
                // reach two. The later columns, filled by the first series, must be blank again.
                const int erreicht = getan / 100;
                QCOMPARE(f->serie().erreicht(), erreicht);
                for (int q = 1; q <= 10; ++q)
                    QCOMPARE(zelle(tab2, k, 1, q).isEmpty(), q > erreicht);
            }
        });
    QCOMPARE(voll, 1000);
    // At least 120 because the timer waits for it; below 1000 shows that ESC ended the series and
    // not its last trial.
    QVERIFY2(getan >= 120 && getan < 1000, qPrintable(QString::number(getan)));
}

void TstGrenzwertFenster::hilfe()
{
    int kontext = 0;
    oeffnen(annehmen(0, QStringLiteral("500")), [&](Fenster* f) {
        // The window has to be active before F1 is sent. The help context is read inside the
        // handler, because the help is closed again by the time the window has gone.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        taste(f, Qt::Key_F1);
        kontext = Hilfe::offen() ? Hilfe::kontext() : 0;
    });
    QCOMPARE(kontext, 108);
    QVERIFY(!Hilfe::offen());
}

// "&Trichter" in the Formular menu, off when the window opens: on, it draws each
// outcome's band in its colour; off again, the graph is pixel for pixel as before.
void TstGrenzwertFenster::trichter()
{
    oeffnen(annehmen(2, QStringLiteral("500")), [&](Fenster* f) {
        QVERIFY(f->menTrichter->isCheckable());
        QVERIFY(!f->menTrichter->isChecked());
        QVERIFY(f->Formular->actions().contains(f->menTrichter));
        const Leinwand& graf = f->pntGraf->leinwand();
        const GrenzwertModell& m = f->modell();
        // A deep copy, untouched by later drawing, kept for the comparison that ends the test.
        const QImage ohne = graf.bild().copy();
        const auto farbe = [&](int x, int y) { return graf.pixel(x, y).rgb() & 0xFFFFFF; };
        f->menTrichter->trigger();
        QVERIFY(f->menTrichter->isChecked());
        const QImage bildSchirm = Export::fensterBild(f);
        for (int t : {100, 400}) {
            // The widest sector's upper edge and the narrowest's lower edge lie apart
            // from every other band.
            const int x = m.punktX(t), yOben = m.trichterY(0, t, 1), yUnten = m.trichterY(3, t, -1);
            // For t = 100, x is 50 + 180 = 230. The 120° sector's upper edge is 1/3 + 0,0943 =
            // 0,4276, times 800 is 342, so y is 28; the 60° sector's lower edge is 0,0921, which
            // gives y 296.
            QCOMPARE(farbe(x, yOben), GrenzwertModell::AusgangsFarbe(0));
            QCOMPARE(farbe(x, yUnten), GrenzwertModell::AusgangsFarbe(3));
            QCOMPARE(farbe(x, yOben - 4), 0xFFFFFFu);
            // The exported picture holds it too.
            const QPoint imFenster = f->pntGraf->mapTo(f, QPoint(x, yOben));
            QCOMPARE(bildSchirm.pixel(imFenster) & 0xFFFFFF, GrenzwertModell::AusgangsFarbe(0));
        }
        // Clipped: nothing of it above the graph's top or below its axis.
        for (int x = 0; x < 1000; ++x) {
            // Clipping matters near the start: for t = 1 the 120° sector's upper edge lies at y
            // −651 and the 60° sector's lower edge at y 833, far outside the 396 rows. The second
            // loop leaves out a few rows just under the axis.
            for (int y = 0; y < GrenzwertModell::Y0; ++y)
                QVERIFY(farbe(x, y) != GrenzwertModell::AusgangsFarbe(0));
            for (int y = GrenzwertModell::AchseY + 4; y < 396; ++y)
                QVERIFY(farbe(x, y) != GrenzwertModell::AusgangsFarbe(3));
        }
        // A repaint after a series shows it under the dots.
        f->SimulationClick();
        f->pntGraf->neuZeichnen();
        QCOMPARE(farbe(m.punktX(250), m.trichterY(0, 250, 1)), GrenzwertModell::AusgangsFarbe(0));
        // Accepting the same start values again wipes the dots but gives the same axes and labels;
        // with another experiment or count the picture could not equal ohne.
        beiModal<Dlg>(annehmen(2, QStringLiteral("500")));
        f->StartwerteClick();
        f->menTrichter->trigger();
        QVERIFY(!f->menTrichter->isChecked());
        QCOMPARE(graf.bild(), ohne);
    });
}

void TstGrenzwertFenster::trichterBild_data()
{
    QTest::addColumn<qreal>("verhaeltnis");
    QTest::addColumn<int>("auswahl");
    const char* namen[] = {"Münze", "Würfel", "Glücksrad"};
    for (qreal v : {1.0, 1.5, 2.0})
        for (int auswahl = 0; auswahl < 3; ++auswahl)
            QTest::addRow("%s bei %g", namen[auswahl], v) << v << auswahl;
}

// The funnel alone, on a canvas at the ratio: inside the plot area and clear of the
// axis's title; the band the coin's or the die's outcomes share once in grey, the
// wheel's four in their outcomes' colours; each edge an unbroken line as many device
// pixels thick as the canvas's one-pixel rules.
void TstGrenzwertFenster::trichterBild()
{
    QFETCH(qreal, verhaeltnis);
    QFETCH(int, auswahl);
    const qreal v = verhaeltnis;
    using M = GrenzwertModell;
    const M m(GrenzwertWerte{auswahl, 500});
    Leinwand ohne(QSize(1000, 396), v), mit(QSize(1000, 396), v);
    for (Leinwand* c : {&ohne, &mit}) {
        c->loeschen(Qt::white);
        Fenster::GrafikZeichnen(*c, m);
    }
    Fenster::TrichterZeichnen(mit, m);
    const QImage& a = ohne.bild();
    const QImage& b = mit.bild();
    QCOMPARE(b.size(), a.size());

    // Whether a device pixel's middle lies in a logical rectangle.
    const auto in = [v](const QRect& r, int x, int y) {
        const qreal lx = (x + 0.5) / v, ly = (y + 0.5) / v;
        return lx >= r.left() && lx < r.right() + 1 && ly >= r.top() && ly < r.bottom() + 1;
    };
    const QRect flaeche = m.Zeichenflaeche();
    // Independent of the model's own rectangle: right of the y-axis, over the x-axis,
    // and no higher than the relative frequency 1 nor the axis's top.
    QCOMPARE(flaeche.left(), M::X0 + 1);
    QCOMPARE(flaeche.right(), m.punktX(m.Versuchsanzahl()));
    QCOMPARE(flaeche.bottom(), M::AchseY - 2);
    QCOMPARE(flaeche.top(), auswahl == 0 ? m.yMarken().constLast().y : int(M::Y0));
    const QRect titel = Fenster::AchsenTitelKasten(ohne);
    QSet<QRgb> farben;
    int geaendert = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++geaendert;
            farben << (b.pixel(x, y) & 0xFFFFFF);
            QVERIFY2(in(flaeche, x, y) && !in(titel, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(geaendert > 0);
    QSet<QRgb> erwartet;
    if (auswahl == 2)
        for (int i = 0; i < 4; ++i)
            erwartet << M::AusgangsFarbe(i);
    else
        erwartet << M::TrichterGrau;
    QCOMPARE(farben, erwartet);

    // The canvas's own one-pixel rule where it lies on whole device pixels.
    Leinwand regel(QSize(20, 20), v);
    regel.loeschen(Qt::white);
    regel.bewegeZu(0, 10);
    regel.linieZu(20, 10);
    int dicke = 0;
    for (int y = 0; y < regel.bild().height(); ++y)
        dicke += (regel.bild().pixel(qRound(5 * v), y) & 0xFFFFFF) == 0;
    QCOMPARE(dicke, qMax(1, qRound(v)));
    // Runs of the funnel's pixels along a device column or row.
    const auto laeufe = [&](bool spalte, int nr, int von, int bis) {
        QList<int> l;
        bool davor = false;
        for (int i = von; i < bis; ++i) {
            const int x = spalte ? nr : i, y = spalte ? i : nr;
            const bool neu = a.pixel(x, y) != b.pixel(x, y);
            if (neu && !davor)
                l << 0;
            if (neu)
                ++l.last();
            davor = neu;
        }
        return l;
    };
    if (auswahl == 2)
        return;
    // The coin's and the die's band (one each) along its flatter half: in every
    // device column two runs, its lower and its upper edge, each that thick.
    for (int x = qCeil(m.punktX(250) * v); x < qFloor(m.punktX(500) * v); ++x)
        QCOMPARE(laeufe(true, x, 0, b.height()), QList<int>({dicke, dicke}));
    // The coin's lower edge where it rises steeply from the axis (its first dozen
    // trials): in every device row one run across, that thick.
    if (auswahl == 0)
        for (int y = qCeil(300 * v); y < qFloor(360 * v); ++y)
            QCOMPARE(laeufe(false, y, 0, qFloor(120 * v)), QList<int>({dicke}));
}

// QTEST_MAIN sets up a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstGrenzwertFenster)
#include "tst_grenzwertfenster.moc"
