// The collector's dialog's picture: an album of six places, five of them filled.
#include "Bildliste.h"

#include <QPainter>

namespace {

QImage album(int f)
{
    return dialogbild(156, 156, f, [](QPainter& p) {
        p.setPen(QPen(QColor(0x30, 0x40, 0x80), 1.4));
        p.setBrush(QColor(0x50, 0x68, 0xB0));
        p.drawRoundedRect(QRectF(12, 16, 132, 124), 5, 5);
        p.setBrush(QColor(0xFA, 0xFA, 0xF4));
        p.drawRect(QRectF(20, 24, 116, 108));
        p.setFont(fett(16));
        for (int i = 0; i < 6; ++i) {
            // Three places to a row: i = 4 falls in column 1 of row 1, so its corner is at (28 +
            // 34, 34 + 46) = (62, 80).
            const QRectF platz(28 + (i % 3) * 34, 34 + (i / 3) * 46, 30, 40);
            // Index 4 is the fifth place, the one left grey with a question mark.
            const bool da = i != 4;
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
            p.setBrush(da ? QColor(0xFF, 0xD8, 0x60) : QColor(0xEE, 0xEE, 0xEE));
            p.drawRect(platz);
            p.setPen(da ? Qt::black : QColor(0xB0, 0xB0, 0xB0));
            p.drawText(platz, Qt::AlignCenter, da ? QString::number(i + 1) : QStringLiteral("?"));
        }
    });
}

// The constructor of this object registers the picture by name during static initialisation, so no
// other code has to call album().
const Bildanmeldung bilder("sim/sammelbilder/bilder", {{"sammelbilder_album", album}});

} // namespace
