#include "Bildliste.h"

#include "Jpeg.h"

QList<Bildauftrag>& Bildliste()
{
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
