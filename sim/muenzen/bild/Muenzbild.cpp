/*
 * Paints a picture of five coins purely from code and registers it for the generator.
 * muenzenZeichnen works on an enlarged canvas and takes the coins in list order: each casts a
 * blurred shadow onto the coins already lying there, is painted by muenzeMalen and then joins the
 * mask that catches later shadows. Shields, crowns, beads and numbers all get their relief from
 * praegen. At the end the canvas is reduced by the factor it was enlarged by.
 */
#include "Muenzbild.h"

#include "Bildliste.h"
#include "Kugelbild.h"
#include "Ziffern.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Canvas pixels per output pixel in each direction, so memory grows with its square: a picture of
// 168 at verhaeltnis 2 needs layers 1344 pixels square.
constexpr int ueberabtastung = 4;

struct Metall {
    // The first three are the stops of the gradients, kante the thin outline round the whole coin.
    QColor hell, mitte, dunkel, kante;
};
const Metall gold{QColor(255, 238, 170), QColor(218, 172, 62), QColor(150, 104, 26), QColor(96, 64, 14)};
const Metall silber{QColor(250, 251, 255), QColor(196, 200, 208), QColor(120, 124, 134), QColor(70, 72, 80)};

enum class Bild { Wappen, Zahl };

struct Muenze {
    QPointF mitte; // in output pixels
    double radius;
    // These point at the constants above, and muenzeMalen compares the addresses: equal pointers
    // mean a coin of one metal, different ones a ring round a smaller field.
    const Metall* rand;
    const Metall* feld;
    Bild bild;
    // Read only when bild is Zahl.
    int zahl;
    // In degrees, clockwise as QPainter::rotate counts them.
    double drehung;
};

// A shield centred on the origin, w wide.
QPainterPath schild(double w)
{
    // The top edge sags by half its control point's depth: for w = 100 the corners lie at y = -59
    // and the middle at -54. The sides are straight down to y = 0 and then curve into the point at
    // 59.
    const double h = w * 1.18;
    QPainterPath p;
    p.moveTo(-w / 2, -h / 2);
    p.quadTo(0, -h / 2 + w * 0.1, w / 2, -h / 2);
    p.lineTo(w / 2, 0);
    p.cubicTo(w / 2, h * 0.3, w * 0.2, h * 0.42, 0, h / 2);
    p.cubicTo(-w * 0.2, h * 0.42, -w / 2, h * 0.3, -w / 2, 0);
    p.closeSubpath();
    return p;
}

QPainterPath krone(double w)
{
    QPainterPath p;
    // Three points, the middle one highest. For w = 100 the base lies at y = 21, the outer points
    // at -8.4 and the middle one at -21, so the shape is centred on the origin.
    const double h = w * 0.42;
    p.moveTo(-w / 2, h / 2);
    p.lineTo(-w / 2, -h * 0.2);
    p.lineTo(-w / 4, h * 0.12);
    p.lineTo(0, -h / 2);
    p.lineTo(w / 4, h * 0.12);
    p.lineTo(w / 2, -h * 0.2);
    p.lineTo(w / 2, h / 2);
    p.closeSubpath();
    return p;
}

// Light comes from the upper left: a raised shape catches it there and throws
// a dark edge to the lower right; a sunken one the other way round.
void praegen(QPainter& m, const QPainterPath& form, double tiefe, const Metall& metall, bool erhaben,
             double drehung)
{
    // The coin is turned, the light is not: offsets are taken back into coin space.
    const double w = -drehung * std::numbers::pi / 180;
    // Turns an offset by the opposite of the coin's turn, which the painter then undoes. At a turn
    // of 90 degrees the screen offset (1, 1) becomes (1, -1) in coin space and is painted at (1,
    // 1) again.
    auto versatz = [&](double dx, double dy) {
        return QPointF(dx * std::cos(w) - dy * std::sin(w), dx * std::sin(w) + dy * std::cos(w));
    };
    const double s = erhaben ? 1 : -1;
    // Both shifted copies go down first and the shape itself covers them, so just a narrow dark
    // and a narrow light edge remain. For a sunken shape s is -1 and the two edges change sides.
    m.fillPath(form.translated(versatz(s * tiefe, s * tiefe)), metall.dunkel.darker(115));
    m.fillPath(form.translated(versatz(-s * tiefe, -s * tiefe)), metall.hell.lighter(104));
    // Raised parts are frosted and lighter than the polished field around them.
    const QRectF r = form.boundingRect();
    QLinearGradient verlauf(r.topLeft(), r.bottomRight());
    verlauf.setColorAt(0, erhaben ? metall.hell : metall.mitte.darker(108));
    verlauf.setColorAt(1, erhaben ? metall.mitte.lighter(106) : metall.mitte.darker(102));
    m.fillPath(form, verlauf);
}

void scheibe(QPainter& m, double r, const QBrush& pinsel)
{
    // Without a pen the disc ends exactly at r; a stroke would widen it. The painter must already
    // be moved to the coin's centre.
    m.setPen(Qt::NoPen);
    m.setBrush(pinsel);
    m.drawEllipse(QPointF(0, 0), r, r);
}

