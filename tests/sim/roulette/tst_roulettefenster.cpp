/*
 * Plays the roulette window from start dialog to evaluation and checks menu states, the lettering
 * and pixels of the table, and the figures derived from a series. Most window tests go through
 * oeffnen(), which registers a dialog callback, often built by annehmen(), and a window callback
 * before the window is shown. The canvas keeps a log of the texts drawn, and the helpers look up
 * text and colour there by position, so logging must be on before the drawing that is to be
 * checked. tafelPruefen() then holds the whole table against the counts of the model. Timed
 * callbacks look into a series while SimulationClick() is still running.
 */
#include "Hilfe.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "RouletteDlgU.h"
#include "RouletteU.h"
#include "Tastatur.h"
#include "Testhilfe.h"
#include "Zahltext.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// The menu items: 1 enabled, 0 disabled, - hidden.
QString zustand(TfrmRoulette* f)
{
    // Hidden wins over disabled: an invisible item gives "-" whatever its enabled state.
    auto an = [](QAction* a) {
        return !a->isVisible() ? QStringLiteral("-") : a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
    };
    // Speichern and Formular are submenus, so their state is read from the action that represents
    // them in the menu bar.
    return QStringLiteral("Sim%1 Ken%2 Dru%3 Spe%4 For%5 Sta%6 Erk%7 Stop%8")
        .arg(an(f->Simulation), an(f->Drittes), an(f->Drucken), an(f->Speichern->menuAction()),
             an(f->Formular->menuAction()), an(f->Startwerte), an(f->Erklaerung), an(f->Stoppen));
}

// The four states in the order of use: nothing set up (also after a cancelled dialog), start
// values accepted, series running, series evaluated. serie() passes through all of them and ends
// at Leer again.
const QString Leer = QStringLiteral("Sim0 Ken0 Dru0 Spe0 For1 Sta1 Erk1 Stop-");
const QString Vorbereitet = QStringLiteral("Sim1 Ken0 Dru0 Spe0 For1 Sta1 Erk1 Stop-");
const QString Laufend = QStringLiteral("Sim- Ken- Dru0 Spe0 For- Sta- Erk- Stop1");
const QString Ergebnisse = QStringLiteral("Sim1 Ken1 Dru1 Spe1 For1 Sta1 Erk1 Stop-");

// The open window's state: counts and flags of its series.
const Fensterzustand& fensterzustand() { return TfrmRoulette::instanz().zustand(); }

const QColor Tisch = QColor::fromRgb(RouletteModell::FarbeTisch);
const QColor Markiert = QColor::fromRgb(RouletteModell::FarbeMarkiert);
const QColor Prozent = QColor::fromRgb(RouletteModell::FarbeProzent);

// The callback is run after this function has returned, so it captures the count and the factor by
// value. It switches the log on before clicking OK, so that the first drawing of the table is
// already recorded.
std::function<void(TfrmRouletteDlg*)> annehmen(const QString& anzahl, int faktor = 0)
{
    return [=](TfrmRouletteDlg* d) {
        TfrmRoulette::instanz().pnt->leinwand().setProtokoll(true);
        d->edtAnzahl->setText(anzahl);
        d->scrFaktor->setValue(faktor);
        d->btnOk->click();
    };
}

// The callbacks must be in place before zeigenModal, which returns only when the window is done.
// Locals they captured by reference can be compared after this call.
void oeffnen(std::function<void(TfrmRouletteDlg*)> dialog, std::function<void(TfrmRoulette*)> fenster)
{
    dialogDannFenster<TfrmRouletteDlg, TfrmRoulette>(dialog, fenster);
    TfrmRoulette::instanz().zeigenModal();
}

// The texts written centred on a box's centre.
QString bei(const Leinwand& c, QPoint mitte) { return texteIn(c, mitte.x() - 40, mitte.x() + 1, mitte.y() - 14, mitte.y() + 1); }

// Looks in the same area as bei(): text starting up to 40 pixels left of the centre and up to 14
// above it. The first match counts. Without a match the colour is invalid and equals none of the
// expected ones, so a missing text fails too.
QColor farbeBei(const Leinwand& c, QPoint mitte)
{
    for (const auto& t : c.texte())
        if (t.pos.x() >= mitte.x() - 40 && t.pos.x() <= mitte.x() && t.pos.y() >= mitte.y() - 14
            && t.pos.y() <= mitte.y())
            return t.farbe;
    return {};
}

