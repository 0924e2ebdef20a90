#pragma once
#include "Zufall.h"

#include <cstdint>
#include <functional>
#include <vector>

// Whole series of n trials drawn at once: the counts of a series come straight
// from the multinomial distribution of the outcomes' probabilities, as k − 1
// binomials (each outcome's count among the trials the outcomes before it left,
// with its probability given that they did not happen). The counts have the same
// distribution as those of a series run trial by trial, at a cost that hardly
// grows with n. Everything that collects a statistic over many series (the
// comparison's simulated share, a window that gathers counts, shares or means
// over N series) draws them here.
class Serienziehung {
public:
    // Counts of a series, one per outcome, in the order of the probabilities.
    using Anzahlen = std::vector<int>;
    using Statistik = std::function<double(const Anzahlen&)>;

    // p: the outcomes' probabilities (negative ones count as 0; they are scaled
    // to add up to 1); n trials a series. The stream is seeded from startwert, so
    // the same seed draws the same series.
    Serienziehung(const std::vector<double>& p, int n, std::uint64_t startwert);

    int versuche() const { return m_n; }
    int ergebnisse() const { return int(m_anzahlen.size()); }

    // The counts of the next series; they add up to n.
    const Anzahlen& ziehen();
    // The statistic of each of the next `serien` series, in the order drawn.
    std::vector<double> sammeln(int serien, const Statistik& statistik);
    // How many of the next `serien` series pass `test`: no values kept.
    int zaehlen(int serien, const std::function<bool(const Anzahlen&)>& test);

private:
    std::vector<double> m_bedingt; // p_i / (p_i + … + p_(k−1)), clipped to [0, 1]
    int m_n = 0;
    Zufall::Quelle m_quelle;
    Anzahlen m_anzahlen;
};

// Statistics of a series' counts, for Serienziehung::sammeln.
namespace Serienstatistik {
// The count of outcome i.
Serienziehung::Statistik anzahl(int i);
// Its relative frequency in a series of n trials (0 for n ≤ 0).
Serienziehung::Statistik relativeHaeufigkeit(int i, int n);
// The mean of the outcomes' values over a series of n trials: Σ wert_i · H_i / n.
Serienziehung::Statistik mittelwert(std::vector<double> werte, int n);
// Pearson's χ² against the expected counts: Σ (H_i − E_i)² / E_i over E_i > 0.
long double chiQuadrat(const Serienziehung::Anzahlen& anzahlen, const std::vector<long double>& erwartet);
} // namespace Serienstatistik