QLinearGradient schraeg(double r, const QColor& a, const QColor& b, const QColor& c, double drehung)
{
    // Fixed light direction regardless of the coin's turn.
    const double w = -drehung * std::numbers::pi / 180;
    // This is the corner (-r, -r) turned back by the coin's angle. The axis to -von is longer than
    // the disc is wide, so a disc of radius r covers only about 0.15 to 0.85 of the gradient and
    // the pure end colours stay outside it.
    const QPointF von(-r * std::cos(w) + r * std::sin(w), -r * std::sin(w) - r * std::cos(w));
    QLinearGradient g(von, -von);
    g.setColorAt(0, a);
    g.setColorAt(0.5, b);
    g.setColorAt(1, c);
    return g;
}

void muenzeMalen(QPainter& m, const Muenze& mz, double skala)
{
    const double r = mz.radius * skala;
    m.save();
    // Moving comes before turning, so the coin turns about its own centre and not about the canvas
    // corner.
    m.translate(mz.mitte * skala);
    m.rotate(mz.drehung);
    const Metall& a = *mz.rand;
    const Metall& f = *mz.feld;
    const double d = mz.drehung;

    // Discs are stacked from large to small, each leaving a ring of the one below visible. The
    // first ring is 1.1 output pixels wide at any scale.
    scheibe(m, r, a.kante);
    scheibe(m, r - 1.1 * skala, schraeg(r, a.hell, a.mitte, a.dunkel, d));
    scheibe(m, r * 0.9, schraeg(r, a.mitte.lighter(108), a.mitte, a.mitte.darker(112), d));
    const double feld = mz.feld == mz.rand ? r * 0.82 : r * 0.62;
    // Here the dark colour comes first, at the upper left, which makes the step round the field
    // look sunken.
    scheibe(m, feld + 0.9 * skala, schraeg(r, f.dunkel, f.mitte, f.hell, d));
    QRadialGradient glanz(QPointF(-feld * 0.35, -feld * 0.4), feld * 1.5);
    glanz.setColorAt(0, f.mitte.lighter(112));
    glanz.setColorAt(0.55, f.mitte);
    glanz.setColorAt(1, f.dunkel.lighter(112));
    scheibe(m, feld, glanz);

    const double tiefe = 0.9 * skala;
    // The beads reach from 0.675 r to 0.765 r: inside the field of a one-metal coin at 0.82 r, but
    // out on the ring of a two-metal one, whose field ends at 0.62 r.
    if (mz.feld == mz.rand) {
        // A ring of raised beads just inside the rim.
        QPainterPath perlen;
        const int anzahl = 16;
        for (int i = 0; i < anzahl; ++i) {
            const double w = 2 * std::numbers::pi * i / anzahl;
            perlen.addEllipse(QPointF(std::cos(w), std::sin(w)) * (r * 0.72), r * 0.045, r * 0.045);
        }
        praegen(m, perlen, tiefe * 0.8, f, true, d);
    }

    if (mz.bild == Bild::Zahl) {
        const double hoehe = mz.feld == mz.rand ? r * 0.72 : r * 0.74;
        praegen(m, zahlUmriss(mz.zahl, hoehe), tiefe, f, true, d);
    } else {
        const double w = r * 0.74;
        const QPainterPath umriss = schild(w).translated(0, r * 0.1);
        praegen(m, umriss, tiefe, f, true, d);
        // A sunken cross on the shield and a small crown above it.
        QPainterPath kreuz;
        const double b = w * 0.16;
        // The bars carry the same downward shift of r * 0.1 as the shield, or the cross would sit
        // off centre.
        kreuz.addRect(QRectF(-b / 2, -w * 0.42, b, w * 0.92).translated(0, r * 0.1));
        kreuz.addRect(QRectF(-w * 0.36, -w * 0.13, w * 0.72, b).translated(0, r * 0.1));
        // Cut to the shield's outline so that no part of a bar can show outside it.
        praegen(m, kreuz.simplified().intersected(umriss), tiefe * 0.8, f, false, d);
        praegen(m, krone(w * 0.6).translated(0, -r * 0.55), tiefe * 0.8, f, true, d);
    }
    m.restore();
}

