/*
 * Checks the arithmetic behind the graph and tables without opening a window: checkpoint steps,
 * dot positions, drawing of outcomes, axis marks, table layouts, headline, series counting and
 * funnel edges. Expected numbers stand as literals in the data slots, and each matching test slot
 * fetches one row, builds a fresh model from a choice and a trial count, and compares. Only the
 * series test keeps state across steps, feeding one series trial by trial beside its own tally.
 * The rows share a few constants, so changing the origin, a scale or the rounding in the model
 * breaks several tests at once.
 */
#include "GrenzwertModell.h"
#include "Skala.h"

#include <QtTest>
#include <cmath>

namespace {
// The braces fill the start values by position: first the choice (0 coin, 1 die, 2 wheel), then
// the number of trials. Both are plain integers, so swapping them would still compile.
GrenzwertModell modell(int auswahl, int n) { return GrenzwertModell({auswahl, n}); }

// The fixed texts of a layout as "row,column:text", in their order.
QStringList texte(const Tabellenlayout& t)
{
    QStringList s;
    // The text is inserted last, so a percent sign with a digit inside it could not be mistaken
    // for a place marker. Positions count from zero, row before column.
    for (const Tabellentext& e : t.texte)
        s << QStringLiteral("%1,%2:%3").arg(e.zeile).arg(e.spalte).arg(e.text);
    return s;
}
} // namespace

// Qt Test finds the slots by name through the meta-object and runs a slot once per row added by
// its partner ending in _data. Renaming one of a pair without the other separates the test from
// its rows.
class TstGrenzwertModell : public QObject {
    Q_OBJECT
private slots:
    void schrittweite_data();
    void schrittweite();
    void punkte_data();
    void punkte();
    void ziehen_data();
    void ziehen();
    void achsen_data();
    void achsen();
    void tabellen_data();
    void tabellen();
    void tabellenMitten();
    void kontrollText_data();
    void kontrollText();
    void serie_data();
    void serie();
    void ueberschrift_data();
    void ueberschrift();
    void trichter_data();
    void trichter();
    void trichterBaender_data();
    void trichterBaender();
};

// The step is a tenth of the series, with halves rounded to the even number. The count is how many
// whole steps fit into the series, so rounding up can cost the tenth checkpoint.
void TstGrenzwertModell::schrittweite_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("kontrollpunkte");
    QTest::addColumn<QString>("letzteMarke");
    QTest::newRow("500") << 500 << 50 << 10 << "500";
    // 55,5 rounds to 56: the tenth checkpoint, 560, lies beyond the series.
    QTest::newRow("555") << 555 << 56 << 9 << "560";
    // 54,5 rounds to the even 54: ten checkpoints, the last at 540.
    QTest::newRow("545") << 545 << 54 << 10 << "540";
    QTest::newRow("1000") << 1000 << 100 << 10 << "1000";
    // 499,5 lies between 499 and the even 500, so it becomes 500. The tenth checkpoint would be
    // 5000, five trials too late, which leaves nine.
    QTest::newRow("4995") << 4995 << 500 << 9 << "5000";
    QTest::newRow("5000") << 5000 << 500 << 10 << "5000";
}

void TstGrenzwertModell::schrittweite()
{
    QFETCH(int, n);
    QFETCH(int, schritt);
    QFETCH(int, kontrollpunkte);
    QFETCH(QString, letzteMarke);
    // The step and the axis labels depend on the number of trials alone, so each choice must give
    // the same values.
    for (int auswahl = 0; auswahl < 3; ++auswahl) {
        const GrenzwertModell m = modell(auswahl, n);
        QCOMPARE(m.Schrittweite(), schritt);
        QCOMPARE(m.Kontrollpunkte(n), kontrollpunkte);
        QCOMPARE(m.Kontrollpunkt(3), 3 * schritt);
        QCOMPARE(m.xMarke(0), QStringLiteral("0"));
        // The last label is ten steps, not the number of trials: 560 for a series of 555, 540 for
        // one of 545.
        QCOMPARE(m.xMarke(10), letzteMarke);
    }
}

