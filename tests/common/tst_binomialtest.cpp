#include "Binomialtest.h"
#include "Sprache.h"

#include <QtTest>
#include <cmath>

// The references are computed here without Boost: exact fractions in 128-bit integers
// where n and p₀'s denominator allow it, else a direct sum of B(n, p) in long double
// (its smallest values, near 1e−3000 for n = 10000, are still within long double's
// range), and the region found by scanning every k rather than by halving.

Q_DECLARE_METATYPE(Testart)

namespace {

using Gross = __int128;

// Σ_{k ∈ [von, bis]} C(n, k) a^k (b − a)^(n − k): the tail times b^n, exactly.
Gross exakteSumme(int n, int a, int b, int von, int bis)
{
    Gross summe = 0, c = 1; // c = C(n, k)
    for (int k = 0; k <= n; ++k) {
        if (k >= von && k <= bis) {
            Gross glied = c;
            for (int i = 0; i < k; ++i)
                glied *= a;
            for (int i = 0; i < n - k; ++i)
                glied *= b - a;
            summe += glied;
        }
        c = c * (n - k) / (k + 1);
    }
    return summe;
}

Gross hoch(Gross basis, int exponent)
{
    Gross w = 1;
    while (exponent-- > 0)
        w *= basis;
    return w;
}

struct Referenz {
    int links, rechts;
    long double alphaStrich;
};

// p₀ = a / b, α = c / d; tails compared with α (or α/2) as fractions, exactly.
Referenz exakteRegel(Testart art, int n, int a, int b, int c, int d)
{
    const Gross nenner = hoch(b, n);
    if (art == Testart::Zweiseitig)
        d *= 2;
    // tail / b^n ≤ c / d  ⇔  d · tail ≤ c · b^n
    const auto innerhalb = [&](Gross schwanz) { return Gross(d) * schwanz <= Gross(c) * nenner; };
    int links = -1, rechts = n + 1;
    if (art != Testart::Rechtsseitig)
        for (int k = 0; k <= n && innerhalb(exakteSumme(n, a, b, 0, k)); ++k)
            links = k;
    if (art != Testart::Linksseitig)
        for (int k = n; k >= 0 && innerhalb(exakteSumme(n, a, b, k, n)); --k)
            rechts = k;
    const Gross im = exakteSumme(n, a, b, 0, links) + exakteSumme(n, a, b, rechts, n);
    return {links, rechts, static_cast<long double>(im) / static_cast<long double>(nenner)};
}

// B(n, p) at 0 … n by the recursion from (1 − p)^n, in long double.
QList<long double> direkteVerteilung(int n, long double p)
{
    QList<long double> f(n + 1);
    f[0] = std::pow(1 - p, static_cast<long double>(n));
    for (int k = 0; k < n; ++k)
        f[k + 1] = f[k] * (n - k) / (k + 1) * p / (1 - p);
    return f;
}

long double summe(const QList<long double>& f, int von, int bis)
{
    long double s = 0;
    for (int k = std::max(von, 0); k <= std::min(bis, int(f.size()) - 1); ++k)
        s += f[k];
    return s;
}

Referenz direkteRegel(Testart art, int n, long double p0, long double alpha)
{
    const QList<long double> f = direkteVerteilung(n, p0);
    const long double schranke = art == Testart::Zweiseitig ? alpha / 2 : alpha;
    int links = -1, rechts = n + 1;
    if (art != Testart::Rechtsseitig)
        for (int k = 0; k <= n && summe(f, 0, k) <= schranke; ++k)
            links = k;
    if (art != Testart::Linksseitig)
        for (int k = n; k >= 0 && summe(f, k, n) <= schranke; --k)
            rechts = k;
    return {links, rechts, summe(f, 0, links) + summe(f, rechts, n)};
}

bool relativNah(long double ist, long double soll, long double toleranz)
{
    return std::fabs(ist - soll) <= toleranz * std::fabs(soll);
}

} // namespace

