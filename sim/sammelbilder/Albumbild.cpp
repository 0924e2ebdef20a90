/*
 * Draws a collector's album as a grid of numbered places below a line of totals. The purchases
 * considered are first reduced to a set of pictures held, from which both the total and the filled
 * places are taken; the latest purchase is then framed in red.
 */
#include "Albumbild.h"

#include "GlobalU.h"
#include "Leinwand.h"
#include "Tabellenmaler.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

void AlbumZeichnen(Leinwand& c, const QRect& platz, int bilder, const QList<int>& folge, int gekauft)
{
    c.pinsel = {Qt::white, PinselStil::Voll};
    // The last picture's frame reaches two pixels beyond its place.
    c.rechteckFuellen(platz.left() - 2, platz.top(), platz.right() + 3, platz.bottom() + 3);
    // Limits the count to the purchases present, so the loop and folge[gekauft - 1] stay within
    // the list.
    gekauft = std::min(gekauft, int(folge.size()));
    std::vector<bool> da(bilder, false);
    for (int i = 0; i < gekauft; ++i)
        if (folge[i] >= 0 && folge[i] < bilder)
            da[folge[i]] = true;
    const int gesammelt = int(std::count(da.begin(), da.end(), true));
    TextLinks(c, platz.left(), platz.top() + 8,
              QCoreApplication::translate("Albumbild", "Album: %1 von %2 Bildern, %3 gekauft")
                  .arg(gesammelt)
                  .arg(bilder)
                  .arg(gekauft),
              true, 10, Qt::black);
    const int proReihe = 10, abstand = 4;
    const int breite = (platz.width() - (proReihe - 1) * abstand) / proReihe;
    // Rounds up: 25 pictures need (25 + 9) / 10 = 3 rows.
    const int reihen = (bilder + proReihe - 1) / proReihe;
    // The headline takes 22 pixels. With a height of 100 and 3 rows this gives (100 - 22 - 8) / 3
    // = 23; std::max avoids dividing by zero for an empty album.
    const int hoehe = std::min(30, (platz.height() - 22 - (reihen - 1) * abstand) / std::max(reihen, 1));
    // Before the first purchase -1 matches no place, so nothing is framed.
    const int letztes = gekauft > 0 ? folge[gekauft - 1] : -1;
    for (int b = 0; b < bilder; ++b) {
        const int x = platz.left() + (b % proReihe) * (breite + abstand);
        const int y = platz.top() + 22 + (b / proReihe) * (hoehe + abstand);
        c.stift = {QColor(0x80, 0x80, 0x80), 1, StiftStil::Durchgehend};
        c.pinsel = {da[b] ? QColor(0xFF, 0xD8, 0x60) : QColor(0xEE, 0xEE, 0xEE), PinselStil::Voll};
        c.rechteck(x, y, x + breite, y + hoehe);
        if (da[b])
            TextZentriert(c, false, x + breite / 2, y + hoehe / 2, Qt::black, Qt::white, 9, true, Schriftart,
                          QString::number(b + 1));
        if (b == letztes) {
            c.stift = {Qt::red, 2, StiftStil::Durchgehend};
            c.pinsel.stil = PinselStil::Keiner;
            c.rechteck(x - 1, y - 1, x + breite + 2, y + hoehe + 2);
            c.pinsel.stil = PinselStil::Voll;
        }
    }
}
