/*
 * Drives the coin window and its start dialog through their real widgets and compares labels,
 * recorded canvas texts and single pixels with fixed values. The tests share one pattern: they
 * hand dialogDannFenster one callback for the dialog and one for the window, and zeigenModal then
 * runs the two. Window and dialog are single instances reached through instanz(), so the tests
 * work on the same objects one after the other. What a callback stores in the test's locals can be
 * compared once zeigenModal has returned.
 */
#include "Malflaeche.h"
#include "MuenzenDlgU.h"
#include "MuenzenU.h"
#include "Tastatur.h"
#include "Radiogruppe.h"
#include "Testhilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {
// The open window's state: counts and flags of its series.
const Fensterzustand& fensterzustand() { return TfrmMuenzen::instanz().zustand(); }
} // namespace

class TstMuenzenFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sofortOk();
    void zehnMuenzen();
    void abbruchBehaeltAnzeigen();
};

void TstMuenzenFenster::initTestCase()
{
    fensterTestEinrichten();
}

// Qt Test runs the slots in the order of their declaration, so this check of the values offered at
// the start comes before the tests that type in others.
void TstMuenzenFenster::sofortOk()
{
    QString kopf, wh, p, menue;
    dialogDannFenster<TfrmMuenzenDlg, TfrmMuenzen>(
        [](TfrmMuenzenDlg* d) { d->btnOk->click(); },
        [&](TfrmMuenzen* f) {
            kopf = f->lblOben->text();
            wh = f->lblWH->text();
            // A hidden group leaves p empty, so the later comparison with "0,5" also proves that
            // the group was visible.
            p = f->grpP->isVisible() ? f->lblP->text() : QString();
            menue = f->Simulation->isEnabled() ? QStringLiteral("bereit") : QString();
        });
    TfrmMuenzen::instanz().zeigenModal();
    QCOMPARE(TfrmMuenzenDlg::instanz().werte().anzahl, 1);
    QCOMPARE(fensterzustand().Wiederholungen, 100);
    QVERIFY(kopf.contains(QStringLiteral("die Werte 0 – 1 annehmen")));
    QCOMPARE(wh, QStringLiteral("100"));
    QCOMPARE(p, QStringLiteral("0,5"));
    QCOMPARE(menue, QStringLiteral("bereit"));
    QCOMPARE(TfrmMuenzen::instanz().SkalaMax(), 100);
}

void TstMuenzenFenster::zehnMuenzen()
{
    dialogDannFenster<TfrmMuenzenDlg, TfrmMuenzen>(
        [](TfrmMuenzenDlg* d) {
            // Recording starts before OK is clicked, because the window callback reads the table's
            // texts before it triggers any drawing itself.
            TfrmMuenzen::instanz().pntTab->leinwand().setProtokoll(true);
            TfrmMuenzen::instanz().pntGraf->leinwand().setProtokoll(true);
            // The index counts from 0, so button 9 stands for ten coins and the outcomes 0 to 10.
            d->GrpMuenzen->knopf(9)->click();
            d->edtAnzahl->setText(QStringLiteral("1000"));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](TfrmMuenzen* f) {
            const Leinwand& tab = f->pntTab->leinwand();
            const Leinwand& graf = f->pntGraf->leinwand();
            // Eleven outcome rows between header and sum row: 13 rows from 10 to 335.
            QCOMPARE(texteIn(tab, 17, 107, 10, 35), QStringLiteral("Wappen"));
            // Rows are 25 pixels high: outcome k starts at 10 + (k + 1) · 25, which gives 285 for
            // k = 10.
            QCOMPARE(texteIn(tab, 17, 107, 285, 310), QStringLiteral("10"));
            QCOMPARE(texteIn(tab, 17, 107, 310, 335), QStringLiteral("Summe"));
            // The exact chance of 5 heads, 252/1024 = 0.2461, is there before any throw.
            QCOMPARE(texteIn(tab, 287, 377, 160, 185), QStringLiteral("24,61%"));
            QCOMPARE(graf.pixel(40, 335), QColor(Qt::white)); // nothing below the last row
            QCOMPARE(f->SkalaMax(), 500);
            // Outcome labels 43 pixels apart, from x = 50 + 43.
            QList<int> mitten;
            // Only labels below the axis count. A recorded position is the text's left edge, so
            // half its width is added to get the centre.
            for (const auto& t : graf.texte())
                if (t.pos.y() > 550)
                    mitten << t.pos.x() + graf.textBreite(t.text) / 2;
            QCOMPARE(mitten.size(), 11);
            QVERIFY(qAbs(mitten[0] - 93) <= 1 && qAbs(mitten[10] - (50 + 11 * 43)) <= 1);

            f->SimulationClick();
            QCOMPARE(fensterzustand().Versuch, 1000);
            int summe = 0;
            for (int k = 0; k <= 10; ++k)
                summe += f->Haeufigkeit()[k];
            QCOMPARE(summe, 1000);
            // The bar of 5 heads: 28 pixels wide around x = 50 + 6 · 43.
            const int x = 50 + 6 * 43;
            // x is 308, so the bar runs from 294 to 321. Row 549 is the lowest of the plot, which
            // keeps the check independent of the bar's height.
            QCOMPARE(graf.pixel(x - 14, 549), QColor::fromRgb(TabellenFarbe(5)));
            QCOMPARE(graf.pixel(x + 13, 549), QColor::fromRgb(TabellenFarbe(5)));
            QVERIFY(graf.pixel(x - 15, 549) != QColor::fromRgb(TabellenFarbe(5)));
            QVERIFY(graf.pixel(x + 14, 549) != QColor::fromRgb(TabellenFarbe(5)));
            QCOMPARE(texteIn(tab, 197, 287, 310, 335).right(7), QStringLiteral("100,00%"));
        });
    TfrmMuenzen::instanz().zeigenModal();
}

void TstMuenzenFenster::abbruchBehaeltAnzeigen()
{
    // Each flag starts at the opposite of what is expected, so a callback that never ran would
    // fail the test.
    bool sichtbar = false;
    QString titel, wh;
    bool simulation = true;
    dialogDannFenster<TfrmMuenzenDlg, TfrmMuenzen>(
        [](TfrmMuenzenDlg* d) {
            d->edtAnzahl->setText(QStringLiteral("300"));
            d->btnOk->click();
        },
        [&](TfrmMuenzen* f) {
            // The cancel has to be registered first, since StartwerteClick returns only after the
            // dialog has closed.
            beiModal<TfrmMuenzenDlg>([](TfrmMuenzenDlg* d) { d->btnAbbruch->click(); });
            f->StartwerteClick();
            sichtbar = f->grpWH->isVisible() && f->grpP->isVisible();
            wh = f->lblWH->text();
            titel = f->lblOben->text();
            simulation = f->Simulation->isEnabled();
        });
    TfrmMuenzen::instanz().zeigenModal();
    QVERIFY(sichtbar);
    QCOMPARE(wh, QStringLiteral("300"));
    QCOMPARE(titel, QStringLiteral("Münzensimulation"));
    QVERIFY(!simulation);
}

QTEST_MAIN(TstMuenzenFenster)
#include "tst_muenzenfenster.moc"
