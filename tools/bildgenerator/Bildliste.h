#pragma once
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QPainter;

// Draws a picture f times as many pixels across as its 1x picture (f = 1 or 2).
using Zeichnen = std::function<QImage(int)>;

// One picture the generator writes: <ordner>/<name>.png and <name>@2x.png, the
// folder relative to the tree's root ("assets/bilder", "sim/<name>/bilder").
struct Bildauftrag {
    QString ordner;
    QString name;
    Zeichnen zeichnen;
};

// Every picture, as the picture sources have registered them.
QList<Bildauftrag>& Bildliste();

// A static of this type in a picture source registers the pictures of one folder
// before main() runs, so that the generator's main names no simulation.
struct Bildanmeldung {
    Bildanmeldung(const char* ordner, std::initializer_list<std::pair<const char*, Zeichnen>> bilder);
};

// A dialog's picture, breite × hoehe at 1x, on the dialogs' cream; malen draws in
// 1x coordinates, smoothed.
QImage dialogbild(int breite, int hoehe, int f, const std::function<void(QPainter&)>& malen);
// The pictures' lettering: bold Liberation Sans (Arial's metric twin), pixel high at 1x.
QFont fett(int pixel);

// What a 1x picture looked like when it was shipped as JPEG; 2x as drawn.
Zeichnen jpegTreu(Zeichnen z);
