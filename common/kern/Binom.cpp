/*
 * Computes binomial coefficients and probabilities, once rounded to single precision and once in
 * extended precision throughout.
 */
#include "Binom.h"

#include <cmath>

int BinomKoeffizient(int n, int k)
{
    float x = 1.0f;
    // For n = 5, k = 3: 4/1 = 4, then 5 · 4/2 = 10.
    if (k != n && k != 0)
        for (int i = k + 1; i <= n; ++i)
            x = static_cast<float>(i * static_cast<long double>(x) / (i - k));
    return static_cast<int>(x);
}

namespace {
// Exponent 0 gives 1 even for p = 0.
long double hoch(long double p, int e) { return e == 0 ? 1.0L : std::pow(p, static_cast<long double>(e)); }
} // namespace

float BinomWahrscheinlichkeit(int n, int k, long double p)
{
    return static_cast<float>(hoch(p, k) * BinomKoeffizient(n, k) * hoch(1.0L - p, n - k));
}

long double BinomExakt(int n, int k, long double p)
{
    if (k < 0 || k > n)
        return 0;
    long double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i; // exact: every partial product is a binomial coefficient
    return c * hoch(p, k) * hoch(1.0L - p, n - k);
}
