/*
 * Operates the wheel of fortune's dialog and window as a user would and checks sector angles,
 * painted colours, labels, counts and messages. Each test registers one callback for the dialog
 * and one for the window, then opens the window modally; values needed later are captured while
 * the widgets are showing. Dialog, window and message log are shared by the tests, so the log is
 * emptied before each one.
 */
#include "GluecksradDlgU.h"
#include "GluecksradU.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Tastatur.h"
#include "Radiogruppe.h"
#include "Testhilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

namespace {
// Colour of the wheel picture at angle alpha (counter-clockwise from 3 o'clock), 100 px out.
QColor radFarbe(const Leinwand& c, double alpha)
{
    // The centre is (198, 400). Pixel rows grow downwards, so the sine is subtracted: 60 degrees
    // reads pixel (248, 313).
    const double b = alpha * M_PI / 180;
    return c.pixel(198 + qRound(100 * std::cos(b)), 400 - qRound(100 * std::sin(b)));
}

// Gives one text per sector in use, because the labels of unused sectors are hidden. isVisible
// also needs the window itself on screen, so call this only from the window callback.
QStringList winkelTexte(TfrmGluecksrad* f)
{
    QStringList t;
    for (QLabel* l : f->pnl)
        if (l->isVisible())
            t << l->text();
    return t;
}
} // namespace

class TstGluecksradFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sofortOk();
    void vierSektorenUndWinkelsumme();
    void wechselUndAbbruch();
    void hintergrundKlickPrueft();
    void nullGradSektor();
};

void TstGluecksradFenster::initTestCase()
{
    fensterTestEinrichten();
}

// Several tests compare the whole log, so a message left by an earlier test would make them fail.
void TstGluecksradFenster::init() { Meldung::protokoll().clear(); }

