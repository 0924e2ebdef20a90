#pragma once
#include "Kennzahlen.h"

#include <QPoint>
#include <QString>
#include <array>

// A wheel of 2, 3 or 4 sectors with whole-degree angles; one spin per trial.
namespace GluecksradModell {

using Zaehler = std::array<int, 20>;
// winkel[1], [2], [3]: the chosen angles of sectors 1 to 3 (0 for sectors the
// wheel does not have); winkel[4]: the last sector's angle, the rest of 360.
using Winkelsatz = std::array<int, 5>;

struct Rad {
    int anzahl = 2;
    Winkelsatz winkel{0, 120, 0, 0, 240};

    // Angle of sector j (1 … anzahl); the last sector has winkel[4].
    int sektorWinkel(int j) const;
    // Upper bound of sector j in degrees: sector j covers grenze(j − 1) … grenze(j) − 1.
    int grenze(int j) const;
};

// The angles a new number of sectors starts with.
Winkelsatz StandardWinkel(int anzahl);

// Sector in which a spin that stopped at r degrees (0 … 359) lies.
int Sektor(const Rad& rad, int r);
// One spin: one draw of 0 … 359.
int Dreh(const Rad& rad);

// Probability of sector j in percent, as stored (single precision).
float Wahrscheinlichkeit(const Rad& rad, int j);

// Expected count of the most likely sector, rounded up in most cases.
int erwartetMax(const Rad& rad, int wiederholungen);

Kennzahlen KennzahlenBerechnen(const Rad& rad, const Zaehler& haeufigkeit, int wiederholungen);

QString Ueberschrift(int anzahl, int wiederholungen);

// Moving the scroll bar of sector j (1 … 3) to p. The angle is kept when p is 0
// or 360, and when the chosen angles would leave nothing for the last sector (then
// `meldung` asks for the message).
struct Aenderung {
    int winkel;
    bool meldung;
};
Aenderung WinkelAendern(const Winkelsatz& winkel, int j, int p);

inline const QString MeldungWinkelsumme = QStringLiteral("Die Winkelsumme ist größer als 360 Grad.");

// Point at distance r from the centre in the direction of alpha degrees,
// counter-clockwise from 3 o'clock on a surface whose y grows downwards.
QPoint Radialpunkt(QPoint mitte, int r, double alpha);

} // namespace GluecksradModell
