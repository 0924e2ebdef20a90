/*
 * Turns world coordinates into pixels and centres titles on them; KoordinatenSetzen has to run
 * first, because WeltZuPixel works only from the pixel origin, offsets and scales it stores.
 */
#include "KoordU.h"

#include "Formel.h"
#include "Skala.h"

#include <cmath>

void Koordinaten::KoordinatenSetzen(int px0, int px1, int py0, float xmin, float xmax, float ymin, float ymax, int py1)
{
    *this = Koordinaten{px0, px1, py0, py1, xmin, xmax, ymin, ymax};
    const float sx = static_cast<float>((px1 - px0) / static_cast<long double>(xmax - xmin));
    const float sy = static_cast<float>((py1 - py0) / static_cast<long double>(ymax - ymin));
    // Offsets use the scale before rounding: x from -20 to 20 over 1000 pixels gives 25 per unit
    // and ox 500, so world 0 lands mid-width.
    ox = Runden(-static_cast<long double>(xmin) * sx);
    oy = Runden(static_cast<long double>(ymin) * sy) + py1;
    gx = Runden(sx);
    gy = std::abs(Runden(sy));
}

QPoint Koordinaten::WeltZuPixel(float x, float y) const
{
    const float sx = static_cast<float>(static_cast<long double>(gx) * x + ox);
    // Subtracted because world y grows upwards, pixel rows downwards.
    const float sy = static_cast<float>(oy - static_cast<long double>(gy) * y);
    return {Runden(static_cast<long double>(sx) + px0), Runden(static_cast<long double>(sy) + py0)};
}

void TitelSchreiben(Leinwand& c, const Koordinaten& k, const QString& text, const QColor& farbe, float x, float y,
                    int groesse, bool fett)
{
    const QPoint p = k.WeltZuPixel(x, y);
    TextSchreiben(c, text, p.x() - TextBreite(c, text, groesse, fett) / 2, p.y(), farbe, groesse, fett);
}
