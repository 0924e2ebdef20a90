/*
 * Shades balls pixel by pixel on a canvas enlarged eightfold, then reduces it to the wanted size.
 * Colours are lit in linear light and turned back to display values before blending. The painting
 * functions work in the pixels of the picture they get, so picture and balls must be enlarged
 * alike beforehand.
 */
#include "Kugelbild.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ueberabtastung = 8;

// A plain 2.2 power curve stands in for the display's; srgb() is its inverse and clamps overbright
// sums to 255.
double linear(int c) { return std::pow(c / 255.0, 2.2); }
double srgb(double v) { return 255.0 * std::pow(std::clamp(v, 0.0, 1.0), 1 / 2.2); }

struct Richtung {
    double x, y, z;
};
Richtung einheit(Richtung r)
{
    const double l = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return {r.x / l, r.y / l, r.z / l};
}
// y points down as in the picture rows and z towards the viewer, so negative x and y mean upper
// left.
const Richtung licht = einheit({-0.55, -0.65, 0.75});
// Halfway between the light and the view direction (0, 0, 1); licht must be initialised first and
// have unit length.
const Richtung halb = einheit({licht.x, licht.y, licht.z + 1});

QImage vergroessert(const QImage& bild)
{
    return bild.scaled(bild.size() * ueberabtastung, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

Kugel vergroessert(const Kugel& k)
{
    return {k.mitte * ueberabtastung, k.radius * ueberabtastung, k.farbe};
}

} // namespace

QImage verkleinert(const QImage& gross, int vielfaches)
{
    return gross.scaled(gross.size() / vielfaches, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void schattenMalen(QImage& bild, const Kugel& k, double staerke)
{
    // The ball rests on the ground: the shadow starts under it and falls to the lower right.
    const QPointF m = k.mitte + QPointF(0.28, 0.42) * k.radius;
    const double sx = 0.95 * k.radius, sy = 0.78 * k.radius;
    const int x0 = std::max(0, int(m.x() - 3 * sx)), x1 = std::min(bild.width() - 1, int(m.x() + 3 * sx));
    const int y0 = std::max(0, int(m.y() - 3 * sy)), y1 = std::min(bild.height() - 1, int(m.y() + 3 * sy));
    for (int y = y0; y <= y1; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - m.x()) / sx, dy = (y + 0.5 - m.y()) / sy;
            // Darkest at the shadow's centre: with staerke 0.45 the factor there is 0.55, rising
            // towards 1 outwards.
            const double f = 1 - staerke * std::exp(-(dx * dx + dy * dy) * 1.6);
            const QRgb p = zeile[x];
            // Warm shadow: blue is absorbed a little more than red.
            zeile[x] = qRgba(int(qRed(p) * f), int(qGreen(p) * f), int(qBlue(p) * std::pow(f, 1.15)), qAlpha(p));
        }
    }
}

void kugelMalen(QImage& bild, const Kugel& k)
{
    const double r = k.radius;
    const double basis[3] = {linear(k.farbe.red()), linear(k.farbe.green()), linear(k.farbe.blue())};
    const int x0 = std::max(0, int(k.mitte.x() - r - 1)), x1 = std::min(bild.width() - 1, int(k.mitte.x() + r + 1));
    const int y0 = std::max(0, int(k.mitte.y() - r - 1)), y1 = std::min(bild.height() - 1, int(k.mitte.y() + r + 1));
    for (int y = y0; y <= y1; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - k.mitte.x()) / r, dy = (y + 0.5 - k.mitte.y()) / r;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Coverage fades over one pixel across the rim: 1 half a pixel inside, 0.5 on it, 0
            // half a pixel outside.
            const double deckung = std::clamp((1 - d) * r + 0.5, 0.0, 1.0);
            if (deckung <= 0)
                continue;
            const double e = std::min(d, 1.0);
            // Rim pixels beyond the radius are pulled back to d = 1, or the root would be of a
            // negative number. The 1e-9 avoids 0/0 at the exact centre.
            const Richtung n{dx * (e / std::max(d, 1e-9)), dy * (e / std::max(d, 1e-9)), std::sqrt(1 - e * e)};
            const double diffus = std::max(0.0, n.x * licht.x + n.y * licht.y + n.z * licht.z);
            // Light thrown back by the ground brightens the lower edge a little.
            const double boden = std::max(0.0, n.y) * 0.12;
            const double glanz = std::pow(std::max(0.0, n.x * halb.x + n.y * halb.y + n.z * halb.z), 60) * 0.9;
            const double fern = std::pow(1 - n.z, 3) * 0.06; // a faint sheen along the rim
            double farbe[3];
            // Highlight and sheen are added without the ball's colour, so they stay white.
            for (int c = 0; c < 3; ++c)
                farbe[c] = srgb(basis[c] * (0.06 + 0.95 * diffus + boden) + glanz + fern);
            const QRgb alt = zeile[x];
            // Blending alpha like the colours keeps the pixel premultiplied: half coverage over
            // transparent turns 200 into 100 with alpha 128.
            auto mischen = [deckung](double neu, int vorher) { return int(std::lround(neu * deckung + vorher * (1 - deckung))); };
            zeile[x] = qRgba(mischen(farbe[0], qRed(alt)), mischen(farbe[1], qGreen(alt)), mischen(farbe[2], qBlue(alt)),
                             mischen(255, qAlpha(alt)));
        }
    }
}

QImage kugelnZeichnen(int groesse, const QColor& grund, const QList<Kugel>& kugeln)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(grund);
    QImage gross = vergroessert(bild);
    // All shadows come before the first ball, so none darkens a neighbouring ball.
    for (const Kugel& k : kugeln)
        schattenMalen(gross, vergroessert(k));
    for (const Kugel& k : kugeln)
        kugelMalen(gross, vergroessert(k));
    return verkleinert(gross, ueberabtastung).convertToFormat(QImage::Format_RGB32);
}

QImage kugelEinzeln(int seite, const QColor& farbe)
{
    QImage gross(seite * ueberabtastung, seite * ueberabtastung, QImage::Format_ARGB32_Premultiplied);
    gross.fill(Qt::transparent);
    const double mitte = seite * ueberabtastung / 2.0;
    // Leaves a tenth of an output pixel free all round: for seite 10 the centre is 40 and the
    // radius 39.2.
    kugelMalen(gross, {QPointF(mitte, mitte), mitte - 0.1 * ueberabtastung, farbe});
    return verkleinert(gross, ueberabtastung).convertToFormat(QImage::Format_ARGB32);
}
