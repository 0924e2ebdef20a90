// The dice dialog's pictures: one, two and three dice on the yellow table, and the
// row of dice for "until the first six".
#include "Bildliste.h"
#include "Kugelbild.h"
#include "Wuerfelbild.h"

#include <cmath>
#include <numbers>

namespace {

// Settings shared by all four pictures: size, ground, shadow, view height and sampling. Each
// picture then sets its own target, viewing distance and dice.
Wuerfelszene gelberTisch()
{
    Wuerfelszene s;
    s.groesse = 146;
    s.grund = hellgelb;
    s.schatten = true;
    s.blickHoehe = 52;
    s.abtastung = 5;
    return s;
}

QImage einWuerfel(int f)
{
    Wuerfelszene s = gelberTisch();
    s.zielZ = 0.3;
    s.sichtweite = 1.2;
    // The last two numbers are the pips on top and in front. They must differ and not add up to 7,
    // since such faces lie opposite each other on a usual die.
    s.wuerfel = {{0, 0, 22, 0, 1, 5, 3}};
    // The scene is described at factor 1; feiner receives the factor, so the dice's positions stay
    // the same for each resolution.
    return wuerfelZeichnen(feiner(s, f));
}

QImage zweiWuerfel(int f)
{
    Wuerfelszene s = gelberTisch();
    s.zielX = 0;
    s.zielY = 0.05;
    s.zielZ = 0.3;
    s.sichtweite = 1.45;
    s.wuerfel = {
        {-0.62, 0.28, 18, 0, 1, 4, 2},
        {0.62, -0.22, -20, 0, 1, 6, 3},
    };
    return wuerfelZeichnen(feiner(s, f));
}

QImage dreiWuerfel(int f)
{
    Wuerfelszene s = gelberTisch();
    s.zielY = 0.12;
    s.zielZ = 0.3;
    s.sichtweite = 1.65;
    s.wuerfel = {
        {-0.74, 0.6, 14, 0, 1, 3, 2},
        {0.78, 0.66, -24, 0, 1, 5, 1},
        {-0.04, -0.62, 32, 0, 1, 2, 4},
    };
    return wuerfelZeichnen(feiner(s, f));
}

QImage wuerfelreihe(int f)
{
    Wuerfelszene s = gelberTisch();
    s.blickHoehe = 66;
    s.zielZ = 0.2;
    s.sichtweite = 2.0;
    // A slanting row leaves room for larger dice than a level one.
    const int augen[5] = {3, 1, 4, 2, 6};
    const int vorn[5] = {2, 3, 2, 4, 3};
    const double k = 0.64, schritt = 0.76, neigung = -18 * std::numbers::pi / 180;
    for (int i = 0; i < 5; ++i) {
        // Centres the row on its third die: the offsets run from -1.52 through 0 to 1.52.
        const double d = (i - 2) * schritt;
        // The dice are turned alternately by 24 and 12 degrees, which makes the row look thrown.
        // The last one shows the six that ends the experiment.
        s.wuerfel.append({d * std::cos(neigung), d * std::sin(neigung), 18 + (i % 2 ? -6.0 : 6.0), 0, k, augen[i], vorn[i]});
    }
    return wuerfelZeichnen(feiner(s, f));
}

const Bildanmeldung bilder("sim/wuerfel/bilder", {
    {"wuerfel_1", jpegTreu(einWuerfel)},
    {"wuerfel_2", jpegTreu(zweiWuerfel)},
    {"wuerfel_3", jpegTreu(dreiWuerfel)},
    {"wuerfel_4", jpegTreu(wuerfelreihe)},
});

} // namespace