// The x-axis spreads the series over 900 pixels from x = 50, and y counts up from row 370 at 340,
// 1100 or 800 pixels per unit for coin, die and wheel. Both offsets are rounded half to even. The
// last coin throw gives 50 + 900 = 950 and 370 - 0,5 · 340 = 200.
void TstGrenzwertModell::punkte_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("h"); // times the outcome has occurred …
    QTest::addColumn<int>("t"); // … after this many trials
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("Münze, erster Wurf") << 0 << 500 << 1 << 1 << 52 << 30;
    QTest::newRow("Münze, letzter Wurf") << 0 << 500 << 250 << 500 << 950 << 200;
    QTest::newRow("Münze, 1 von 8: 42,5 → 42") << 0 << 500 << 1 << 8 << 64 << 328;
    QTest::newRow("Münze, 3 von 8: 127,5 → 128") << 0 << 500 << 3 << 8 << 64 << 242;
    QTest::newRow("600 Versuche, x 1,5 → 2") << 0 << 600 << 1 << 1 << 52 << 30;
    QTest::newRow("600 Versuche, x 4,5 → 4") << 0 << 600 << 1 << 3 << 54 << 257;
    // A relative frequency of 1 lies 1100 pixels above the axis, so y is 370 - 1100 = -730. The
    // model returns this unclamped; whoever draws the dot must cope with rows outside the canvas.
    QTest::newRow("Würfel, erster Wurf außerhalb") << 1 << 1000 << 1 << 1 << 51 << -730;
    QTest::newRow("Würfel, 1 von 8: 137,5 → 138") << 1 << 1000 << 1 << 8 << 57 << 232;
    QTest::newRow("Würfel, letzter Wurf") << 1 << 5000 << 833 << 5000 << 950 << 187;
    QTest::newRow("Glücksrad, 1 von 3") << 2 << 555 << 1 << 3 << 55 << 103;
    QTest::newRow("Glücksrad, letzter Versuch") << 2 << 555 << 180 << 555 << 950 << 111;
}

void TstGrenzwertModell::punkte()
{
    QFETCH(int, auswahl);
    QFETCH(int, n);
    QFETCH(int, h);
    QFETCH(int, t);
    QFETCH(int, x);
    QFETCH(int, y);
    const GrenzwertModell m = modell(auswahl, n);
    QCOMPARE(m.punktX(t), x);
    QCOMPARE(m.punktY(h, t), y);
}

void TstGrenzwertModell::ziehen_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("zahl"); // what the random source gives
    QTest::addColumn<int>("bereich"); // what it is asked for
    QTest::addColumn<int>("ausgang");
    QTest::newRow("Münze 0") << 0 << 0 << 2 << 0;
    QTest::newRow("Münze 1") << 0 << 1 << 2 << 1;
    QTest::newRow("Würfel, eine Eins") << 1 << 0 << 6 << 0;
    QTest::newRow("Würfel, eine Sechs") << 1 << 5 << 6 << 5;
    // Sectors of 120°, 100°, 80° and 60°, counted from 0°.
    QTest::newRow("Rad 0°") << 2 << 0 << 360 << 0;
    // The sectors end at the running sums 120, 220, 300 and 360. A border degree belongs to the
    // sector it opens: 119 is still outcome 0, 120 already outcome 1.
    QTest::newRow("Rad 119°") << 2 << 119 << 360 << 0;
    QTest::newRow("Rad 120°") << 2 << 120 << 360 << 1;
    QTest::newRow("Rad 219°") << 2 << 219 << 360 << 1;
    QTest::newRow("Rad 220°") << 2 << 220 << 360 << 2;
    QTest::newRow("Rad 299°") << 2 << 299 << 360 << 2;
    QTest::newRow("Rad 300°") << 2 << 300 << 360 << 3;
    QTest::newRow("Rad 359°") << 2 << 359 << 360 << 3;
}

// The random source is passed in as a function, so a fixed number replaces chance and the lambda
// records the range it was asked for.
void TstGrenzwertModell::ziehen()
{
    QFETCH(int, auswahl);
    QFETCH(int, zahl);
    QFETCH(int, bereich);
    QFETCH(int, ausgang);
    QList<int> gefragt;
    const int i = modell(auswahl, 500).ziehen([&](int n) {
        gefragt << n;
        return zahl;
    });
    // Comparing the whole list also proves that one draw asks the source exactly once; a second
    // request would add an entry.
    QCOMPARE(gefragt, QList<int>{bereich});
    QCOMPARE(i, ausgang);
    // The static lookup takes degrees, so it is compared for the wheel only; the coin's and the
    // die's numbers are not angles.
    if (auswahl == 2)
        QCOMPARE(GrenzwertModell::SektorAusgang(zahl), ausgang);
}

