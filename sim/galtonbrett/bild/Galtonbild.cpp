/*
 * Paints the two pictures of the Galton simulation and registers them with the generator by name.
 * The board is drawn with plain geometry at four times the output resolution and then reduced,
 * which smooths its edges. The ball is set pixel by pixel from the model's own disc and colour
 * functions, without smoothing, so that at ratio 1 it matches the model.
 */
#include "Galtonbild.h"

#include "Bildliste.h"
#include "Kugelbild.h"

#include "GaltonbrettModell.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int ueberabtastung = 4;
}

QImage galtonZeichnen(int breite, int hoehe, int verhaeltnis)
{
    const int reihen = 7;
    const double dx = 25, dy = 21, kopf = 6.0;
    // The 5 pixels shift the rows up: for a height of 178 the first row lies at (178 - 126) / 2 -
    // 5 = 21.
    const double oben = (hoehe - (reihen - 1) * dy) / 2 - 5; // the pins' shafts hang below the last row
    const double s = ueberabtastung * verhaeltnis;

    QImage bild(breite * s, hoehe * s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(hellgelb);
    QList<Kugel> koepfe;
    for (int r = 0; r < reihen; ++r)
        for (int i = 0; i <= r; ++i)
            koepfe.append({QPointF(breite / 2.0 + (i - r / 2.0) * dx, oben + r * dy) * s, kopf * s, kugelBlau});

    // Seen slightly from the front, each pin shows a short metal shaft under its head.
    for (const Kugel& k : koepfe)
        schattenMalen(bild, {k.mitte + QPointF(0.8 * s, 11.5 * s), 1.8 * s, Qt::black}, 0.3);
    {
        // The inner scope ends this painter before the helpers go on working on the same image.
        QPainter m(&bild);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        for (const Kugel& k : koepfe) {
            const QRectF schaft(k.mitte.x() - 1.1 * s, k.mitte.y(), 2.2 * s, 12.0 * s);
            QLinearGradient metall(schaft.topLeft(), schaft.topRight());
            metall.setColorAt(0, QColor(214, 216, 222));
            metall.setColorAt(0.6, QColor(140, 144, 152));
            metall.setColorAt(1, QColor(92, 94, 100));
            m.setBrush(metall);
            m.drawRoundedRect(schaft, 1.1 * s, 1.1 * s);
        }
    }
    for (const Kugel& k : koepfe)
        schattenMalen(bild, k, 0.3);
    // Heads come last because the shafts start at the heads' centres and would otherwise show on
    // top of them.
    for (const Kugel& k : koepfe)
        kugelMalen(bild, k);
    return verkleinert(bild, ueberabtastung).convertToFormat(QImage::Format_RGB32);
}

QImage galtonKugel(int verhaeltnis)
{
    using M = GaltonbrettModell;
    const int n = M::KugelSeite * verhaeltnis;
    QImage bild(n, n, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    const double r = M::KugelSeite / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (verhaeltnis == 1) {
                if (M::aufKugel(x, y))
                    bild.setPixel(x, y, 0xFF000000u | M::KugelFarbe(x, y));
                continue;
            }
            // The 1x disc is exactly the circle through the pixel centres.
            const double px = (x + 0.5) / verhaeltnis, py = (y + 0.5) / verhaeltnis;
            // At ratio 2 pixel (0, 0) has its centre at (0.25, 0.25), about 11 from the middle,
            // and stays transparent; (0, 15) is about 7.75 away, inside the radius of 8.
            if (std::hypot(px - r, py - r) >= r)
                continue;
            bild.setPixel(x, y, 0xFF000000u | M::KugelFarbeAn(px, py));
        }
    return bild;
}

// What the generator writes of this simulation.
namespace {
const Bildanmeldung bilder("sim/galtonbrett/bilder", {
    {"galton_kugel", galtonKugel},
    {"galtonbrett", jpegTreu([](int f) { return galtonZeichnen(206, 178, f); })},
});
} // namespace
