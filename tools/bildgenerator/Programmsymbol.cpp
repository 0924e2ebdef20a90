/*
 * Turns one table of constants into the icon, once as SVG text and once as a painted image.
 * saeule, kurve and augen derive the coordinates on the grid; programmsymbolSvg writes them out
 * through zahl and farbe, while programmsymbolZeichnen scales a painter and draws them. Both go
 * from back to front in the same order: ground, bars, curve, die, pips. A new shape or a changed
 * order has to be made in both functions, or the two pictures differ.
 */
#include "Programmsymbol.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <cmath>
#include <iterator>

namespace {

// Shapes on a 256 × 256 grid.
constexpr double raster = 256;

const QRectF grund(16, 16, 224, 224);
constexpr double grundRadius = 44;
const QColor grundFarbe(0x1d, 0x5b, 0x79);

constexpr double sockel = 212; // where the bars stand
// Bars are 36 wide at a step of 40, which leaves gaps of 4. They run from 30 to 226, and the
// middle one is centred on 30 + 2 * 40 + 18 = 128, which is kurveMitte. A further bar would break
// this symmetry.
constexpr double saeuleLinks = 30, saeuleBreite = 36, saeuleSchritt = 40;
constexpr double saeulenHoehe[] = {20, 80, 120, 80, 20}; // 1 : 4 : 6 : 4 : 1
const QColor saeulenFarbe(0xf2, 0xb3, 0x3d);

// The normal curve that fits the bars' tops, lifted a little above them.
constexpr double kurveMitte = 128, kurveStreuung = 44.4, kurveHoehe = 124;
constexpr double kurveLinks = 20, kurveRechts = 236;
constexpr int kurvePunkte = 37;
constexpr double kurveBreite = 10;
const QColor kurvenFarbe(0xe8, 0x55, 0x3f);

const QRectF wuerfel(26, 26, 68, 68);
constexpr double wuerfelRadius = 14, wuerfelRand = 4;
const QColor wuerfelFarbe(Qt::white);
const QColor wuerfelRandFarbe(0x0f, 0x33, 0x46);
constexpr double augeRadius = 7, augeAbstand = 19;
const QColor augenFarbe(0x1e, 0x2a, 0x33);

QRectF saeule(int i)
{
    const double h = saeulenHoehe[i];
    // y grows downwards, so the top edge is sockel minus the height: the middle bar starts at 212
    // - 120 = 92. i must be a valid index of saeulenHoehe.
    return QRectF(saeuleLinks + i * saeuleSchritt, sockel - h, saeuleBreite, h);
}

constexpr int saeulenZahl = int(std::size(saeulenHoehe));

QPolygonF kurve()
{
    QPolygonF p;
    for (int i = 0; i < kurvePunkte; ++i) {
        // Both ends are included, hence kurvePunkte - 1: 216 / 36 gives steps of 6, and point 18
        // lands on the peak at x = 128, y = 88.
        const double x = kurveLinks + (kurveRechts - kurveLinks) * i / (kurvePunkte - 1);
        const double d = (x - kurveMitte) / kurveStreuung;
        p << QPointF(x, sockel - kurveHoehe * std::exp(-d * d / 2));
    }
    return p;
}

// The five on the die's face: four corners and the middle.
QList<QPointF> augen()
{
    const QPointF m = wuerfel.center();
    const double a = augeAbstand;
    return {m + QPointF(-a, -a), m + QPointF(a, -a), m, m + QPointF(-a, a), m + QPointF(a, a)};
}

QString zahl(double x)
{
    // One decimal is kept and a bare ".0" dropped, so 256 stays "256" and 205.6 keeps its digit.
    // QString::number writes a point in every locale, as SVG needs.
    return QString::number(x, 'f', 1).remove(QRegularExpression(QStringLiteral("\\.0$")));
}

QString farbe(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

QString programmsymbolSvg()
{
    QString s;
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
             .arg(zahl(raster));
    s += QStringLiteral("  <title>Kubarix</title>\n");
    s += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
             .arg(zahl(grund.x()), zahl(grund.y()), zahl(grund.width()), zahl(grund.height()), zahl(grundRadius),
                  farbe(grundFarbe));
    s += QStringLiteral("  <g fill=\"%1\">\n").arg(farbe(saeulenFarbe));
    for (int i = 0; i < saeulenZahl; ++i) {
        const QRectF r = saeule(i);
        s += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                 .arg(zahl(r.x()), zahl(r.y()), zahl(r.width()), zahl(r.height()));
    }
    s += QStringLiteral("  </g>\n");
    QString punkte;
    // Pairs are joined as x,y with a blank between them but none in front; the first one is
    // 20,205.6.
    for (const QPointF& p : kurve())
        punkte += (punkte.isEmpty() ? QString() : QStringLiteral(" ")) + zahl(p.x()) + u',' + zahl(p.y());
    s += QStringLiteral("  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
             .arg(punkte, farbe(kurvenFarbe), zahl(kurveBreite));
    s += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" stroke=\"%7\" "
                        "stroke-width=\"%8\"/>\n")
             .arg(zahl(wuerfel.x()), zahl(wuerfel.y()), zahl(wuerfel.width()), zahl(wuerfel.height()),
                  zahl(wuerfelRadius), farbe(wuerfelFarbe), farbe(wuerfelRandFarbe), zahl(wuerfelRand));
    s += QStringLiteral("  <g fill=\"%1\">\n").arg(farbe(augenFarbe));
    for (const QPointF& p : augen())
        s += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n").arg(zahl(p.x()), zahl(p.y()), zahl(augeRadius));
    s += QStringLiteral("  </g>\n</svg>\n");
    return s;
}

QImage programmsymbolZeichnen(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale applies to pen widths too: at groesse 32 the curve's stroke of 10 becomes 1.25
    // pixels.
    p.scale(groesse / raster, groesse / raster);

    p.setPen(Qt::NoPen);
    p.setBrush(grundFarbe);
    p.drawRoundedRect(grund, grundRadius, grundRadius);

    p.setBrush(saeulenFarbe);
    for (int i = 0; i < saeulenZahl; ++i)
        p.drawRect(saeule(i));

    QPen linie(kurvenFarbe, kurveBreite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(linie);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(kurve());

    p.setPen(QPen(wuerfelRandFarbe, wuerfelRand));
    p.setBrush(wuerfelFarbe);
    p.drawRoundedRect(wuerfel, wuerfelRadius, wuerfelRadius);

    p.setPen(Qt::NoPen);
    p.setBrush(augenFarbe);
    for (const QPointF& a : augen())
        p.drawEllipse(a, augeRadius, augeRadius);
    p.end();
    return bild;
}
