/*
 * Computes the test once in VergleichBerechnen and returns a Vergleich whose methods only turn the
 * stored figures into text. pText and satz ask pruefbar first, since pWert keeps its default of 1
 * where nothing can be tested; hinweise then names the reason. alsText wraps the rows of
 * zeilenText in title, headers and closing figures. Texts are built at each call, so they follow
 * the language then set.
 */
#include "Vergleich.h"

#include "Zahltext.h"

#include <QCoreApplication>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

Vergleich VergleichBerechnen(const QList<VergleichsWert>& werte, int n)
{
    Vergleich v;
    v.n = std::max(n, 0);
    for (const VergleichsWert& w : werte) {
        v.pSumme += w.p;
        // Written as a negation so that a NaN is left out as well, which p <= 0 would let through.
        if (!(w.p > 0)) {
            v.unmoeglich += w.anzahl;
            continue;
        }
        VergleichsZeile z{w.text, w.anzahl, v.n * w.p, 0};
        // Without trials erwartet is 0 and the division must not happen. Example: 12 hits at n =
        // 60 and p = 1/6 give 2² / 10 = 0.4.
        if (z.erwartet > 0) {
            const long double d = z.anzahl - z.erwartet;
            z.beitrag = d * d / z.erwartet;
        }
        v.chiQuadrat += z.beitrag;
        v.wenigErwartet = v.wenigErwartet || z.erwartet < 5;
        v.zeilen << z;
    }
    // Stays at 0 when no outcome is possible, where the subtraction would give −1.
    v.freiheitsgrade = std::max(int(v.zeilen.size()) - 1, 0);
    // pruefbar reads n and freiheitsgrade, so both must be set by now; the distribution needs more
    // than 0 degrees of freedom.
    if (v.pruefbar() && std::isfinite(v.chiQuadrat)) {
        // The complement directly: 1 − cdf loses every digit of a small p.
        const boost::math::chi_squared_distribution<double> verteilung(v.freiheitsgrade);
        v.pWert = boost::math::cdf(boost::math::complement(verteilung, static_cast<double>(v.chiQuadrat)));
    }
    return v;
}

QString Vergleich::pText() const
{
    if (!pruefbar())
        return QStringLiteral("–");
    if (pWert < KleinsterP)
        return QStringLiteral("< ") + DezimalText(KleinsterP, 4);
    return DezimalText(pWert, 4);
}

QString Vergleich::chiText() const { return DezimalText(chiQuadrat, 2); }

QString Vergleich::satz() const
{
    if (!pruefbar())
        return {};
    // Below 1 % two decimals are kept, so that a small share does not read as 0 %: 0.004 becomes
    // 0,40 % in German, 0.25 becomes 25 %.
    QString anteil;
    if (pWert < KleinsterP)
        anteil = QCoreApplication::translate("Vergleich", "weniger als %1 %").arg(DezimalText(KleinsterP * 100, 2));
    else if (pWert < 0.01)
        anteil = DezimalText(pWert * 100, 2) + QStringLiteral(" %");
    else
        anteil = DezimalText(pWert * 100, 0) + QStringLiteral(" %");
    if (n == 1)
        return QCoreApplication::translate("Vergleich",
                                           "Eine mindestens so große Abweichung kommt bei diesem Zufallsexperiment "
                                           "in %1 aller Serien von einem Versuch vor.")
            .arg(anteil);
    return QCoreApplication::translate("Vergleich",
                                       "Eine mindestens so große Abweichung kommt bei diesem Zufallsexperiment "
                                       "in %1 aller Serien von %2 Versuchen vor.")
        .arg(anteil)
        .arg(n);
}

QStringList Vergleich::hinweise() const
{
    QStringList h;
    // The order matters: without trials wenigErwartet is set too for any possible outcome, but
    // only the first reason that applies is given.
    if (n <= 0)
        h << QCoreApplication::translate("Vergleich", "Es wurde noch kein Versuch durchgeführt.");
    else if (freiheitsgrade == 0)
        h << QCoreApplication::translate("Vergleich",
                                         "Es ist nur ein Ergebnis möglich; da gibt es nichts zu vergleichen.");
    else if (wenigErwartet)
        h << QCoreApplication::translate("Vergleich",
                                         "Mindestens eine erwartete Anzahl ist kleiner als 5. Dann ist der Test "
                                         "nicht zuverlässig: Mache mehr Versuche.");
    // Outside the chain above, so this note can join one of the others.
    if (unmoeglich > 0)
        h << QCoreApplication::translate("Vergleich",
                                         "Fehler im Modell: %1 Versuche ergaben ein Ergebnis mit der "
                                         "Wahrscheinlichkeit 0.")
                 .arg(unmoeglich);
    return h;
}

QStringList Vergleich::kopf()
{
    return {QCoreApplication::translate("Vergleich", "Ergebnis"), QCoreApplication::translate("Vergleich", "Anzahl H"),
            QCoreApplication::translate("Vergleich", "Erwartet n·p"),
            QCoreApplication::translate("Vergleich", "Beitrag (H − n·p)²/(n·p)")};
}

QList<QStringList> Vergleich::zeilenText() const
{
    QList<QStringList> t;
    for (const VergleichsZeile& z : zeilen)
        t << QStringList{z.text, QString::number(z.anzahl), DezimalText(z.erwartet, 2), DezimalText(z.beitrag, 2)};
    // Both sums are printed as n, not added from the rows; the expected counts add up to n when
    // pSumme is 1.
    t << QStringList{QCoreApplication::translate("Vergleich", "Summe"), QString::number(n), QString::number(n),
                     chiText()};
    return t;
}

QList<QStringList> Vergleich::alsText() const
{
    // Rows differ in length: the title has one field, the table four, the closing figures two.
    QList<QStringList> t{{QCoreApplication::translate("Vergleich", "Vergleich mit der Theorie")}, kopf()};
    t << zeilenText();
    t << QStringList{QCoreApplication::translate("Vergleich", "Freiheitsgrade"), QString::number(freiheitsgrade)};
    t << QStringList{QStringLiteral("χ²"), chiText()};
    t << QStringList{QCoreApplication::translate("Vergleich", "Wahrscheinlichkeit einer mindestens so großen Abweichung"),
                     pText()};
    return t;
}
