/*
 * Picks axis steps and ends that are easy to read; SkalaMaxMitReserve chains the other functions,
 * from headroom to step to axis end.
 */
#include "Skala.h"

#include <cfenv>
#include <cmath>

int Runden(long double x)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return static_cast<int>(std::nearbyintl(x));
}

int SkalaSchritt(int n)
{
    if (n <= 10)
        return 1;
    int einheit = 1;
    // For n = 340 einheit grows to 10, and the step is (340 + 99) / 100 * 10 = 40.
    while (einheit * 100 < n)
        einheit *= 10;
    return (n + 10 * einheit - 1) / (10 * einheit) * einheit;
}

int SkalaRunden(int m)
{
    static const int grenzen[] = {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000};
    for (int g : grenzen)
        if (g >= m)
            return g;
    return 10000;
}

int SkalaMaxMitReserve(int n, int wiederholungen)
{
    float v;
    if (n <= 20)
        v = static_cast<float>(n * 1.4L);
    else if (n <= 50)
        v = static_cast<float>(n * 1.2L);
    else if (n <= 200)
        v = static_cast<float>(n * 1.1L);
    else
        v = static_cast<float>(n);
    if (v > wiederholungen)
        v = static_cast<float>(wiederholungen);
    // n = 30 gives v = 36, step 4 and ten steps of 40, so the axis ends at 50.
    return SkalaRunden(10 * SkalaSchritt(Runden(v)));
}
