/*
 * Checks the wheel's arithmetic without a window: which degree belongs to which sector, which
 * angles may be set, probabilities, key figures, axis scale, drawing and heading. A wheel is a
 * number of sectors and a set of five angles, in which index 0 is unused and the last sector sits
 * at index 4 whatever the number. The tests build their models from such a wheel, and only the one
 * that draws at random depends on a seed.
 */
#include "GluecksradModell.h"
#include "Skala.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QtTest>

namespace {
using Rad = Sektorrad;
using Zaehler = QList<int>;
} // namespace

// Lets the angle set travel through a column of test data. It has to stand at global scope and
// ahead of the first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(Winkelsatz)

class TstGluecksradModell : public QObject {
    Q_OBJECT
private slots:
    void sektorGrenzen_data();
    void sektorGrenzen();
    void winkelRegel_data();
    void winkelRegel();
    void wahrscheinlichkeitUndKennzahlen();
    void achse_data();
    void achse();
    void nullGradNieGezogen();
    void radialpunkt_data();
    void radialpunkt();
    void ueberschrift();
};

void TstGluecksradModell::sektorGrenzen_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<Winkelsatz>("winkel");
    QTest::addColumn<QList<int>>("ersteGrade"); // first degree of each sector
    QTest::newRow("120/240") << 2 << Winkelsatz{0, 120, 0, 0, 240} << QList<int>{0, 120};
    QTest::newRow("120/100/80/60") << 4 << Winkelsatz{0, 120, 100, 80, 60} << QList<int>{0, 120, 220, 300};
    // Three sectors leave index 3 empty and keep the last angle at index 4, yet degrees 220 to 359
    // must be reported as sector 3, not 4.
    QTest::newRow("120/100/140") << 3 << Winkelsatz{0, 120, 100, 0, 140} << QList<int>{0, 120, 220};
}

void TstGluecksradModell::sektorGrenzen()
{
    QFETCH(int, anzahl);
    QFETCH(Winkelsatz, winkel);
    QFETCH(QList<int>, ersteGrade);
    const Rad rad{anzahl, winkel};
    for (int j = 1; j <= anzahl; ++j) {
        const int von = ersteGrade[j - 1];
        // The first and the last degree of a sector are both tried, since an error of one shows
        // only at a border. Degrees run from 0 to 359, so the last sector ends there.
        const int bis = j < anzahl ? ersteGrade[j] - 1 : 359;
        QCOMPARE(Sektor(rad, von), j);
        QCOMPARE(Sektor(rad, bis), j);
    }
}

void TstGluecksradModell::winkelRegel_data()
{
    QTest::addColumn<Winkelsatz>("winkel");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<bool>("meldung");
    const Winkelsatz vier{0, 120, 100, 80, 60}, drei{0, 120, 100, 0, 140}, zwei{0, 120, 0, 0, 240};
    QTest::newRow("vier: Sektor 2 auf 241") << vier << 2 << 241 << 100 << true;
    QTest::newRow("vier: Sektor 2 auf 159") << vier << 2 << 159 << 159 << false;
    // The last sector takes what is left and must keep at least 1 degree. With 120 + 80 = 200 in
    // the others, 159 leaves 1 and passes, while 160 leaves 0, so the old 100 stays and a message
    // is due.
    QTest::newRow("vier: Sektor 2 auf 160") << vier << 2 << 160 << 100 << true;
    QTest::newRow("drei: Sektor 1 auf 259") << drei << 1 << 259 << 259 << false;
    QTest::newRow("drei: Sektor 1 auf 260") << drei << 1 << 260 << 120 << true;
    QTest::newRow("zwei: 0 still") << zwei << 1 << 0 << 120 << false;
    // 0 and 360 are turned down without a message, unlike a sum that is too large. 359 passes, as
    // it leaves 1 degree for the second sector.
    QTest::newRow("zwei: 360 still") << zwei << 1 << 360 << 120 << false;
    QTest::newRow("zwei: 359") << zwei << 1 << 359 << 359 << false;
}

void TstGluecksradModell::winkelRegel()
{
    QFETCH(Winkelsatz, winkel);
    QFETCH(int, j);
    QFETCH(int, p);
    QFETCH(int, ergebnis);
    QFETCH(bool, meldung);
    const auto a = GluecksradModell::WinkelAendern(winkel, j, p);
    QCOMPARE(a.winkel, ergebnis);
    QCOMPARE(a.meldung, meldung);
}

