#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>

// Shaded balls lit from the upper left, shaded per pixel: a radial gradient alone
// gives no convincing highlight and core shadow at 10 pixels.

inline const QColor hellgelb(255, 255, 204);

struct Kugel {
    QPointF mitte; // output pixels
    double radius;
    QColor farbe;
};

// The ball colours of the urn and the pins; grey stands for black.
inline const QColor kugelRot(214, 28, 32);
inline const QColor kugelGrau(118, 118, 124);
inline const QColor kugelBlau(34, 72, 214);

// Paints onto a premultiplied ARGB picture, in its own pixels.
void schattenMalen(QImage& bild, const Kugel& k, double staerke = 0.45);
void kugelMalen(QImage& bild, const Kugel& k);

// A picture drawn `vielfaches` times larger brought down to its size: the last step of
// every supersampled picture.
QImage verkleinert(const QImage& gross, int vielfaches);

// Balls with soft shadows on a plain square ground.
QImage kugelnZeichnen(int groesse, const QColor& grund, const QList<Kugel>& kugeln);

// One ball filling a square picture, transparent outside its disc.
QImage kugelEinzeln(int seite, const QColor& farbe);
