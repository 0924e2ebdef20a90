#include "Export.h"
#include "GrenzwertDlgU.h"
#include "Radiogruppe.h"
#include "Serienziehung.h"
#include "Hilfe.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "Csv.h"
#include "Sprache.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "VergleichDlgU.h"
#include "Vorlesen.h"
#include "Zufall.h"

#include <QClipboard>
#include <QFontInfo>
#include <QScreen>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QAccessible>
#include <QScopeGuard>
#include <QtTest>
#include <cmath>

namespace {
// "-" hidden, "0" disabled, "1" enabled.
QString stand(const QAction* a)
{
    // Visibility is tested first, so a hidden item gives "-" whatever its enabled state.
    return !a->isVisible() ? QStringLiteral("-") : a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
}

// The key goes to the native window and not to the widget, so Qt handles it like real input,
// shortcuts included. windowHandle() is null before the window has been created, so w must already
// be on screen.
void taste(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w->window()->windowHandle(), k, m);
}

// The click comes last, because it accepts whatever the fields hold at that moment.
void annehmen(StartwerteDlg* d, const QString& anzahl)
{
    d->edtAnzahl->setText(anzahl);
    d->scrFaktor->setValue(0);
    d->btnOk->click();
}
} // namespace

class TstVergleich : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProgrammEinrichten();
        fensterTestEinrichten();
    }
    void init() { fensterTestZuruecksetzen(); }
    void freigabe_data();
    void freigabe();
    void dialogNachEsc_data();
    void dialogNachEsc();
    void dialogTabulatorUndGroesse();
    void csvAufEnglisch();
    void einmalGerundetImFenster();
    void langeTabelleRollt();
};

void TstVergleich::freigabe_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("anzahl");
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString& name = Simulationen()[nr].name;
        QTest::newRow(qPrintable(name)) << nr << QString::fromLatin1(name == QLatin1String("grenzwert") ? "2000" : "1000");
    }
}

// "&Vergleich" follows the third item: not before a series, hidden while it runs
// or pauses, offered after it (also one ended with ESC), gone with new start values.
void TstVergleich::freigabe()
{
    QFETCH(int, nr);
    QFETCH(QString, anzahl);
    QStringList staende;
    oeffnen(nr, [anzahl](StartwerteDlg* d) { annehmen(d, anzahl); }, [&](SimFenster* f) {
        staende << QStringLiteral("vorher ") + stand(f->menVergleich);
        // Running, then paused, then ended with ESC from the pause.
        QTimer wache;
        // With interval 0 the timer fires whenever the event loop gets a turn. It lives on this
        // stack frame and its callback captures by reference, which holds because the series runs
        // to its end within this frame.
        wache.setInterval(0);
        int schritt = 0;
        connect(&wache, &QTimer::timeout, [&] {
            // Wait until at least three trials are done, so that the states are taken from a
            // series under way.
            if (f->versucheGetan() < 3)
                return;
            if (schritt == 0) {
                staende << QStringLiteral("läuft ") + stand(f->menVergleich);
                f->VergleichClick(); // ignored while a series runs
                // The pause is read on the next tick and not here, which gives the window a turn
                // of the event loop in between.
                f->StoppenClick();
            } else if (schritt == 1) {
                staende << QStringLiteral("pausiert ") + stand(f->menVergleich);
            } else if (schritt == 2) {
                wache.stop();
                taste(f, Qt::Key_Escape);
            }
            ++schritt;
        });
        wache.start();
        f->SimulationClick();
        QVERIFY(f->zustand().Abbruch);
        QVERIFY(f->versucheGetan() < anzahl.toInt());
        staende << QStringLiteral("nach ESC ") + stand(f->menVergleich);
        // Where the window has a third item, it is offered with the comparison.
        if (f->Drittes && f->Drittes->isEnabled())
            QVERIFY(f->menVergleich->isEnabled());
        // A whole series.
        f->SimulationClick();
        QVERIFY(!f->zustand().Abbruch);
        staende << QStringLiteral("nachher ") + stand(f->menVergleich);
        // New start values, accepted and then cancelled.
        beiModal<StartwerteDlg>([anzahl](StartwerteDlg* d) { annehmen(d, anzahl); });
        f->StartwerteClick();
        staende << QStringLiteral("neue Startwerte ") + stand(f->menVergleich);
        f->SimulationClick();
        beiModal<StartwerteDlg>([](StartwerteDlg* d) { d->reject(); });
        f->StartwerteClick();
        // A whole series has just run, and still the item is expected to be disabled: opening the
        // start values takes the offer back even if the dialog is cancelled.
        staende << QStringLiteral("abgebrochen ") + stand(f->menVergleich);
    });
    // One comparison of the whole sequence also catches a step that was never reached: without a
    // pause, "pausiert -" would be missing from the list.
    QCOMPARE(staende, (QStringList{"vorher 0", "läuft -", "pausiert -", "nach ESC 1", "nachher 1",
                                   "neue Startwerte 0", "abgebrochen 0"}));
}

