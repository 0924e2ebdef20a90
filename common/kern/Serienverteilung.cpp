/*
 * Computes how the sum of a series of n trials is distributed and gathers observed sums to set
 * against it. A Sammelgroesse supplies probabilities and integer values; the Serienverteilung
 * constructor turns them into a table of point probabilities indexed from the smallest sum,
 * whichever of its three methods fills it. Seriensammlung keeps its own copy of that distribution
 * and counts over the same support. Both work on unscaled sums and apply skala when they give out
 * a mean or a deviation.
 */
#include "Serienverteilung.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numeric>

Sammelgroesse Sammelgroesse::anzahl(const QString& name, double p)
{
    return Sammelgroesse{name, {p, 1 - p}, {1, 0}, false, true};
}

Sammelgroesse Sammelgroesse::relativeHaeufigkeit(const QString& name, double p)
{
    return Sammelgroesse{name, {p, 1 - p}, {1, 0}, true, true};
}

Sammelgroesse Sammelgroesse::mittelwert(const QString& name, std::vector<double> p, std::vector<int> werte)
{
    return Sammelgroesse{name, std::move(p), std::move(werte), true, false};
}

QList<Sammelgroesse> Sammelgroesse::ausErgebnissen(const QList<VergleichsWert>& ergebnisse)
{
    QList<Sammelgroesse> liste;
    std::vector<double> p;
    std::vector<int> werte;
    bool zahlen = !ergebnisse.isEmpty();
    for (const VergleichsWert& e : ergebnisse) {
        // Impossible outcomes are skipped before the number check, so a text among them does not
        // rule out the mean.
        if (e.p <= 0)
            continue;
        liste << anzahl(QCoreApplication::translate("Sammelgroesse", "„%1“").arg(e.text), double(e.p));
        bool ok = false;
        const int w = e.text.toInt(&ok);
        zahlen = zahlen && ok;
        p.push_back(double(e.p));
        werte.push_back(w);
    }
    // With a single possible outcome the mean would be a constant, so it is not offered.
    if (zahlen && liste.size() > 1)
        liste << mittelwert(QCoreApplication::translate("Sammelgroesse", "Ergebnisse"), p, werte);
    return liste;
}

long long Sammelgroesse::summe(const Serienziehung::Anzahlen& a) const
{
    long long s = 0;
    for (std::size_t i = 0; i < a.size() && i < werte.size(); ++i)
        s += (long long)werte[i] * a[i];
    return s;
}

long double BinomialPunkt(int n, long long k, long double p)
{
    if (k < 0 || k > n)
        return 0;
    // The certain cases must be settled here: below, log(0) would be −∞ and 0 · −∞ not a number.
    if (p <= 0)
        return k == 0 ? 1 : 0;
    if (p >= 1)
        return k == n ? 1 : 0;
    // Logarithm of n! / (k! (n − k)!) · pᵏ (1 − p)ⁿ⁻ᵏ, using lgamma(m + 1) = ln m!. Factorials of
    // large n would overflow if multiplied out; log1p keeps the digits of a small p.
    const long double l = std::lgamma((long double)n + 1) - std::lgamma((long double)k + 1)
                          - std::lgamma((long double)(n - k) + 1) + k * std::log(p) + (n - k) * std::log1p(-p);
    return std::exp(l);
}

namespace {
long double Phi(long double x) { return 0.5L * std::erfc(-x / std::sqrt(2.0L)); }
} // namespace

