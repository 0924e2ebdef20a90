#pragma once
#include <QPoint>
#include <array>

// A wheel of fortune of 2, 3 or 4 sectors with whole-degree angles, the sectors
// counted counter-clockwise from 3 o'clock.

// winkel[1], [2], [3]: the chosen angles of sectors 1 to 3 (0 for sectors the
// wheel does not have); winkel[4]: the last sector's angle, the rest of 360.
using Winkelsatz = std::array<int, 5>;

struct Sektorrad {
    int anzahl = 2;
    Winkelsatz winkel{0, 120, 0, 0, 240};

    // Angle of sector j (1 … anzahl); the last sector has winkel[4].
    int sektorWinkel(int j) const;
    // Upper bound of sector j in degrees: sector j covers grenze(j − 1) … grenze(j) − 1.
    int grenze(int j) const;
    bool operator==(const Sektorrad&) const = default;
};

// The angles a wheel of this many sectors starts with.
Winkelsatz StandardWinkel(int anzahl);

// Sector in which a spin that stopped at r degrees (0 … 359) lies.
int Sektor(const Sektorrad& rad, int r);

// Point at distance r from the centre in the direction of alpha degrees,
// counter-clockwise from 3 o'clock on a surface whose y grows downwards.
QPoint Radialpunkt(QPoint mitte, int r, double alpha);