void TstVergleich::dialogNachEsc_data() { freigabe_data(); }

// After a series ended with ESC: the comparison counts the trials done, its rows
// are the window's outcomes with their probabilities adding up to 1, and the
// dialog shows it, goes to the clipboard and to the CSV file, and has its help.
void TstVergleich::dialogNachEsc()
{
    QFETCH(int, nr);
    QFETCH(QString, anzahl);
    oeffnen(nr, [anzahl](StartwerteDlg* d) { annehmen(d, anzahl); }, [&](SimFenster* f) {
        QTimer wache;
        wache.setInterval(0);
        connect(&wache, &QTimer::timeout, [&] {
            if (f->versucheGetan() >= 40) {
                // Stop before sending the key, or later ticks would press Escape again.
                wache.stop();
                taste(f, Qt::Key_Escape);
            }
        });
        wache.start();
        f->SimulationClick();
        const int getan = f->versucheGetan();
        // The series may do some more trials before Escape takes effect, so the count is checked
        // as a range and not as exactly 40.
        QVERIFY(getan >= 40 && getan < anzahl.toInt());

        const Vergleich v = f->vergleich();
        QCOMPARE(v.n, getan);
        QCOMPARE(v.unmoeglich, 0);
        QVERIFY2(std::abs(v.pSumme - 1) < 1e-12L, qPrintable(QString::number(double(v.pSumme), 'g', 17)));
        QVERIFY(v.pruefbar());
        // Distinct outcomes whose counts add up to the trials done: none is lost and none is
        // listed twice.
        int summe = 0;
        QStringList texte;
        for (const VergleichsZeile& z : v.zeilen) {
            summe += z.anzahl;
            QVERIFY(!z.text.isEmpty() && !texte.contains(z.text));
            texte << z.text;
        }
        QCOMPARE(summe, getan);
        // The export is the window's own table, one empty row, then the comparison.
        QCOMPARE(f->csvAusgabe(), f->csvTabelle() + QList<QStringList>{{}} + v.alsText());

        // Otherwise a picture left by an earlier row could pass for this one.
        QApplication::clipboard()->clear();
        QString titel, pText, n;
        int zeilen = 0, kontext = 0;
        QSize groesse;
        beiModal<TfrmVergleichDlg>([&](TfrmVergleichDlg* d) {
            titel = d->windowTitle();
            zeilen = d->tabelle->rowCount();
            // The last row holds the total, which is why the table has one row more than there are
            // outcomes.
            n = d->tabelle->item(zeilen - 1, 1)->text();
            pText = d->lblP->text();
            groesse = d->size();
            taste(d, Qt::Key_C, Qt::ControlModifier);
            taste(d, Qt::Key_F1);
            kontext = Hilfe::offen() ? Hilfe::kontext() : 0;
            d->btnOk->click();
        });
        f->VergleichClick();
        QCOMPARE(titel, QStringLiteral("Vergleich mit der Theorie"));
        QCOMPARE(zeilen, v.zeilen.size() + 1);
        QCOMPARE(n, QString::number(getan));
        QCOMPARE(pText, v.pText());
        QCOMPARE(kontext, TfrmVergleichDlg::Hilfekontext);
        QVERIFY(!Hilfe::offen());
        // Ctrl+C puts a picture of the whole dialog on the clipboard, so its size must be that of
        // the dialog.
        QCOMPARE(QApplication::clipboard()->image().size(), groesse);
    });
}

