/*
 * Operates the dice window and its start-values dialog the way a user does, with clicks and keys,
 * and checks menus, counts, help and drawn output. Dialogs and the window run modally and block
 * the caller, so handlers are queued before the blocking call and do their work from inside it.
 * Results are mostly copied into locals there and compared after the window has closed. Window and
 * dialog are single instances reached through instanz(), so values such as the last count outlive
 * one opening.
 */
#include "Eingabe.h"
#include "Hilfe.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Tastatur.h"
#include "Radiogruppe.h"
#include "Skala.h"
#include "Testhilfe.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

namespace {

// The menu items: 1 enabled, 0 disabled, - hidden.
QString zustand(TfrmWuerfel* f)
{
    // Visibility is tested first, so a hidden item reads "-" whatever its enabled state.
    auto an = [](QAction* a) { return !a->isVisible() ? QStringLiteral("-") : a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"); };
    return QStringLiteral("Sim%1 Ken%2 Dru%3 Spe%4 For%5 Sta%6 Erk%7 Stop%8")
        .arg(an(f->Simulation), an(f->Drittes), an(f->Drucken), an(f->Speichern->menuAction()),
             an(f->Formular->menuAction()), an(f->Startwerte), an(f->Erklaerung), an(f->Stoppen));
}

// The four menu states a session passes through: no accepted start values, ready to run, running,
// and finished with results. While a series runs, print and save stay visible but disabled, and
// Stop is the one usable item.
const QString Leer = QStringLiteral("Sim0 Ken0 Dru0 Spe0 For1 Sta1 Erk1 Stop-");
const QString Vorbereitet = QStringLiteral("Sim1 Ken0 Dru0 Spe0 For1 Sta1 Erk1 Stop-");
const QString Laufend = QStringLiteral("Sim- Ken- Dru0 Spe0 For- Sta- Erk- Stop1");
const QString Ergebnisse = QStringLiteral("Sim1 Ken1 Dru1 Spe1 For1 Sta1 Erk1 Stop-");

// The open window's state: counts and flags of its series.
const Fensterzustand& fensterzustand() { return TfrmWuerfel::instanz().zustand(); }

// Accepts the dice dialog with a variant (1 … 4), a count and no delay.
std::function<void(TfrmWuerfelDlg*)> annehmen(int variante, const QString& anzahl)
{
    // Captures by value because the handler runs after annehmen has returned. Variants count from
    // 1, the buttons of the radio group from 0.
    return [=](TfrmWuerfelDlg* d) {
        d->GrpWuerfel->knopf(variante - 1)->click();
        d->edtAnzahl->setText(anzahl);
        d->scrFaktor->setValue(0);
        d->btnOk->click();
    };
}

// Opens the dice window modally: dialog answers the start-values dialog, fenster
// then works in the open window and must close it.
void oeffnen(std::function<void(TfrmWuerfelDlg*)> dialog, std::function<void(TfrmWuerfel*)> fenster)
{
    // Has to come before zeigenModal, which does not return until the window is closed.
    dialogDannFenster<TfrmWuerfelDlg, TfrmWuerfel>(dialog, fenster);
    TfrmWuerfel::instanz().zeigenModal();
}

// Adds up a frequency list; the tests expect the result to equal the number of trials done.
int summe(const QList<int>& h)
{
    int s = 0;
    for (int x : h)
        s += x;
    return s;
}


} // namespace

// QtTest calls initTestCase once at the start and init before each test function and each data
// row, so every case begins from the reset state.
class TstWuerfelFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dialogPruefung_data();
    void dialogPruefung();
    void dialogTasten();
    void abbruchBeimOeffnen();
    void serieUndKennzahlen();
    void escBeendetSerie();
    void hilfeWaehrendSerie();
    void escWaehrendSerie_data();
    void escWaehrendSerie();
    void wiederholbarMitStartwert();
    void tabelleUndGrafik();
    void fertigeTabelleVollstaendig();
};

void TstWuerfelFenster::initTestCase()
{
    fensterTestEinrichten();
}

