/*
 * Finds the rejection region of a binomial test and the probabilities and texts that follow from
 * it. RegelBerechnen searches for the bounds that keep the significance level and stores them in
 * an Entscheidungsregel, which guete, beta and the text methods then read. links = −1 and rechts =
 * n + 1 stand for an empty side; the tail functions return 0 there, so sums need no special case.
 * Boost supplies the distribution, while p at 0 or 1 is answered without it.
 */
#include "Binomialtest.h"

#include "Zahltext.h"

#include <QCoreApplication>
#include <boost/math/distributions/binomial.hpp>
#include <algorithm>
#include <cmath>

namespace {

using Binomial = boost::math::binomial_distribution<long double>;

constexpr long double Gleichstand = 1e-12L; // relative: a tail this close to its bound is within it

// P(X ≤ k); 0 below the support, 1 above.
long double bisHoechstens(const Binomial& b, int n, int k)
{
    if (k < 0)
        return 0;
    if (k >= n)
        return 1;
    return boost::math::cdf(b, static_cast<long double>(k));
}

// P(X ≥ k), as itself rather than 1 − P(X ≤ k − 1).
long double abMindestens(const Binomial& b, int n, int k)
{
    if (k <= 0)
        return 1;
    if (k > n)
        return 0;
    // P(X ≥ k) equals P(X > k − 1), which the complement computes directly. Subtracting from 1
    // would lose a very small tail to rounding.
    return boost::math::cdf(boost::math::complement(b, static_cast<long double>(k - 1)));
}

// With n = 1, p₀ = 0.5 and a bound of 0.5, P(X ≤ 0) meets the bound exactly. It must count as
// within it even if rounding lifts it slightly.
bool innerhalb(long double schwanz, long double schranke) { return schwanz <= schranke * (1 + Gleichstand); }

// The largest k in −1 … n with P(X ≤ k) ≤ schranke (−1 when even X ≤ 0 is too likely).
int linkeGrenze(const Binomial& b, int n, long double schranke)
{
    // Bisection works because P(X ≤ k) never falls as k grows; mitte stays in 0 … n. For n = 10, p
    // = 0.5 and bound 0.05 it tries 5, 2, 0, 1 and returns 1: P(X ≤ 1) ≈ 0.011 fits, P(X ≤ 2) ≈
    // 0.055 does not.
    int gut = -1, schlecht = n + 1; // P(X ≤ gut) within, P(X ≤ schlecht) not (or beyond n)
    while (schlecht - gut > 1) {
        const int mitte = gut + (schlecht - gut) / 2;
        if (innerhalb(bisHoechstens(b, n, mitte), schranke))
            gut = mitte;
        else
            schlecht = mitte;
    }
    return gut;
}

// The smallest k in 0 … n + 1 with P(X ≥ k) ≤ schranke (n + 1 when even X ≥ n is too likely).
int rechteGrenze(const Binomial& b, int n, long double schranke)
{
    // The mirror image: gut comes down from n + 1. The same numbers try 5, 8, 9 and return 9,
    // since P(X ≥ 8) ≈ 0.055 is too much.
    int gut = n + 1, schlecht = -1;
    while (gut - schlecht > 1) {
        const int mitte = schlecht + (gut - schlecht) / 2;
        if (innerhalb(abMindestens(b, n, mitte), schranke))
            gut = mitte;
        else
            schlecht = mitte;
    }
    return gut;
}

} // namespace

bool TestGueltig(int n, long double p0, long double alpha)
{
    // NaN fails these comparisons too and so counts as invalid.
    return n >= 1 && n <= 10000 && p0 > 0 && p0 < 1 && alpha > 0 && alpha < 1;
}

Entscheidungsregel RegelBerechnen(Testart art, int n, long double p0, long double alpha)
{
    Entscheidungsregel r;
    r.art = art;
    r.n = n;
    r.p0 = p0;
    r.alpha = alpha;
    // Both sides start empty. Invalid input returns this rule, and a one-sided test leaves its
    // other side so.
    r.links = -1;
    r.rechts = n + 1;
    if (!TestGueltig(n, p0, alpha))
        return r;
    const Binomial b(n, p0);
    switch (art) {
    case Testart::Zweiseitig:
        r.links = linkeGrenze(b, n, alpha / 2);
        r.rechts = rechteGrenze(b, n, alpha / 2);
        break;
    case Testart::Linksseitig:
        r.links = linkeGrenze(b, n, alpha);
        break;
    case Testart::Rechtsseitig:
        r.rechts = rechteGrenze(b, n, alpha);
        break;
    }
    // The level really used, at most alpha apart from the tiny tolerance. For n = 10, p₀ = 0.5,
    // alpha = 0.05 on two sides, each tail may hold 0.025; the bounds are 1 and 9 and the sum is
    // about 0.021.
    r.alphaStrich = bisHoechstens(b, n, r.links) + abMindestens(b, n, r.rechts);
    return r;
}

bool Entscheidungsregel::nullhypotheseGilt(long double p) const
{
    switch (art) {
    case Testart::Zweiseitig:
        return p == p0;
    case Testart::Linksseitig:
        return p >= p0;
    case Testart::Rechtsseitig:
        return p <= p0;
    }
    return false;
}

long double Entscheidungsregel::guete(long double p) const
{
    if (n < 1)
        return 0;
    // At p = 0 X is surely 0, and at p = 1 surely n, so the answer is 1 or 0 by whether that value
    // is rejected.
    if (p <= 0)
        return ablehnen(0) ? 1 : 0;
    if (p >= 1)
        return ablehnen(n) ? 1 : 0;
    const Binomial b(n, p);
    return bisHoechstens(b, n, links) + abMindestens(b, n, rechts);
}

