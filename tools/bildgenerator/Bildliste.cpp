/*
 * Gathers the pictures that static objects register before main, and gives their drawing functions
 * shared help: a canvas scaled by f, a bold font and a JPEG round trip for 1x.
 */
#include "Bildliste.h"

#include "Jpeg.h"

#include <QPainter>

QList<Bildauftrag>& Bildliste()
{
    // Built on the first call, so registrations from other source files find it ready whatever
    // order their statics run in.
    static QList<Bildauftrag> liste;
    return liste;
}

Bildanmeldung::Bildanmeldung(const char* ordner, std::initializer_list<std::pair<const char*, Zeichnen>> bilder)
{
    for (const auto& [name, zeichnen] : bilder)
        Bildliste().append({QString::fromUtf8(ordner), QString::fromUtf8(name), zeichnen});
}

Zeichnen jpegTreu(Zeichnen z)
{
    return [z](int f) { return f == 1 ? Jpeg::lesen(Jpeg::kodieren(z(1))) : z(f); };
}

QImage dialogbild(int breite, int hoehe, int f, const std::function<void(QPainter&)>& malen)
{
    QImage bild(breite * f, hoehe * f, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(0xF7, 0xF3, 0xE4));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(f, f);
    malen(p);
    return bild;
}

QFont fett(int pixel)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(pixel);
    schrift.setBold(true);
    return schrift;
}