void TstWuerfelFenster::init()
{
    fensterTestZuruecksetzen();
}

// Accepted counts run from 10 to 10000. A -1 marks text that yields no usable number, such as an
// empty field, letters or a value too large, and means the stored count must keep its earlier
// value.
void TstWuerfelFenster::dialogPruefung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("wiederholungen");
    QTest::newRow("9") << "9" << MeldungBereich() << 9;
    QTest::newRow("10") << "10" << QString() << 10;
    QTest::newRow("10000") << "10000" << QString() << 10000;
    QTest::newRow("10001") << "10001" << MeldungBereich() << 10001;
    QTest::newRow("leer") << "" << MeldungLeer() << -1;
    QTest::newRow("0010") << "0010" << QString() << 10;
    QTest::newRow("Buchstaben") << "12ab" << MeldungBereich() << -1;
    QTest::newRow("zu groß") << "99999999999" << MeldungBereich() << -1;
}

void TstWuerfelFenster::dialogPruefung()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QFETCH(int, wiederholungen);
    // Read before the dialog runs, since the single dialog instance still holds the count of an
    // earlier row.
    const int vorher = TfrmWuerfelDlg::instanz().anzahl();
    QString feldDanach;
    beiModal<TfrmWuerfelDlg>([&](TfrmWuerfelDlg* d) {
        d->edtAnzahl->setText(text);
        // The handler for the message box must be queued before btnOkClick, because the box blocks
        // inside that call until something closes it.
        if (!meldung.isEmpty())
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
        d->btnOkClick();
        feldDanach = d->edtAnzahl->text();
        // A refused entry leaves the dialog open. Cancelling it here lets ausfuehren return, with
        // false.
        if (d->isVisible())
            d->btnAbbruch->click();
    });
    const bool ok = TfrmWuerfelDlg::instanz().ausfuehren(100);
    QCOMPARE(ok, meldung.isEmpty());
    QCOMPARE(Meldung::protokoll(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    // A failed check shows the default again; the number read stays stored.
    QCOMPARE(feldDanach, meldung.isEmpty() ? text : QStringLiteral("100"));
    // "9" is refused and yet stored as 9, because it could be read as a number; "12ab" leaves the
    // earlier count in place.
    QCOMPARE(TfrmWuerfelDlg::instanz().anzahl(), wiederholungen < 0 ? vorher : wiederholungen);
}

void TstWuerfelFenster::dialogTasten()
{
    // A failing QCOMPARE inside the lambda leaves just the lambda. The flag proves that its last
    // step was reached.
    bool geprueft = false;
    beiModal<TfrmWuerfelDlg>([&](TfrmWuerfelDlg* d) {
        d->edtAnzahl->setText(QStringLiteral("200"));
        d->edtAnzahl->setFocus();
        QTest::keyClick(d->edtAnzahl, Qt::Key_A);
        QTest::keyClick(d->edtAnzahl, Qt::Key_Period);
        QCOMPARE(d->edtAnzahl->text(), QStringLiteral("200"));
        // The digit passes the filter and is appended, giving 2005. Backspace must pass as well,
        // which the later check for 200 confirms.
        QTest::keyClick(d->edtAnzahl, Qt::Key_5);
        QCOMPARE(d->edtAnzahl->text(), QStringLiteral("2005"));
        QTest::keyClick(d->edtAnzahl, Qt::Key_Backspace);
        // Enter in the count field moves on to the delay, pressing nothing.
        QTest::keyClick(d->edtAnzahl, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->scrFaktor));
        QVERIFY(d->isVisible());
        // Tab is no typing: the key filter lets it leave the field.
        d->edtAnzahl->setFocus();
        // Sent to the window instead of the field, so that Qt routes it to the focused widget as
        // it does with a real key press.
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->scrFaktor));
        QCOMPARE(d->edtAnzahl->text(), QStringLiteral("200"));
        // On the radio group too.
        d->GrpWuerfel->knopf(0)->setFocus();
        QTest::keyClick(d->GrpWuerfel->knopf(0), Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != d->GrpWuerfel->knopf(0));
        QVERIFY(d->isVisible());
        // Only a focused button is pressed by Enter.
        d->btnOk->setFocus();
        // Enter on the focused OK button accepts the dialog, which is why ausfuehren returns true
        // below with the count 200.
        QTest::keyClick(d->btnOk, Qt::Key_Return);
        geprueft = true;
    });
    QVERIFY(TfrmWuerfelDlg::instanz().ausfuehren(100));
    QVERIFY(geprueft);
    QCOMPARE(TfrmWuerfelDlg::instanz().anzahl(), 200);
}

