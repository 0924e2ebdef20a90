#include "GlobalU.h"
#include "KennzahlenDlgU.h"
#include "Testhilfe.h"
#include "Verteilungsanzeige.h"

#include <QtTest>

namespace {
bool dunkel(const QColor& c) { return c.lightness() < 128; }

// Lengths of the dark runs met going down column x.
QList<int> dunkleLaeufe(const Leinwand& c, int x, int von, int bis)
{
    QList<int> laeufe;
    int lauf = 0;
    for (int y = von; y <= bis; ++y) {
        if (dunkel(c.pixel(x, y))) {
            ++lauf;
        } else if (lauf) {
            laeufe.append(lauf);
            lauf = 0;
        }
    }
    if (lauf)
        laeufe.append(lauf);
    return laeufe;
}

Verteilungsanzeige::Verteilung einWuerfel()
{
    FarbenSetzen();
    Verteilungsanzeige::Verteilung v;
    for (int k = 1; k <= 6; ++k)
        v.werte.append({k, k, k, QString::number(k), 16.666666f, Farben[k].rgb() & 0xFFFFFF});
    v.summenZeile = 7;
    v.tabelleAufbauen({"Augen", "Anzahl", "Simuliert", "Berechnet"});
    v.schritt = 520 / 7;
    v.balkenbreite = 520 / 12;
    v.halbeBreite = v.balkenbreite / 2;
    v.erwartetMax = 17;
    return v;
}
} // namespace

class TstZeichnen : public QObject {
    Q_OBJECT
private slots:
    void tabellenGitter_data();
    void tabellenGitter();
    void textZentriert();
    void grafik();
    void tabelle();
    void kennzahlenBeschriftung();
};

void TstZeichnen::tabellenGitter_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<QList<int>>("waagrecht");
    QTest::addColumn<int>("senkrecht");
    QTest::newRow("ohne Summenzeile") << 4 << false << QList<int>{1, 2, 1, 1, 1} << 1;
    QTest::newRow("mit Summenzeile") << 4 << true << QList<int>{1, 2, 1, 2, 1} << 1;
    // A single row: the last horizontal line is the thick one, and the pen stays wide.
    QTest::newRow("eine Zeile") << 1 << false << QList<int>{1, 2} << 2;
}

void TstZeichnen::tabellenGitter()
{
    QFETCH(int, zeilen);
    QFETCH(bool, fett);
    QFETCH(QList<int>, waagrecht);
    QFETCH(int, senkrecht);
    Leinwand c(QSize(200, 200));
    TabellenGitter(c, 20, 20, zeilen, 3, 25, 40, fett);
    QCOMPARE(dunkleLaeufe(c, 40, 0, 199), waagrecht);
    // The second vertical line, crossed in the middle of the first row.
    int breite = 0;
    for (int x = 50; x <= 70; ++x)
        breite += dunkel(c.pixel(x, 30)) ? 1 : 0;
    QCOMPARE(breite, senkrecht);
}

void TstZeichnen::textZentriert()
{
    Leinwand c(QSize(200, 60));
    c.loeschen(Qt::blue);
    TextZentriert(c, true, 100, 30, Qt::black, Qt::yellow, 12, true, Schriftart, QStringLiteral("Test"));
    const int w = c.textBreite(QStringLiteral("Test"));
    int links = -1, rechts = -1;
    for (int x = 0; x < 200; ++x)
        if (c.pixel(x, 30) != QColor(Qt::blue)) {
            if (links < 0)
                links = x;
            rechts = x;
        }
    QCOMPARE(links, 100 - w / 2 - 5);
    QCOMPARE(rechts, 100 + w / 2 + 5 - 1);
    QCOMPARE(c.pinsel.stil, PinselStil::Keiner);
    // The box reaches over the text's whole cell, so a comma's tail from an earlier
    // number cannot stand beneath the new one.
    const int h = c.textHoehe(QStringLiteral("Test"));
    for (int y = 30 - h / 2; y < 30 - h / 2 + h; ++y)
        QVERIFY2(c.pixel(100 - w / 2 - 3, y) == QColor(Qt::yellow), qPrintable(QString::number(y)));

    // Without a box the ground shows between the letters' cells.
    Leinwand d(QSize(200, 60));
    d.loeschen(Qt::blue);
    TextZentriert(d, false, 100, 30, Qt::black, Qt::yellow, 12, true, Schriftart, QStringLiteral("Test"));
    QCOMPARE(d.pixel(100 - w / 2 - 3, 30), QColor(Qt::blue));
    QCOMPARE(d.pixel(100, 30 - 8), QColor(Qt::blue));
}

