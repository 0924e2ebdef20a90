#include "Serienziehung.h"

#include <algorithm>
#include <cmath>
#include <random>

Serienziehung::Serienziehung(const std::vector<double>& p, int n, std::uint64_t startwert)
    : m_n(std::max(n, 0))
    , m_anzahlen(p.size(), 0)
{
    // Mixed with a constant of its own, so that this stream is not the one the
    // series itself ran from with the same seed.
    std::seed_seq saat{std::uint32_t(startwert), std::uint32_t(startwert >> 32), 0x5A1E'4E55u};
    m_quelle.seed(saat);
    // The rest's probability as a sum of its own rather than 1 minus what went
    // before, which would leave the last outcomes a rounding error's share.
    std::vector<double> rest(p.size() + 1, 0);
    for (std::size_t i = p.size(); i-- > 0;)
        rest[i] = rest[i + 1] + std::max(p[i], 0.0);
    m_bedingt.resize(p.size(), 0);
    for (std::size_t i = 0; i < p.size(); ++i)
        m_bedingt[i] = rest[i] > 0 ? std::clamp(std::max(p[i], 0.0) / rest[i], 0.0, 1.0) : 0;
}

const Serienziehung::Anzahlen& Serienziehung::ziehen()
{
    const std::size_t k = m_anzahlen.size();
    int uebrig = m_n;
    for (std::size_t i = 0; i < k; ++i) {
        int h = 0;
        if (uebrig > 0 && m_bedingt[i] > 0) {
            // The last possible outcome takes what is left (its conditional chance is 1).
            if (m_bedingt[i] >= 1) {
                h = uebrig;
            } else {
                std::binomial_distribution<int> binom(uebrig, m_bedingt[i]);
                h = binom(m_quelle);
            }
        }
        m_anzahlen[i] = h;
        uebrig -= h;
    }
    // Probabilities all 0: nothing can happen, and nothing is counted.
    return m_anzahlen;
}

std::vector<double> Serienziehung::sammeln(int serien, const Statistik& statistik)
{
    std::vector<double> werte;
    werte.reserve(std::size_t(std::max(serien, 0)));
    for (int s = 0; s < serien; ++s)
        werte.push_back(statistik(ziehen()));
    return werte;
}

int Serienziehung::zaehlen(int serien, const std::function<bool(const Anzahlen&)>& test)
{
    int treffer = 0;
    for (int s = 0; s < serien; ++s)
        treffer += test(ziehen()) ? 1 : 0;
    return treffer;
}

namespace Serienstatistik {

Serienziehung::Statistik anzahl(int i)
{
    return [i](const Serienziehung::Anzahlen& a) { return i >= 0 && std::size_t(i) < a.size() ? double(a[i]) : 0.0; };
}

Serienziehung::Statistik relativeHaeufigkeit(int i, int n)
{
    return [i, n](const Serienziehung::Anzahlen& a) {
        return n > 0 && i >= 0 && std::size_t(i) < a.size() ? double(a[i]) / n : 0.0;
    };
}

Serienziehung::Statistik mittelwert(std::vector<double> werte, int n)
{
    return [werte = std::move(werte), n](const Serienziehung::Anzahlen& a) {
        if (n <= 0)
            return 0.0;
        long double summe = 0;
        for (std::size_t i = 0; i < a.size() && i < werte.size(); ++i)
            summe += static_cast<long double>(werte[i]) * a[i];
        return double(summe / n);
    };
}

long double chiQuadrat(const Serienziehung::Anzahlen& anzahlen, const std::vector<long double>& erwartet)
{
    long double chi = 0;
    for (std::size_t i = 0; i < anzahlen.size() && i < erwartet.size(); ++i) {
        if (!(erwartet[i] > 0))
            continue;
        const long double d = anzahlen[i] - erwartet[i];
        chi += d * d / erwartet[i];
    }
    return chi;
}

} // namespace Serienstatistik