class TstBinomialtest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SpracheSetzen(Sprache::Deutsch); }
    void lehrbuchfaelle_data();
    void lehrbuchfaelle();
    void exakteBrueche_data();
    void exakteBrueche();
    void grosseStichprobe_data();
    void grosseStichprobe();
    void betaUndGuete_data();
    void betaUndGuete();
    void nullhypotheseUndFehler_data();
    void nullhypotheseUndFehler();
    void gueteKurve();
    void ungueltigeEinstellung_data();
    void ungueltigeEinstellung();
};

// The cases as a textbook prints them, rule text and α' as it shows them.
void TstBinomialtest::lehrbuchfaelle_data()
{
    QTest::addColumn<Testart>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p0");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("alphaStrich");
    QTest::addColumn<QString>("hypothesen");

    QTest::newRow("zweiseitig n=100 p0=0,5 5%")
        << Testart::Zweiseitig << 100 << 0.5 << 0.05 << "H₀ wird abgelehnt, wenn X ≤ 39 oder X ≥ 61."
        << "Ablehnungsbereich: {0, …, 39} ∪ {61, …, 100}" << "0,0352" << "H₀: p = 0,5 H₁: p ≠ 0,5";
    QTest::newRow("rechtsseitig n=100 p0=0,5 5%")
        << Testart::Rechtsseitig << 100 << 0.5 << 0.05 << "H₀ wird abgelehnt, wenn X ≥ 59."
        << "Ablehnungsbereich: {59, …, 100}" << "0,0443" << "H₀: p ≤ 0,5 H₁: p > 0,5";
    QTest::newRow("linksseitig n=100 p0=0,5 5%")
        << Testart::Linksseitig << 100 << 0.5 << 0.05 << "H₀ wird abgelehnt, wenn X ≤ 41."
        << "Ablehnungsbereich: {0, …, 41}" << "0,0443" << "H₀: p ≥ 0,5 H₁: p < 0,5";
    // Only the right tail fits: P(X = 0) = (5/6)^10 ≈ 0,16 is above 5 %.
    QTest::newRow("zweiseitig Sechs n=10 10%")
        << Testart::Zweiseitig << 10 << 1.0 / 6 << 0.10 << "H₀ wird abgelehnt, wenn X ≥ 5."
        << "Ablehnungsbereich: {5, …, 10}" << "0,0155" << "H₀: p = 0,1667 H₁: p ≠ 0,1667";
    QTest::newRow("kein Bereich n=3 5%")
        << Testart::Zweiseitig << 3 << 0.5 << 0.05
        << "H₀ wird nie abgelehnt: Bei diesem Stichprobenumfang hält kein Ablehnungsbereich das "
           "Signifikanzniveau ein."
        << "Ablehnungsbereich: leer" << "0" << "H₀: p = 0,5 H₁: p ≠ 0,5";
    // P(X ≤ 0) = 1/4 = α/2 exactly: a tie is within the level.
    QTest::newRow("Gleichstand n=2 50%")
        << Testart::Zweiseitig << 2 << 0.5 << 0.5 << "H₀ wird abgelehnt, wenn X ≤ 0 oder X ≥ 2."
        << "Ablehnungsbereich: {0} ∪ {2}" << "0,5" << "H₀: p = 0,5 H₁: p ≠ 0,5";
}

void TstBinomialtest::lehrbuchfaelle()
{
    QFETCH(Testart, art);
    QFETCH(int, n);
    QFETCH(double, p0);
    QFETCH(double, alpha);
    QFETCH(QString, regel);
    QFETCH(QString, bereich);
    QFETCH(QString, alphaStrich);
    QFETCH(QString, hypothesen);
    const Entscheidungsregel r = RegelBerechnen(art, n, p0, alpha);
    QCOMPARE(r.text(), regel);
    QCOMPARE(r.bereichText(), bereich);
    QCOMPARE(WahrscheinlichkeitText(r.alphaStrich), alphaStrich);
    QCOMPARE(r.nullhypotheseText() + QLatin1Char(' ') + r.gegenhypotheseText(), hypothesen);
    QVERIFY(r.alphaStrich <= alpha);
}

