#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// JPEG through libjpeg directly, so the bytes we write are the same on every
// system and do not depend on which Qt image plugins happen to be installed.
namespace Jpeg {

// Null image and a German message in *fehler when the data is no readable JPEG.
QImage lesen(const QByteArray& daten, QString* fehler = nullptr);

// A file on disk or in Qt's resources (a path beginning with ":/").
QImage lesenDatei(const QString& pfad, QString* fehler = nullptr);

// Baseline JPEG at quality 100, stamped with the picture's dots per inch (96 where
// it has none). Empty with the reason in *grund when it cannot be encoded.
QByteArray kodieren(const QImage& bild, QString* grund = nullptr);

// kodieren() into a file. Either the whole file is replaced or nothing changes on disk.
bool schreiben(const QImage& bild, const QString& pfad, QString* fehler = nullptr);

// The picture, premultiplied ARGB32, in which each pixel whose R, G and B all lie
// within toleranz of farbe is fully transparent; other pixels keep their colour and
// alpha. An opaque RGB32 picture handed over with std::move is changed in place.
QImage farbeTransparent(QImage bild, QRgb farbe, int toleranz);

} // namespace Jpeg