// Both boxes of a number share the column Werte[n].X and have their centre 25 pixels to its right.
// Zy is used as the centre's height directly, while Ry lies 10 pixels above the centre.
QPoint anzahlMitte(const RouletteModell& m, int n) { return {m.Werte[n].X + 25, RouletteModell::Zy(n)}; }
QPoint anteilMitte(const RouletteModell& m, int n) { return {m.Werte[n].X + 25, RouletteModell::Ry(n) + 10}; }

// Every count and relative frequency of the table against the model's counts; the
// numbers in `ohne` must show nothing at all.
void tafelPruefen(const Leinwand& c, const RouletteModell& m, int wiederholungen, const QList<int>& ohne = {})
{
    // The origin 60, 140 is the one drehungBlinkt() passes to TischZeichnen and the top left
    // corner of the cell of 3. If the table moves, these places must move together.
    const auto felder = RouletteModell::Chancenfelder(60, 140);
    for (const Chancenfeld& f : felder) {
        const int a = m.anzahl(f.chance);
        // A failed QCOMPARE leaves only this function. The calling test is marked as failed but
        // carries on with its next statement.
        QCOMPARE(bei(c, f.anzahl), QString::number(a));
        // The share refers to the planned length of the series, not to the spins made: one hit in
        // a series of 100 reads 1,00% even if it was stopped after the first spin.
        QCOMPARE(bei(c, f.anteil), AnteilText(a, wiederholungen));
        QCOMPARE(farbeBei(c, f.anzahl), QColor(Qt::blue));
        QCOMPARE(farbeBei(c, f.anteil), Prozent);
    }
    for (int n = 0; n <= 36; ++n) {
        // For a number in `ohne` the expected text is empty, so even a written 0 would fail.
        const QString anzahl = ohne.contains(n) ? QString() : QString::number(m.anzahl(n));
        const QString anteil = ohne.contains(n) ? QString() : AnteilText(m.anzahl(n), wiederholungen);
        QCOMPARE(bei(c, anzahlMitte(m, n)), anzahl);
        QCOMPARE(bei(c, anteilMitte(m, n)), anteil);
    }
}

} // namespace

class TstRouletteFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dialog_data();
    void dialog();
    void dialogTasten();
    void abbruchBeimOeffnen();
    void tisch();
    void tischPixel_data();
    void tischPixel();
    void drehungBlinkt_data();
    void drehungBlinkt();
    void serie();
    void ersteDrehungUndEsc_data();
    void ersteDrehungUndEsc();
    void hilfe();
};

void TstRouletteFenster::initTestCase()
{
    fensterTestEinrichten();
}

// Qt Test calls this before every test and every data row. dialog() expects exactly 0 or 1 logged
// messages per row and so depends on a fresh start.
void TstRouletteFenster::init()
{
    fensterTestZuruecksetzen();
}

// The rows sit on both sides of each limit: 10 and 10000 are the outermost accepted counts, 9 and
// 10001 the first refused ones.
void TstRouletteFenster::dialog_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("9") << "9" << false;
    QTest::newRow("10") << "10" << true;
    QTest::newRow("10000") << "10000" << true;
    QTest::newRow("10001") << "10001" << false;
}

