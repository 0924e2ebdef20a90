#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Our pictures, stored as name.png and name@2x.png in the resources (":/bilder/").
namespace Bilder {

// The picture for a device pixel ratio: at 1 the 1x file as it is, at 2 the 2x
// file; between and above, the 2x file brought smoothly to the ratio. Its size in
// logical pixels is always that of the 1x picture. Null when there is no such picture.
QImage laden(const QString& name, qreal verhaeltnis);

// A picture file read as laden() gives it: with alpha, premultiplied.
QImage lesen(const QString& datei);

// The same picture as raw pixels behind a short header (size, format, line length),
// for pictures that must be on the screen before anything could decode them. Empty
// for a null picture or one with a colour table (which the raw form does not keep).
QByteArray rohdaten(const QImage& bild);
// The picture over raw pixels without copying them where their alignment allows;
// null when `daten` is not such a picture.
QImage ausRohdaten(const uchar* daten, qsizetype groesse);

// The 1x picture from its raw form built into the program (name.roh, stored
// uncompressed), equal to laden(name, 1); null at other ratios or without one.
QImage roh(const QString& name, qreal verhaeltnis);

} // namespace Bilder