void TstGluecksradModell::wahrscheinlichkeitUndKennzahlen()
{
    const Rad rad{2, {0, 120, 0, 0, 240}};
    QCOMPARE(ProzentText(GluecksradModell(rad).Wahrscheinlichkeit(1)), QStringLiteral("33,33%"));
    QCOMPARE(ProzentText(GluecksradModell(rad).Wahrscheinlichkeit(2)), QStringLiteral("66,67%"));
    Zaehler h(20, 0);
    // The counts are all zero because only expectation and variance are looked at, and these
    // follow from the angles: 1 · 1/3 + 2 · 2/3 = 1.67, and 1/3 + 4 · 2/3 - (5/3)^2 = 0.22.
    const Kennzahlen z = GluecksradModell(rad).KennzahlenBerechnen(h, 100);
    QCOMPARE(KennzahlText(z.Erwartungswert), QStringLiteral("1,67"));
    QCOMPARE(KennzahlText(z.Varianz), QStringLiteral("0,22"));
    QCOMPARE(KennzahlText(std::sqrt(static_cast<long double>(z.Varianz))), QStringLiteral("0,47"));
    // A sector of 0 degrees shows 0,00% and adds nothing.
    const Rad leer{3, {0, 120, 0, 0, 240}};
    QCOMPARE(ProzentText(GluecksradModell(leer).Wahrscheinlichkeit(2)), QStringLiteral("0,00%"));
    QCOMPARE(ProzentText(GluecksradModell(leer).Wahrscheinlichkeit(3)), QStringLiteral("66,67%"));
}

void TstGluecksradModell::achse_data()
{
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<int>("n0");
    QTest::addColumn<int>("skalaMax");
    QTest::newRow("10") << 10 << 7 << 10;
    // The largest sector has 240 of 360 degrees, so 100 turns give 66.67, rounded to 67. Cutting
    // off the fraction would give 66.
    QTest::newRow("100") << 100 << 67 << 100;
    QTest::newRow("10000") << 10000 << 6667 << 10000;
}

void TstGluecksradModell::achse()
{
    QFETCH(int, wiederholungen);
    QFETCH(int, n0);
    QFETCH(int, skalaMax);
    const Rad rad{2, {0, 120, 0, 0, 240}};
    QCOMPARE(GluecksradModell(rad).erwartetMax(wiederholungen), n0);
    QCOMPARE(SkalaMaxMitReserve(n0, wiederholungen), skalaMax);
}

void TstGluecksradModell::nullGradNieGezogen()
{
    const Rad rad{4, {0, 120, 0, 0, 240}};
    // A fixed seed makes the run repeatable, so the bound on the counts below cannot fail by
    // chance from one run to the next.
    Zufall::saeen(5);
    Zaehler h(20, 0);
    for (int i = 0; i < 36000; ++i)
        ++h[GluecksradModell(rad).Dreh()];
    QCOMPARE(h[2], 0);
    QCOMPARE(h[3], 0);
    QCOMPARE(h[1] + h[4], 36000);
    // 36000 / 3 = 12000 hits are expected. The standard deviation is the root of 36000 · 1/3 ·
    // 2/3, about 89, so 600 is wide enough for any reasonable seed and still shows a wrong share.
    QVERIFY(qAbs(h[1] - 12000) < 600);
}

void TstGluecksradModell::radialpunkt_data()
{
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QPoint>("punkt");
    QTest::newRow("0") << 0.0 << QPoint(348, 400);
    // Angles run counter-clockwise from 3 o'clock and y grows downwards, so 90 degrees lies above
    // the centre at 400 - 150 = 250. The cosine of 90 or 270 degrees is not exactly 0 in floating
    // point, so the point has to be rounded, not cut off.
    QTest::newRow("90") << 90.0 << QPoint(198, 250);
    QTest::newRow("180") << 180.0 << QPoint(48, 400);
    QTest::newRow("270") << 270.0 << QPoint(198, 550);
}

void TstGluecksradModell::radialpunkt()
{
    QFETCH(double, alpha);
    QFETCH(QPoint, punkt);
    QCOMPARE(Radialpunkt(QPoint(198, 400), 150, alpha), punkt);
}

void TstGluecksradModell::ueberschrift()
{
    QCOMPARE(GluecksradModell({2, StandardWinkel(2)}).Ueberschrift(100),
             QStringLiteral("Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger kann dabei in den Sektoren "
                            "1 oder 2 anhalten. Eine Simulation führt den Vorgang des Drehens 100 mal durch."));
    // Commas separate the sectors and "oder" stands before the last one only. With two sectors, as
    // above, there is no comma.
    QVERIFY(GluecksradModell({4, StandardWinkel(4)}).Ueberschrift(10).contains(QStringLiteral("Sektoren 1, 2, 3 oder 4 anhalten")));
}

QTEST_GUILESS_MAIN(TstGluecksradModell)
#include "tst_gluecksradmodell.moc"
