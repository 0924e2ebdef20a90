/*
 * Runs a series of 1000 trials through dialog and window, opens the statistics dialog from there
 * and compares what it draws with the same series replayed in the model. The callbacks copy table,
 * seed and texts into local variables, and the checks follow once the modal window has closed.
 */
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "SammelbilderDlgU.h"
#include "SammelbilderU.h"
#include "Testhilfe.h"
#include "Zufall.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class TstSammelbilderFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fensterTestEinrichten(); }
    void kennzahlenAusDenWerten_data();
    void kennzahlenAusDenWerten();
};

void TstSammelbilderFenster::kennzahlenAusDenWerten_data()
{
    QTest::addColumn<int>("bilder");
    QTest::addColumn<QString>("letzteKlasse");
    // The last class starts behind n + 18 * width - 1: 6 + 18 - 1 = 23, and with width 15, 50 +
    // 270 - 1 = 319.
    QTest::newRow("6") << 6 << ">23";
    QTest::newRow("50") << 50 << ">319";
}

void TstSammelbilderFenster::kennzahlenAusDenWerten()
{
    QFETCH(int, bilder);
    QFETCH(QString, letzteKlasse);
    QList<QStringList> csv;
    std::uint64_t startwert = 0;
    QString reihe, verteilung;
    eineSerie<TfrmSammelbilderDlg, TfrmSammelbilder>(
        [&](TfrmSammelbilderDlg* d) {
            d->ScrBilder->setValue(bilder);
            return QStringLiteral("1000");
        },
        [&](TfrmSammelbilder* f) {
            csv = f->csvTabelle();
            startwert = *f->zustand().SerienStartwert;
            // Has to be set up before KennzahlenClick, which opens the modal dialog.
            beiModal<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* k) {
                for (Malflaeche* p : {k->pntH, k->pntW}) {
                    // Recording must be on before the repaint, or texteIn finds no texts.
                    p->leinwand().setProtokoll(true);
                    p->neuZeichnen();
                }
                reihe = texteIn(k->pntH->leinwand(), 300, 406, 0, 107);
                verteilung = texteIn(k->pntW->leinwand(), 300, 406, 0, 107);
                k->btnOk->click();
            });
            f->KennzahlenClick();
        });
    TfrmSammelbilder::instanz().zeigenModal();
    // A header, 19 classes and the sum.
    QCOMPARE(csv.size(), 21);
    QCOMPARE(csv[19].value(0), letzteKlasse);
    QCOMPARE(csv[20].value(1), QStringLiteral("1000"));
    // The series replayed from its seed: its mean and variance from the values of T.
    const SammelbilderModell m({bilder});
    Zufall::saeen(startwert);
    long double s = 0, q = 0;
    for (int i = 0; i < 1000; ++i) {
        const int t = m.Versuch();
        s += t;
        q += static_cast<long double>(t) * t;
    }
    const Kennzahlen z = m.KennzahlenBerechnen(s, q, 1000);
    // The model keeps the mean as a float, so the long double quotient is narrowed before
    // comparing.
    QCOMPARE(z.Mittelwert, static_cast<float>(s / 1000));
    QCOMPARE(reihe, TfrmKennzahlenDlg::werte(z, true).join(QString()));
    QCOMPARE(verteilung, TfrmKennzahlenDlg::werte(z, false).join(QString()));
    // Three texts joined without a separator: 14,70 and 38,99 and 6,24.
    if (bilder == 6) // n·H_n and n²·Σ1/k² − n·H_n
        QCOMPARE(verteilung, QStringLiteral("14,7038,996,24"));
    int summe = 0;
    for (int i = 1; i <= 19; ++i)
        summe += csv[i].value(1).toInt();
    QCOMPARE(summe, 1000);
}

QTEST_MAIN(TstSammelbilderFenster)
#include "tst_sammelbilderfenster.moc"