void TstGluecksradFenster::sofortOk()
{
    QStringList winkel;
    QString stoppen;
    QWidget* fokus = nullptr;
    dialogDannFenster<TfrmGluecksradDlg, TfrmGluecksrad>(
        [&](TfrmGluecksradDlg* d) {
            // Taken first, before the key press and the click on OK can move the focus.
            fokus = d->focusWidget();
            // ESC in the count field is swallowed: the dialog stays.
            QTest::keyClick(d->edtAnzahl, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](TfrmGluecksrad* f) {
            winkel = winkelTexte(f);
            // Queued before the start, because SimulationClick comes back only after the run; the
            // button carries the stop text only while the run is going on.
            spaeter(0, [&, f] { stoppen = f->Stoppen->text(); });
            f->SimulationClick();
        });
    TfrmGluecksrad::instanz().zeigenModal();
    QCOMPARE(fokus, static_cast<QWidget*>(TfrmGluecksradDlg::instanz().edtAnzahl));
    QCOMPARE(winkel, QStringList({"S1: 120°", "S2: 240°"}));
    QCOMPARE(stoppen, QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )"));
    const auto& h = TfrmGluecksrad::instanz().Haeufigkeit();
    // The dialog's count was left alone, so these are its preset 100 spins, and each one lands in
    // sector 1 or 2.
    QCOMPARE(h[1] + h[2], 100);
    QVERIFY(Meldung::protokoll().isEmpty());
}

void TstGluecksradFenster::vierSektorenUndWinkelsumme()
{
    QStringList winkel;
    QList<QColor> farben;
    QList<int> mitten;
    dialogDannFenster<TfrmGluecksradDlg, TfrmGluecksrad>(
        [&](TfrmGluecksradDlg* d) {
            // Recording has to be on before the window paints its graph, since the window callback
            // reads the recorded texts.
            TfrmGluecksrad::instanz().pntGraf->leinwand().setProtokoll(true);
            // The buttons count from 0 and stand for two, three and four sectors, so index 2 gives
            // four.
            d->grpSektoren->knopf(2)->click();
            // The last sector takes what the others leave: 360 - 120 - 100 - 80 = 60.
            QCOMPARE(d->pnl[3]->text(), QStringLiteral("60 Grad"));
            QVERIFY(d->grp[2]->isVisible());
            QCOMPARE(d->grp[3]->y(), 305);
            // Arranged before the value changes, because the message box is modal and would
            // otherwise block the test inside setValue.
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
            // 120 + 241 is already above 360 without the third sector, so the change is refused
            // with a message and the sector goes back to 100.
            d->scr[1]->setValue(241);
            QCOMPARE(d->scr[1]->value(), 100);
            QCOMPARE(d->pnl[1]->text(), QStringLiteral("100 Grad"));
            d->btnOk->click();
        },
        [&](TfrmGluecksrad* f) {
            winkel = winkelTexte(f);
            const Leinwand& tab = f->pntTab->leinwand();
            // One angle from the middle of each sector; the sectors end at 120, 220, 300 and 360
            // degrees.
            for (double a : {60.0, 170.0, 260.0, 330.0})
                farben << radFarbe(tab, a);
            // Keeps only the texts below y = 550, the row of sector labels, and turns each left
            // edge into the centre of its text.
            for (const auto& t : f->pntGraf->leinwand().texte())
                if (t.pos.y() > 550)
                    mitten << t.pos.x() + f->pntGraf->leinwand().textBreite(t.text) / 2;
        });
    TfrmGluecksrad::instanz().zeigenModal();
    QCOMPARE(Meldung::protokoll(), QStringList{MeldungWinkelsumme()});
    QCOMPARE(winkel, QStringList({"S1: 120°", "S2: 100°", "S3: 80°", "S4: 60°"}));
    QCOMPARE(farben, QList<QColor>({QColor::fromRgb(SektorFarbe(1)), QColor::fromRgb(SektorFarbe(2)), QColor::fromRgb(SektorFarbe(3)), QColor::fromRgb(SektorFarbe(4))}));
    QCOMPARE(mitten.size(), 4);
    // The centres lie 104 px apart, at 154, 258, 362 and 466; one pixel is allowed for rounding
    // when the text width is halved.
    for (int j = 0; j < 4; ++j)
        QVERIFY2(qAbs(mitten[j] - (50 + 104 * (j + 1))) <= 1, qPrintable(QString::number(mitten[j])));
}

void TstGluecksradFenster::wechselUndAbbruch()
{
    QString nachWechsel;
    dialogDannFenster<TfrmGluecksradDlg, TfrmGluecksrad>(
        [&](TfrmGluecksradDlg* d) {
            d->grpSektoren->knopf(2)->click();
            d->scr[0]->setValue(150);
            // Changing the number of sectors drops the 150 just set: the first angle is 120 again,
            // the second 100, and the last gets the remaining 140.
            d->grpSektoren->knopf(1)->click();
            nachWechsel = QStringLiteral("%1 %2 %3 %4")
                              .arg(d->scr[0]->value())
                              .arg(d->pnl[0]->text(), d->pnl[1]->text(), d->pnl[3]->text());
            d->grpSektoren->knopf(2)->click();
            d->btnAbbruch->click();
        },
        [](TfrmGluecksrad*) {});
    TfrmGluecksrad::instanz().zeigenModal();
    QCOMPARE(nachWechsel, QStringLiteral("120 120 Grad 100 Grad 140 Grad"));
    // Cancelling goes back to two sectors of 120 and 240 degrees.
    QVERIFY(TfrmGluecksradDlg::instanz().grpSektoren->knopf(0)->isChecked());
    QCOMPARE(TfrmGluecksradDlg::instanz().werte().anzahl, 2);
    QCOMPARE(TfrmGluecksradDlg::instanz().werte().winkel[1], 120);
    // The last sector's angle is stored at index 4 even when there are only two sectors.
    QCOMPARE(TfrmGluecksradDlg::instanz().werte().winkel[4], 240);
    // After a cancelled dialog the window has no valid start values, so the simulation can't be
    // started.
    QVERIFY(!TfrmGluecksrad::instanz().zustand().StartwerteOk);
    QVERIFY(!TfrmGluecksrad::instanz().Simulation->isEnabled());
}

void TstGluecksradFenster::hintergrundKlickPrueft()
{
    bool offen = false;
    dialogDannFenster<TfrmGluecksradDlg, TfrmGluecksrad>(
        [&](TfrmGluecksradDlg* d) {
            d->edtAnzahl->clear();
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
            // The click lands on the dialog's own surface, not on OK, and still has the empty
            // field checked.
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(200, 360));
            // Read before the cancel button closes the dialog; by now the message has been
            // accepted and the field filled with 100 again.
            offen = d->isVisible();
            QCOMPARE(d->edtAnzahl->text(), QStringLiteral("100"));
            d->btnAbbruch->click();
        },
        [](TfrmGluecksrad*) {});
    TfrmGluecksrad::instanz().zeigenModal();
    QVERIFY(offen);
    // Exactly one message: cancelling afterwards doesn't report the field a second time.
    QCOMPARE(Meldung::protokoll(), QStringList{QStringLiteral("Das Eingabefeld darf nicht leer sein.")});
}

void TstGluecksradFenster::nullGradSektor()
{
    // Four sectors chosen before: the window's opening reset leaves sectors 2 and 3
    // with 0 degrees, and such a wheel may be accepted.
    TfrmGluecksradDlg::instanz().grpSektoren->knopf(2)->setChecked(true);
    QColor bei60, bei200;
    QStringList winkel;
    dialogDannFenster<TfrmGluecksradDlg, TfrmGluecksrad>(
        [](TfrmGluecksradDlg* d) {
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](TfrmGluecksrad* f) {
            winkel = winkelTexte(f);
            f->SimulationClick();
            const Leinwand& tab = f->pntTab->leinwand();
            bei60 = radFarbe(tab, 60);
            // With sectors 2 and 3 empty, sector 4 reaches from 120 to 360 degrees, so 200 lies
            // inside it.
            bei200 = radFarbe(tab, 200);
        });
    TfrmGluecksrad::instanz().zeigenModal();
    QCOMPARE(winkel, QStringList({"S1: 120°", "S2: 0°", "S3: 0°", "S4: 240°"}));
    const auto& h = TfrmGluecksrad::instanz().Haeufigkeit();
    // A sector of 0 degrees can't be hit, so all 100 spins are shared between sectors 1 and 4.
    QCOMPARE(h[2] + h[3], 0);
    QCOMPARE(h[1] + h[4], 100);
    // Empty pies paint nothing: the wheel is still sector 1 and sector 4.
    QCOMPARE(bei60, QColor::fromRgb(SektorFarbe(1)));
    QCOMPARE(bei200, QColor::fromRgb(SektorFarbe(4)));
}

QTEST_MAIN(TstGluecksradFenster)
#include "tst_gluecksradfenster.moc"
