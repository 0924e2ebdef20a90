/*
 * Drives the birthday simulation through its own dialog and window and checks the results against
 * one another instead of against fixed figures. Each data row gives a group size and a delay, and
 * serie() hands over two callbacks, one that fills in the dialog and one that inspects the window.
 * Both must be in place before zeigenModal opens the window.
 */
#include "GeburtstageDlgU.h"
#include "GeburtstageU.h"
#include "Malflaeche.h"
#include "Testhilfe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class TstGeburtstageFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fensterTestEinrichten(); }
    void serie_data();
    void serie();
};

void TstGeburtstageFenster::serie_data()
{
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<int>("verzoegerung");
    QTest::newRow("23, ohne Verzögerung") << 23 << 0;
    QTest::newRow("57, mit Verzögerung") << 57 << 1;
    QTest::newRow("100") << 100 << 0;
}

void TstGeburtstageFenster::serie()
{
    QFETCH(int, gruppe);
    QFETCH(int, verzoegerung);
    // Typed into the dialog and also the total that both tables and the last CSV row must reach:
    // 20 for the row with a delay, 2000 for the others.
    const int gruppen = verzoegerung ? 20 : 2000;
    dialogDannFenster<TfrmGeburtstageDlg, TfrmGeburtstage>(
        [&](TfrmGeburtstageDlg* d) {
            d->ScrGruppe->setValue(gruppe);
            d->edtAnzahl->setText(QString::number(gruppen));
            d->scrFaktor->setValue(verzoegerung);
            d->btnOk->click();
        },
        [&](TfrmGeburtstage* f) {
            // The checks below read the results at once, so they rely on this call returning only
            // when the run has ended.
            f->SimulationClick();
            QCOMPARE(f->modell().gruppe(), gruppe);
            const auto& h = f->Haeufigkeit();
            QCOMPARE(h.value(GeburtstagsModell::Gemeinsam) + h.value(GeburtstagsModell::Verschieden), gruppen);
            // The second table counts every group once; its first class alone holds
            // the groups without a shared day, where it is the class of 0.
            int summe = 0;
            for (int n : f->geteilt())
                summe += n;
            QCOMPARE(summe, gruppen);
            const auto& klassen = f->modell().geteilteKlassen();
            if (klassen.first().von == 0 && klassen.first().bis == 0)
                QCOMPARE(f->geteilt().first(), h.value(GeburtstagsModell::Verschieden));
            const QList<VergleichsWert> v = f->vergleichsWerte();
            QCOMPARE(v.size(), klassen.size());
            long double p = 0;
            for (const auto& w : v)
                p += w.p;
            QVERIFY(std::fabs(p - 1) < 1e-15);
            const QList<QStringList> csv = f->csvTabelle();
            QCOMPARE(csv.size(), 4 + 1 + int(klassen.size()) + 2);
            QCOMPARE(csv.last().value(1), QString::number(gruppen));
            // With a delay the year shows the last group: one cell per birthday day.
            if (verzoegerung) {
                const Leinwand& k = f->pntKalender->leinwand();
                int markiert = 0;
                // Twelve rows of 16 px and 31 columns of 14 px, each sampled at its centre: the
                // first at (59, 36), the last at (479, 212).
                for (int y = 28; y < 28 + 12 * 16; y += 16)
                    for (int x = 52; x < 52 + 31 * 14; x += 14) {
                        const QColor c = k.pixel(x + 7, y + 8);
                        markiert += c == QColor(Qt::blue) || c == QColor(Qt::red);
                    }
                // People sharing a day share a cell, so 57 people mark at most 57 cells and at
                // least one.
                QVERIFY(markiert > 0 && markiert <= gruppe);
            }
        });
    TfrmGeburtstage::instanz().zeigenModal();
}

QTEST_MAIN(TstGeburtstageFenster)
#include "tst_geburtstagefenster.moc"
