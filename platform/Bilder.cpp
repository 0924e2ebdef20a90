/*
 * Loads pictures from the resources and converts them to and from a raw form, a four-number header
 * followed by the pixel lines. laden() decodes PNG files through lesen(), while roh() hands
 * resource bytes to ausRohdaten() and decodes nothing. rohdaten() writes the layout that
 * ausRohdaten() checks, so the two must change together.
 */
#include "Bilder.h"

#include <QResource>
#include <QtMath>
#include <array>
#include <cstring>

namespace Bilder {

namespace {
// The header of the raw form: width, height, QImage::Format, bytes per line.
using Kopf = std::array<quint32, 4>;

QImage malfertig(QImage bild)
{
    if (bild.hasAlphaChannel())
        bild.convertTo(QImage::Format_ARGB32_Premultiplied); // the format painters blend fastest
    return bild;
}

bool mitFarbtabelle(QImage::Format f)
{
    return f == QImage::Format_Mono || f == QImage::Format_MonoLSB || f == QImage::Format_Indexed8;
}
} // namespace

QImage lesen(const QString& datei) { return malfertig(QImage(datei)); }

QImage laden(const QString& name, qreal verhaeltnis)
{
    const QString pfad = QStringLiteral(":/bilder/") + name;
    QImage bild = lesen(pfad + QStringLiteral(".png"));
    if (bild.isNull() || verhaeltnis == 1)
        return bild;
    QImage fein = lesen(pfad + QStringLiteral("@2x.png"));
    if (fein.isNull())
        return bild;
    if (verhaeltnis != 2) {
        // Sized from the 1x picture: 33 pixels wide at a ratio of 1.5 gives 50, shrunk from the 2x
        // file's 66.
        const QSize groesse(qRound(bild.width() * verhaeltnis), qRound(bild.height() * verhaeltnis));
        fein = fein.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    fein.setDevicePixelRatio(verhaeltnis);
    return fein;
}

QByteArray rohdaten(const QImage& bild)
{
    if (bild.isNull() || mitFarbtabelle(bild.format()))
        return {};
    const Kopf kopf{quint32(bild.width()), quint32(bild.height()), quint32(bild.format()),
                    quint32(bild.bytesPerLine())};
    // Header and pixels are in the machine's own byte order, line padding included.
    QByteArray daten(reinterpret_cast<const char*>(kopf.data()), sizeof(Kopf));
    daten.append(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
    return daten;
}

QImage ausRohdaten(const uchar* daten, qsizetype groesse)
{
    Kopf kopf;
    if (!daten || groesse < qsizetype(sizeof(Kopf)))
        return {};
    std::memcpy(kopf.data(), daten, sizeof(Kopf));
    const auto [breite, hoehe, format, zeile] = kopf;
    // The 64-bit factors keep the products from wrapping. Three RGB888 pixels need 72 bits, so a
    // line of 8 bytes is refused and one of 12 passes.
    if (breite == 0 || hoehe == 0 || breite > 65535 || hoehe > 65535 || format == QImage::Format_Invalid || format >= QImage::NImageFormats
        || mitFarbtabelle(QImage::Format(format))
        || zeile % 4 != 0 || zeile * 8ull < breite * 1ull * QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel()
        || qsizetype(sizeof(Kopf)) + qsizetype(zeile) * hoehe != groesse)
        return {};
    const uchar* punkte = daten + sizeof(Kopf);
    // This picture only borrows the pixels: unless copied below, `daten` must outlive it and
    // whatever shares its data.
    const QImage bild(punkte, int(breite), int(hoehe), zeile, QImage::Format(format));
    // QImage reads its lines a word at a time.
    return reinterpret_cast<quintptr>(punkte) % alignof(quint32) == 0 ? bild : bild.copy();
}

QImage roh(const QString& name, qreal verhaeltnis)
{
    if (verhaeltnis != 1)
        return {};
    const QResource r(QStringLiteral(":/bilder/") + name + QStringLiteral(".roh"));
    // Compressed data would have to be unpacked first, and its bytes are not the raw form.
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return ausRohdaten(r.data(), r.size());
}

} // namespace Bilder