// Cancelling the start values does not close the window: it stays open, blank, with its default
// heading.
void TstWuerfelFenster::abbruchBeimOeffnen()
{
    QString nachAbbruch, ueberschrift;
    bool grafikLeer = false;
    oeffnen([](TfrmWuerfelDlg* d) { d->btnAbbruch->click(); },
            [&](TfrmWuerfel* f) {
                nachAbbruch = zustand(f);
                ueberschrift = f->lblOben->text();
                // The first point lies where the axes would cross, the second at the top left
                // corner of the table. White at both means that neither has been drawn.
                grafikLeer = f->pntGraf->leinwand().pixel(50, 550) == QColor(Qt::white)
                             && f->pntTab->leinwand().pixel(17, 10) == QColor(Qt::white);
                QVERIFY(!f->grpWH->isVisible());
            });
    QCOMPARE(nachAbbruch, Leer);
    QCOMPARE(ueberschrift, QStringLiteral("Würfelsimulation"));
    QVERIFY(grafikLeer);
    // Opening the window anew sets the delay back to the slow end.
    QCOMPARE(TfrmWuerfel::instanz().zustand().Faktor, 20);
}

void TstWuerfelFenster::serieUndKennzahlen()
{
    QStringList zustaende;
    QString kopf, anzahl, kennzahl;
    oeffnen(annehmen(2, QStringLiteral("250")), [&](TfrmWuerfel* f) {
        zustaende << zustand(f);
        kopf = f->lblOben->text();
        anzahl = f->lblWH->text();
        // Queued to run while the series processes messages, because SimulationClick returns only
        // after the last trial. That puts the running state between the prepared and the finished
        // one in the list.
        spaeter(0, [&] { zustaende << zustand(f); });
        f->SimulationClick();
        zustaende << zustand(f);
        QCOMPARE(fensterzustand().Versuch, 250);
        QCOMPARE(summe(f->Haeufigkeit()), 250);
        // The list is indexed by the sum of the dice, and two dice cannot give 1.
        QCOMPARE(f->Haeufigkeit()[1], 0);
        beiModal<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* k) {
            // The canvas has to record its texts before the repaint, otherwise texteIn finds
            // nothing to read.
            k->pntW->leinwand().setProtokoll(true);
            k->pntW->neuZeichnen();
            kennzahl = texteIn(k->pntW->leinwand(), 360, 406, 0, 107);
            k->btnOk->click();
        });
        f->KennzahlenClick();
        // Start values again, cancelled: back to blank.
        beiModal<TfrmWuerfelDlg>([](TfrmWuerfelDlg* d) { d->btnAbbruch->click(); });
        f->StartwerteClick();
        zustaende << zustand(f);
    });
    QCOMPARE(zustaende, QStringList({Vorbereitet, Laufend, Ergebnisse, Leer}));
    QVERIFY(kopf.startsWith(QStringLiteral("Zwei Würfel werden geworfen.")));
    QVERIFY(kopf.endsWith(QStringLiteral("250 mal durch.")));
    QCOMPARE(anzahl, QStringLiteral("250"));
    // Three numbers read without separators: 7,00 is the mean of two dice, 5,83 the variance 35/6
    // and 2,42 its square root.
    QCOMPARE(kennzahl, QStringLiteral("7,005,832,42"));
}