long double Entscheidungsregel::beta(long double p) const
{
    if (n < 1)
        return 1;
    if (p <= 0)
        return ablehnen(0) ? 0 : 1;
    if (p >= 1)
        return ablehnen(n) ? 0 : 1;
    // No count lies between the bounds, so H₀ is never kept.
    if (rechts - links <= 1)
        return 0;
    const Binomial b(n, p);
    // P(links < X < rechts) as a difference of two tails on the side away from the
    // bulk of B(n, p), where both are small and nothing cancels.
    long double wert;
    // For n = 100, links = 40, rechts = 61 and p = 0.2 the mean 20 lies below the interval, so P(X
    // ≥ 41) − P(X ≥ 61) is taken. At p = 0.5 it is P(X ≤ 60) − P(X ≤ 40).
    if (n * p <= links)
        wert = abMindestens(b, n, links + 1) - abMindestens(b, n, rechts);
    else
        wert = bisHoechstens(b, n, rechts - 1) - bisHoechstens(b, n, links);
    // Rounding can push the difference slightly below 0 or above 1.
    return std::clamp(wert, 0.0L, 1.0L);
}

long double Entscheidungsregel::fehlerWahrscheinlichkeit(long double p) const
{
    // Where H₀ holds the error is to reject it, otherwise to keep it. p = p₀ counts as H₀ in each
    // kind of test.
    return nullhypotheseGilt(p) ? guete(p) : beta(p);
}

namespace {
// How H₀ and H₁ compare p with p₀ in each kind of test.
QString vergleich(Testart art, bool gegen)
{
    switch (art) {
    case Testart::Zweiseitig: return gegen ? QStringLiteral("≠") : QStringLiteral("=");
    case Testart::Linksseitig: return gegen ? QStringLiteral("<") : QStringLiteral("≥");
    case Testart::Rechtsseitig: return gegen ? QStringLiteral(">") : QStringLiteral("≤");
    }
    return {};
}
} // namespace

QString Entscheidungsregel::nullhypotheseText() const
{
    return QStringLiteral("H₀: p %1 %2").arg(vergleich(art, false), WahrscheinlichkeitText(p0));
}

QString Entscheidungsregel::gegenhypotheseText() const
{
    return QStringLiteral("H₁: p %1 %2").arg(vergleich(art, true), WahrscheinlichkeitText(p0));
}

QString Entscheidungsregel::text() const
{
    const bool l = links >= 0, r = rechts <= n;
    if (l && r)
        return QCoreApplication::translate("Binomialtest", "H₀ wird abgelehnt, wenn X ≤ %1 oder X ≥ %2.")
            .arg(links)
            .arg(rechts);
    if (l)
        return QCoreApplication::translate("Binomialtest", "H₀ wird abgelehnt, wenn X ≤ %1.").arg(links);
    if (r)
        return QCoreApplication::translate("Binomialtest", "H₀ wird abgelehnt, wenn X ≥ %1.").arg(rechts);
    return QCoreApplication::translate("Binomialtest",
                                       "H₀ wird nie abgelehnt: Bei diesem Stichprobenumfang hält kein "
                                       "Ablehnungsbereich das Signifikanzniveau ein.");
}

QString Entscheidungsregel::bereichText() const
{
    const auto teil = [](int von, int bis) {
        if (von == bis)
            return QStringLiteral("{%1}").arg(von);
        if (bis == von + 1)
            return QStringLiteral("{%1, %2}").arg(von).arg(bis);
        return QStringLiteral("{%1, …, %2}").arg(von).arg(bis);
    };
    // With n = 10, links = 1 and rechts = 9 this gives "{0, 1} ∪ {9, 10}"; links = 0 alone gives
    // "{0}".
    QStringList teile;
    if (links >= 0)
        teile << teil(0, links);
    if (rechts <= n)
        teile << teil(rechts, n);
    if (teile.isEmpty())
        return QCoreApplication::translate("Binomialtest", "Ablehnungsbereich: leer");
    return QCoreApplication::translate("Binomialtest", "Ablehnungsbereich: %1")
        .arg(teile.join(QStringLiteral(" ∪ ")));
}

QList<GuetePunkt> Guetekurve(const Entscheidungsregel& regel, int schritte)
{
    QList<GuetePunkt> kurve;
    // At least one step, since the loop divides by it. 100 steps give 101 points, and dividing
    // afresh each time makes the last p exactly 1.
    schritte = std::max(schritte, 1);
    kurve.reserve(schritte + 1);
    for (int i = 0; i <= schritte; ++i) {
        const long double p = static_cast<long double>(i) / schritte;
        kurve.append({p, regel.guete(p)});
    }
    return kurve;
}

QList<long double> BinomVerteilung(int n, long double p)
{
    QList<long double> werte;
    if (n < 0)
        return werte;
    werte.reserve(n + 1);
    // All the weight lies on k = 0 or on k = n; values of p beyond the ends are treated like the
    // ends.
    if (p <= 0 || p >= 1) {
        for (int k = 0; k <= n; ++k)
            werte.append((p <= 0 ? k == 0 : k == n) ? 1 : 0);
        return werte;
    }
    const Binomial b(n, p);
    for (int k = 0; k <= n; ++k)
        werte.append(boost::math::pdf(b, static_cast<long double>(k)));
    return werte;
}

QString WahrscheinlichkeitText(long double p)
{
    QString text = DezimalText(p, 4);
    // Reads the decimal separator off a sample number, so it matches whatever DezimalText writes.
    const QChar komma = DezimalText(0.5L, 1).at(1);
    // Zeros are cut just after a separator, or "10" would become "1". "0,2500" turns into "0,25",
    // and "1,0000" first into "1," and then "1".
    if (text.contains(komma)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(komma))
            text.chop(1);
    }
    return text;
}
