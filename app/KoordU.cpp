/*
 * Maps world coordinates to pixels through one shared mapping and sets titles with raised
 * characters by it. KoordinatenSetzen has to run before WeltZuPixel or TitelSchreiben, and each
 * call replaces the mapping for all later drawing. Titles are measured first, then drawn character
 * by character around the mapped point.
 */
#include "KoordU.h"

#include "Skala.h"

#include <cmath>

namespace {
// AktuelleKoordinaten hands out a reference to this, so a held reference changes with the next
// KoordinatenSetzen.
Koordinaten k;
}

const Koordinaten& AktuelleKoordinaten() { return k; }

// Note that py1 comes last. The world spans are divisors, so they must not be zero. For 0 to 1000
// pixels and x from -20 to 20, gx is 25 and ox is 500.
void KoordinatenSetzen(int px0, int px1, int py0, float xmin, float xmax, float ymin, float ymax, int py1)
{
    k.px0 = px0;
    k.px1 = px1;
    k.py0 = py0;
    k.py1 = py1;
    k.xmin = xmin;
    k.xmax = xmax;
    k.ymin = ymin;
    k.ymax = ymax;
    const float sx = static_cast<float>((px1 - px0) / static_cast<long double>(xmax - xmin));
    const float sy = static_cast<float>((py1 - py0) / static_cast<long double>(ymax - ymin));
    k.ox = Runden(-static_cast<long double>(xmin) * sx);
    k.oy = Runden(static_cast<long double>(ymin) * sy) + py1;
    k.gx = Runden(sx);
    k.gy = std::abs(Runden(sy));
}

QPoint WeltZuPixel(float x, float y)
{
    const float sx = static_cast<float>(static_cast<long double>(k.gx) * x + k.ox);
    // Subtracted because world y grows upwards and pixel y downwards; gy is kept positive for
    // this.
    const float sy = static_cast<float>(k.oy - static_cast<long double>(k.gy) * y);
    return {Runden(static_cast<long double>(sx) + k.px0), Runden(static_cast<long double>(sy) + k.py0)};
}

namespace {
// 36 gives 27, 24 gives 18.
int kleineGroesse(int groesse) { return Runden(groesse * 0.75L); }
} // namespace

int TitelBreite(Leinwand& c, const QString& text, int groesse, bool fett)
{
    c.schrift.name = QStringLiteral("Arial");
    c.schrift.fett = fett;
    int w = 0;
    bool hoch = false;
    for (QChar z : text) {
        if (z == QLatin1Char('^')) {
            hoch = true;
            continue;
        }
        c.schrift.groesse = hoch ? kleineGroesse(groesse) : groesse;
        w += c.textBreite(z);
        hoch = false;
    }
    // A raised last character would otherwise leave the small size set.
    c.schrift.groesse = groesse;
    return w;
}

void TitelSchreiben(Leinwand& c, const QString& text, const QColor& farbe, float x, float y, int groesse, bool fett)
{
    c.pinsel.stil = PinselStil::Keiner;
    const QPoint p = WeltZuPixel(x, y);
    const int w = TitelBreite(c, text, groesse, fett);
    c.schrift.name = QStringLiteral("Arial");
    c.schrift.farbe = farbe;
    c.schrift.groesse = groesse;
    c.schrift.fett = fett;
    const int x0 = p.x() - w / 2;
    const int s = kleineGroesse(groesse);
    int d = 0;
    bool hoch = false;
    QChar vor1, vor2;
    for (QChar z : text) {
        if (z == QLatin1Char('^')) {
            hoch = true;
        } else if (!hoch) {
            c.textAus(x0 + d, p.y(), z);
            d += c.textBreite(z);
        } else {
            c.schrift.groesse = s;
            // A squared f needs room after the f's overhang.
            const int extra = (z == QLatin1Char('2') && vor2 == QLatin1Char('f') && vor1 == QLatin1Char('^')) ? 3 : 0;
            c.textAus(x0 + d + extra, p.y() - s / 2, z);
            // Measured before the full size is restored, or the next character would stand too far
            // right.
            d += c.textBreite(z) + extra;
            c.schrift.groesse = groesse;
            hoch = false;
        }
        // Also done for '^', so that at the 2 of "f^2" vor1 is '^' and vor2 is 'f'.
        vor2 = vor1;
        vor1 = z;
    }
}