void TstZeichnen::grafik()
{
    const auto v = einWuerfel();
    Leinwand c(QSize(586, 576));
    c.setProtokoll(true);
    const int skalaMax = Verteilungsanzeige::grafikZeichnen(c, v, 100);
    QCOMPARE(skalaMax, 50);
    // Axes two pixels wide, grid lines one pixel and dotted.
    QCOMPARE(dunkleLaeufe(c, 300, 540, 560), QList<int>{2});
    int gitter = 0;
    for (int x = 100; x < 200; ++x)
        gitter += dunkel(c.pixel(x, 30 + 52 * 5)) ? 1 : 0;
    QVERIFY2(gitter > 30 && gitter < 70, qPrintable(QString::number(gitter)));
    // Labels 0, 5, … 50 on the axis and the outcomes under it.
    QStringList beschriftung;
    for (const auto& t : c.texte())
        beschriftung << t.text;
    QCOMPARE(beschriftung.mid(0, 11), QStringList({"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}));
    QCOMPARE(beschriftung.mid(11), QStringList({"1", "2", "3", "4", "5", "6"}));

    // A bar of 25 on an axis of 50 reaches halfway: from 290 to the baseline.
    const auto& a = v.werte[2]; // outcome 3 at x = 50 + 74 · 3
    Verteilungsanzeige::balkenZeichnen(c, v, a, 25, skalaMax);
    const int x = 50 + 74 * 3, h = 43 / 2;
    QCOMPARE(c.pixel(x, 290), a.farbe);
    QCOMPARE(c.pixel(x, 549), a.farbe);
    QVERIFY(c.pixel(x, 289) != a.farbe);
    QCOMPARE(c.pixel(x - h, 400), a.farbe);
    QVERIFY(c.pixel(x - h - 1, 400) != a.farbe);
    QCOMPARE(c.pixel(x + h - 1, 400), a.farbe);
    QVERIFY(c.pixel(x + h, 400) != a.farbe);
}

void TstZeichnen::tabelle()
{
    const auto v = einWuerfel();
    Leinwand c(QSize(396, 576));
    c.setProtokoll(true);
    Verteilungsanzeige::tabelleZeichnen(c, v);
    // Row 3 holds outcome 3; its probability in the last column.
    QCOMPARE(texteIn(c, 17 + 270, 10000, 10 + 25 * 3, 10 + 25 * 4), QStringLiteral("16,67%"));
    QCOMPARE(texteIn(c, 17 + 270, 10000, 10 + 25 * 7, 10 + 25 * 8), QStringLiteral("100,00%"));
    QCOMPARE(texteIn(c, 0, 10000, 10 + 25 * 7, 10 + 25 * 8 - 0).left(5), QStringLiteral("Summe"));
    Verteilungsanzeige::zeileZeichnen(c, v, v.werte[2], 1, 8);
    QCOMPARE(texteIn(c, 17 + 180, 17 + 270, 10 + 25 * 3, 10 + 25 * 4), QStringLiteral("12,50%"));
    QCOMPARE(texteIn(c, 17 + 90, 17 + 180, 10 + 25 * 3, 10 + 25 * 4), QStringLiteral("1"));
    // The sum row's thick line above it.
    QCOMPARE(dunkleLaeufe(c, 30, 10 + 25 * 7 - 3, 10 + 25 * 7 + 2), QList<int>{2});
}

void TstZeichnen::kennzahlenBeschriftung()
{
    KennzahlDaten = {};
    KennzahlDaten.Erwartungswert = 7.0f;
    KennzahlDaten.Varianz = 5.833332f;
    Leinwand w(QSize(406, 107));
    w.setProtokoll(true);
    TfrmKennzahlenDlg::pntWPaint(w);
    QCOMPARE(texteIn(w, 360, 10000, 0, 30), QStringLiteral("7,00"));
    QCOMPARE(texteIn(w, 360, 10000, 30, 60), QStringLiteral("5,83"));
    QCOMPARE(texteIn(w, 360, 10000, 60, 107), QStringLiteral("2,42"));
    bool mu = false, sigmaQuadrat = false;
    for (int i = 0; i < w.texte().size(); ++i) {
        const auto& t = w.texte()[i];
        if (t.text == QStringLiteral("μ") && t.pos.y() == 8)
            mu = true;
        // σ raised 2 pixels, then a 2 at the small size 9, raised by 9 div 2.
        if (t.text == QStringLiteral("σ") && t.pos.y() == 38 && i + 1 < w.texte().size()) {
            const auto& n = w.texte()[i + 1];
            sigmaQuadrat = n.text == QStringLiteral("2") && n.groesse == 9 && n.pos.y() == 36;
        }
    }
    QVERIFY(mu);
    QVERIFY(sigmaQuadrat);

    // A negative number shows an en dash with room around it.
    Leinwand n(QSize(406, 107));
    n.setProtokoll(true);
    ZahlSchreiben(n, 10, 20, Qt::black, QStringLiteral("-1.5"), 12);
    QCOMPARE(n.texte().first().text, QStringLiteral("–"));
    QCOMPARE(n.texte().first().pos.x(), 12);
    QCOMPARE(n.texte()[2].text, QStringLiteral(","));
}

QTEST_MAIN(TstZeichnen)
#include "tst_zeichnen.moc"
