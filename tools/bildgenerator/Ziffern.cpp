/*
 * Builds numbers as vector shapes in two stages. Each decimal digit first becomes a bare centre
 * line in a unit-high box; these lines are then set side by side around the origin, widened into
 * one filled outline and scaled. No state is kept between calls.
 */
#include "Ziffern.h"

#include <QPainterPathStroker>
#include <QString>
#include <QTransform>

// The paths are open lines and loops meant for stroking, not filling. Some control points lie
// outside the box, such as y = 1.06, yet the curve itself stays within it.
QPainterPath ziffer(int z)
{
    QPainterPath p;
    switch (z) {
    case 0:
        p.addEllipse(QRectF(0.04, 0, 0.52, 1));
        break;
    case 1:
        p.moveTo(0.08, 0.24);
        p.lineTo(0.36, 0);
        p.lineTo(0.36, 1);
        break;
    case 2:
        p.moveTo(0.04, 0.24);
        p.cubicTo(0.08, -0.04, 0.56, -0.06, 0.56, 0.26);
        p.cubicTo(0.56, 0.5, 0.1, 0.68, 0.04, 1);
        p.lineTo(0.58, 1);
        break;
    case 3:
        p.moveTo(0.04, 0.16);
        p.cubicTo(0.14, -0.04, 0.54, -0.04, 0.54, 0.24);
        p.cubicTo(0.54, 0.42, 0.38, 0.47, 0.2, 0.47);
        p.cubicTo(0.42, 0.47, 0.58, 0.56, 0.58, 0.74);
        p.cubicTo(0.58, 1.04, 0.12, 1.06, 0.02, 0.84);
        break;
    case 4:
        p.moveTo(0.44, 1);
        p.lineTo(0.44, 0);
        p.lineTo(0.02, 0.7);
        p.lineTo(0.6, 0.7);
        break;
    case 5:
        p.moveTo(0.54, 0);
        p.lineTo(0.12, 0);
        p.lineTo(0.08, 0.44);
        p.cubicTo(0.3, 0.3, 0.6, 0.38, 0.58, 0.68);
        p.cubicTo(0.56, 1.04, 0.12, 1.06, 0.02, 0.84);
        break;
    case 6:
        p.moveTo(0.5, 0.04);
        p.cubicTo(0.22, 0.02, 0.04, 0.3, 0.04, 0.68);
        p.addEllipse(QRectF(0.04, 0.38, 0.52, 0.62));
        break;
    case 7:
        p.moveTo(0.02, 0);
        p.lineTo(0.58, 0);
        p.lineTo(0.2, 1);
        break;
    case 8:
        p.addEllipse(QRectF(0.08, 0, 0.44, 0.46));
        p.addEllipse(QRectF(0.03, 0.46, 0.54, 0.54));
        break;
    case 9:
        p.addEllipse(QRectF(0.04, 0, 0.52, 0.62));
        p.moveTo(0.56, 0.32);
        p.cubicTo(0.56, 0.7, 0.38, 0.98, 0.1, 0.96);
        break;
    default:
        qFatal("Ziffer %d ist nicht gezeichnet", z);
    }
    return p;
}

QPainterPath zahlUmriss(int zahl, double h)
{
    // The number must not be negative: a minus sign has the digit value -1, which ends in qFatal.
    const QString text = QString::number(zahl);
    const double breite = 0.6, luecke = 0.14, strich = 0.17;
    const double stellen = double(text.size());
    const double gesamt = stellen * breite + (stellen - 1) * luecke;
    QPainterPath linien;
    for (int i = 0; i < text.size(); ++i) {
        QTransform t;
        // Two digits span 2 * 0.6 + 0.14 = 1.34, so their boxes start at -0.67 and 0.07.
        t.translate(i * (breite + luecke) - gesamt / 2, -0.5);
        linien.addPath(t.map(ziffer(text[i].digitValue())));
    }
    QPainterPathStroker stift;
    stift.setWidth(strich);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    QTransform skala;
    skala.scale(h, h);
    // Scaling after stroking keeps thickness proportional to h; the pen adds 0.085 h beyond the
    // centre lines. Simplifying merges overlapping strokes, as in 4 and 8, into one outline.
    return skala.map(stift.createStroke(linien).simplified());
}