// Region and α' against exact fractions, for coins and the die's six at 1 %, 5 %,
// 10 % and a typed level.
void TstBinomialtest::exakteBrueche_data()
{
    QTest::addColumn<Testart>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("a"); // p₀ = a / b
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c"); // α = c / d
    QTest::addColumn<int>("d");
    const struct {
        int n, a, b;
    } faelle[] = {{100, 1, 2}, {50, 1, 2}, {20, 1, 2}, {40, 1, 6}, {12, 1, 6}, {30, 1, 3}, {25, 3, 4}};
    const struct {
        int c, d;
        const char* name;
    } niveaus[] = {{1, 100, "1%"}, {1, 20, "5%"}, {1, 10, "10%"}, {3, 40, "7,5%"}};
    const struct {
        Testart art;
        const char* name;
    } arten[] = {{Testart::Zweiseitig, "zweiseitig"}, {Testart::Linksseitig, "links"},
                 {Testart::Rechtsseitig, "rechts"}};
    for (const auto& f : faelle)
        for (const auto& v : niveaus)
            for (const auto& t : arten)
                QTest::addRow("%s n=%d p0=%d/%d %s", t.name, f.n, f.a, f.b, v.name)
                    << t.art << f.n << f.a << f.b << v.c << v.d;
}

void TstBinomialtest::exakteBrueche()
{
    QFETCH(Testart, art);
    QFETCH(int, n);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    const Referenz soll = exakteRegel(art, n, a, b, c, d);
    const Entscheidungsregel r =
        RegelBerechnen(art, n, static_cast<long double>(a) / b, static_cast<long double>(c) / d);
    QCOMPARE(r.links, soll.links);
    QCOMPARE(r.rechts, soll.rechts);
    QVERIFY2(relativNah(r.alphaStrich, soll.alphaStrich, 1e-12L) || (soll.alphaStrich == 0 && r.alphaStrich == 0),
             qPrintable(QString::number(double(r.alphaStrich), 'g', 17)));
    QVERIFY(r.alphaStrich <= static_cast<long double>(c) / d);
}

// n up to 10000 against the direct sum: nothing underflows, the region lies where
// the sum puts it.
void TstBinomialtest::grosseStichprobe_data()
{
    QTest::addColumn<Testart>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p0");
    QTest::addColumn<double>("alpha");
    QTest::newRow("zweiseitig 10000 0,5 5%") << Testart::Zweiseitig << 10000 << 0.5 << 0.05;
    QTest::newRow("zweiseitig 10000 0,5 1%") << Testart::Zweiseitig << 10000 << 0.5 << 0.01;
    QTest::newRow("rechts 10000 1/6 5%") << Testart::Rechtsseitig << 10000 << 1.0 / 6 << 0.05;
    QTest::newRow("links 10000 0,3 10%") << Testart::Linksseitig << 10000 << 0.3 << 0.10;
    QTest::newRow("zweiseitig 10000 0,02 5%") << Testart::Zweiseitig << 10000 << 0.02 << 0.05;
    QTest::newRow("zweiseitig 2500 0,9 1%") << Testart::Zweiseitig << 2500 << 0.9 << 0.01;
}

