/*
 * Measures how far the counts of a series lie from their expected values and puts the result into
 * words and table rows. VergleichBerechnen goes through the outcomes once, then, where there is
 * something to test, adds the χ²-distribution's value and the number of simulated series that
 * deviate at least as much. The text methods only read the finished fields. The vectors handed to
 * the simulation are filled in step with zeilen, so one index means the same outcome in all of
 * them.
 */
#include "Vergleich.h"

#include "Serienziehung.h"
#include "Sprache.h"
#include "Zahltext.h"

#include <QCoreApplication>
#include <boost/math/distributions/chi_squared.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A series' χ² that differs from the observed one only by rounding (the same
// counts in another order, a mirror image) counts as at least as large.
constexpr long double Gleichheit = 1e-10L;

// Below an expected count of 5 the approximation is unreliable.
constexpr long double WenigErwartet = 5 * (1 - Gleichheit);

// ganz / 10^dezimalen with the interface language's decimal sign.
QString festkomma(qint64 ganz, int dezimalen)
{
    // Padding guarantees a digit before the decimal sign: 106 with 4 decimals becomes "00106",
    // then "0,0106".
    QString ziffern = QString::number(ganz).rightJustified(dezimalen + 1, QLatin1Char('0'));
    if (dezimalen > 0)
        ziffern.insert(ziffern.size() - dezimalen, Dezimalzeichen());
    return ziffern;
}

// zaehler / nenner · 10^dezimalen, an exact half rounded up (both ≥ 0).
qint64 gerundet(qint64 zaehler, qint64 nenner, int dezimalen)
{
    // Whole numbers throughout, so a half is exact: 1 / 8 with 2 decimals gives (2 · 100 + 8) / 16
    // = 13. nenner must be above 0, and twice the scaled zaehler must fit into 64 bits.
    for (int i = 0; i < dezimalen; ++i)
        zaehler *= 10;
    return (2 * zaehler + nenner) / (2 * nenner);
}

QString mitProzentzeichen(const QString& zahl)
{
    // German puts a space before the sign, one the line never breaks at.
    return zahl + (AktuelleSprache() == Sprache::Englisch ? QStringLiteral("%") : QStringLiteral("\u00A0%"));
}
} // namespace

QString GruppiertText(qint64 zahl)
{
    const QString trenner = AktuelleSprache() == Sprache::Englisch ? QStringLiteral(",") : QStringLiteral("\u00A0");
    // The sign is left off until the end, so that it is not counted as a digit in the grouping.
    QString ziffern = QString::number(std::abs(zahl));
    // Working from the right keeps the positions still to come valid. 10000 gets its separator at
    // 2; 100 starts at 0 and gets none.
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3)
        ziffern.insert(i, trenner);
    return zahl < 0 ? QStringLiteral("−") + ziffern : ziffern;
}

Vergleich VergleichBerechnen(const QList<VergleichsWert>& werte, int n, std::uint64_t startwert, int groessteN)
{
    Vergleich v;
    v.n = std::max(n, 0);
    v.groessteN = std::max(groessteN, 0);
    std::vector<double> p;
    std::vector<long double> erwartet;
    Serienziehung::Anzahlen anzahlen;
    for (const VergleichsWert& w : werte) {
        // Added before the impossible outcomes are skipped, so that the sum covers everything
        // given.
        v.pSumme += w.p;
        // Written as a negation so that a NaN is left out too.
        if (!(w.p > 0)) {
            v.unmoeglich += w.anzahl;
            continue;
        }
        // Without trials the expected count is 0; the contribution then stays 0 instead of
        // becoming 0 / 0.
        VergleichsZeile z{w.text, w.anzahl, v.n * w.p, 0};
        if (z.erwartet > 0) {
            const long double d = z.anzahl - z.erwartet;
            z.beitrag = d * d / z.erwartet;
        }
        // 30 throws of a die expect 5 of each, even where 30 · (1/6) rounds below.
        v.wenigErwartet = v.wenigErwartet || z.erwartet < WenigErwartet;
        // An unknown groessteN (0) never sets this. With p = 1/40 and at most 100 trials, 2.5 is
        // the most that can be expected.
        v.immerWenig = v.immerWenig || (v.groessteN > 0 && v.groessteN * w.p < WenigErwartet);
        v.zeilen << z;
        p.push_back(double(w.p));
        erwartet.push_back(z.erwartet);
        anzahlen.push_back(z.anzahl);
    }
    // Matters only when n exceeds groessteN: up to there, an outcome that is short at groessteN
    // trials is short at n as well.
    v.immerWenig = v.immerWenig && v.wenigErwartet;
    // The same sum the simulated series get, so that equal counts give equal χ².
    v.chiQuadrat = Serienstatistik::chiQuadrat(anzahlen, erwartet);
    // Without any possible outcome this would be −1.
    v.freiheitsgrade = std::max(int(v.zeilen.size()) - 1, 0);
    // Boost's distribution needs degrees of freedom above 0 and a finite χ². If this is skipped,
    // pWert stays 1 and serien 0, which the text methods check.
    if (v.pruefbar() && std::isfinite(v.chiQuadrat)) {
        // The complement directly: 1 − cdf loses every digit of a small p.
        const boost::math::chi_squared_distribution<double> verteilung(v.freiheitsgrade);
        v.pWert = boost::math::cdf(boost::math::complement(verteilung, static_cast<double>(v.chiQuadrat)));

        // Lowered in proportion to χ². For χ² = 0 the threshold is 0 too, and every series counts.
        const long double schwelle = v.chiQuadrat * (1 - Gleichheit);
        Serienziehung ziehung(p, v.n, startwert);
        v.serien = Vergleich::SimulierteSerien;
        // The drawn counts come in the order of p, which is also that of erwartet.
        v.serienMindestens = ziehung.zaehlen(v.serien,
            [&](const Serienziehung::Anzahlen& a) { return Serienstatistik::chiQuadrat(a, erwartet) >= schwelle; });
    }
    return v;
}

