#include "HypothesentestModell.h"
#include "Sprache.h"
#include "Zahltext.h"

#include <QtTest>
#include <cmath>

// The tests' tally against the exact probabilities, and the texts that must keep a
// hidden p to themselves.

class TstHypothesentestModell : public QObject {
    Q_OBJECT
private slots:
    void fehlerquoteWieExakt_data();
    void fehlerquoteWieExakt();
    void verborgenesPNirgends_data();
    void verborgenesPNirgends();
};

void TstHypothesentestModell::fehlerquoteWieExakt_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("n");
    QTest::newRow("H₀ wahr, zweiseitig: α'") << int(Testart::Zweiseitig) << 0.5 << 100;
    QTest::newRow("H₀ falsch, p = 0,6: β") << int(Testart::Zweiseitig) << 0.6 << 100;
    QTest::newRow("rechtsseitig, p < p₀") << int(Testart::Rechtsseitig) << 0.45 << 100;
    QTest::newRow("linksseitig, p = 0,4") << int(Testart::Linksseitig) << 0.4 << 50;
    QTest::newRow("n = 10000, p = 0,51") << int(Testart::Zweiseitig) << 0.51 << 10000;
}

// Over 20 000 seeded tests the share of wrong decisions lies within four standard
// deviations of the exact probability of an error (α' where H₀ holds, else β), for
// three seeds; and each decision is the rule's.
void TstHypothesentestModell::fehlerquoteWieExakt()
{
    QFETCH(int, art);
    QFETCH(double, p);
    QFETCH(int, n);
    HypothesentestWerte w;
    w.art = static_cast<Testart>(art);
    w.p = {p, 0, 1};
    w.n = n;
    const HypothesentestModell m(w);
    const long double exakt = m.fehlerExakt();
    QVERIFY(exakt > 0 && exakt < 1);
    constexpr int Tests = 20000;
    const double sigma = std::sqrt(double(exakt * (1 - exakt)) / Tests);
    for (std::uint64_t startwert : {1u, 2u, 4711u}) {
        Testziehung z(n, p, startwert);
        Testbilanz b;
        for (int i = 0; i < Tests; ++i) {
            const int x = z.ziehen();
            QCOMPARE(m.ablehnen(x), x <= m.regel().links || x >= m.regel().rechts);
            m.zaehlen(b, x);
        }
        QCOMPARE(b.tests, Tests);
        const double anteil = double(b.fehler) / Tests;
        QVERIFY2(std::fabs(anteil - double(exakt)) < 4 * sigma,
                 qPrintable(QStringLiteral("%1 statt %2").arg(anteil).arg(double(exakt))));
    }
    // The same seed draws the same tests.
    Testziehung a(n, p, 99), b(n, p, 99);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(a.ziehen(), b.ziehen());
}

void TstHypothesentestModell::verborgenesPNirgends_data()
{
    QTest::addColumn<int>("geraet");
    QTest::addColumn<QString>("p");
    QTest::newRow("Münze 0,6") << int(Geraet::Muenze) << "0,6";
    QTest::newRow("Würfel 1/4") << int(Geraet::Wuerfel) << "1/4";
    QTest::newRow("Urne 7/20") << int(Geraet::Urne) << "7/20";
}

// While p is hidden no text of the window (set-up, tally, in German or English)
// holds it in any spelling; revealed, the set-up names it.
void TstHypothesentestModell::verborgenesPNirgends()
{
    QFETCH(int, geraet);
    QFETCH(QString, p);
    const Wahrscheinlichkeit wp = *WahrscheinlichkeitLesen(p);
    HypothesentestWerte w;
    w.geraet = static_cast<Geraet>(geraet);
    w.p = wp;
    w.verborgen = true;
    w.p0 = 0.5;
    HypothesentestModell m(w);
    Testbilanz b;
    Testziehung z(w.n, wp.wert, 3);
    for (int i = 0; i < 200; ++i)
        m.zaehlen(b, z.ziehen());
    const QStringList schreibweisen{WahrscheinlichkeitText(wp.wert),
                                    QString::number(double(wp.wert)),
                                    QStringLiteral("%1/%2").arg(wp.zaehler).arg(wp.nenner),
                                    ProzentText(wp.wert * 100, 2),
                                    ProzentText(m.ablehnungExakt() * 100, 2)};
    for (Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
        SpracheSetzen(s);
        QStringList alles = m.einstellungText();
        alles << m.fehlerArtText().left(0); // the kind of error tells where p lies: not shown while hidden
        for (const QStringList& zeile : m.bilanzText(b))
            alles << zeile;
        const QString text = alles.join(QLatin1Char('|'));
        for (const QString& s : schreibweisen)
            QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral(" in ") + text));
        QVERIFY(!text.contains(QStringLiteral("1. Art")) && !text.contains(QStringLiteral("2. Art")));
    }
    SpracheSetzen(Sprache::Deutsch);
    m.aufloesen();
    QVERIFY(m.einstellungText().join(QLatin1Char('|')).contains(schreibweisen[0]));
    QVERIFY(m.bilanzText(b).last().first().contains(QStringLiteral("Art")));
}

QTEST_GUILESS_MAIN(TstHypothesentestModell)
#include "tst_hypothesentestmodell.moc"
