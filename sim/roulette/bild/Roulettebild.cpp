/*
 * Paints a roulette wheel layer by layer, from the cloth through bowl, track, pockets and cone to
 * the ball, each layer covering the edges of those below. The work is done at four times the
 * requested size and shrunk at the end, which smooths the edges. The painter is moved and scaled
 * so that the wheel has its centre at (0, 0) and radius 1; knobs and ball are added after the
 * painter has ended and need pixel coordinates. A constant at the end of the file registers the
 * picture with the generator.
 */
#include "Roulettebild.h"

#include "Bildliste.h"
#include "Kugelbild.h"
#include "RouletteModell.h"
#include "Ziffern.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Used both to enlarge the canvas and to shrink the result, so the two always match: groesse 226
// is painted at 904 pixels and returned at 226.
constexpr int ueberabtastung = 4;

// Clockwise from the top, as on the wheel.
constexpr int zahlenfolge[37] = {0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8,  23, 10,
                                 5,  24, 16, 33, 1,  20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};

QColor feldfarbe(int zahl)
{
    // Zero is neither red nor black. The other colours come from the model, so the wheel follows
    // the same rule for red as the simulation.
    if (zahl == 0)
        return QColor(12, 122, 58);
    return RouletteModell::IstRot(zahl) ? QColor(184, 20, 28) : QColor(22, 22, 24);
}

// Ring sector between radii ri and ra, from angle a (degrees clockwise from the top) over w degrees.
QPainterPath ringstueck(double ri, double ra, double a, double w)
{
    // Qt counts counter-clockwise from 3 o'clock.
    const double start = 90 - a;
    QPainterPath p;
    p.arcMoveTo(QRectF(-ra, -ra, 2 * ra, 2 * ra), start);
    // The outer arc runs clockwise and the inner one back, with arcTo adding the straight edge
    // between them. For a = 0 and w = 90 the outer arc goes from 90 to 0 degrees, the inner from 0
    // to 90.
    p.arcTo(QRectF(-ra, -ra, 2 * ra, 2 * ra), start, -w);
    p.arcTo(QRectF(-ri, -ri, 2 * ri, 2 * ri), start - w, w);
    p.closeSubpath();
    return p;
}

void ring(QPainter& m, double ri, double ra, const QBrush& pinsel)
{
    // Under the path's default odd-even rule the inner circle is cut out of the outer one, so
    // lower layers stay visible in the hole.
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), ra, ra);
    p.addEllipse(QPointF(0, 0), ri, ri);
    m.fillPath(p, pinsel);
}

// A polished surface: light and dark bands turning round the centre.
QConicalGradient glanz(int alphaHell, int alphaDunkel)
{
    QConicalGradient g(QPointF(0, 0), 135);
    g.setColorAt(0.0, QColor(255, 255, 255, alphaHell));
    g.setColorAt(0.25, QColor(0, 0, 0, alphaDunkel));
    g.setColorAt(0.5, QColor(255, 255, 255, alphaHell / 2));
    g.setColorAt(0.75, QColor(0, 0, 0, alphaDunkel));
    // Equal to the colour at 0.0, since both stops meet at the same angle; a difference would show
    // as a hard seam.
    g.setColorAt(1.0, QColor(255, 255, 255, alphaHell));
    return g;
}

QLinearGradient chrom(QPointF von, QPointF bis)
{
    QLinearGradient g(von, bis);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(0.45, QColor(176, 180, 188));
    // The two middle stops lie close together, which gives the sharp change from light to dark
    // typical of polished metal.
    g.setColorAt(0.55, QColor(120, 124, 132));
    g.setColorAt(1, QColor(214, 216, 222));
    return g;
}

} // namespace

