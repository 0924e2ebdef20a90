/*
 * Maps spin angles to sectors and directions to screen points; Sektor walks the bounds that grenze
 * sums from the chosen angles, and the last sector takes the rest up to 360.
 */
#include "Sektoren.h"

#include "Skala.h"

#include <cmath>
#include <numbers>

int Sektorrad::sektorWinkel(int j) const { return j == anzahl ? winkel[4] : winkel[j]; }

int Sektorrad::grenze(int j) const
{
    if (j >= anzahl)
        return 360;
    int b = 0;
    for (int i = 1; i <= j; ++i)
        b += winkel[i];
    return b;
}

Winkelsatz StandardWinkel(int anzahl)
{
    switch (anzahl) {
    case 3: return {0, 120, 100, 0, 140};
    case 4: return {0, 120, 100, 80, 60};
    default: return {0, 120, 0, 0, 240};
    }
}

int Sektor(const Sektorrad& rad, int r)
{
    // With angles 120, 100 and 140 the bounds are 120 and 220, so r = 120 already lies in sector
    // 2.
    for (int j = 1; j < rad.anzahl; ++j)
        if (r < rad.grenze(j))
            return j;
    return rad.anzahl;
}

QPoint Radialpunkt(QPoint mitte, int r, double alpha)
{
    const double b = alpha * std::numbers::pi / 180.0;
    return {mitte.x() + Runden(r * std::cos(b)), mitte.y() + Runden(-r * std::sin(b))};
}
