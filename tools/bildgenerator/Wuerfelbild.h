#pragma once

#include <QColor>
#include <QImage>
#include <QList>

// Dice are ray-marched as rounded cubes with dished pips: QPainter alone
// cannot give shading, perspective and contact shadows that look solid.
struct Wuerfel {
    double x = 0;       // centre over the ground, one unit = one die edge
    double y = 0;       // grows away from the viewer
    double gieren = 0;  // turn about the vertical, degrees
    double kippen = 0;  // top leans towards the viewer, degrees; it still rests on its lowest edge
    double kante = 1;
    int oben = 1;       // number of pips on top
    int vorn = 2;       // number of pips on the side facing the viewer
};

struct Wuerfelszene {
    QList<Wuerfel> wuerfel;
    int groesse = 146;          // square picture, pixels
    QColor grund = Qt::white;   // ground colour, kept exact away from the dice
    bool schatten = true;       // cast shadows onto the ground
    double blickHoehe = 50;     // camera elevation, degrees
    double blickDrehung = 0;    // camera turn about the vertical, degrees
    double zielX = 0, zielY = 0, zielZ = 0.4;
    double sichtweite = 1.6;    // half the visible width at the target, in die edges
    int abtastung = 5;          // samples per pixel along each axis
    // A thin grey line around each die, in pixels: keeps the edge from fading
    // into a pale fringe when a white ground is made transparent.
    double umrissBreite = 0;
    double umrissHelligkeit = 0.55;
    bool harterRand = false;    // no blended pixels between dice and open ground
};

QImage wuerfelZeichnen(const Wuerfelszene& szene);

// The same scene f times as many pixels across.
inline Wuerfelszene feiner(Wuerfelszene s, int f)
{
    s.groesse *= f;
    s.umrissBreite *= f;
    return s;
}

