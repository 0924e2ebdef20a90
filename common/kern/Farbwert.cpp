/*
 * Looks colours up in fixed tables by number and falls back to black for a number outside them.
 */
#include "Farbwert.h"

Farbwert TabellenFarbe(int k)
{
    static constexpr Farbwert tabelle[19] = {0x800080, 0x0000FF, 0x800000, 0x008000, 0x333333, 0xFF0000, 0x008080,
                                             0x666600, 0xCC6600, 0xFF00FF, 0x000080, 0x663300, 0x000000, 0x00AA00,
                                             0x0000FF, 0x800000, 0x800080, 0x008000, 0x333300};
    return k >= 0 && k < 19 ? tabelle[k] : Farbe::Schwarz;
}

Farbwert SektorFarbe(int j)
{
    // Entry 0 only fills its place so that j can index directly.
    static constexpr Farbwert sektoren[5] = {0x000000, 0xFF0066, 0x669933, 0x6633FF, 0x996699};
    return j >= 1 && j <= 4 ? sektoren[j] : Farbe::Schwarz;
}
