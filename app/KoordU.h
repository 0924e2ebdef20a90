#pragma once
#include "Leinwand.h"

#include <QPoint>

// A mapping from a world rectangle onto a pixel rectangle, kept for one drawing
// at a time. Scales are rounded to whole pixels per world unit.
struct Koordinaten {
    int px0 = 0, px1 = 0, py0 = 0, py1 = 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int ox = 0, oy = 0, gx = 0, gy = 0;
};

const Koordinaten& AktuelleKoordinaten();
void KoordinatenSetzen(int px0, int px1, int py0, float xmin, float xmax, float ymin, float ymax, int py1);
QPoint WeltZuPixel(float x, float y);

// Width of a title in Arial; '^' raises the next character at three quarters of the size.
int TitelBreite(Leinwand& c, const QString& text, int groesse, bool fett);
// A title centred on world x with its top at world y.
void TitelSchreiben(Leinwand& c, const QString& text, const QColor& farbe, float x, float y, int groesse, bool fett);