void TstRouletteFenster::dialog()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QString bereich, wert;
    beiModal<TfrmRouletteDlg>([&](TfrmRouletteDlg* d) {
        bereich = d->lblWH->text();
        wert = d->lblWert->text();
        d->edtAnzahl->setText(text);
        // Only a refused count brings up the message box. Its handler must be registered before
        // btnOkClick, which does not return while the box is open.
        if (!ok)
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
        d->btnOkClick();
        // After a refusal the dialog stays open. It has to be cancelled here, or ausfuehren()
        // would not return; that cancel is also why it then yields false.
        if (d->isVisible())
            d->btnAbbruch->click();
    });
    TfrmRouletteDlg& d = TfrmRouletteDlg::instanz();
    QCOMPARE(d.ausfuehren(100), ok);
    // Holds for refused input too: after typing 9 and cancelling, anzahl() is 9.
    QCOMPARE(d.anzahl(), text.toInt());
    QCOMPARE(Meldung::protokoll().size(), ok ? 0 : 1);
    QCOMPARE(bereich, QStringLiteral("10–10000"));
    QCOMPARE(wert, QStringLiteral("20"));
    QCOMPARE(d.size(), QSize(575, 254));
    QCOMPARE(d.btnOk->geometry(), QRect(205, 212, 120, 35));
    QCOMPARE(d.btnAbbruch->geometry(), QRect(70, 212, 120, 35));
    // The frame is 230 pixels wide and the picture 226, which leaves 2 pixels on each side for the
    // border.
    QCOMPARE(d.pnlRahmen->geometry(), QRect(340, 18, 230, 230));
    // Our own picture of the wheel fills the frame.
    QCOMPARE(d.imgRoulette->pixmap().size(), QSize(226, 226));
}

// Keys as the window system delivers them: Tab leaves the count field, letters do not
// get in, Enter on the focused OK button accepts.
void TstRouletteFenster::dialogTasten()
{
    QStringList fokus;
    beiModal<TfrmRouletteDlg>([&](TfrmRouletteDlg* d) {
        // Keys sent to the QWindow are passed on to whichever widget has the focus, so the test
        // notices a wrong tab order. Keys sent straight to a widget would hide it.
        QWindow* w = d->windowHandle();
        auto wo = [&] {
            QWidget* f = QApplication::focusWidget();
            fokus << (f == d->btnOk          ? QStringLiteral("OK")
                      : f == d->btnAbbruch   ? QStringLiteral("Abbrechen")
                      : f == d->edtAnzahl    ? QStringLiteral("Anzahl")
                      : f == d->scrFaktor    ? QStringLiteral("Faktor")
                                             : QStringLiteral("?"));
        };
        // Starting from OK, two Tabs wrap round to the count field. From there the order is count,
        // factor, OK.
        d->btnOk->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
        QTest::keyClick(w, Qt::Key_Tab);
        wo();
        // Selecting everything first makes the typed characters replace the old count. Of 2, x and
        // 5 the field takes the digits, which gives 25.
        d->edtAnzahl->selectAll();
        for (char t : {'2', 'x', '5'})
            QTest::keyClick(w, t);
        QTest::keyClick(w, Qt::Key_Tab);
        wo();
        QTest::keyClick(w, Qt::Key_Tab, Qt::ShiftModifier);
        wo();
        QTest::keyClick(w, Qt::Key_Tab);
        QTest::keyClick(w, Qt::Key_Tab);
        wo();
        QTest::keyClick(w, Qt::Key_Return);
    });
    QVERIFY(TfrmRouletteDlg::instanz().ausfuehren(100));
    QCOMPARE(fokus, QStringList({"Anzahl", "Faktor", "Anzahl", "OK"}));
    QCOMPARE(TfrmRouletteDlg::instanz().anzahl(), 25);
}

void TstRouletteFenster::abbruchBeimOeffnen()
{
    QString nachAbbruch, ueberschrift;
    QColor leer;
    // Starts as true so that the final check fails if the window callback never runs.
    bool anzeigen = true;
    oeffnen([](TfrmRouletteDlg* d) { d->btnAbbruch->click(); },
            [&](TfrmRoulette* f) {
                nachAbbruch = zustand(f);
                ueberschrift = f->lblOben->text();
                // The point lies inside the table area, so the plain window colour shows that no
                // table was painted.
                leer = f->pnt->leinwand().pixel(100, 200);
                QCOMPARE(leer, f->palette().color(QPalette::Window));
                anzeigen = f->grpWH->isVisible() || f->grpDrehung->isVisible();
            });
    QCOMPARE(nachAbbruch, Leer);
    QCOMPARE(ueberschrift, QStringLiteral("Roulettesimulation"));
    QVERIFY(!anzeigen);
    // The factor is 20 although the dialog was cancelled, the same value dialog() reads from the
    // label.
    QCOMPARE(TfrmRoulette::instanz().zustand().Faktor, 20);
}

