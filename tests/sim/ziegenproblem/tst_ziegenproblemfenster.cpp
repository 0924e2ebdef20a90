/*
 * Drives the goat problem's dialog and window together and compares what the window shows with the
 * model and with its own counts. Each test hands two callbacks to a helper, one that sets up the
 * dialog and one that works on the window, and then calls zeigenModal(). One test plays a long
 * series and checks tables, CSV and graph; the other plays ten games and checks the texts drawn. A
 * failed QCOMPARE or QVERIFY inside a callback leaves only that callback, not the test function.
 */
#include "Malflaeche.h"
#include "Radiogruppe.h"
#include "Testhilfe.h"
#include "Zahltext.h"
#include "Ziegenbild.h"
#include "ZiegenproblemDlgU.h"
#include "ZiegenproblemU.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

class TstZiegenproblemFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fensterTestEinrichten(); }
    void serie_data();
    void serie();
    void tuerenBeiVerzoegerung();
};

void TstZiegenproblemFenster::serie_data()
{
    QTest::addColumn<int>("tuerIndex");
    QTest::addColumn<bool>("weiss");
    QTest::addColumn<int>("klassen");
    // The index counts from three doors, so 7 means ten. klassen is the number of outcomes with a
    // chance above zero: with three doors and a host who knows the car, only staying or switching
    // can win.
    QTest::newRow("3 Türen, weiß") << 0 << true << 2;
    QTest::newRow("4 Türen, zufällig") << 1 << false << 4;
    QTest::newRow("10 Türen, weiß") << 7 << true << 3;
}

void TstZiegenproblemFenster::serie()
{
    QFETCH(int, tuerIndex);
    QFETCH(bool, weiss);
    QFETCH(int, klassen);
    eineSerie<TfrmZiegenproblemDlg, TfrmZiegenproblem>(
        [&](TfrmZiegenproblemDlg* d) {
            d->GrpTueren->knopf(tuerIndex)->click();
            d->GrpModerator->knopf(weiss ? 0 : 1)->click();
            TfrmZiegenproblem::instanz().pntGraf->leinwand().setProtokoll(true);
            // The checks below use the same 10000, so both must change together.
            return QStringLiteral("10000");
        },
        [&](TfrmZiegenproblem* f) {
            const ZiegenModell& m = f->modell();
            QCOMPARE(m.tueren(), 3 + tuerIndex);
            QCOMPARE(m.ausgaenge().size(), klassen);
            const auto& st = f->stand();
            const auto& h = f->Haeufigkeit();
            // Both tables count the same games.
            QCOMPARE(st.bleiben, h.value(int(ZiegenAusgang::BleibenGewinnt)));
            QCOMPARE(st.wechseln, h.value(int(ZiegenAusgang::WechselnGewinnt)));
            QCOMPARE(st.gueltig, 10000 - h.value(int(ZiegenAusgang::Ungueltig)));
            // Switching wins near its exact share among the valid games: within four σ.
            const long double p = m.GewinnUnterGueltigen(true);
            // Standard deviation of a share over the valid games. For p = 2/3 and 10000 games it
            // is about 0.0047, so the share may stray by about 0.019.
            const long double sigma = std::sqrt(p * (1 - p) / st.gueltig);
            QVERIFY(std::fabs(static_cast<long double>(st.wechseln) / st.gueltig - p) < 4 * sigma);
            // The second table below the first, in the CSV after an empty line.
            const QList<QStringList> csv = f->csvTabelle();
            QCOMPARE(csv.size(), klassen + 2 + 1 + 4);
            QCOMPARE(csv[klassen + 2], QStringList{});
            QCOMPARE(csv[klassen + 5].value(1), QString::number(st.wechseln));
            // The share refers to the valid games, not to all 10000.
            QCOMPARE(csv[klassen + 5].value(2), AnteilText(st.wechseln, st.gueltig));
            // The running shares' last dots, and the exact value's dotted line.
            const Ziegenbild::Verlaufsgrafik g{10000};
            const Leinwand& graf = f->pntGraf->leinwand();
            const int yW = Ziegenbild::Verlaufsgrafik::y(static_cast<long double>(st.wechseln) / st.gueltig);
            QCOMPARE(graf.pixel(g.x(10000), yW), QColor(Qt::red));
        });
    TfrmZiegenproblem::instanz().zeigenModal();
}

void TstZiegenproblemFenster::tuerenBeiVerzoegerung()
{
    // Filled by reference in the window callback and read only after zeigenModal() has returned.
    QStringList texte;
    dialogDannFenster<TfrmZiegenproblemDlg, TfrmZiegenproblem>(
        [](TfrmZiegenproblemDlg* d) {
            d->GrpTueren->knopf(0)->click();
            d->GrpModerator->knopf(0)->click();
            d->edtAnzahl->setText(QStringLiteral("10"));
            d->scrFaktor->setValue(1);
            // Recording is switched on before OK is pressed, because texte() is read back after
            // the games.
            TfrmZiegenproblem::instanz().pntTab->leinwand().setProtokoll(true);
            d->btnOk->click();
        },
        [&](TfrmZiegenproblem* f) {
            f->SimulationClick();
            for (const auto& t : f->pntTab->leinwand().texte())
                if (t.pos.y() > 300)
                    texte << t.text;
        });
    TfrmZiegenproblem::instanz().zeigenModal();
    QVERIFY(texte.contains(QStringLiteral("Spiel 10")));
    QVERIFY(texte.contains(QStringLiteral("Wahl")));
    QVERIFY(texte.contains(QStringLiteral("Wechsel")));
}

QTEST_MAIN(TstZiegenproblemFenster)
#include "tst_ziegenproblemfenster.moc"