// Each line marks a probability at the dots' scale. For the wheel's first sector that is 370 -
// round(800 / 3) = 370 - 267 = 103, and for the die 370 - round(1100 / 6) = 187.
void TstGrenzwertModell::achsen_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QList<int>>("linien");
    QTest::addColumn<QList<int>>("markenY");
    QTest::addColumn<QStringList>("markenText");
    // The coin's ticks at 0, ½ and 1 of its scale carry those values.
    QTest::newRow("Münze") << 0 << QList<int>{200} << QList<int>{370, 200, 30}
                           << QStringList{"0", "0,50", "1,00"};
    QTest::newRow("Würfel") << 1 << QList<int>{187} << QList<int>{370, 260, 150, 40}
                            << QStringList{"0", "0,1", "0,2", "0,3"};
    QTest::newRow("Glücksrad") << 2 << QList<int>{103, 148, 192, 237} << QList<int>{370, 290, 210, 130, 50}
                               << QStringList{"0", "0,1", "0,2", "0,3", "0,4"};
}

void TstGrenzwertModell::achsen()
{
    QFETCH(int, auswahl);
    QFETCH(QList<int>, linien);
    QFETCH(QList<int>, markenY);
    QFETCH(QStringList, markenText);
    const GrenzwertModell m = modell(auswahl, 1000);
    QCOMPARE(m.LinienY(), linien);
    QList<int> y;
    QStringList text;
    for (const auto& marke : m.yMarken()) {
        y << marke.y;
        text << marke.text;
    }
    QCOMPARE(y, markenY);
    QCOMPARE(text, markenText);
    // A label stands where its value would put a dot.
    for (int k = 1; k < markenY.size(); ++k) {
        // The labels carry a decimal comma, so the default locale must read one. A text it cannot
        // parse yields 0, and the comparison would then expect row 370.
        const long double wert = QLocale().toDouble(markenText[k]);
        QCOMPARE(markenY[k], GrenzwertModell::AchseY - Runden(wert * m.Massstab()));
    }
}

// The count table has a heading, one row per outcome and a sum row; the checkpoint table has no
// sum row, hence 4 against 3 rows for the coin. The order of the texts is part of the expectation:
// the sum label comes before the outcome labels.
void TstGrenzwertModell::tabellen_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("zaehlZeilen");
    QTest::addColumn<QStringList>("zaehlTexte");
    QTest::addColumn<int>("kontrollZeilen");
    QTest::addColumn<QStringList>("kontrollTexte");
    QTest::newRow("Münze 500") << 0 << 500 << 4
                               << QStringList{"0,0:Wappen", "0,1:Anzahl", "0,2:h(E)", "3,0:Summe", "1,0:0", "2,0:1"}
                               << 3
                               << QStringList{"0,0:Anzahl", "0,1:50", "0,2:100", "0,3:150", "0,4:200", "0,5:250",
                                              "0,6:300", "0,7:350", "0,8:400", "0,9:450", "0,10:500", "1,0:h(0)",
                                              "2,0:h(1)"};
    QTest::newRow("Würfel 1000") << 1 << 1000 << 8
                                 << QStringList{"0,0:Augen", "0,1:Anzahl", "0,2:h(E)", "7,0:Summe", "1,0:1", "2,0:2",
                                                "3,0:3", "4,0:4", "5,0:5", "6,0:6"}
                                 << 7
                                 << QStringList{"0,0:Anzahl", "0,1:100", "0,2:200", "0,3:300", "0,4:400", "0,5:500",
                                                "0,6:600", "0,7:700", "0,8:800", "0,9:900", "0,10:1000", "1,0:h(1)",
                                                "2,0:h(2)", "3,0:h(3)", "4,0:h(4)", "5,0:h(5)", "6,0:h(6)"};
    // The heading shows all ten checkpoints, even 560, which a series of 555 trials never reaches.
    QTest::newRow("Glücksrad 555") << 2 << 555 << 6
                                   << QStringList{"0,0:Sektoren", "0,1:Anzahl", "0,2:h(E)", "5,0:Summe", "1,0:1",
                                                  "2,0:2", "3,0:3", "4,0:4"}
                                   << 5
                                   << QStringList{"0,0:Anzahl", "0,1:56", "0,2:112", "0,3:168", "0,4:224", "0,5:280",
                                                  "0,6:336", "0,7:392", "0,8:448", "0,9:504", "0,10:560", "1,0:h(1)",
                                                  "2,0:h(2)", "3,0:h(3)", "4,0:h(4)"};
}

