#pragma once
#include "ZiegenModell.h"

#include <QRect>
#include <cmath>

class Leinwand;

// The pictures of the Ziegenproblem's window, drawn from the game itself.
namespace Ziegenbild {

// The doors of one game across `platz`: the chosen door framed blue, the host's
// door open on a goat or the car, the switched door framed red.
// `nummer` is the game's number, written above the doors.
void tuerenZeichnen(Leinwand& c, const QRect& platz, int tueren, const ZiegenSpiel& s, int nummer);

// The chart of the running win shares among the valid games, its plot area.
struct Verlaufsgrafik {
    static constexpr int X0 = 70, X1 = 480, Y0 = 45, Y1 = 525;
    int spiele = 1;
    int x(int spiel) const { return X0 + static_cast<int>((static_cast<long long>(X1 - X0) * spiel) / spiele); }
    static int y(long double anteil) { return Y1 - static_cast<int>(std::lround(anteil * (Y1 - Y0))); }
};
// Axes, ticks, legend and the exact values as dotted lines.
void verlaufsgrafikZeichnen(Leinwand& c, const Verlaufsgrafik& g, long double bleiben, long double wechseln);
// The two running shares after game `spiel`, where a valid game has been played.
void verlaufspunkteZeichnen(Leinwand& c, const Verlaufsgrafik& g, int spiel, int bleiben, int wechseln, int gueltig);

// What one game adds beside the first table: the second table's cells (`gewinne`,
// its layout) and, where given a chart, the two running shares' dots.
void spielEintragen(Leinwand& tab, Leinwand* graf, const Tabellenlayout& gewinne, const ZiegenStand& st, int spiel,
                    int spiele);

} // namespace Ziegenbild