void TstWuerfelFenster::escBeendetSerie()
{
    QString danach;
    int versuch = 0;
    oeffnen(annehmen(1, QStringLiteral("10000")), [&](TfrmWuerfel* f) {
        // An ESC from before the series is forgotten when it starts.
        QTest::keyClick(f, Qt::Key_Escape);
        // This ESC arrives while SimulationClick is still running, unlike the one above.
        spaeter(0, [f] { QTest::keyClick(f, Qt::Key_Escape); });
        f->SimulationClick();
        versuch = fensterzustand().Versuch;
        // Must hold after an abort too: the counts cover exactly the trials that were done.
        QCOMPARE(summe(f->Haeufigkeit()), fensterzustand().Versuch);
        danach = zustand(f);
    });
    // Shows that the series was stopped on the way, neither before it got going nor after its last
    // trial.
    QVERIFY2(versuch > 1 && versuch < 10000, qPrintable(QString::number(versuch)));
    QVERIFY(fensterzustand().Abbruch);
    // An aborted series still counts as a result, so key figures, printing and saving are
    // available.
    QCOMPARE(danach, Ergebnisse);
}

void TstWuerfelFenster::hilfeWaehrendSerie()
{
    bool offen = false;
    int kontext = 0;
    bool nachSchliessen = true;
    bool hilfeZuSerieLaeuft = false;
    oeffnen(annehmen(1, QStringLiteral("10000")), [&](TfrmWuerfel* f) {
        f->activateWindow();
        // The window must be active before keys are sent, so that F1 and ESC reach it.
        QVERIFY(QTest::qWaitForWindowActive(f));
        spaeter(0, [&, f] {
            QTest::keyClick(f, Qt::Key_F1);
            offen = Hilfe::offen();
            kontext = Hilfe::kontext();
            // ESC that closes the help does not end the series behind it.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("kubarixHilfe") && w->isVisible())
                    QTest::keyClick(w, Qt::Key_Escape);
            // Gives the series time to react to the first ESC. It must still be running with the
            // help closed, and the second ESC, sent to the window itself, then ends it. f is
            // captured by value because the surrounding lambda has returned by then.
            spaeter(5, [&, f] {
                hilfeZuSerieLaeuft = !Hilfe::offen() && f->serieLaeuft();
                QTest::keyClick(f, Qt::Key_Escape);
            });
        });
        f->SimulationClick();
    });
    QVERIFY(hilfeZuSerieLaeuft);
    nachSchliessen = Hilfe::offen();
    QVERIFY(offen);
    QCOMPARE(kontext, 101);
    QVERIFY(!nachSchliessen);
}

// Crosses the target of the ESC key with a running or paused series. Sent to the help it closes
// the help and spares the series; sent to the window it ends the series and leaves the help open.
void TstWuerfelFenster::escWaehrendSerie_data()
{
    QTest::addColumn<bool>("anHilfe");
    QTest::addColumn<bool>("angehalten");
    QTest::addColumn<bool>("hilfeDanach");
    QTest::addColumn<bool>("serieDanach");
    QTest::newRow("an die Hilfe, Serie läuft") << true << false << false << true;
    QTest::newRow("an die Hilfe, Serie angehalten") << true << true << false << true;
    QTest::newRow("ans Fenster, Serie läuft") << false << false << true << false;
    QTest::newRow("ans Fenster, Serie angehalten") << false << true << true << false;
}