void TstGrenzwertModell::tabellen()
{
    QFETCH(int, auswahl);
    QFETCH(int, n);
    QFETCH(int, zaehlZeilen);
    QFETCH(QStringList, zaehlTexte);
    QFETCH(int, kontrollZeilen);
    QFETCH(QStringList, kontrollTexte);
    const GrenzwertModell m = modell(auswahl, n);
    const Tabellenlayout z = m.ZaehlTabelle();
    const Tabellenlayout k = m.KontrollTabelle();
    QCOMPARE(z.zeilen, zaehlZeilen);
    QCOMPARE(m.SummenZeile(), zaehlZeilen - 1);
    QCOMPARE(texte(z), zaehlTexte);
    QCOMPARE(k.zeilen, kontrollZeilen);
    QCOMPARE(texte(k), kontrollTexte);
    // Outcome rows in their outcome's colour, everything else black.
    for (const Tabellenlayout* t : {&z, &k})
        for (const Tabellentext& e : t->texte) {
            // Row r of the first column names outcome r - 1. The upper bound keeps the sum label
            // black, and the column test does the same for the headings to the right.
            const bool ausgang = e.spalte == 0 && e.zeile >= 1 && e.zeile <= m.AnzAusgaenge();
            QCOMPARE(e.farbe, ausgang ? GrenzwertModell::AusgangsFarbe(e.zeile - 1) : Farbe::Schwarz);
        }
}

// The die is used because its six outcomes give the tallest tables, so a fit here covers the coin
// and the wheel too.
void TstGrenzwertModell::tabellenMitten()
{
    const GrenzwertModell m = modell(1, 1000);
    const Tabellenlayout z = m.ZaehlTabelle();
    const Tabellenlayout k = m.KontrollTabelle();
    QCOMPARE(z.spalten(), 3);
    QVERIFY(z.fett);
    QCOMPARE(k.spalten(), 11);
    QVERIFY(!k.fett);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(z.spaltenMitte(c), 65 + 80 * c);
    for (int c = 0; c < 11; ++c)
        QCOMPARE(k.spaltenMitte(c), 40 + 60 * c);
    // Rows are 25 pixels apart, and the middle is 12 below a row's top because half of 25 is cut
    // to a whole number. Row 7 lies past the checkpoint table's last row, 6; its middle simply
    // continues the same spacing.
    for (int r = 0; r < 8; ++r) {
        QCOMPARE(z.zeilenMitte(r), 10 + 25 * r + 12);
        QCOMPARE(k.zeilenMitte(r), 10 + 25 * r + 12);
    }
    // Both fit their paint boxes (296 × 216 and 686 × 216).
    QVERIFY(z.x + z.breite() < 296 && z.y + z.hoehe() < 216);
    QVERIFY(k.x + k.breite() < 686 && k.y + k.hoehe() < 216);
}

void TstGrenzwertModell::kontrollText_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("0,498") << 0.498f << "0,498";
    QTest::newRow("ein Sechstel") << float(1.0L / 6) << "0,167";
    QTest::newRow("eins") << 1.0f << "1,000";
    QTest::newRow("null") << 0.0f << "0,000";
    // The float nearest to 0,0005 is slightly larger than it, so this is no tie and goes up to
    // 0,001.
    QTest::newRow("halbes Tausendstel aufwärts") << float(1.0L / 2000) << "0,001";
    QTest::newRow("27 von 56") << float(27.0L / 56) << "0,482";
}

void TstGrenzwertModell::kontrollText()
{
    QFETCH(float, wert);
    QFETCH(QString, text);
    QCOMPARE(GrenzwertModell::KontrollText(wert), text);
}

// The expected trials are the multiples of the step within the series. With 545 trials the step is
// 54, so the last column is written at 540 and the final five trials write none.
void TstGrenzwertModell::serie_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("spalten"); // trials that wrote a checkpoint column
    QTest::newRow("Münze 500") << 0 << 500 << QList<int>{50, 100, 150, 200, 250, 300, 350, 400, 450, 500};
    QTest::newRow("Würfel 555") << 1 << 555 << QList<int>{56, 112, 168, 224, 280, 336, 392, 448, 504};
    QTest::newRow("Glücksrad 545") << 2 << 545 << QList<int>{54, 108, 162, 216, 270, 324, 378, 432, 486, 540};
}

