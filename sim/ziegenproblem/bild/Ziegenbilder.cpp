// The Ziegenproblem dialog's picture: three doors, the middle one open on a goat.
#include "Bildliste.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Three doors of 32 with gaps of 4 span 8 to 112, which leaves a margin of 8 on either side.
const int Breite = 120;

QImage tueren(int f)
{
    return dialogbild(Breite, 156, f, [](QPainter& p) {
        const QColor holz(0xB0, 0x70, 0x38), dunkel(0x6A, 0x40, 0x18);
        for (int t = 0; t < 3; ++t) {
            const QRectF tuer(8 + t * 36, 28, 32, 100);
            p.setPen(QPen(dunkel, 1.2));
            p.setBrush(t == 1 ? QColor(0xFF, 0xFF, 0xF6) : holz);
            p.drawRect(tuer);
            p.setFont(fett(13));
            p.setPen(Qt::black);
            p.drawText(QRectF(tuer.left(), 8, tuer.width(), 18), Qt::AlignCenter, QString::number(t + 1));
            // Closed doors get a knob and end here; only the middle one goes on to the goat.
            if (t != 1) {
                p.setBrush(dunkel);
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(tuer.right() - 6, tuer.center().y()), 2, 2);
                continue;
            }
            // The goat: body, legs, head with horns and a beard.
            p.setPen(QPen(QColor(0x40, 0x3A, 0x36), 1.4));
            // The legs start at 96 and the body reaches down to 98, so the body, drawn later,
            // covers their tops.
            for (double x : {tuer.left() + 8, tuer.left() + 12, tuer.left() + 20, tuer.left() + 24}) {
                p.drawLine(QPointF(x, 96), QPointF(x, 112));
            }
            p.setBrush(QColor(0x9A, 0x92, 0x88));
            p.drawEllipse(QRectF(tuer.left() + 4, 84, 24, 14));
            p.drawEllipse(QRectF(tuer.left() + 20, 74, 10, 12));
            p.drawLine(QPointF(tuer.left() + 23, 75), QPointF(tuer.left() + 20, 67));
            p.drawLine(QPointF(tuer.left() + 27, 75), QPointF(tuer.left() + 28, 67));
            // The beard hangs from the head's lowest point, 74 + 12 = 86.
            p.drawLine(QPointF(tuer.left() + 25, 86), QPointF(tuer.left() + 25, 90));
        }
        // The chosen door framed blue, a question mark: stick or switch?
        p.setPen(QPen(Qt::blue, 2.5));
        // The last door's knob left a dark brush set, which would fill the first door.
        p.setBrush(Qt::NoBrush);
        // The first door's rectangle, 8, 28, 32 × 100, widened by 2 on each side.
        p.drawRect(QRectF(6, 26, 36, 104));
        p.setFont(fett(22));
        p.setPen(QColor(0xC0, 0x10, 0x10));
        p.drawText(QRectF(0, 128, Breite, 28), Qt::AlignCenter, QStringLiteral("?"));
    });
}

// The name has to equal the one the dialog passes to bildRahmen.
const Bildanmeldung bilder("sim/ziegenproblem/bilder", {{"ziegen_tueren", tueren}});

} // namespace
