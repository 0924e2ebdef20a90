// The birthday dialog's picture: a calendar page with two marks on the same day.
#include "Bildliste.h"

#include <QPainter>

namespace {

QImage kalender(int f)
{
    return dialogbild(156, 156, f, [](QPainter& p) {
        const QRectF blatt(14, 18, 128, 124);
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(blatt, 6, 6);
        p.setBrush(QColor(0xC8, 0x20, 0x20));
        p.drawRoundedRect(QRectF(blatt.left(), blatt.top(), blatt.width(), 24), 6, 6);
        p.drawRect(QRectF(blatt.left(), blatt.top() + 12, blatt.width(), 12));
        for (double x : {40.0, 116.0}) {
            p.setBrush(QColor(0x40, 0x40, 0x40));
            p.drawEllipse(QPointF(x, blatt.top()), 4, 6);
        }
        // Five weeks of seven days; one day marked twice, three others once.
        const double w = 16, h = 17;
        for (int r = 0; r < 5; ++r)
            for (int s = 0; s < 7; ++s) {
                const QRectF tag(blatt.left() + 8 + s * w, blatt.top() + 32 + r * h, w - 3, h - 4);
                QColor farbe(0xE4, 0xE4, 0xE4);
                if ((r == 1 && s == 4) || (r == 3 && s == 1) || (r == 4 && s == 5))
                    farbe = QColor(Qt::blue);
                if (r == 2 && s == 2)
                    farbe = QColor(Qt::red);
                p.setPen(Qt::NoPen);
                p.setBrush(farbe);
                p.drawRect(tag);
            }
        // Two people on the red day.
        p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(blatt.left() + 8 + 2 * w - 6, blatt.top() + 32 + 2 * h - 6, w + 9, h + 8));
    });
}

const Bildanmeldung bilder("sim/geburtstage/bilder", {{"geburtstage_kalender", kalender}});

} // namespace
