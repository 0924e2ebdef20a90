/*
 * Drives the urn simulation as a user would, through its dialog, its window and the actions there.
 * Each test hands oeffnen one callback for the dialog and one for the window; they click, copy
 * what they see into local variables, and the checks follow after the modal window has closed.
 * Only tabReihenfolge runs the dialog alone. Dialog and window are single instances used by all
 * tests, so settings carry over from one row to the next, and a test either sets what it needs or
 * puts back what it changed.
 */
#include "Malflaeche.h"
#include "Meldung.h"
#include "Radiogruppe.h"
#include "Testhilfe.h"
#include "UrneDlgU.h"
#include "UrneU.h"
#include "Zahltext.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {
using Dlg = TfrmUrneDlg;
using Fenster = TfrmUrne;

// Sets the dialog as a user would: draws 1 … 3, colours 2 … 3, with or without
// replacement, the ball counts, then a count and no delay.
std::function<void(Dlg*)> einstellen(int ziehungen, int farben, bool mit, int rot, int schwarz, int blau,
                                     const QString& anzahl = QStringLiteral("200"))
{
    // Everything is captured by value, because the function runs only later, when the dialog is
    // open and the arguments are long gone.
    return [=](Dlg* d) {
        // The buttons count from 0, while draws start at 1 and colours at 2: three draws are
        // button 2, three colours button 1. Values outside 1 to 3 and 2 to 3 have no button.
        d->GrpZiehungen->knopf(ziehungen - 1)->click();
        d->GrpFarben->knopf(farben - 2)->click();
        d->GrpZuruecklegen->knopf(mit ? 0 : 1)->click();
        d->ScrRot->setValue(rot);
        d->ScrSchwarz->setValue(schwarz);
        d->ScrBlau->setValue(blau);
        d->edtAnzahl->setText(anzahl);
        d->scrFaktor->setValue(0);
    };
}

// The same, then OK.
std::function<void(Dlg*)> annehmen(int ziehungen, int farben, bool mit, int rot, int schwarz, int blau)
{
    return [=](Dlg* d) {
        // Builds the function and calls it at once. The count is left at its default, which is why
        // the series below are expected to have 200 trials.
        einstellen(ziehungen, farben, mit, rot, schwarz, blau)(d);
        d->btnOk->click();
    };
}

// The open window's state: counts and flags of its series.
const Fensterzustand& fensterzustand() { return Fenster::instanz().zustand(); }

void oeffnen(std::function<void(Dlg*)> dialog, std::function<void(Fenster*)> fenster)
{
    // Recording is switched on before the window is shown, so that the texts of its first painting
    // are caught as well.
    Fenster::instanz().pntTab->leinwand().setProtokoll(true);
    Fenster::instanz().pntTab2->leinwand().setProtokoll(true);
    dialogDannFenster<Dlg, Fenster>(dialog, fenster);
    // Comes last, since the modal call returns only after the window has closed and the callbacks
    // must be in place by then.
    Fenster::instanz().zeigenModal();
}

// Gives the number of the first visible picture, 1 to 4, or 0 if none is. isVisibleTo asks whether
// it would show inside the dialog, even if the dialog itself is not on the screen.
int sichtbaresBild(Dlg* d)
{
    for (int i = 0; i < 4; ++i)
        if (d->K[i]->isVisibleTo(d))
            return i + 1;
    return 0;
}

QColor farbeBei(const Leinwand& c, QPoint p) { return c.pixel(p.x(), p.y()); }
} // namespace

class TstUrneFenster : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each row, so a message seen later comes from that row.
    void init() { Meldung::protokoll().clear(); }
    void vorschau_data();
    void vorschau();
    // Expects the start settings of the dialog and therefore stands before the tests that change
    // the ball counts.
    void sofortOk();
    void leereUrneAbgelehnt();
    void serieUndZusatz_data();
    void serieUndZusatz();
    void neueSerieLeertZusatz();
    void abbruchNachSerie();
    void tabReihenfolge_data();
    void tabReihenfolge();
};