// The coin's two-row table in the dialog: one Tab stop, arrow keys inside, Tab out
// again; the program's font, not the system's; as tall as its rows, no scroll bar;
// and a name for a screen reader.
void TstVergleich::dialogTabulatorUndGroesse()
{
    int nr = 0;
    while (Simulationen()[nr].name != QLatin1String("muenzen"))
        ++nr;
    oeffnen(nr, [](StartwerteDlg* d) { annehmen(d, QStringLiteral("100")); }, [&](SimFenster* f) {
        f->SimulationClick();
        QStringList kette; // the focus after each Tab, by name: the widgets are gone once the dialog closes
        int zeileNachPfeil = -1;
        bool pfeilBleibt = false;
        QString familie, tabellenFamilie, name, tabellenName;
        int luecke = -1;
        bool rollbalken = true;
        QString ort, ortKopf;
        beiModal<TfrmVergleichDlg>([&](TfrmVergleichDlg* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            const auto fokus = [d] {
                const QWidget* w = QApplication::focusWidget();
                return w == d->tabelle ? QStringLiteral("Tabelle")
                       : w == d->btnKopieren ? QStringLiteral("Kopieren")
                       : w == d->btnErklaerung ? QStringLiteral("Erklärung")
                       : w == d->btnOk ? QStringLiteral("OK")
                                       : QStringLiteral("anderes");
            };
            kette << fokus();
            for (int i = 0; i < 6; ++i) {
                taste(d, Qt::Key_Tab);
                kette << fokus();
                if (QApplication::focusWidget() == d->tabelle && zeileNachPfeil < 0) {
                    taste(d, Qt::Key_Down);
                    zeileNachPfeil = d->tabelle->currentRow();
                    pfeilBleibt = QApplication::focusWidget() == d->tabelle;
                }
            }
            familie = QFontInfo(d->lblSatz->font()).family();
            tabellenFamilie = QFontInfo(d->tabelle->font()).family();
            name = d->accessibleName();
            tabellenName = d->tabelle->accessibleName();
            const int letzte = d->tabelle->rowCount() - 1;
            luecke = d->tabelle->viewport()->height() - d->tabelle->rowViewportPosition(letzte)
                     - d->tabelle->rowHeight(letzte);
            rollbalken = d->tabelle->verticalScrollBar()->isVisible();
            // A cell tells a reader its row and its column's header.
            QAccessibleInterface* zelle = QAccessible::queryAccessibleInterface(d->tabelle)->tableInterface()->cellAt(1, 2);
            ort = zelle ? zelle->text(QAccessible::Description) : QString();
            ortKopf = d->tabelle->horizontalHeaderItem(2)->text();
            // Entering the table, a reader hears its current cell, after Qt's word
            // that the table has the focus.
            QList<QAccessibleInterface*> gehoert;
            Vorlesen::mithoeren([&gehoert](QAccessibleEvent* e) {
                if (e->type() == QAccessible::Focus)
                    gehoert << e->accessibleInterface();
            });
            auto weghoeren = qScopeGuard([] { Vorlesen::mithoeren(nullptr); });
            d->btnOk->setFocus();
            d->tabelle->setCurrentCell(1, 0);
            d->tabelle->setFocus(Qt::TabFocusReason);
            QVERIFY(gehoert.isEmpty());
            QTRY_COMPARE(gehoert.value(0),
                         QAccessible::queryAccessibleInterface(d->tabelle)->tableInterface()->cellAt(1, 0));
            d->btnOk->click();
        });
        f->VergleichClick();
        // From OK: the table, then out of it to the buttons and round again.
        QCOMPARE(kette, (QStringList{"OK", "Tabelle", "Kopieren", "Erklärung", "OK", "Tabelle", "Kopieren"}));
        QCOMPARE(zeileNachPfeil, 1);
        QVERIFY(pfeilBleibt);
        const QString programm = QFontInfo(QFont(Schriftart)).family();
        QCOMPARE(familie, programm);
        QCOMPARE(tabellenFamilie, programm);
        QVERIFY(!name.isEmpty() && !tabellenName.isEmpty());
        QCOMPARE(luecke, 0);
        QVERIFY(!rollbalken);
        QCOMPARE(ort, QStringLiteral("Zeile 2, Spalte %1").arg(ortKopf));
    });
}

