/*
 * Sets short formula labels character by character, treating '^' and '!' as marks for the
 * character after them. Drawing and measuring run through one routine, so a measured width matches
 * what is drawn. Both entry points leave their font settings on the canvas, and drawing leaves its
 * colour there too.
 */
#include "Formel.h"

#include "Leinwand.h"
#include "Skala.h"

namespace {
// Draws the lettering, or only measures it where farbe is null; returns its width.
int setzen(Leinwand& c, const QString& text, int x, int y, const QColor* farbe, int groesse, bool fett)
{
    const int klein = Runden(groesse * 0.75L);
    c.schrift.name = Schriftart;
    if (farbe)
        c.schrift.farbe = *farbe;
    c.schrift.groesse = groesse;
    c.schrift.fett = fett;
    c.pinsel.stil = PinselStil::Keiner;
    const bool zeichnen = farbe != nullptr;
    enum { Normal, Hoch, Griechisch } modus = Normal;
    int d = 0;
    QChar vor1, vor2;
    for (QChar z : text) {
        const bool fQuadrat = z == QLatin1Char('2') && vor1 == QLatin1Char('^') && vor2 == QLatin1Char('f');
        vor2 = vor1;
        vor1 = z;
        if (z == QLatin1Char('!')) {
            // A mark is consumed without advancing d, and the mode it sets lasts for one
            // character: "!s^2" gives σ, then a raised 2.
            modus = Griechisch;
            continue;
        }
        if (z == QLatin1Char('^')) {
            modus = Hoch;
            continue;
        }
        if (modus == Normal) {
            if (zeichnen)
                c.textAus(x + d, y, z);
            d += c.textBreite(z);
        } else if (modus == Hoch) {
            const int extra = fQuadrat ? 3 : 0;
            c.schrift.groesse = klein;
            if (zeichnen)
                c.textAus(x + d + extra, y - klein / 2, z);
            // Measured while the small size is still set, so the advance fits the raised glyph; at
            // size 12 that glyph has size 9 and sits 4 pixels up.
            d += c.textBreite(z) + extra;
            c.schrift.groesse = groesse;
        } else {
            QChar g = z;
            if (z == QLatin1Char('m'))
                g = QChar(0x03BC);
            else if (z == QLatin1Char('s'))
                g = QChar(0x03C3);
            if (zeichnen)
                c.textAus(x + d, y - 2, g);
            d += c.textBreite(g);
        }
        modus = Normal;
    }
    return d;
}
} // namespace

int TextSchreiben(Leinwand& c, const QString& text, int x, int y, const QColor& farbe, int groesse, bool fett)
{
    return setzen(c, text, x, y, &farbe, groesse, fett);
}

int TextBreite(Leinwand& c, const QString& text, int groesse, bool fett)
{
    return setzen(c, text, 0, 0, nullptr, groesse, fett);
}