void TstUrneFenster::vorschau_data()
{
    QTest::addColumn<QList<int>>("klicks"); // 10 + n: n draws, 20 + n: n colours
    QTest::addColumn<int>("bild");
    QTest::newRow("eine Ziehung") << QList<int>{11} << 1;
    QTest::newRow("zwei Ziehungen") << QList<int>{12} << 2;
    // Two colours, then three draws. The order of the clicks varies between the rows, because the
    // picture must follow both groups no matter which was used last.
    QTest::newRow("drei Ziehungen, zwei Farben") << QList<int>{22, 13} << 3;
    QTest::newRow("drei Ziehungen, dann drei Farben") << QList<int>{13, 23} << 4;
    QTest::newRow("drei Farben, dann zurück zu zwei") << QList<int>{13, 23, 22} << 3;
    QTest::newRow("Farbwechsel bei zwei Ziehungen ändert nichts") << QList<int>{12, 23} << 2;
}

void TstUrneFenster::vorschau()
{
    QFETCH(QList<int>, klicks);
    QFETCH(int, bild);
    // -1 differs from the 0 of sichtbaresBild, so a callback that never ran can be told from a
    // dialog without a picture.
    int gesehen = -1;
    bool blauSichtbar = false;
    oeffnen(
        [&](Dlg* d) {
            for (int k : klicks)
                (k < 20 ? d->GrpZiehungen->knopf(k - 11) : d->GrpFarben->knopf(k - 22))->click();
            gesehen = sichtbaresBild(d);
            blauSichtbar = d->ScrBlau->isVisibleTo(d);
            // Back to the first settings for the next row.
            d->GrpZiehungen->knopf(0)->click();
            d->GrpFarben->knopf(0)->click();
            d->btnAbbruch->click();
        },
        [](Fenster*) {});
    QCOMPARE(gesehen, bild);
    // The blue count depends on the colours alone, not on the draws: it shows after 12, 23 but not
    // after 13, 23, 22.
    QCOMPARE(blauSichtbar, klicks.last() == 23 || (klicks.contains(23) && !klicks.contains(22)));
}

void TstUrneFenster::sofortOk()
{
    QString kopf, ziehung, zurueck, wh, bildText;
    // The start values are the opposite of what is expected, so the test fails if the window
    // callback does not run.
    bool c = true, zusatz = true;
    int zeilen = 0;
    oeffnen([](Dlg* d) { d->btnOk->click(); },
            [&](Fenster* f) {
                kopf = f->lblOben->text();
                ziehung = f->lblZiehung->text();
                zurueck = f->lblZuruecklegen->text();
                wh = f->lblWH->text();
                c = f->pnlC->isVisibleTo(f);
                zusatz = f->Drittes->isEnabled();
                zeilen = f->verteilung().zeilen();
                bildText = f->Drittes->text();
            });
    QCOMPARE(kopf, QStringLiteral("In einer Urne befinden sich 10 rote und 10 schwarze Kugeln. Es wird eine Ziehungen "
                                  "durchgeführt. Eine Simulation führt den Vorgang des Ziehen von einer Kugel mit "
                                  "Zurücklegen 100 mal durch."));
    QCOMPARE(ziehung, QStringLiteral("1"));
    QCOMPARE(zurueck, QStringLiteral("Ja"));
    QCOMPARE(wh, QStringLiteral("100"));
    QVERIFY(!c);
    QVERIFY(!zusatz);
    QCOMPARE(bildText, QStringLiteral("&Zusatzberechnung"));
    QCOMPARE(zeilen, 4); // header, R, S, sum
}