void TstGrenzwertModell::serie()
{
    QFETCH(int, auswahl);
    QFETCH(int, n);
    QFETCH(QList<int>, spalten);
    const GrenzwertModell m = modell(auswahl, n);
    GrenzwertSerie s(m);
    // A fixed cycle of outcomes, so every count and value is known.
    auto ausgangBei = [&](int t) { return (t * 7 + t / 3) % m.AnzAusgaenge(); };
    QList<int> h(m.AnzAusgaenge(), 0);
    QList<int> geschrieben;
    for (int t = 1; t <= n; ++t) {
        const int i = ausgangBei(t);
        // The tally goes up before the position is computed, since a dot shows the relative
        // frequency including its own trial.
        ++h[i];
        const GrenzwertSerie::Punkt p = s.zaehlen(i);
        QCOMPARE(p.ausgang, i);
        QCOMPARE(p.y, m.punktY(h[i], t));
        QCOMPARE(s.versuche(), t);
        // The column is asked for right after counting: it is nonzero only when the trial just
        // counted hit a checkpoint, and zero skips the block.
        if (const int q = s.kontrollspalte()) {
            geschrieben << t;
            // Columns are numbered from 1 without gaps, so the number equals how many checkpoints
            // have been written so far.
            QCOMPARE(q, int(geschrieben.size()));
            for (int j = 0; j < m.AnzAusgaenge(); ++j)
                QCOMPARE(s.Zwischenwert(j, q), float(static_cast<long double>(h[j]) / t));
        }
    }
    QCOMPARE(geschrieben, spalten);
    QCOMPARE(s.erreicht(), int(spalten.size()));
    QCOMPARE(s.Haeufigkeit(), h);
    QCOMPARE(s.Verlauf().size(), n);
    // The stored dots are those of the trials, in order.
    QCOMPARE(s.Verlauf().first().ausgang, ausgangBei(1));
    // The first trial's outcome has occurred once in one trial, so its dot stands at relative
    // frequency 1, which for the coin is row 30.
    QCOMPARE(s.Verlauf().first().y, m.punktY(1, 1));
}

void TstGrenzwertModell::ueberschrift_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("Münze") << 0 << 500
                           << "Eine Münze wird in einer Versuchsserie 500 mal geworfen. Die relativen Häufigkeiten "
                              "von Wappen h(0) bzw. h(1) nähern sich dabei der entsprechenden Wahrscheinlichkeit für "
                              "das jeweilige Ereignis.";
    QTest::newRow("Würfel") << 1 << 500
                            << "Ein Würfel wird in einer Versuchsserie 500 mal geworfen. Die relativen Häufigkeiten "
                               "der erhaltenen Augen h(1) – h(6) nähern sich dabei der entsprechenden "
                               "Wahrscheinlichkeit für das jeweilige Ereignis.";
    // The count appears without a thousands separator, which only a number of four digits can
    // show.
    QTest::newRow("Glücksrad") << 2 << 2500
                               << "Ein Glücksrad wird in einer Versuchsserie 2500 mal gedreht. Die relativen "
                                  "Häufigkeiten der erhaltenen Sektoren h(1): 120°, h(2): 100°, h(3): 80° und h(4): "
                                  "60° nähern sich dabei der entsprechenden Wahrscheinlichkeit für das jeweilige "
                                  "Ereignis.";
}

void TstGrenzwertModell::ueberschrift()
{
    QFETCH(int, auswahl);
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(modell(auswahl, n).Ueberschrift(), text);
}