QString Vergleich::pText() const
{
    if (!pruefbar())
        return QStringLiteral("–");
    // Compares the unrounded value: 0.00009999 reads as "< 0,0001" although it would round to
    // 0,0001.
    if (pWert < KleinsterP)
        return QStringLiteral("< ") + DezimalText(KleinsterP, 4);
    // Rounded once, from the value itself: through seven significant digits
    // first, 0,531249986 would become 0,5313.
    QString text = QString::number(pWert, 'f', 4);
    // QString::number writes a point whatever the language.
    text.replace(QLatin1Char('.'), Dezimalzeichen());
    return text;
}

QString Vergleich::chiText() const { return DezimalText(chiQuadrat, 2); }

QString Vergleich::anteilText() const
{
    // serien is asked as well because a χ² that is not finite leaves it at 0 even when pruefbar()
    // holds.
    if (!pruefbar() || serien <= 0)
        return QStringLiteral("–");
    // With 10000 series, one series is worth exactly 0,0001, so four decimals lose nothing.
    return festkomma(gerundet(serienMindestens, serien, 4), 4);
}

QString Vergleich::anteilMitSerien() const
{
    if (!pruefbar() || serien <= 0)
        return QStringLiteral("–");
    return QCoreApplication::translate("Vergleich", "%1 (%2 von %3 Serien)")
        .arg(anteilText(), GruppiertText(serienMindestens), GruppiertText(serien));
}

QString Vergleich::prozentText(int treffer, int serien)
{
    // Plain 0 and 100 are kept for none and all of the series; this also keeps 0 away from the
    // logarithm below.
    if (serien <= 0 || treffer <= 0)
        return mitProzentzeichen(QStringLiteral("0"));
    if (treffer >= serien)
        return mitProzentzeichen(QStringLiteral("100"));
    // Two significant digits of the share, no finer than one series in all.
    const double prozent = 100.0 * treffer / serien;
    // 43 % gives 1 − 1 = 0 decimals, 1.06 % gives 1 and 0.35 % gives 2.
    int dezimalen = std::max(0, 1 - int(std::floor(std::log10(prozent))));
    // Counts the decimals at which a single series is a whole step: for 10000 series 2, as one is
    // 0.01 %. So 3 of them read 0,03 and not 0,030. A number such as 3 never divides a power of
    // ten, hence the limit of 8.
    int feinste = 0;
    for (qint64 stufe = 100; feinste < 8 && stufe % serien != 0; stufe *= 10)
        ++feinste;
    dezimalen = std::min(dezimalen, feinste);
    // Never a 100 % that is not: as many decimals as it takes to stay below.
    const auto gerundetProzent = [&](int d) { return gerundet(qint64(treffer) * 100, serien, d); };
    // 9999 of 10000 rounds to 100 with no decimals and to 100,0 with one; with two it is 99,99 and
    // the loop ends.
    while (dezimalen < 8 && gerundetProzent(dezimalen) >= gerundet(100, 1, dezimalen))
        ++dezimalen;
    return mitProzentzeichen(festkomma(gerundetProzent(dezimalen), dezimalen));
}

QString Vergleich::satz() const
{
    // The empty text makes alsText leave out its row.
    if (!pruefbar() || serien <= 0)
        return {};
    // Follows "von" in each of the sentences below, so the German needs the dative.
    const QString versuche = n == 1 ? QCoreApplication::translate("Vergleich", "einem Versuch")
                                    : QCoreApplication::translate("Vergleich", "%1 Versuchen").arg(GruppiertText(n));
    // None and all are told by the counts, not by the rounded percentage, and get sentences
    // without one.
    if (serienMindestens == 0)
        return QCoreApplication::translate("Vergleich",
            "Eine mindestens so große Abweichung kam in keiner der %1 simulierten Serien von %2 vor: "
            "Bei diesem Zufallsexperiment ist sie sehr selten.")
            .arg(GruppiertText(serien), versuche);
    if (serienMindestens >= serien)
        return QCoreApplication::translate(
            "Vergleich", "Eine mindestens so große Abweichung kam in allen %1 simulierten Serien von %2 vor.")
            .arg(GruppiertText(serien), versuche);
    return QCoreApplication::translate("Vergleich",
        "Eine mindestens so große Abweichung kommt bei diesem Zufallsexperiment in etwa %1 aller Serien "
        "von %2 vor.")
        .arg(prozentText(serienMindestens, serien), versuche);
}