void TstUrneFenster::leereUrneAbgelehnt()
{
    bool offenNachOk = false;
    bool abgebrochen = false;
    oeffnen(
        [&](Dlg* d) {
            // Two colours are chosen, so the ten blue balls do not count. One red and one black
            // ball are left, too few for three draws without replacement.
            einstellen(3, 2, false, 1, 1, 10)(d);
            // Must be set up before the click, because the message box is modal and holds the
            // click until it is accepted.
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
            d->btnOk->click();
            offenNachOk = d->isVisible();
            // Putting the balls back makes the same urn fine: no message, the dialog closes.
            d->GrpZuruecklegen->knopf(0)->click();
            d->btnOk->click();
        },
        [&](Fenster* f) { abgebrochen = !f->Simulation->isEnabled(); });
    QVERIFY(offenNachOk);
    // Exactly one message: the first OK raised it, and the second, with replacement, added none.
    QCOMPARE(Meldung::protokoll(), QStringList{MeldungZuWenigKugeln()});
    QVERIFY(!abgebrochen);
}

void TstUrneFenster::serieUndZusatz_data()
{
    QTest::addColumn<int>("ziehungen");
    QTest::addColumn<int>("farben");
    QTest::addColumn<bool>("mit");
    QTest::addColumn<int>("zeilenHoehe");
    QTest::addColumn<int>("zusatzZeilen");
    // The additional table has three kinds of rows, exactly, at least and at most, for each colour
    // and each count below the number of draws. That makes 3 * 3 * 2 = 18 here, 12 and 6 in the
    // next rows, and 0 for a single draw.
    QTest::newRow("3 aus 3 Farben, mit") << 3 << 3 << true << 20 << 18;
    QTest::newRow("3 aus 2 Farben, ohne") << 3 << 2 << false << 26 << 12;
    QTest::newRow("2 aus 2 Farben, mit") << 2 << 2 << true << 26 << 6;
    QTest::newRow("1 aus 3 Farben, ohne") << 1 << 3 << false << 26 << 0;
}