void TstBinomialtest::grosseStichprobe()
{
    QFETCH(Testart, art);
    QFETCH(int, n);
    QFETCH(double, p0);
    QFETCH(double, alpha);
    const Referenz soll = direkteRegel(art, n, p0, alpha);
    const Entscheidungsregel r = RegelBerechnen(art, n, p0, alpha);
    QCOMPARE(r.links, soll.links);
    QCOMPARE(r.rechts, soll.rechts);
    QVERIFY(relativNah(r.alphaStrich, soll.alphaStrich, 1e-9L));
    QVERIFY(r.alphaStrich <= alpha);
    // The region is no wider than needed: one more value on either side breaks the level.
    const QList<long double> f = direkteVerteilung(n, p0);
    const long double schranke = art == Testart::Zweiseitig ? alpha / 2 : alpha;
    if (art != Testart::Rechtsseitig)
        QVERIFY(summe(f, 0, r.links + 1) > schranke);
    if (art != Testart::Linksseitig)
        QVERIFY(summe(f, r.rechts - 1, n) > schranke);
}

// β and the power at a true p against the direct sum, also where β is far below
// the rounding of 1 (n = 10000, p = 0,6: about 1e−85) and where the bulk of B(n, p)
// lies left of the region.
void TstBinomialtest::betaUndGuete_data()
{
    QTest::addColumn<Testart>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p0");
    QTest::addColumn<double>("p");
    QTest::newRow("Münze 100, p = 0,6") << Testart::Zweiseitig << 100 << 0.5 << 0.6;
    QTest::newRow("Münze 100, p = 0,45") << Testart::Zweiseitig << 100 << 0.5 << 0.45;
    QTest::newRow("Münze 100, p = p0") << Testart::Zweiseitig << 100 << 0.5 << 0.5;
    QTest::newRow("rechts 100, p = 0,7") << Testart::Rechtsseitig << 100 << 0.5 << 0.7;
    QTest::newRow("links 50, p = 0,1") << Testart::Linksseitig << 50 << 1.0 / 6 << 0.1;
    QTest::newRow("10000, p = 0,6, winziges β") << Testart::Zweiseitig << 10000 << 0.5 << 0.6;
    QTest::newRow("10000, p = 0,4, winziges β") << Testart::Zweiseitig << 10000 << 0.5 << 0.4;
    QTest::newRow("10000, p = 0,51") << Testart::Zweiseitig << 10000 << 0.5 << 0.51;
    QTest::newRow("10000 rechts, p = 0,17") << Testart::Rechtsseitig << 10000 << 1.0 / 6 << 0.17;
}

void TstBinomialtest::betaUndGuete()
{
    QFETCH(Testart, art);
    QFETCH(int, n);
    QFETCH(double, p0);
    QFETCH(double, p);
    const Entscheidungsregel r = RegelBerechnen(art, n, p0, 0.05);
    const QList<long double> f = direkteVerteilung(n, p);
    const long double beta = summe(f, r.links + 1, r.rechts - 1);
    const long double guete = summe(f, 0, r.links) + summe(f, r.rechts, n);
    QVERIFY(beta > 0);
    QVERIFY2(relativNah(r.beta(p), beta, 1e-9L),
             qPrintable(QStringLiteral("%1 statt %2").arg(double(r.beta(p))).arg(double(beta))));
    QVERIFY(relativNah(r.guete(p), guete, 1e-9L));
}

void TstBinomialtest::nullhypotheseUndFehler_data()
{
    QTest::addColumn<Testart>("art");
    QTest::addColumn<double>("p");
    QTest::addColumn<bool>("gilt");
    QTest::newRow("zweiseitig p = p0") << Testart::Zweiseitig << 0.5 << true;
    QTest::newRow("zweiseitig p daneben") << Testart::Zweiseitig << 0.5001 << false;
    QTest::newRow("rechts p < p0") << Testart::Rechtsseitig << 0.3 << true;
    QTest::newRow("rechts p = p0") << Testart::Rechtsseitig << 0.5 << true;
    QTest::newRow("rechts p > p0") << Testart::Rechtsseitig << 0.6 << false;
    QTest::newRow("links p > p0") << Testart::Linksseitig << 0.6 << true;
    QTest::newRow("links p < p0") << Testart::Linksseitig << 0.4 << false;
}