// The empty table: its lettering as the canvas recorded it.
void TstRouletteFenster::tisch()
{
    QList<Leinwand::TextEintrag> texte;
    QString kopf, wh, drehung;
    bool anzeigen = false;
    oeffnen(annehmen(QStringLiteral("10000")), [&](TfrmRoulette* f) {
        texte = f->pnt->leinwand().texte();
        kopf = f->lblOben->text();
        wh = f->lblWH->text();
        drehung = f->pnlDrehung->text();
        anzeigen = f->grpWH->isVisible() && f->grpDrehung->isVisible();
        QCOMPARE(zustand(f), Vorbereitet);
        QCOMPARE(f->pnt->geometry(), QRect(5, 110, 1005, 604));
    });
    QCOMPARE(kopf, RouletteModell::Ueberschrift(10000));
    QCOMPARE(wh, QStringLiteral("10000"));
    QCOMPARE(drehung, QStringLiteral("0"));
    QVERIFY(anzeigen);
    int rot = 0, schwarz = 0;
    QHash<QString, Leinwand::TextEintrag> zahl;
    for (const auto& t : texte) {
        QVERIFY(t.fett);
        // toInt() gives 0 for lettering that is no number, so words in the same size drop out and
        // only 1 to 36 are counted.
        if (t.groesse == 18 && t.text.toInt() > 0) {
            rot += t.farbe == QColor(Qt::red);
            schwarz += t.farbe == QColor(Qt::black);
            zahl[t.text] = t;
        }
        // The zero would fail the test for > 0 above, so it is picked out by its text and its
        // larger size.
        if (t.text == QLatin1String("0") && t.groesse == 24)
            zahl[t.text] = t;
    }
    QCOMPARE(rot, 18);
    QCOMPARE(schwarz, 18);
    QCOMPARE(zahl[QStringLiteral("0")].farbe, QColor::fromRgb(RouletteModell::FarbeNull));
    // The corners of the grid, and the lettering centred in its cell.
    for (auto [n, x, y] : {std::tuple{3, 60, 140}, {1, 60, 220}, {36, 610, 140}, {34, 610, 220}, {35, 610, 180}}) {
        // Cells are 50 pixels wide and 40 high, with three numbers to a column. 35 is in column
        // (35 − 1) / 3 = 11, at x = 60 + 11 · 50 = 610, and in the middle row at y = 140 + 40 =
        // 180.
        const auto t = zahl[QString::number(n)];
        QVERIFY2(t.pos.x() > x + 5 && t.pos.x() < x + 25 && t.pos.y() > y && t.pos.y() < y + 20,
                 qPrintable(QString::number(n)));
        QCOMPARE(t.farbe, n == 35 ? QColor(Qt::black) : QColor(Qt::red));
    }
    // Before a series no box holds a value.
    for (const auto& t : texte)
        QVERIFY2(t.farbe != QColor(Qt::blue) && t.farbe != Prozent, qPrintable(t.text));
}

// Pixels of the painted table at points the layout fixes.
void TstRouletteFenster::tischPixel_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<QColor>("farbe");
    const QColor S = Qt::black, W = Qt::white;
    // The background depends on the platform's style, so it is read from the palette instead of
    // being written as a fixed colour.
    const QColor grund = QApplication::palette().color(QPalette::Window);
    // Cell 17 starts at 310, 180. Three pixels in from the corner is past the outline and still
    // clear of the number in the middle.
    QTest::newRow("Tuch in der Zelle 17") << QPoint(313, 183) << Tisch;
    QTest::newRow("Tuch in der Null") << QPoint(14, 250) << Tisch;
    QTest::newRow("Tuch unter Manque") << QPoint(70, 120) << Tisch;
    // The edge is at x = 60, so its line covers 59 and 60, and 61 in the next row is cloth again.
    QTest::newRow("Linie zwischen 0 und 1") << QPoint(59, 250) << S;
    QTest::newRow("Tuch rechts der Linie") << QPoint(61, 250) << Tisch;
    QTest::newRow("Linie zwischen 3 und 6") << QPoint(110, 150) << S;
    QTest::newRow("rote Raute") << QPoint(560, 105) << QColor(Qt::red);
    QTest::newRow("rote Raute, Spitze") << QPoint(600, 105) << QColor(Qt::red);
    QTest::newRow("neben der roten Raute") << QPoint(560, 78) << Tisch;
    QTest::newRow("schwarze Raute") << QPoint(560, 295) << S;
    QTest::newRow("Zählkasten Manque") << QPoint(150, 35) << W;
    QTest::newRow("Kasten 3.Kolonne") << QPoint(970, 150) << W;
    QTest::newRow("Wertkasten der Null") << QPoint(15, 505) << W;
    // The 2-pixel outlines cover the pixel before each edge and the edge itself.
    QTest::newRow("rechter Rand") << QPoint(990, 150) << S;
    QTest::newRow("rechts daneben") << QPoint(991, 150) << grund;
    QTest::newRow("unterer Rand") << QPoint(100, 580) << S;
    QTest::newRow("darunter") << QPoint(100, 581) << grund;
    QTest::newRow("Ecke") << QPoint(1000, 600) << grund;
}