void TstUrneFenster::serieUndZusatz()
{
    QFETCH(int, ziehungen);
    QFETCH(int, farben);
    QFETCH(bool, mit);
    QFETCH(int, zeilenHoehe);
    QFETCH(int, zusatzZeilen);
    int summe = -1, versuch = -1;
    bool zusatzFrei = false, zusatzDanach = true, rahmen2 = false;
    QString summenAnteil;
    QColor summenFarbe, ersteKugel;
    QStringList zusatzTexte;
    QList<int> genauMindHoechst; // per kind and colour for n = 1: count sums
    oeffnen(annehmen(ziehungen, farben, mit, 10, 10, 10),
            [&](Fenster* f) {
                f->SimulationClick();
                // Read straight after the click, so the series has to be finished when
                // SimulationClick returns; the delay was set to 0 in the dialog.
                versuch = fensterzustand().Versuch;
                summe = std::accumulate(f->Haeufigkeit().begin(), f->Haeufigkeit().end(), 0);
                zusatzFrei = f->Drittes->isEnabled();
                // The finished table as a repaint draws it: the sum row's share in the
                // colour of the exact column, every ball in its place.
                const Leinwand& tab = f->pntTab->leinwand();
                const Verteilung& v = f->verteilung();
                const QPoint summenZelle = v.tabelle.mitte(v.summenZeile, 2);
                // The recorded position is the top left corner of a text. Half its size is added
                // to get the centre, which is compared with that of the cell. One pixel is allowed
                // for the rounding of the halves.
                for (const auto& t : tab.texte())
                    if (qAbs(t.pos.y() + tab.textHoehe(t.text) / 2 - summenZelle.y()) <= 1
                        && qAbs(t.pos.x() + tab.textBreite(t.text) / 2 - summenZelle.x()) <= 1) {
                        summenAnteil = t.text;
                        summenFarbe = t.farbe;
                    }
                const auto kugel = f->modell().kugeln(1).first();
                // The pixel in the middle of the square around the first ball in the first row,
                // far from its edge and the background.
                ersteKugel = farbeBei(tab, kugel.ecke + QPoint(kugel.seite / 2, kugel.seite / 2));
                // A failed comparison leaves only this lambda; the checks behind oeffnen still
                // run.
                QCOMPARE(v.tabelle.zeilenHoehe, zeilenHoehe);
                // With one draw the action stays disabled and there is no additional table to
                // read.
                if (zusatzFrei) {
                    f->Drittes->trigger();
                    zusatzDanach = f->Drittes->isEnabled();
                    rahmen2 = f->pnlRahmen2->isVisibleTo(f);
                    const Leinwand& z = f->pntTab2->leinwand();
                    for (const auto& t : z.texte())
                        zusatzTexte << t.text;
                }
            });
    QCOMPARE(summe, 200);
    QCOMPARE(versuch, 200);
    QCOMPARE(summenAnteil, QStringLiteral("100,00%"));
    QCOMPARE(summenFarbe, QColor::fromRgb(UrneModell::FarbeBerechnet));
    // A red ball, shaded: redder than it is green or blue.
    QVERIFY2(ersteKugel.red() > 2 * ersteKugel.green() && ersteKugel.red() > 2 * ersteKugel.blue(),
             qPrintable(ersteKugel.name()));
    QCOMPARE(zusatzFrei, ziehungen > 1);
    if (!zusatzFrei)
        return;
    QVERIFY(!zusatzDanach);
    QVERIFY(rahmen2);
    // The header, the row texts, then each row's count, share and exact probability.
    const int n = zusatzZeilen;
    QCOMPARE(zusatzTexte.mid(0, 4), QStringList({"Zusatzberechnungen", "Anzahl", "Simuliert", "Berechnet"}));
    // Four headings, then one text and three values for each row: 4 + 4 * 18 = 76 for the largest
    // case.
    QCOMPARE(zusatzTexte.size(), 4 + 4 * n);
    QCOMPARE(zusatzTexte[4], QStringLiteral("Genau  1 x  Rot"));
    // The rows run through the colours within a kind, so the next kind starts farben entries
    // later. The rows for two balls follow after all three kinds for one.
    QCOMPARE(zusatzTexte[4 + farben], QStringLiteral("Mindestens  1 x  Rot"));
    QCOMPARE(zusatzTexte[4 + 2 * farben], QStringLiteral("Höchstens  1 x  Rot"));
    if (ziehungen == 3)
        QCOMPARE(zusatzTexte[4 + 3 * farben], QStringLiteral("Genau  2 x  Rot"));
    // Exactly, at least and at most one red: at least + at most − exactly = all trials.
    auto anzahl = [&](int zeile) { return zusatzTexte[4 + n + 3 * zeile].toInt(); };
    // A trial with exactly one red ball is counted under at least and under at most, so it has to
    // be taken off once.
    QCOMPARE(anzahl(farben) + anzahl(2 * farben) - anzahl(0), 200);
}

void TstUrneFenster::neueSerieLeertZusatz()
{
    // texteNachher starts at -1, because 0 is the result expected for the emptied table.
    int texteVorher = 0, texteNachher = -1;
    bool zusatzDa = true;
    oeffnen(annehmen(2, 2, true, 10, 10, 10),
            [&](Fenster* f) {
                f->SimulationClick();
                f->Drittes->trigger();
                texteVorher = int(f->pntTab2->leinwand().texte().size());
                // The second series makes the additional figures of the first out of date, so they
                // must vanish and not stay beside the new counts.
                f->SimulationClick();
                zusatzDa = f->zusatzDa();
                texteNachher = int(f->pntTab2->leinwand().texte().size());
            });
    // Two draws and two colours give 3 * 2 * 1 = 6 rows, thus 28 texts.
    QCOMPARE(texteVorher, 4 + 4 * 6);
    QVERIFY(!zusatzDa);
    QCOMPARE(texteNachher, 0);
}

