#pragma once
#include "Zeichenzustand.h"

#include <QImage>
#include <QList>
#include <QPen>
#include <QPoint>

// Small polygons (a table's boxes) set from the pixels kept of their first drawing.
namespace Formbild {

// Sets the pixels of a small polygon drawn before with this pen and brush into bild
// (its own opaque picture, `verhaeltnis` device pixels per logical one, drawing moved
// by ursprung), without a painter; false where only the painter can draw it.
bool setzen(QImage& bild, QPoint ursprung, int verhaeltnis, const Zeichenzustand::Stift& stift, const QPen& stiftQt,
            const Zeichenzustand::Pinsel& pinsel, const QList<QPoint>& punkte);

} // namespace Formbild