void TstRouletteFenster::tischPixel()
{
    QFETCH(QPoint, punkt);
    QFETCH(QColor, farbe);
    QColor ist;
    // The pixel is read inside the window callback, while the table is still on display.
    oeffnen(annehmen(QStringLiteral("100")),
            [&](TfrmRoulette* f) { ist = f->pnt->leinwand().pixel(punkt.x(), punkt.y()); });
    QCOMPARE(ist, farbe);
}

void TstRouletteFenster::drehungBlinkt_data()
{
    QTest::addColumn<int>("z");
    QTest::newRow("0") << 0;
    QTest::newRow("19") << 19;
    QTest::newRow("36") << 36;
}

// One spin on a canvas of the paint box's size: the cell lights up during the
// delay, then every tally is written, also when nothing but the zero changed.
void TstRouletteFenster::drehungBlinkt()
{
    QFETCH(int, z);
    Leinwand c(QSize(1005, 604));
    RouletteModell m;
    // The table is drawn before logging starts, so the log holds the texts of the spin alone and
    // the count of 28 further down works out.
    TfrmRoulette::TischZeichnen(c, m, 60, 140);
    c.setProtokoll(true);
    // Four pixels in from the cell's corner, beside the outline and the number, so the pixel shows
    // the plain fill colour.
    const QPoint innen(m.Zellen[z].X + 4, m.Zellen[z].Y + 4);
    QColor waehrend;
    QString zahlWaehrend;
    // The last argument takes the place of the delay. It is called while the cell is lit, the only
    // moment at which the highlight can be seen.
    TfrmRoulette::Drehung(c, m, z, 100, [&] {
        waehrend = c.pixel(innen.x(), innen.y());
        // value(0) returns an empty entry if nothing was logged, so the comparison fails instead
        // of the access running out of range.
        zahlWaehrend = c.texte().value(0).text;
    });
    QCOMPARE(waehrend, Markiert);
    QCOMPARE(zahlWaehrend, QString::number(z));
    QCOMPARE(c.pixel(innen.x(), innen.y()), Tisch);
    // The model keeps the colour of the cell as well, and it must be back to the cloth, not just
    // the pixel.
    QCOMPARE(m.Zellen[z].Farbe, RouletteModell::FarbeTisch);
    // The cell twice, the twelve tallies, the number's column.
    QCOMPARE(c.texte().size(), 2 + 24 + 2);
    QList<int> ohne;
    // Drehung writes only the boxes of the number that came up. The other 36 have no logged text
    // yet and must be empty.
    for (int n = 0; n <= 36; ++n)
        if (n != z)
            ohne << n;
    tafelPruefen(c, m, 100, ohne);
    QCOMPARE(bei(c, anteilMitte(m, z)), QStringLiteral("1,00%"));
    QCOMPARE(farbeBei(c, anteilMitte(m, z)), Prozent);
    QCOMPARE(farbeBei(c, anzahlMitte(m, z)), QColor(Qt::blue));
    // The relative frequency's fresh box keeps its outline.
    QCOMPARE(c.pixel(m.Werte[z].X + 25, RouletteModell::Ry(z) + 19), QColor(Qt::black));
}