void TstUrneFenster::abbruchNachSerie()
{
    QString kopf;
    bool sim = true, zusatz = true, drucken = true, texteAnzahl = true;
    oeffnen(annehmen(2, 3, true, 10, 10, 10),
            [&](Fenster* f) {
                f->SimulationClick();
                QVERIFY(f->Drittes->isEnabled());
                // Cancels the dialog that StartwerteClick opens, so it has to be set up before
                // that call.
                beiModal<Dlg>([](Dlg* d) { d->btnAbbruch->click(); });
                f->StartwerteClick();
                kopf = f->lblOben->text();
                sim = f->Simulation->isEnabled();
                zusatz = f->Drittes->isEnabled();
                drucken = f->Drucken->isEnabled();
                texteAnzahl = !f->pntTab->leinwand().texte().isEmpty();
            });
    // Cancelling puts the window back to its empty state although a series was finished: general
    // title, empty table, and simulation, additional figures and printing disabled.
    QCOMPARE(kopf, QStringLiteral("Urnensimulation"));
    QVERIFY(!sim);
    QVERIFY(!zusatz);
    QVERIFY(!drucken);
    QVERIFY(!texteAnzahl);
}

void TstUrneFenster::tabReihenfolge_data()
{
    QTest::addColumn<int>("farben");
    QTest::addColumn<QString>("kette");
    // The chain starts and ends with OK, so it shows one complete round. Both rows share this
    // beginning and differ only in whether Blau follows.
    const QString anfang = QStringLiteral("OK, Abbrechen, Ziehungen, Farben, Zurücklegen, Rot, Schwarz, ");
    QTest::newRow("2 Farben") << 2 << anfang + QStringLiteral("Anzahl, Verzögerung, OK");
    QTest::newRow("3 Farben") << 3 << anfang + QStringLiteral("Blau, Anzahl, Verzögerung, OK");
}

// Tab walks the dialog as the user reads it: the buttons, the three choices, the
// ball counts (blue only when it takes part), the count of trials, the delay.
void TstUrneFenster::tabReihenfolge()
{
    QFETCH(int, farben);
    QFETCH(QString, kette);
    QStringList weg;
    beiModal<Dlg>([&](Dlg* d) {
        d->GrpFarben->knopf(farben - 2)->click();
        auto name = [d](QWidget* w) -> QString {
            const QList<std::pair<QWidget*, const char*>> namen{
                {d->btnOk, "OK"}, {d->btnAbbruch, "Abbrechen"}, {d->GrpZiehungen, "Ziehungen"},
                {d->GrpFarben, "Farben"}, {d->GrpZuruecklegen, "Zurücklegen"}, {d->ScrRot, "Rot"},
                {d->ScrSchwarz, "Schwarz"}, {d->ScrBlau, "Blau"}, {d->edtAnzahl, "Anzahl"},
                {d->scrFaktor, "Verzögerung"}};
            for (const auto& [ort, n] : namen)
                if (w == ort || (w && ort->isAncestorOf(w) && qobject_cast<QRadioButton*>(w)))
                    return QString::fromUtf8(n);
            return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("niemand");
        };
        d->btnOk->setFocus();
        weg << name(QApplication::focusWidget());
        // The chain begins with OK, so its first entry must not end the loop. A round takes 9
        // steps with two colours and 10 with three; the limit of 12 ends the walk if the focus
        // never comes back.
        for (int i = 0; i < 12 && (weg.size() == 1 || weg.last() != QStringLiteral("OK")); ++i) {
            // The key goes to the window and not to a fixed widget, so it reaches whichever one
            // has the focus at that moment.
            QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
            weg << name(QApplication::focusWidget());
        }
        // The dialog is shared, so the choice of two colours is restored before it is cancelled.
        d->GrpFarben->knopf(0)->click();
        d->btnAbbruch->click();
    });
    Dlg::instanz().ausfuehren(100);
    QCOMPARE(weg.join(QStringLiteral(", ")), kette);
}

// Creates a full QApplication, which the widgets and the focus handling need.
QTEST_MAIN(TstUrneFenster)
#include "tst_urnefenster.moc"