QStringList Vergleich::hinweise() const
{
    // The first chain gives at most one note, and its order matters: without trials every expected
    // count is 0, which would otherwise be reported as too small. The case with groessteN must
    // precede the general one, which is true whenever it is.
    QStringList h;
    if (n <= 0)
        h << QCoreApplication::translate("Vergleich", "Es wurde noch kein Versuch durchgeführt.");
    else if (freiheitsgrade == 0)
        h << QCoreApplication::translate(
            "Vergleich", "Es ist nur ein Ergebnis möglich; da gibt es nichts zu vergleichen.");
    else if (wenigErwartet && immerWenig)
        h << QCoreApplication::translate("Vergleich",
            "Mindestens eine erwartete Anzahl ist kleiner als 5, und sie bleibt es auch bei %1 Versuchen, den "
            "meisten, die hier möglich sind. Die Näherung (χ²-Verteilung) ist dann nicht zuverlässig: "
            "Maßgeblich ist der Anteil der simulierten Serien.")
                 .arg(GruppiertText(groessteN));
    else if (wenigErwartet)
        h << QCoreApplication::translate("Vergleich",
            "Mindestens eine erwartete Anzahl ist kleiner als 5. Dann ist die Näherung (χ²-Verteilung) nicht "
            "zuverlässig: Maßgeblich ist der Anteil der simulierten Serien. Mit mehr Versuchen wird auch die "
            "Näherung zuverlässig.");
    // Outside the chain, so a model fault is reported beside any other note.
    if (unmoeglich == 1)
        h << QCoreApplication::translate(
            "Vergleich", "Fehler im Modell: 1 Versuch ergab ein Ergebnis mit der Wahrscheinlichkeit 0.");
    else if (unmoeglich > 1)
        h << QCoreApplication::translate(
            "Vergleich", "Fehler im Modell: %1 Versuche ergaben ein Ergebnis mit der Wahrscheinlichkeit 0.")
                 .arg(unmoeglich);
    return h;
}

QStringList Vergleich::kopf()
{
    // Same order as the columns in zeilenText; change both together.
    return { QCoreApplication::translate("Vergleich", "Ergebnis"), QCoreApplication::translate("Vergleich", "Anzahl H"),
        QCoreApplication::translate("Vergleich", "Erwartet n·p"),
        QCoreApplication::translate("Vergleich", "Beitrag (H − n·p)²/(n·p)") };
}

QString Vergleich::anteilTitel()
{
    return QCoreApplication::translate("Vergleich", "Anteil der simulierten Serien mit mindestens so großem χ²");
}

QString Vergleich::naeherungTitel() { return QCoreApplication::translate("Vergleich", "Näherung (χ²-Verteilung)"); }

QList<QStringList> Vergleich::zeilenText() const
{
    QList<QStringList> t;
    for (const VergleichsZeile& z : zeilen)
        t << QStringList { z.text, QString::number(z.anzahl), DezimalText(z.erwartet, 2), DezimalText(z.beitrag, 2) };
    // The sums are n and χ² themselves, not totals of the rounded figures above.
    t << QStringList { QCoreApplication::translate("Vergleich", "Summe"), QString::number(n), QString::number(n),
        chiText() };
    return t;
}

QList<QStringList> Vergleich::alsText() const
{
    QList<QStringList> t { { QCoreApplication::translate("Vergleich", "Vergleich mit der Theorie") }, kopf() };
    // Appends each row of the list, whereas a QStringList on the right adds one row. Rows
    // therefore differ in length: four fields here, two for the figures that follow.
    t << zeilenText();
    t << QStringList { QCoreApplication::translate("Vergleich", "Freiheitsgrade"), QString::number(freiheitsgrade) };
    t << QStringList { QStringLiteral("χ²"), chiText() };
    t << QStringList { anteilTitel(), anteilText() };
    t << QStringList { QCoreApplication::translate("Vergleich", "Simulierte Serien"), QString::number(serien) };
    t << QStringList { naeherungTitel(), pText() };
    for (const QString& h : hinweise())
        t << QStringList { QCoreApplication::translate("Vergleich", "Hinweis"), h };
    if (const QString s = satz(); !s.isEmpty())
        t << QStringList { QCoreApplication::translate("Vergleich", "In Worten"), s };
    return t;
}