// The comparison's rows in English, as the CSV file gets them: the decimal point,
// the comma between fields, a sentence with a comma quoted.
void TstVergleich::csvAufEnglisch()
{
    SpracheSetzen(Sprache::Englisch);
    UebersetzungenLaden();
    const Vergleich v = VergleichBerechnen({{"heads", 0.5L, 60}, {"tails", 0.5L, 40}}, 100, 4711, 10000);
    const QList<QStringList> t = v.alsText();
    const QString text = QString::fromUtf8(CsvText(t));
    const QString anteil = v.anteilText();
    SpracheSetzen(Sprache::Deutsch);
    UebersetzungenLaden();
    QCOMPARE(t.value(7), (QStringList{"Share of simulated series with a χ² at least this large", anteil}));
    QVERIFY(anteil.startsWith(QLatin1String("0.0")));
    QCOMPARE(t.value(8), (QStringList{"Simulated series", "10000"}));
    QCOMPARE(t.value(9), (QStringList{"Approximation (χ² distribution)", "0.0455"}));
    QCOMPARE(t.value(10).value(0), QStringLiteral("In words"));
    QVERIFY2(t.value(10).value(1).startsWith(QLatin1String("In this random experiment a difference at least this "
                                                            "large comes up in about 5.")),
             qPrintable(t.value(10).value(1)));
    QVERIFY(t.value(10).value(1).endsWith(QLatin1String("% of all series of 100 trials.")));
    QVERIFY(text.contains(QStringLiteral("\r\nApproximation (χ² distribution),0.0455\r\n")));
}

// Seed 8, law of large numbers, coin, 500 trials: 243 to 257, χ² = 0,392 and
// p = erfc(√0,196) = 0,531249986, which rounded once is 0,5312 in the dialog and
// in the CSV file (not 0,5313, as through seven significant digits first).
void TstVergleich::einmalGerundetImFenster()
{
    int nr = 0;
    while (Simulationen()[nr].name != QLatin1String("grenzwert"))
        ++nr;
    Zufall::festerStartwertSetzen(8);
    QString pText;
    QList<QStringList> csv;
    Vergleich v;
    oeffnen(
        nr,
        [](StartwerteDlg* d) {
            static_cast<TfrmGrenzwertDlg*>(d)->grpAuswahl->knopf(0)->click();
            annehmen(d, QStringLiteral("500"));
        },
        [&](SimFenster* f) {
            f->SimulationClick();
            v = f->vergleich();
            csv = f->csvAusgabe();
            beiModal<TfrmVergleichDlg>([&](TfrmVergleichDlg* d) {
                pText = d->lblP->text();
                d->btnOk->click();
            });
            f->VergleichClick();
        });
    Zufall::festerStartwertSetzen(std::nullopt);
    QCOMPARE(v.zeilen.size(), 2);
    QCOMPARE(v.zeilen[0].anzahl + v.zeilen[1].anzahl, 500);
    QCOMPARE(std::min(v.zeilen[0].anzahl, v.zeilen[1].anzahl), 243);
    QVERIFY(std::abs(v.pWert - std::erfc(std::sqrt(0.196))) < 1e-12);
    QCOMPARE(pText, QStringLiteral("0,5312"));
    QVERIFY(csv.contains(QStringList{"Näherung (χ²-Verteilung)", "0,5312"}));
}

// Roulette's 37 rows and more: the dialog stays on the screen and only then its
// table scrolls; a die's seven rows need no scroll bar.
void TstVergleich::langeTabelleRollt()
{
    const auto dialog = [](int ergebnisse, bool rollt) {
        QList<VergleichsWert> werte;
        for (int i = 0; i < ergebnisse; ++i)
            werte << VergleichsWert{QString::number(i), 1.0L / ergebnisse, 100};
        TfrmVergleichDlg d(VergleichBerechnen(werte, 100 * ergebnisse), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int frei = d.screen()->availableGeometry().height();
        QVERIFY2(d.frameGeometry().height() <= frei, qPrintable(QString::number(d.frameGeometry().height())));
        QCOMPARE(d.tabelle->verticalScrollBar()->isVisible(), rollt);
    };
    dialog(6, false);
    const int zeilenhoehe = QFontMetrics(QFont(Schriftart)).height() + 6;
    dialog(QGuiApplication::primaryScreen()->availableGeometry().height() / zeilenhoehe + 5, true);
}

QTEST_MAIN(TstVergleich)
#include "tst_vergleich.moc"