// ESC goes where the window system sends it: first to the window handle, then
// to the focused widget. Only the help window's own ESC is exempt.
void TstWuerfelFenster::escWaehrendSerie()
{
    QFETCH(bool, anHilfe);
    QFETCH(bool, angehalten);
    QFETCH(bool, hilfeDanach);
    QFETCH(bool, serieDanach);

    // hilfeNachEsc and laeuftNachEsc start with the opposite of what the row expects, so a handler
    // that did not run makes the test fail.
    bool hilfeAuf = false, hilfeNachEsc = !hilfeDanach, serieNachEsc = false, laeuftNachEsc = angehalten;
    int versuchEnde = 0;
    QObject wache; // cancels what is still pending when this row ends
    oeffnen(annehmen(1, QStringLiteral("10000")), [&](TfrmWuerfel* f) {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Using wache as the context ties the timers to this row. They capture locals by reference
        // and must not fire once those are gone.
        QTimer::singleShot(0, &wache, [&, f] {
            QTest::keyClick(f->windowHandle(), Qt::Key_F1);
            hilfeAuf = Hilfe::offen();
            if (angehalten)
                f->Stoppen->trigger();
            // The key goes to the dice window unless the row asks for the help and a visible help
            // window is found.
            QWindow* ziel = f->windowHandle();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (anHilfe && w->objectName() == QLatin1String("kubarixHilfe") && w->isVisible())
                    ziel = w->windowHandle();
            QTest::keyClick(ziel, Qt::Key_Escape);
            hilfeNachEsc = Hilfe::offen();
            // Two rounds of message processing later the loop has polled ESC
            // at least once, running or paused: has it ended the series?
            QTimer::singleShot(0, &wache, [&, f] {
                QTimer::singleShot(0, &wache, [&, f] {
                    serieNachEsc = f->serieLaeuft();
                    laeuftNachEsc = fensterzustand().Laeuft;
                    // Ends a series that survived the tested ESC. Otherwise a paused one would
                    // keep SimulationClick from returning.
                    if (f->serieLaeuft())
                        QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
                });
            });
        });
        f->SimulationClick();
        versuchEnde = fensterzustand().Versuch;
    });
    QVERIFY(hilfeAuf);
    QCOMPARE(hilfeNachEsc, hilfeDanach);
    QCOMPARE(serieNachEsc, serieDanach);
    if (serieDanach)
        QCOMPARE(laeuftNachEsc, !angehalten); // a paused series stays paused
    // Holds for all four rows, since the series is ended either by the tested ESC or by the one
    // that clears up.
    QVERIFY(fensterzustand().Abbruch);
    QVERIFY2(versuchEnde < 10000, qPrintable(QString::number(versuchEnde)));
    QVERIFY(!Hilfe::offen());
}

void TstWuerfelFenster::wiederholbarMitStartwert()
{
    QList<int> erste, zweite;
    oeffnen(annehmen(2, QStringLiteral("500")), [&](TfrmWuerfel* f) {
        f->SimulationClick();
        erste = f->Haeufigkeit();
    });
    oeffnen(annehmen(2, QStringLiteral("500")), [&](TfrmWuerfel* f) {
        f->SimulationClick();
        zweite = f->Haeufigkeit();
    });
    // Nothing is seeded between the two openings here, so equal counts mean that the random
    // sequence starts anew.
    QCOMPARE(zweite, erste);
    QCOMPARE(summe(erste), 500);
}