// Separable box blur, applied three times, approximates a Gaussian.
void weichzeichnen(QImage& bild, int radius)
{
    // The image must have 32 bits per pixel, since its scan lines are read as QRgb. With
    // premultiplied colours the four channels can be averaged separately without transparent
    // pixels tinting the result.
    const int w = bild.width(), h = bild.height();
    const int n = 2 * radius + 1;
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        for (int richtung = 0; richtung < 2; ++richtung) {
            const int laenge = richtung == 0 ? w : h, zeilen = richtung == 0 ? h : w;
            // Results are written back in place, while the window still needs the old values up to
            // radius pixels behind, so each line is copied first.
            std::vector<QRgb> zeile(std::size_t(laenge), 0);
            for (int z = 0; z < zeilen; ++z) {
                auto zugriff = [&](int i) -> QRgb& {
                    return richtung == 0 ? reinterpret_cast<QRgb*>(bild.scanLine(z))[i]
                                         : reinterpret_cast<QRgb*>(bild.scanLine(i))[z];
                };
                for (int i = 0; i < laenge; ++i)
                    zeile[std::size_t(i)] = zugriff(i);
                // Past either end the border pixel is repeated, so the window holds n samples
                // everywhere and dividing by n stays right.
                auto bei = [&](int i) { return zeile[std::size_t(std::clamp(i, 0, laenge - 1))]; };
                int s[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    const QRgb p = bei(k);
                    s[0] += qAlpha(p), s[1] += qRed(p), s[2] += qGreen(p), s[3] += qBlue(p);
                }
                for (int i = 0; i < laenge; ++i) {
                    zugriff(i) = qRgba(s[1] / n, s[2] / n, s[3] / n, s[0] / n);
                    // The sum slides along instead of being added up anew, so the cost per pixel
                    // does not grow with the radius. With radius 1 at i = 4 it holds pixels 3, 4
                    // and 5; 3 leaves and 6 enters for the next step.
                    const QRgb weg = bei(i - radius), neu = bei(i + radius + 1);
                    s[0] += qAlpha(neu) - qAlpha(weg);
                    s[1] += qRed(neu) - qRed(weg);
                    s[2] += qGreen(neu) - qGreen(weg);
                    s[3] += qBlue(neu) - qBlue(weg);
                }
            }
        }
    }
}

} // namespace

QImage muenzenZeichnen(int groesse, int verhaeltnis)
{
    // The coins below are laid out in a square of 168 units. A groesse of 84 gives k = 0.5, and
    // the first coin's radius becomes 17.
    const double k = groesse / 168.0;
    // List order is stacking order. The first four do not touch; the fifth overlaps each of them
    // and must stay last to lie on top.
    const std::vector<Muenze> muenzen = {
        {QPointF(53, 50) * k, 34 * k, &silber, &silber, Bild::Wappen, 0, -14},
        {QPointF(121, 47) * k, 31 * k, &gold, &gold, Bild::Zahl, 10, 12},
        {QPointF(44, 119) * k, 31 * k, &gold, &gold, Bild::Wappen, 0, 9},
        {QPointF(119, 120) * k, 35 * k, &silber, &gold, Bild::Zahl, 1, -10},
        {QPointF(83, 86) * k, 30 * k, &silber, &silber, Bild::Zahl, 5, 4},
    };

    const int gross = groesse * ueberabtastung * verhaeltnis;
    // Takes picture pixels to canvas pixels; the coin positions already contain groesse through k,
    // so it is not applied again.
    const double s = ueberabtastung * verhaeltnis;
    QImage leinwand(gross, gross, QImage::Format_ARGB32_Premultiplied);
    leinwand.fill(Qt::white);
    // Where coins lie already: shadows fall only onto them, never onto the ground.
    QImage belegt(gross, gross, QImage::Format_ARGB32_Premultiplied);
    belegt.fill(Qt::transparent);

    for (const Muenze& mz : muenzen) {
        QImage schatten(gross, gross, QImage::Format_ARGB32_Premultiplied);
        schatten.fill(Qt::transparent);
        {
            // The inner blocks end each painter before the layer is blurred or drawn elsewhere.
            QPainter p(&schatten);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 30, 10, 150));
            p.drawEllipse((mz.mitte + QPointF(1.6, 2.4)) * s, mz.radius * s, mz.radius * s);
        }
        // Blurring comes before masking; the other way round the blur would smear the shadow past
        // the coins' edges onto the white ground.
        weichzeichnen(schatten, int(2.2 * s));
        {
            QPainter p(&schatten);
            // Keeps the shadow only where the mask is opaque. For the first coin the mask is still
            // empty, so nothing of its shadow remains.
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, belegt);
        }
        QPainter m(&leinwand);
        m.setRenderHint(QPainter::Antialiasing);
        m.drawImage(0, 0, schatten);
        muenzeMalen(m, mz, s);
        m.end();

        // From here on this coin's disc can receive the shadows of later ones.
        QPainter b(&belegt);
        b.setRenderHint(QPainter::Antialiasing);
        b.setPen(Qt::NoPen);
        b.setBrush(Qt::black);
        b.drawEllipse(mz.mitte * s, mz.radius * s, mz.radius * s);
    }
    // The canvas was filled with opaque white, so dropping the alpha channel loses nothing.
    return verkleinert(leinwand, ueberabtastung).convertToFormat(QImage::Format_RGB32);
}

// What the generator writes of this simulation.
namespace {
// Built during static initialisation, so nothing has to call it. The lambda's argument is passed
// on as verhaeltnis, while the picture size stays 168.
const Bildanmeldung bilder("sim/muenzen/bilder", {
    {"muenzen", jpegTreu([](int f) { return muenzenZeichnen(168, f); })},
});
} // namespace