QImage rouletteZeichnen(int groesse)
{
    const int gross = groesse * ueberabtastung;
    QImage bild(gross, gross, QImage::Format_ARGB32_Premultiplied);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);

    QRadialGradient tuch(QPointF(gross * 0.4, gross * 0.35), gross * 0.9);
    tuch.setColorAt(0, QColor(58, 128, 52));
    tuch.setColorAt(1, QColor(28, 82, 30));
    m.fillRect(bild.rect(), tuch);

    // With gross = 904 one unit is 452 * 0.985, about 445 pixels, which leaves a narrow strip of
    // cloth around the wheel.
    const double R = gross / 2.0 * 0.985; // one unit of the wheel
    m.translate(gross / 2.0, gross / 2.0);
    m.scale(R, R);
    m.setPen(Qt::NoPen);

    // Wooden bowl with a dark edge.
    QRadialGradient holz(QPointF(-0.25, -0.3), 1.35);
    holz.setColorAt(0, QColor(138, 74, 34));
    holz.setColorAt(0.6, QColor(98, 48, 20));
    holz.setColorAt(1, QColor(54, 24, 10));
    m.setBrush(QColor(30, 14, 6));
    m.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    // The wood stops at 0.985, so the dark disc painted before it remains visible as a rim 0.015
    // wide.
    ring(m, 0.86, 0.985, holz);
    ring(m, 0.86, 0.985, glanz(70, 50));

    // Ball track, lighter and polished, with eight deflectors.
    QRadialGradient bahn(QPointF(-0.2, -0.25), 1.2);
    bahn.setColorAt(0, QColor(200, 152, 96));
    bahn.setColorAt(1, QColor(132, 86, 44));
    ring(m, 0.75, 0.86, bahn);
    ring(m, 0.75, 0.86, glanz(90, 40));
    // The track slopes down towards the numbers, and the rim throws a little shade onto it.
    QRadialGradient neigung(QPointF(0, 0), 0.86);
    // Stops are fractions of the gradient radius 0.86. The track's inner edge at 0.75 corresponds
    // to 0.872, so the shade fades outwards to about 0.80 and returns from about 0.84 to the rim.
    neigung.setColorAt(0.86, QColor(0, 0, 0, 70));
    neigung.setColorAt(0.93, QColor(0, 0, 0, 0));
    neigung.setColorAt(0.975, QColor(0, 0, 0, 0));
    neigung.setColorAt(1.0, QColor(0, 0, 0, 90));
    ring(m, 0.75, 0.86, neigung);
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring keeps the rotations from adding up; each deflector is turned from
        // the upright position.
        m.save();
        m.rotate(i * 45 + 22.5);
        QPainterPath raute;
        raute.moveTo(0, -0.835);
        raute.lineTo(0.022, -0.805);
        raute.lineTo(0, -0.775);
        raute.lineTo(-0.022, -0.805);
        raute.closeSubpath();
        m.fillPath(raute, chrom(QPointF(-0.02, -0.83), QPointF(0.02, -0.78)));
        m.restore();
    }

    // Number ring and pockets.
    const double w = 360.0 / 37;
    for (int i = 0; i < 37; ++i) {
        // Sector i is centred on i * w, so zero straddles the top. For 17, at i = 8, the centre is
        // about 77.8 degrees and the sector runs from 73.0 to 82.7.
        const double a = i * w - w / 2;
        const QColor f = feldfarbe(zahlenfolge[i]);
        m.fillPath(ringstueck(0.6, 0.75, a, w), f);
        QRadialGradient tasche(QPointF(0, 0), 0.6);
        // 0.78 of the radius 0.6 is 0.468, just inside the pocket's inner edge at 0.48, so nearly
        // the whole shading falls within the pocket, darkest towards the centre.
        tasche.setColorAt(0.78, f.darker(190));
        tasche.setColorAt(1, f.darker(125));
        m.fillPath(ringstueck(0.48, 0.6, a, w), tasche);
    }
    // Gold rings between the parts and silver frets between the pockets.
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(QColor(214, 178, 88), 0.008));
    for (double r : {0.6, 0.75})
        m.drawEllipse(QPointF(0, 0), r, r);
    // A second pass, because the sector fills would otherwise cover half of the lines on their
    // shared edges.
    for (int i = 0; i < 37; ++i) {
        m.save();
        m.rotate(i * w - w / 2);
        m.setPen(QPen(QColor(214, 178, 88), 0.006));
        m.drawLine(QPointF(0, -0.6), QPointF(0, -0.75));
        m.setPen(QPen(QColor(236, 238, 242), 0.016, Qt::SolidLine, Qt::RoundCap));
        m.drawLine(QPointF(0, -0.485), QPointF(0, -0.6));
        m.setPen(QPen(QColor(120, 122, 128), 0.006, Qt::SolidLine, Qt::RoundCap));
        m.drawLine(QPointF(0.006, -0.49), QPointF(0.006, -0.6));
        m.restore();
    }
    m.setPen(Qt::NoPen);
    for (int i = 0; i < 37; ++i) {
        m.save();
        m.rotate(i * w);
        // 0.675 is midway between 0.6 and 0.75, the edges of the number ring. Rotating before
        // moving turns each number with its sector.
        m.translate(0, -0.675);
        m.fillPath(zahlUmriss(zahlenfolge[i], 0.066), QColor(246, 242, 230));
        m.restore();
    }

    // The cone, rising to the centre, and the turret.
    QRadialGradient kegel(QPointF(-0.12, -0.14), 0.6);
    kegel.setColorAt(0, QColor(176, 108, 56));
    kegel.setColorAt(0.55, QColor(128, 70, 30));
    kegel.setColorAt(1, QColor(72, 36, 14));
    m.setBrush(kegel);
    m.drawEllipse(QPointF(0, 0), 0.48, 0.48);
    m.setBrush(QBrush(glanz(60, 40)));
    m.drawEllipse(QPointF(0, 0), 0.48, 0.48);
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(QColor(40, 18, 6), 0.012));
    m.drawEllipse(QPointF(0, 0), 0.48, 0.48);
    m.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        m.save();
        m.rotate(i * 90 + 45);
        m.setBrush(QColor(40, 20, 8, 90));
        // The shadow goes under the arm and extends to x = 0.038 against the arm's 0.02, so a
        // strip along one side stays visible.
        m.drawRoundedRect(QRectF(-0.012, -0.33, 0.05, 0.33), 0.02, 0.02);
        m.setBrush(chrom(QPointF(-0.02, 0), QPointF(0.02, 0)));
        m.drawRoundedRect(QRectF(-0.02, -0.34, 0.04, 0.34), 0.02, 0.02);
        m.restore();
    }
    QRadialGradient nabe(QPointF(-0.03, -0.03), 0.11);
    nabe.setColorAt(0, QColor(255, 255, 255));
    nabe.setColorAt(0.5, QColor(186, 190, 198));
    nabe.setColorAt(1, QColor(96, 100, 108));
    m.setBrush(nabe);
    m.drawEllipse(QPointF(0, 0), 0.085, 0.085);
    // Ends painting on the image before it is handed to the helpers below, as an image can have
    // one active painter at a time.
    m.end();

    // Knobs at the ends of the turret and the ball in the pocket of 17.
    auto punkt = [&](double r, double grad) {
        // Converts wheel units and degrees clockwise from the top to pixels; y grows downwards,
        // hence the minus. At gross = 904, radius 0.54 and 77.8 degrees give about (687, 401).
        const double b = grad * std::numbers::pi / 180;
        return QPointF(gross / 2.0 + r * R * std::sin(b), gross / 2.0 - r * R * std::cos(b));
    };
    for (int i = 0; i < 4; ++i)
        kugelMalen(bild, {punkt(0.34, i * 90 + 45), 0.04 * R, QColor(200, 202, 208)});
    // Must follow any change to zahlenfolge. The ball's radius of 0.54 is the middle of the
    // pocket, between 0.48 and 0.6.
    const int tasche = 8; // index of 17
    schattenMalen(bild, {punkt(0.54, tasche * w), 0.045 * R, Qt::black}, 0.5);
    kugelMalen(bild, {punkt(0.54, tasche * w), 0.045 * R, QColor(250, 250, 246)});

    // The cloth has filled the whole image, so dropping the alpha channel loses nothing.
    return verkleinert(bild, ueberabtastung).convertToFormat(QImage::Format_RGB32);
}

// What the generator writes of this simulation.
namespace {
const Bildanmeldung bilder("sim/roulette/bilder", {
    {"roulette", jpegTreu([](int f) { return rouletteZeichnen(226 * f); })},
});
} // namespace