void TstWuerfelFenster::tabelleUndGrafik()
{
    oeffnen(
        [](TfrmWuerfelDlg* d) {
            // Recording is switched on inside the dialog handler, because the empty table and the
            // axes are already drawn when the window handler starts.
            TfrmWuerfel::instanz().pntTab->leinwand().setProtokoll(true);
            TfrmWuerfel::instanz().pntGraf->leinwand().setProtokoll(true);
            annehmen(4, QStringLiteral("1000"))(d);
        },
        [&](TfrmWuerfel* f) {
            const Leinwand& tab = f->pntTab->leinwand();
            const Leinwand& graf = f->pntGraf->leinwand();
            // Header and the row of outcome 4 (row 4), the >18 row (19) and the sum row (20).
            QCOMPARE(texteIn(tab, 17, 107, 10, 35), QStringLiteral("1.Sechser"));
            // The chance that the first six falls on throw 4 is (5/6)³ · 1/6 = 9.65 %. Rows are 25
            // pixels high from y = 10, so row 4 starts at 110.
            QCOMPARE(texteIn(tab, 287, 377, 110, 135), QStringLiteral("9,65%"));
            QCOMPARE(texteIn(tab, 17, 107, 485, 510), QStringLiteral(">18"));
            QCOMPARE(texteIn(tab, 17, 107, 510, 535), QStringLiteral("Summe"));
            QCOMPARE(texteIn(tab, 287, 377, 510, 535), QStringLiteral("100,00%"));
            // Axis of 1000 trials: N = 167 → 200, labels up to 200; x axis at 550.
            QCOMPARE(f->SkalaMax(), 200);
            QCOMPARE(graf.pixel(300, 550), QColor(Qt::black));
            QCOMPARE(graf.pixel(50, 300), QColor(Qt::black));
            QVERIFY(f->pntGraf->leinwand().texte().size() > 11);

            f->SimulationClick();
            // Bars: outcome 1 stands at x = 50 + 28, 2 · 6 pixels wide, up to its count.
            const int h1 = f->Haeufigkeit()[1];
            const QColor farbe1 = QColor::fromRgb(TabellenFarbe(1));
            // 520 pixels stand for 200 trials. A count of 167 would give 434.2, rounded to 434,
            // and a bar top at y = 116.
            const int oben = 550 - Runden(static_cast<long double>(h1) * 520 / 200);
            QCOMPARE(graf.pixel(78, oben), farbe1);
            QVERIFY(graf.pixel(78, oben - 1) != farbe1);
            // The sum row shows the trials done.
            QCOMPARE(texteIn(tab, 107, 197, 510, 535).right(4), QStringLiteral("1000"));
            // After a repaint the bars come back from the counts.
            f->pntGraf->neuZeichnen();
            QCOMPARE(graf.pixel(78, oben), farbe1);
            // The bar is centred on x = 78: pixel 83 still belongs to it, 84 no longer does.
            QCOMPARE(graf.pixel(78 + 5, 548), farbe1);
            QVERIFY(graf.pixel(78 + 6, 548) != farbe1);
        });
}

// A short series with three dice leaves most sums unthrown: the finished table
// shows them all the same, "0" and "0,00%", on screen as in the exported picture.
void TstWuerfelFenster::fertigeTabelleVollstaendig()
{
    QStringList anzahlen, anteile;
    bool bildGleich = false;
    oeffnen(annehmen(3, QStringLiteral("10")), [&](TfrmWuerfel* f) {
        Leinwand& tab = f->pntTab->leinwand();
        // Switched on before the series starts, so the texts written during it are recorded.
        tab.setProtokoll(true);
        f->SimulationClick();
        const Verteilung& v = f->verteilung();
        for (const auto& a : v.werte) {
            // Cells are located through the distribution's own layout instead of fixed pixels;
            // column 1 holds the count and column 2 the share.
            const int y = v.tabelle.zeilenOben(a.zeile);
            anzahlen << texteIn(tab, v.tabelle.spaltenLinks(1), v.tabelle.spaltenLinks(2), y, y + 25);
            anteile << texteIn(tab, v.tabelle.spaltenLinks(2), v.tabelle.spaltenLinks(3), y, y + 25);
        }
        // What the window shows is the canvas, whichever way it is asked for.
        const QImage fenster = f->pntTab->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Both pictures are brought to the same format first, because QImage's comparison also
        // takes the format into account.
        bildGleich = fenster == tab.bild().convertToFormat(QImage::Format_RGB32);
    });
    // Three dice give the sums 3 to 18. The failure text below adds 3 to the index to name the
    // sum.
    QCOMPARE(anzahlen.size(), 16);
    int summe = 0;
    for (int i = 0; i < anzahlen.size(); ++i) {
        QVERIFY2(!anzahlen[i].isEmpty() && !anteile[i].isEmpty(), qPrintable(QString::number(i + 3)));
        summe += anzahlen[i].toInt();
        if (anzahlen[i] == QStringLiteral("0"))
            QCOMPARE(anteile[i], QStringLiteral("0,00%"));
    }
    QCOMPARE(summe, 10);
    // Ten trials can hit at most 10 of the 16 sums, so at least 6 must show 0 whatever was thrown.
    QVERIFY(anzahlen.count(QStringLiteral("0")) >= 6);
    QVERIFY(bildGleich);
}

// Creates a full QApplication, which the widgets, focus and key events used here need.
QTEST_MAIN(TstWuerfelFenster)
#include "tst_wuerfelfenster.moc"