void TstRouletteFenster::serie()
{
    QStringList zustaende;
    bool ergebnisWaehrend = true;
    QString kennzahlen, kennzahlenNochmal, drehung;
    QImage nachSerie, nachNeuzeichnen;
    RouletteModell m;
    oeffnen(annehmen(QStringLiteral("500")), [&](TfrmRoulette* f) {
        zustaende << zustand(f);
        // Queued before the series starts and run while SimulationClick() is handling events. This
        // is how the running state gets between the states before and after.
        spaeter(0, [&, f] {
            zustaende << zustand(f);
            ergebnisWaehrend = fensterzustand().ErgebnisDa;
        });
        f->SimulationClick();
        zustaende << zustand(f);
        QVERIFY(fensterzustand().ErgebnisDa);
        // A copy of the model, so the sums can be checked after the window has closed.
        m = f->modell();
        QCOMPARE(m.gedreht(), 500);
        drehung = f->pnlDrehung->text();
        // The frame's repaint after the series shows every count, also of the numbers
        // that never came up.
        const Leinwand& c = f->pnt->leinwand();
        tafelPruefen(c, m, 500);
        // copy() makes a deep copy, so the repaint below cannot change the picture it is compared
        // with.
        nachSerie = c.bild().copy();
        // Covered and uncovered: a full repaint shows the same.
        f->pnt->neuZeichnen();
        tafelPruefen(c, m, 500);
        nachNeuzeichnen = c.bild().copy();

        // The dialog is opened twice to show that a second evaluation of the same series gives the
        // same figures. Each round registers its own handler before KennzahlenClick().
        for (QString* ziel : {&kennzahlen, &kennzahlenNochmal}) {
            beiModal<TfrmKennzahlenDlg>([ziel](TfrmKennzahlenDlg* k) {
                // The dialog is already open when logging starts, so it has to repaint before its
                // texts can be read.
                k->pntW->leinwand().setProtokoll(true);
                k->pntW->neuZeichnen();
                // A value too wide for x 360 is moved left to end at the edge.
                *ziel = texteIn(k->pntW->leinwand(), 300, 406, 0, 107);
                k->btnOk->click();
            });
            f->KennzahlenClick();
        }

        // Start values again, cancelled: the table goes, the boxes above it stay.
        beiModal<TfrmRouletteDlg>([](TfrmRouletteDlg* d) { d->btnAbbruch->click(); });
        f->StartwerteClick();
        zustaende << zustand(f);
        QCOMPARE(f->pnt->leinwand().pixel(313, 183), f->palette().color(QPalette::Window));
        QVERIFY(f->grpWH->isVisible() && f->grpDrehung->isVisible());
        QCOMPARE(f->lblWH->text(), QStringLiteral("500"));
        QCOMPARE(f->pnlDrehung->text(), QStringLiteral("500"));
        QCOMPARE(f->lblOben->text(), QStringLiteral("Roulettesimulation"));
    });
    // The order matters as well: had the timed callback run only after the series, Laufend would
    // not be in second place.
    QCOMPARE(zustaende, QStringList({Vorbereitet, Laufend, Ergebnisse, Leer}));
    QVERIFY(!ergebnisWaehrend);
    QCOMPARE(drehung, QStringLiteral("500"));
    QCOMPARE(nachNeuzeichnen, nachSerie);
    // Zero belongs neither to a colour nor to a column. With 14 zeros in 500 spins, both sums
    // would have to be 486.
    const int ohneNull = 500 - m.anzahl(0);
    QCOMPARE(m.anzahl(Chance::Rouge) + m.anzahl(Chance::Noir), ohneNull);
    QCOMPARE(m.anzahl(Chance::Kolonne1) + m.anzahl(Chance::Kolonne2) + m.anzahl(Chance::Kolonne3), ohneNull);
    // Three values read without a gap, those of the numbers 0 to 36 at equal chances: mean 18,
    // variance (37² − 1) / 12 = 114 and standard deviation √114 ≈ 10.68.
    QCOMPARE(kennzahlen, QStringLiteral("18,00114,0010,68"));
    QCOMPARE(kennzahlenNochmal, kennzahlen);
}