// An error of the first kind where H₀ holds (at most α', reached at p₀), of the
// second kind (β) where it does not.
void TstBinomialtest::nullhypotheseUndFehler()
{
    QFETCH(Testart, art);
    QFETCH(double, p);
    QFETCH(bool, gilt);
    const Entscheidungsregel r = RegelBerechnen(art, 100, 0.5, 0.05);
    QCOMPARE(r.nullhypotheseGilt(p), gilt);
    if (gilt) {
        QCOMPARE(r.fehlerWahrscheinlichkeit(p), r.guete(p));
        QVERIFY(r.fehlerWahrscheinlichkeit(p) <= r.alphaStrich * (1 + 1e-12L));
    } else {
        QCOMPARE(r.fehlerWahrscheinlichkeit(p), r.beta(p));
    }
    QVERIFY(relativNah(r.guete(p) + r.beta(p), 1, 1e-15L));
}

// The power curve: 1 at the ends of a two-sided test, α' at p₀, rising for a
// right-sided one; its points agree with guete().
void TstBinomialtest::gueteKurve()
{
    const Entscheidungsregel zwei = RegelBerechnen(Testart::Zweiseitig, 100, 0.5, 0.05);
    const QList<GuetePunkt> k = Guetekurve(zwei, 100);
    QCOMPARE(k.size(), 101);
    QCOMPARE(k.first().p, 0.0L);
    QCOMPARE(k.last().p, 1.0L);
    QCOMPARE(k.first().guete, 1.0L);
    QCOMPARE(k.last().guete, 1.0L);
    QVERIFY(relativNah(k[50].guete, zwei.alphaStrich, 1e-15L));
    const Entscheidungsregel rechts = RegelBerechnen(Testart::Rechtsseitig, 100, 0.5, 0.05);
    const QList<GuetePunkt> kr = Guetekurve(rechts, 200);
    QCOMPARE(kr.first().guete, 0.0L);
    QCOMPARE(kr.last().guete, 1.0L);
    for (int i = 1; i < kr.size(); ++i)
        QVERIFY(kr[i].guete >= kr[i - 1].guete);
    // The bar chart's distribution sums to 1 and is free of underflow at n = 10000.
    const QList<long double> b = BinomVerteilung(10000, 0.5);
    QCOMPARE(b.size(), 10001);
    QVERIFY(relativNah(summe(b, 0, 10000), 1, 1e-12L));
    QVERIFY(b[0] > 0 && b[0] < 1e-3000L);
    QVERIFY(relativNah(b[0], direkteVerteilung(10000, 0.5)[0], 1e-9L));
}

void TstBinomialtest::ungueltigeEinstellung_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p0");
    QTest::addColumn<double>("alpha");
    QTest::newRow("n = 0") << 0 << 0.5 << 0.05;
    QTest::newRow("n zu groß") << 10001 << 0.5 << 0.05;
    QTest::newRow("p0 = 0") << 100 << 0.0 << 0.05;
    QTest::newRow("p0 = 1") << 100 << 1.0 << 0.05;
    QTest::newRow("alpha = 0") << 100 << 0.5 << 0.0;
    QTest::newRow("alpha = 1") << 100 << 0.5 << 1.0;
    QTest::newRow("p0 NaN") << 100 << std::nan("") << 0.05;
}

// A set-up that is no test gives the empty region, never a rule from nonsense.
void TstBinomialtest::ungueltigeEinstellung()
{
    QFETCH(int, n);
    QFETCH(double, p0);
    QFETCH(double, alpha);
    QVERIFY(!TestGueltig(n, p0, alpha));
    const Entscheidungsregel r = RegelBerechnen(Testart::Zweiseitig, n, p0, alpha);
    QVERIFY(r.leer());
    QCOMPARE(r.alphaStrich, 0.0L);
}

QTEST_GUILESS_MAIN(TstBinomialtest)
#include "tst_binomialtest.moc"
