#include "Formel.h"
#include "Leinwand.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "Tabellenmaler.h"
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
    Verteilungsanzeige::Verteilung v;
    for (int k = 1; k <= 6; ++k)
        v.werte.append({k, k, k, QString::number(k), 16.666666f, 1.0L / 6, TabellenFarbe(k)});
    v.summenZeile = 7;
    v.tabelleAufbauen("Augen");
    v.schritt = 520 / 7;
    v.halbeBreite = 520 / 12 / 2;
    v.erwartetMax = 17;
    return v;
}
} // namespace

class TstZeichnen : public QObject {
    Q_OBJECT
private slots:
    void tabellenGitter_data();
    void tabellenGitter();
    void tabellenmaler_data();
    void tabellenmaler();
    void tabellenAufzeichnung();
    void durchsichtigeMalflaeche();
    void textZentriert();
    void grafik();
    void tabelle();
    void kennzahlenBeschriftung();
    void kennzahlAmRand_data();
    void kennzahlAmRand();
    void formelBreite_data();
    void formelBreite();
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

Q_DECLARE_METATYPE(Tabellenlayout)

// One painter for every ruled table of the windows: where its rules fall and
// where its cell texts are centred, for the shapes the windows use.
void TstZeichnen::tabellenmaler_data()
{
    QTest::addColumn<Tabellenlayout>("t");
    QTest::addColumn<QList<int>>("dicke"); // width of each horizontal rule, top to bottom
    QTest::newRow("Würfel: 8 Zeilen à 25 bei (17, 10)")
        << Tabellenlayout::gleichmaessig(17, 10, 8, 4, 25, 90, true) << QList<int>{1, 2, 1, 1, 1, 1, 1, 2, 1};
    QTest::newRow("Urne: 10 Zeilen à 26 bei (15, 10)")
        << Tabellenlayout::gleichmaessig(15, 10, 10, 4, 26, 90, true) << QList<int>{1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1};
    QList<int> neunundzwanzig(30, 1);
    neunundzwanzig[1] = neunundzwanzig[28] = 2;
    QTest::newRow("Urne: 29 Zeilen à 20 bei (15, 5)")
        << Tabellenlayout::gleichmaessig(15, 5, 29, 4, 20, 90, true) << neunundzwanzig;
    QTest::newRow("Zähltabelle: 4 Zeilen, Spalten à 80 bei (25, 10)")
        << Tabellenlayout::gleichmaessig(25, 10, 4, 3, 25, 80, true) << QList<int>{1, 2, 1, 2, 1};
    Tabellenlayout zusatz;
    zusatz.x = zusatz.y = 10;
    zusatz.spaltenBreiten = {295, 90, 90, 90};
    zusatz.zeilenHoehe = 26;
    zusatz.zeilen = 7;
    zusatz.fett = false;
    QTest::newRow("Zusatztabelle: erste Spalte 295, dünne letzte Linie")
        << zusatz << QList<int>{1, 2, 1, 1, 1, 1, 1, 1};
}

void TstZeichnen::tabellenmaler()
{
    QFETCH(Tabellenlayout, t);
    QFETCH(QList<int>, dicke);
    t.text(2, 1, QStringLiteral("X"));
    t.text(t.zeilen - 1, t.spalten() - 1, QStringLiteral("Y"), 0xFF0000);
    t.textLinks(1, 0, QStringLiteral("Links"), Farbe::Schwarz, 10);
    Leinwand c(QSize(700, 620));
    c.setProtokoll(true);
    TabelleZeichnen(c, t);

    // Horizontal rules, read down a column that carries no text.
    const int x = t.spaltenLinks(t.spalten() - 1) + 3;
    QCOMPARE(dunkleLaeufe(c, x, t.y - 3, t.y + t.hoehe() + 3), dicke);
    QVERIFY(dunkel(c.pixel(x, t.y)));
    QVERIFY(dunkel(c.pixel(x, t.y + t.hoehe())));
    // Vertical rules, across a row without text, one pixel wide at each column edge.
    const int y = t.zeilenOben(3) + t.zeilenHoehe / 2;
    QList<int> senkrecht;
    for (int px = t.x - 3; px <= t.x + t.breite() + 3; ++px)
        if (dunkel(c.pixel(px, y)))
            senkrecht << px;
    QList<int> kanten;
    for (int s = 0; s <= t.spalten(); ++s)
        kanten << t.spaltenLinks(s);
    QCOMPARE(senkrecht, kanten);

    // Texts centred on their cell, or starting at the indent.
    QCOMPARE(c.texte().size(), 3);
    for (const auto& e : c.texte()) {
        const QSize g = c.textGroesse(e.text);
        if (e.text == QStringLiteral("Links")) {
            QCOMPARE(e.pos, QPoint(t.x + 10, t.zeilenMitte(1) - g.height() / 2));
            continue;
        }
        const QPoint m = e.text == QStringLiteral("X") ? t.mitte(2, 1) : t.mitte(t.zeilen - 1, t.spalten() - 1);
        QCOMPARE(e.pos, m - QPoint(g.width() / 2, g.height() / 2));
        QCOMPARE(e.fett, true);
        QCOMPARE(e.farbe, e.text == QStringLiteral("Y") ? QColor(Qt::red) : QColor(Qt::black));
    }
    // Values go into the same cells, transposed tables swapping entry and field.
    Leinwand w(QSize(700, 620));
    w.setProtokoll(true);
    t.transponiert = true;
    ZelleSchreiben(w, t, 1, 2, Farbe::Schwarz, QStringLiteral("7"));
    const QSize g = w.textGroesse(QStringLiteral("7"));
    QCOMPARE(w.texte().first().pos, t.mitte(2, 1) - QPoint(g.width() / 2, g.height() / 2));
}

// A canvas's tables are recorded only while their record lives, so a canvas never
// inherits another's; the record needs no record of the canvas's texts.
void TstZeichnen::tabellenAufzeichnung()
{
    Leinwand c(QSize(300, 100));
    Tabellenlayout t = Tabellenlayout::gleichmaessig(10, 10, 2, 2, 25, 90, true);
    t.text(0, 0, QStringLiteral("Kopf"));
    {
        const TabellenAufzeichnung a(c);
        TabelleZeichnen(c, t);
        ZelleSchreiben(c, t, 1, 1, Farbe::Schwarz, QStringLiteral("7"));
        QCOMPARE(GezeichneteTabellen(c).size(), 1);
        QCOMPARE(a.tabellen()[0].zellen, (QList<QStringList>{{"Kopf", ""}, {"", "7"}}));
        QVERIFY(a.gezeigt(a.tabellen()[0]));
        TabelleZeichnen(c, t);
        QCOMPARE(a.tabellen().size(), 1);
        c.loeschen(Qt::white);
        QVERIFY(!a.gezeigt(a.tabellen()[0]));
    }
    QVERIFY(GezeichneteTabellen(c).isEmpty());
    TabelleZeichnen(c, t);
    QVERIFY(GezeichneteTabellen(c).isEmpty());
}

// A see-through paint box shows its parent wherever it draws nothing.
void TstZeichnen::durchsichtigeMalflaeche()
{
    QWidget eltern;
    eltern.resize(100, 100);
    eltern.setAutoFillBackground(true);
    QPalette pal = eltern.palette();
    pal.setColor(QPalette::Window, Qt::green);
    eltern.setPalette(pal);
    auto* m = new Malflaeche(&eltern);
    m->setGeometry(0, 0, 100, 100);
    m->setDurchsichtig(true);
    m->setMalen([](Leinwand& c) {
        c.pinsel.farbe = Qt::white;
        c.rechteckFuellen(10, 10, 30, 30);
    });
    m->neuZeichnen();
    const QImage bild = eltern.grab().toImage();
    QCOMPARE(bild.pixelColor(20, 20), QColor(Qt::white));
    QCOMPARE(bild.pixelColor(60, 60), QColor(Qt::green));
    // An opaque box covers its parent with its own ground.
    m->setDurchsichtig(false);
    m->neuZeichnen();
    QCOMPARE(eltern.grab().toImage().pixelColor(60, 60), QColor(Qt::white));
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
    Verteilungsanzeige::grafikZeichnen(c, v, 100);
    const int skalaMax = v.skalaMax(100);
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
    Kennzahlen k;
    k.Erwartungswert = 7.0f;
    k.Varianz = 5.833332f;
    Leinwand w(QSize(406, 107));
    w.setProtokoll(true);
    TfrmKennzahlenDlg::pntWPaint(w, k);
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

void TstZeichnen::kennzahlAmRand_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("0,50") << 0.5f << "0,50";
    QTest::newRow("114,00") << 114.0f << "114,00";
    QTest::newRow("147,43") << 147.43f << "147,43";
    QTest::newRow("1234,56") << 1234.56f << "1234,56";
}

// A key figure starts at x 360; one too long for that ends at the box's right edge
// instead of being cut there.
void TstZeichnen::kennzahlAmRand()
{
    QFETCH(float, wert);
    QFETCH(QString, text);
    Kennzahlen k{};
    k.Erwartungswert = wert;
    Leinwand w(QSize(406, 107));
    w.setProtokoll(true);
    TfrmKennzahlenDlg::pntWPaint(w, k);
    QCOMPARE(texteIn(w, 200, 10000, 0, 30), text);

    int anfang = 10000, ende = 0;
    for (const auto& t : w.texte()) {
        if (t.pos.y() >= 30 || t.pos.x() < 200)
            continue;
        w.schrift.groesse = t.groesse;
        w.schrift.fett = t.fett;
        anfang = qMin(anfang, t.pos.x());
        ende = qMax(ende, t.pos.x() + w.textBreite(t.text));
    }
    if (360 + (ende - anfang) <= 406)
        QCOMPARE(anfang, 360);
    else
        QCOMPARE(ende, 406);
    QVERIFY(anfang <= 360);
}

// The lettering measures what it writes (the start window centres its titles by it):
// the width is where the last character ends, and a raised 2 after an f starts 3
// pixels after the f, clear of its overhang; after other letters at once.
void TstZeichnen::formelBreite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("abstand"); // of the raised character from the letter before
    QTest::newRow("x hoch 2") << QStringLiteral("x^2") << 0;
    QTest::newRow("f hoch 2") << QStringLiteral("f^2(x)") << 3;
    QTest::newRow("griechisch und hoch") << QStringLiteral("Varianz ( !s^2 )") << 0;
    QTest::newRow("ohne Zeichen") << QStringLiteral("Kubarix") << 0;
}

void TstZeichnen::formelBreite()
{
    QFETCH(QString, text);
    QFETCH(int, abstand);
    Leinwand c(QSize(400, 60));
    c.setProtokoll(true);
    const int breite = TextSchreiben(c, text, 10, 20, Qt::black, 12, true);
    QCOMPARE(TextBreite(c, text, 12, true), breite);
    const QList<Leinwand::TextEintrag> texte = c.texte();
    auto ende = [&c](const Leinwand::TextEintrag& t) {
        c.schrift.groesse = t.groesse;
        return t.pos.x() + c.textBreite(t.text);
    };
    QCOMPARE(ende(texte.last()), 10 + breite);
    for (qsizetype i = 1; i < texte.size(); ++i)
        if (texte[i].groesse == 9)
            QCOMPARE(texte[i].pos.x(), ende(texte[i - 1]) + abstand);
}

QTEST_MAIN(TstZeichnen)
#include "tst_zeichnen.moc"
