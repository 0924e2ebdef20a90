/*
 * Draws the wheel sector by sector, each pie running from the boundary before it to its own; only
 * the brush is changed, so the caller chooses the outline by setting the pen.
 */
#include "Radbild.h"

#include "Farbwert.h"

void SektorenZeichnen(Leinwand& c, QPoint mitte, int r, int ueberstand, const Sektorrad& rad)
{
    c.pinsel.stil = PinselStil::Voll;
    const int R = r + ueberstand;
    for (int j = 1; j <= rad.anzahl; ++j) {
        const int von = rad.grenze(j - 1), bis = rad.grenze(j);
        if (bis <= von)
            continue; // a sector of 0 degrees has nothing to show
        c.pinsel.farbe = QColor::fromRgb(SektorFarbe(j));
        const QPoint a = Radialpunkt(mitte, R, von), b = Radialpunkt(mitte, R, bis);
        c.kreisausschnitt(mitte.x() - r, mitte.y() - r, mitte.x() + r, mitte.y() + r, a.x(), a.y(), b.x(), b.y());
    }
}