Serienverteilung::Serienverteilung(const Sammelgroesse& g, int n) : m_n(std::max(n, 0))
{
    // An empty series has nothing to divide by and keeps the factor 1.
    m_skala = g.geteilt && m_n > 0 ? 1.0L / m_n : 1.0L;
    // One trial's probabilities, scaled to add up to 1, and its mean and variance.
    long double summeP = 0;
    for (double q : g.p)
        summeP += std::max(q, 0.0);
    std::vector<long double> q(g.p.size(), 0);
    int wMin = 0, wMax = 0;
    bool erster = true;
    long double m1 = 0, m2 = 0;
    for (std::size_t i = 0; i < g.p.size() && i < g.werte.size(); ++i) {
        q[i] = summeP > 0 ? std::max(g.p[i], 0.0) / summeP : 0;
        if (q[i] <= 0)
            continue;
        // The range covers possible outcomes only; the convolution below relies on this for its
        // indices.
        wMin = erster ? g.werte[i] : std::min(wMin, g.werte[i]);
        wMax = erster ? g.werte[i] : std::max(wMax, g.werte[i]);
        erster = false;
        m1 += q[i] * g.werte[i];
    }
    // Needs the finished mean, hence a second pass; squaring deviations avoids the cancellation of
    // E(X²) − μ².
    for (std::size_t i = 0; i < q.size() && i < g.werte.size(); ++i)
        m2 += q[i] * (g.werte[i] - m1) * (g.werte[i] - m1);
    if (g.zaehlung) {
        // A count runs over 0 … n even where its event is impossible or certain.
        wMin = 0;
        wMax = 1;
    }
    m_muSumme = m_n * m1;
    m_sigmaSumme = std::sqrt(m_n * m2);
    m_min = (long long)m_n * wMin;
    const long long breite = (long long)m_n * (wMax - wMin) + 1;
    const int r = wMax - wMin;

    if (g.zaehlung) {
        m_art = Art::Binomial;
        long double pe = 0;
        for (std::size_t i = 0; i < q.size() && i < g.werte.size(); ++i)
            if (g.werte[i] == 1)
                pe += q[i];
        m_p.resize(std::size_t(breite));
        for (long long k = 0; k < breite; ++k)
            m_p[std::size_t(k)] = BinomialPunkt(m_n, k, pe);
        return;
    }
    // Round t multiplies about t · r entries by r + 1 values, which adds up to n² · r · (r + 1) /
    // 2. For a die (r = 5) that is 15 n², so n = 2000 just meets the limit and n = 2001 takes the
    // normal approximation.
    if (double(m_n) * m_n * r * (r + 1) / 2 <= GroessteFaltung) {
        m_art = Art::Faltung;
        // One trial's values shifted to 0 … r, convolved n times.
        std::vector<long double> einer(std::size_t(r) + 1, 0);
        for (std::size_t i = 0; i < q.size() && i < g.werte.size(); ++i)
            if (q[i] > 0)
                einer[std::size_t(g.werte[i] - wMin)] += q[i];
        // Starts from the empty sum, 0 with probability 1. Each round adds r entries, so after n
        // rounds index j stands for the sum m_min + j.
        std::vector<long double> summe{1};
        for (int t = 0; t < m_n; ++t) {
            std::vector<long double> neu(summe.size() + std::size_t(r), 0);
            for (std::size_t s = 0; s < summe.size(); ++s) {
                if (summe[s] == 0)
                    continue;
                for (std::size_t w = 0; w <= std::size_t(r); ++w)
                    neu[s + w] += summe[s] * einer[w];
            }
            summe.swap(neu);
        }
        m_p = std::move(summe);
        return;
    }
    m_art = Art::Normal;
    m_p.resize(std::size_t(breite));
    for (long long j = 0; j < breite; ++j) {
        const long double k = m_min + j;
        // Each point takes the normal area from k − ½ to k + ½. Neighbouring areas share a bound,
        // so a sum over several points leaves just the two outer ones.
        m_p[std::size_t(j)] = m_sigmaSumme > 0 ? Phi((k + 0.5L - m_muSumme) / m_sigmaSumme)
                                                     - Phi((k - 0.5L - m_muSumme) / m_sigmaSumme)
                                               : (std::fabs(k - m_muSumme) < 0.5L ? 1 : 0);
    }
}

long double Serienverteilung::p(long long k) const
{
    const long long j = k - m_min;
    return j >= 0 && j < (long long)m_p.size() ? m_p[std::size_t(j)] : 0;
}

long double Serienverteilung::anteil(long long von, long long bis) const
{
    von = std::max(von, kleinster());
    bis = std::min(bis, groesster());
    long double s = 0;
    for (long long k = von; k <= bis; ++k)
        s += m_p[std::size_t(k - m_min)];
    return s;
}

// For μ = 50, σ = 5 and c = 1,96 the bounds 40,2 and 59,8 give 41 … 59. With μ = 2,5 and c = 0 the
// result is (3, 2), the empty band callers test for. The ends may lie outside the support; both
// anteil and the range form of anzahl clip them.
std::pair<long long, long long> Serienverteilung::band(long double c) const
{
    // A band's end that falls on a lattice point belongs to it; the tolerance keeps
    // 45 in 50 ± 5 whatever the rounding of σ.
    const long double eps = 1e-9L * std::max(1.0L, m_sigmaSumme);
    const long double unten = m_muSumme - c * m_sigmaSumme - eps;
    const long double oben = m_muSumme + c * m_sigmaSumme + eps;
    return {(long long)std::ceil(unten), (long long)std::floor(oben)};
}

long double Serienverteilung::bandAnteil(long double c) const
{
    const auto [von, bis] = band(c);
    return bis < von ? 0 : anteil(von, bis);
}

std::pair<long long, long long> Serienverteilung::wesentlich() const
{
    constexpr long double Rest = 1e-7L;
    long long von = kleinster(), bis = groesster();
    long double s = 0;
    // Each side gives up less than half of Rest, and von < bis leaves at least one point standing.
    while (von < bis && s + p(von) < Rest / 2)
        s += p(von++);
    s = 0;
    while (bis > von && s + p(bis) < Rest / 2)
        s += p(bis--);
    return {von, bis};
}

