#pragma once
#include <QColor>
#include <QPoint>
#include <QString>

class Leinwand;

// A mapping from a world rectangle onto a pixel rectangle, kept by the window that
// draws with it. Scales are rounded to whole pixels per world unit.
struct Koordinaten {
    int px0 = 0, px1 = 0, py0 = 0, py1 = 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int ox = 0, oy = 0, gx = 0, gy = 0;

    void KoordinatenSetzen(int px0, int px1, int py0, float xmin, float xmax, float ymin, float ymax, int py1);
    QPoint WeltZuPixel(float x, float y) const;
};

// A title centred on world x of k with its top at world y; '^' raises the next
// character (TextSchreiben).
void TitelSchreiben(Leinwand& c, const Koordinaten& k, const QString& text, const QColor& farbe, float x, float y,
                    int groesse, bool fett);