// p ± 2·√(p(1 − p)/t), references from Python's math.sqrt; the pixel rows in the
// graph at the dots' scale (340, 1100 and 800 pixels per unit above y = 370).
void TstGrenzwertModell::trichter_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("t");
    QTest::addColumn<double>("unten");
    QTest::addColumn<double>("oben");
    QTest::addColumn<int>("yUnten");
    QTest::addColumn<int>("yOben");
    // The edges are not limited to the range 0 to 1: 0,5 ± 2 · 0,5 gives -0,5 and 1,5, and so rows
    // below the axis and above the canvas.
    QTest::newRow("Münze t=1") << 0 << 1 << 1 << -0.5 << 1.5 << 540 << -140;
    QTest::newRow("Münze t=10") << 0 << 0 << 10 << 0.18377223398316206 << 0.816227766016838 << 308 << 92;
    QTest::newRow("Münze t=500") << 0 << 1 << 500 << 0.4552786404500042 << 0.5447213595499958 << 215 << 185;
    QTest::newRow("Würfel t=1") << 1 << 3 << 1 << -0.5786893258332633 << 0.9120226591665965 << 1007 << -633;
    QTest::newRow("Würfel t=10") << 1 << 0 << 10 << -0.06903559372884918 << 0.4023689270621825 << 446 << -73;
    // With p = 1/6 and t = 500 the root is exactly 1/60, so the edges are 1/6 ± 1/30. The upper
    // one lies at 370 - 0,2 · 1100 = 150.
    QTest::newRow("Würfel t=500") << 1 << 5 << 500 << 0.13333333333333333 << 0.2 << 223 << 150;
    QTest::newRow("Rad 120° t=1") << 2 << 0 << 1 << -0.6094757082487301 << 1.2761423749153966 << 858 << -651;
    QTest::newRow("Rad 120° t=10") << 2 << 0 << 10 << 0.035190936333361345 << 0.6314757303333053 << 342 << -135;
    // A sector of 60° has the die's probability of 1/6 and so the same edges; only the scale of
    // 800 moves the rows, here to 370 - 160 = 210.
    QTest::newRow("Rad 60° t=500") << 2 << 3 << 500 << 0.13333333333333333 << 0.2 << 263 << 210;
}

void TstGrenzwertModell::trichter()
{
    QFETCH(int, auswahl);
    QFETCH(int, i);
    QFETCH(int, t);
    QFETCH(double, unten);
    QFETCH(double, oben);
    QFETCH(int, yUnten);
    QFETCH(int, yOben);
    const GrenzwertModell m = modell(auswahl, 500);
    // The last argument picks the edge, -1 the lower and 1 the upper. The tolerance absorbs the
    // difference between the computed root and the rounded reference.
    QVERIFY(std::abs(double(m.TrichterRand(i, t, -1)) - unten) < 1e-12);
    QVERIFY(std::abs(double(m.TrichterRand(i, t, 1)) - oben) < 1e-12);
    QCOMPARE(m.trichterY(i, t, -1), yUnten);
    QCOMPARE(m.trichterY(i, t, 1), yOben);
    // Rows count downwards, so the upper edge must have the smaller y.
    QVERIFY(m.trichterY(i, t, 1) < m.trichterY(i, t, -1));
}

// One band per probability: the coin's two outcomes and the die's six share theirs,
// drawn in grey; the wheel's four sectors differ, each band in its sector's colour.
void TstGrenzwertModell::trichterBaender_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QList<int>>("ausgaenge");
    QTest::addColumn<QList<uint>>("farben");
    QTest::newRow("Münze") << 0 << QList<int>{0} << QList<uint>{0x808080};
    QTest::newRow("Würfel") << 1 << QList<int>{0} << QList<uint>{0x808080};
    QTest::newRow("Glücksrad") << 2 << QList<int>{0, 1, 2, 3} << QList<uint>{0xFF0066, 0x669933, 0x6633FF, 0xFF6633};
}

// Each band names one outcome whose probability it stands for; for coin and die that is outcome 0.
// The order of the bands is compared as well.
void TstGrenzwertModell::trichterBaender()
{
    QFETCH(int, auswahl);
    QFETCH(QList<int>, ausgaenge);
    QFETCH(QList<uint>, farben);
    QList<int> a;
    QList<uint> f;
    for (const GrenzwertModell::Trichterband& b : modell(auswahl, 500).TrichterBaender()) {
        a << b.ausgang;
        f << b.farbe;
    }
    QCOMPARE(a, ausgaenge);
    QCOMPARE(f, farben);
}

// Starts without a GUI application, so no display is needed; a test that creates widgets or
// pixmaps cannot be added here. The moc output is included below because the class with Q_OBJECT
// is defined in a source file.
QTEST_GUILESS_MAIN(TstGrenzwertModell)
#include "tst_grenzwertmodell.moc"