void TstRouletteFenster::ersteDrehungUndEsc_data()
{
    QTest::addColumn<int>("faktor");
    QTest::newRow("ohne Verzögerung") << 0;
    QTest::newRow("1 ms") << 1;
}

// After the first spin of 100 the table shows 1 and 1,00% where that spin counts,
// and the spin box shows 1 also when the series runs too fast to show every spin;
// ESC in the pause ends the series, which is then evaluated against all 100.
void TstRouletteFenster::ersteDrehungUndEsc()
{
    // Two timers share the work: the first stops the series, the second looks at the halted table
    // 20 ms later and presses ESC. SimulationClick() returns only after that, so both must be
    // queued beforehand.
    QFETCH(int, faktor);
    QString drehungImHalt, drehungDanach, mittelwert;
    int gedrehtImHalt = -1, z = -1;
    bool ergebnisImHalt = true;
    RouletteModell danach;
    oeffnen(annehmen(QStringLiteral("100"), faktor), [&](TfrmRoulette* f) {
        // Set to 0 explicitly, so that a 1 seen during the halt must come from the spin.
        f->pnlDrehung->setText(QStringLiteral("0"));
        spaeter(0, [&, f] {
            f->Stoppen->trigger();
            // The inner callback runs after the outer one has ended, so it holds f by value. The
            // variables captured by reference belong to the test function, which is still waiting
            // in oeffnen().
            spaeter(20, [&, f] {
                const RouletteModell& m = f->modell();
                gedrehtImHalt = m.gedreht();
                drehungImHalt = f->pnlDrehung->text();
                ergebnisImHalt = fensterzustand().ErgebnisDa;
                // After a single spin exactly one number has the count 1, which tells which one
                // came up. z would remain −1 if there were none.
                for (int n = 0; n <= 36; ++n)
                    if (m.anzahl(n) == 1)
                        z = n;
                QList<int> ohne;
                for (int n = 0; n <= 36; ++n)
                    if (n != z)
                        ohne << n;
                tafelPruefen(f->pnt->leinwand(), m, 100, ohne);
                QCOMPARE(bei(f->pnt->leinwand(), anteilMitte(m, z)), QStringLiteral("1,00%"));
                QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
            });
        });
        f->SimulationClick();
        QVERIFY(fensterzustand().Abbruch);
        // A series that was broken off offers the same menu items as a complete one.
        QCOMPARE(zustand(f), Ergebnisse);
        danach = f->modell();
        drehungDanach = f->pnlDrehung->text();
        // No numbers are left out this time: once the series has ended, those that never came up
        // show their 0 as well.
        tafelPruefen(f->pnt->leinwand(), danach, 100);
        beiModal<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* k) {
            k->pntH->leinwand().setProtokoll(true);
            k->pntH->neuZeichnen();
            // The strip down to y = 30 holds just the first value, the mean. If 17 came up, it is
            // 17 / 100 = 0.17.
            mittelwert = texteIn(k->pntH->leinwand(), 360, 406, 0, 30);
            k->btnOk->click();
        });
        f->KennzahlenClick();
    });
    QCOMPARE(gedrehtImHalt, 1);
    QCOMPARE(drehungImHalt, QStringLiteral("1"));
    QVERIFY(!ergebnisImHalt);
    QCOMPARE(danach.gedreht(), 1);
    QCOMPARE(drehungDanach, QStringLiteral("1"));
    // The mean of one spin divided by the 100 planned.
    QCOMPARE(mittelwert, KennzahlText(z / 100.0L));
}

void TstRouletteFenster::hilfe()
{
    int kontext = 0;
    oeffnen(annehmen(QStringLiteral("100")), [&](TfrmRoulette* f) {
        f->activateWindow();
        // The key is sent only once the window is active, because it needs a focused window to
        // arrive at.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->windowHandle(), Qt::Key_F1);
        // Read while the window is open, since the help is closed again by the time oeffnen()
        // returns. 0 means that no help appeared.
        kontext = Hilfe::offen() ? Hilfe::kontext() : 0;
    });
    QCOMPARE(kontext, 105);
    QVERIFY(!Hilfe::offen());
}

// Creates the QApplication that widgets need. The moc file is included after it because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstRouletteFenster)
#include "tst_roulettefenster.moc"