const std::vector<Sigmaband>& Sigmabaender()
{
    static const std::vector<Sigmaband> b = [] {
        std::vector<Sigmaband> v{{1, 0, "μ ± σ"},          {2, 0, "μ ± 2σ"},        {3, 0, "μ ± 3σ"},
                                 {1.64L, 0, "μ ± 1,64σ"}, {1.96L, 0, "μ ± 1,96σ"}, {2.58L, 0, "μ ± 2,58σ"}};
        // The zeros in the list are placeholders, filled once on the first call; c = 1 gives about
        // 0,683.
        for (Sigmaband& s : v)
            s.regel = 2 * Phi(s.c) - 1;
        return v;
    }();
    return b;
}

std::pair<long double, long double> Prognoseintervall(int n, long double p, long double c)
{
    if (n <= 0)
        return {0, 1};
    // For n = 100, p = 0,5 and c = 1,96, h is 0,098 and the interval 0,402 … 0,598.
    const long double h = c * std::sqrt(p * (1 - p) / n);
    return {std::max(0.0L, p - h), std::min(1.0L, p + h)};
}

// Tries the widths 1, 2, 5, 10, 20, … and takes the first that needs no more than hoechstens
// classes. For −3 … 25 and at most 10: width 1 needs 29, width 2 from −4 needs 15, width 5 from −5
// needs 7 and is taken.
Klasseneinteilung Klasseneinteilung::fuer(long long von, long long bis, int hoechstens)
{
    Klasseneinteilung e;
    if (bis < von)
        std::swap(von, bis);
    hoechstens = std::max(hoechstens, 1);
    const long long stufen[] = {1, 2, 5};
    for (long long zehner = 1;; zehner *= 10) {
        for (long long s : stufen) {
            const long long b = s * zehner;
            // Floor division, so that negative sums start their class below them.
            const long long a = (von >= 0 ? von / b : -((-von + b - 1) / b)) * b;
            const long long k = (bis - a) / b + 1;
            if (k <= hoechstens) {
                e.anfang = a;
                e.breite = b;
                e.klassen = int(k);
                return e;
            }
        }
    }
}

Seriensammlung::Seriensammlung(const Serienverteilung& v)
    : m_v(v), m_anzahl(std::size_t(v.groesster() - v.kleinster() + 1), 0)
{
}

// Takes the unscaled sum. One outside the support has no counter but still enters the mean, the
// deviation, the extremes and the number of series.
void Seriensammlung::hinzufuegen(long long k)
{
    const long long j = k - m_v.kleinster();
    if (j >= 0 && j < (long long)m_anzahl.size())
        ++m_anzahl[std::size_t(j)];
    const long double d = k - m_v.muSumme();
    m_summe += d;
    m_quadrate += d * d;
    if (m_serien == 0 || k < m_kleinster)
        m_kleinster = k;
    if (m_serien == 0 || k > m_groesster)
        m_groesster = k;
    // Raised last, because the two tests above recognise the first series by m_serien == 0.
    ++m_serien;
}

long long Seriensammlung::anzahl(long long k) const
{
    const long long j = k - m_v.kleinster();
    return j >= 0 && j < (long long)m_anzahl.size() ? m_anzahl[std::size_t(j)] : 0;
}

long long Seriensammlung::anzahl(long long von, long long bis) const
{
    von = std::max(von, m_v.kleinster());
    bis = std::min(bis, m_v.groesster());
    long long s = 0;
    for (long long k = von; k <= bis; ++k)
        s += m_anzahl[std::size_t(k - m_v.kleinster())];
    return s;
}

double Seriensammlung::mittelwert() const
{
    if (m_serien == 0)
        return 0;
    return double((m_v.muSumme() + m_summe / m_serien) * m_v.skala());
}

double Seriensammlung::standardabweichung() const
{
    if (m_serien < 2)
        return 0;
    const long double m = m_summe / m_serien;
    // Sums 48 and 54 around μ = 50 store 2 and 20: m = 1 and the variance is (20 − 2 · 1) / 1 =
    // 18. Rounding can push a variance near 0 below it, hence the max before the root.
    const long double var = (m_quadrate - m_serien * m * m) / (m_serien - 1);
    return double(std::sqrt(std::max(var, 0.0L)) * m_v.skala());
}

long long Seriensammlung::imBand(long double c) const
{
    // Uses the same band as bandAnteil, so observed and expected shares refer to the same lattice
    // points.
    const auto [von, bis] = m_v.band(c);
    return bis < von ? 0 : anzahl(von, bis);
}
