#include "Bilder.h"

#include <QtMath>

namespace Bilder {

QImage laden(const QString& name, qreal verhaeltnis)
{
    const QString pfad = QStringLiteral(":/bilder/") + name;
    QImage bild(pfad + QStringLiteral(".png"));
    if (bild.hasAlphaChannel())
        bild.convertTo(QImage::Format_ARGB32_Premultiplied); // the format painters blend fastest
    if (bild.isNull() || verhaeltnis == 1)
        return bild;
    QImage fein(pfad + QStringLiteral("@2x.png"));
    if (fein.isNull())
        return bild;
    if (fein.hasAlphaChannel())
        fein.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (verhaeltnis != 2) {
        const QSize groesse(qRound(bild.width() * verhaeltnis), qRound(bild.height() * verhaeltnis));
        fein = fein.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    fein.setDevicePixelRatio(verhaeltnis);
    return fein;
}

} // namespace Bilder
