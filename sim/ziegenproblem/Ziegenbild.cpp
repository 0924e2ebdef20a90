/*
 * Paints one game's doors and the chart of the running win shares, and writes the standings into
 * the second table. Nothing is kept between calls: the pictures follow from the arguments alone,
 * so the window can paint the same state live after a game and again on a repaint. The chart has
 * two layers, the axes with the exact shares first and the dots on top. spielEintragen joins table
 * cells and dots for one game; the doors need a call of their own.
 */
#include "Ziegenbild.h"

#include "GlobalU.h"
#include "Leinwand.h"
#include "Tabellenmaler.h"
#include "Zahltext.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Ziegenbild {

namespace {
// The same brown as `holz` in the dialog's picture; change both together to keep the doors alike.
const QColor Holz(0xB0, 0x70, 0x38);
const QColor Offen(0xF4, 0xF4, 0xEC);
const QColor Fell(0x90, 0x88, 0x80);

// Places the parts in percent of `r`, so the goat fits narrow and wide doors. Each product is
// formed before the division by 100: for w = 76 the first leg stands at 76 * 22 / 100 = 16, while
// 22 / 100 alone would be 0 in integers.
void ziegeZeichnen(Leinwand& c, const QRect& r)
{
    const int w = r.width(), h = r.height(), x = r.left(), y = r.top();
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.pinsel = {Fell, PinselStil::Voll};
    // Legs first, then the body over their tops, the head at the front.
    for (int bein : {22, 34, 60, 72}) {
        c.bewegeZu(x + w * bein / 100, y + h * 66 / 100);
        c.linieZu(x + w * bein / 100, y + h * 86 / 100);
    }
    c.ellipse(x + w * 16 / 100, y + h * 52 / 100, x + w * 80 / 100, y + h * 72 / 100);
    c.ellipse(x + w * 70 / 100, y + h * 40 / 100, x + w * 92 / 100, y + h * 56 / 100);
    // The horns start at 42 %, just inside the head's upper edge at 40 %, so no gap shows.
    c.bewegeZu(x + w * 76 / 100, y + h * 42 / 100);
    c.linieZu(x + w * 70 / 100, y + h * 32 / 100);
    c.bewegeZu(x + w * 84 / 100, y + h * 42 / 100);
    c.linieZu(x + w * 82 / 100, y + h * 31 / 100);
}

void autoZeichnen(Leinwand& c, const QRect& r)
{
    const int w = r.width(), h = r.height(), x = r.left(), y = r.top();
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.pinsel = {QColor(0xD0, 0x10, 0x10), PinselStil::Voll};
    // The cabin's base lies at 60 %, exactly the top edge of the body drawn next.
    c.polygon({{x + w * 26 / 100, y + h * 60 / 100}, {x + w * 36 / 100, y + h * 50 / 100},
               {x + w * 66 / 100, y + h * 50 / 100}, {x + w * 76 / 100, y + h * 60 / 100}});
    c.rechteck(x + w * 8 / 100, y + h * 60 / 100, x + w * 92 / 100, y + h * 74 / 100);
    c.pinsel = {Qt::black, PinselStil::Voll};
    // The wheels shrink with the door, w = 76 giving radius 8 and w = 34 giving 3, but never below
    // 3 pixels. They are centred on the body's lower edge at 74 %.
    const int rad = std::max(3, w / 9);
    for (int mitte : {26, 74}) {
        const int mx = x + w * mitte / 100, my = y + h * 74 / 100;
        c.ellipse(mx - rad, my - rad, mx + rad, my + rad);
    }
}

void beschriften(Leinwand& c, int x, int y, const QString& text, const QColor& farbe = Qt::black)
{
    TextZentriert(c, false, x, y, farbe, Qt::white, 10, true, Schriftart, text);
}
} // namespace

void tuerenZeichnen(Leinwand& c, const QRect& platz, int tueren, const ZiegenSpiel& s, int nummer)
{
    c.pinsel = {Qt::white, PinselStil::Voll};
    // Wipes the previous game's doors, from 24 above `platz` because the heading stands 14 above
    // it. QRect::right() is left + width − 1, hence the + 1 here and at the door frames.
    c.rechteckFuellen(platz.left(), platz.top() - 24, platz.right() + 1, platz.bottom() + 1);
    TextLinks(c, platz.left() - 3, platz.top() - 14, QCoreApplication::translate("Ziegenbild", "Spiel %1").arg(nummer),
              true, 10, Qt::black);
    const int abstand = 6;
    // Doors share the width left after the gaps, at most 80 each. On a place 436 wide, 3 doors
    // would get (436 − 12) / 3 = 141 and are cut to 80; 10 doors get (436 − 54) / 10 = 38. The row
    // is then centred, 3 doors starting 92 from the left edge.
    const int breite = std::min(80, (platz.width() - (tueren - 1) * abstand) / tueren);
    const int gesamt = tueren * breite + (tueren - 1) * abstand;
    const int links = platz.left() + (platz.width() - gesamt) / 2;
    // Of the 52 taken off the height, 22 hold the door numbers above and 30 the labels below.
    const int oben = platz.top() + 22, hoehe = platz.height() - 52;
    for (int t = 0; t < tueren; ++t) {
        const QRect tuer(links + t * (breite + abstand), oben, breite, hoehe);
        beschriften(c, tuer.center().x(), platz.top() + 10, QString::number(t + 1));
        const bool offen = t == s.geoeffnet;
        c.stift = {Qt::black, 1, StiftStil::Durchgehend};
        c.pinsel = {offen ? Offen : Holz, PinselStil::Voll};
        c.rechteck(tuer.left(), tuer.top(), tuer.right() + 1, tuer.bottom() + 1);
        if (offen) {
            const QRect innen = tuer.adjusted(2, 2, -2, -2);
            // The car shows only where the host himself revealed it; behind a closed door it stays
            // hidden.
            if (t == s.autoTuer)
                autoZeichnen(c, innen);
            else
                ziegeZeichnen(c, innen);
        } else {
            c.pinsel = {QColor(0x50, 0x30, 0x10), PinselStil::Voll};
            // At least 4 from the edge, as the knob reaches 3 to the right of its middle.
            const int kx = tuer.right() - std::max(4, breite / 6), ky = tuer.center().y();
            c.ellipse(kx - 2, ky - 2, kx + 3, ky + 3);
        }
        QStringList unten;
        // Doors count from 0, so a `gewechselt` of −1 matches none and a game with the car
        // revealed gets no red frame.
        if (t == s.wahl || t == s.gewechselt) {
            const bool wahl = t == s.wahl;
            c.stift = {wahl ? Qt::blue : Qt::red, 3, StiftStil::Durchgehend};
            // Without the empty brush the frame would paint over the door and what stands in it.
            // The full brush is set back for what is drawn next.
            c.pinsel.stil = PinselStil::Keiner;
            c.rechteck(tuer.left() - 2, tuer.top() - 2, tuer.right() + 3, tuer.bottom() + 3);
            c.pinsel.stil = PinselStil::Voll;
            beschriften(c, tuer.center().x(), tuer.bottom() + 16,
                        wahl ? QCoreApplication::translate("Ziegenbild", "Wahl")
                             : QCoreApplication::translate("Ziegenbild", "Wechsel"),
                        wahl ? Qt::blue : Qt::red);
        }
    }
}

void verlaufsgrafikZeichnen(Leinwand& c, const Verlaufsgrafik& g, long double bleiben, long double wechseln)
{
    using G = Verlaufsgrafik;
    c.stift = {Qt::black, 2, StiftStil::Durchgehend};
    c.bewegeZu(G::X0, G::Y1);
    c.linieZu(G::X1, G::Y1);
    c.bewegeZu(G::X0, G::Y0 - 10);
    c.linieZu(G::X0, G::Y1);
    for (int i = 0; i <= 4; ++i) {
        // Share 0 lies at Y1 = 525, 0.5 at 285 and 1 at Y0 = 45, as pixel rows grow downwards.
        const int y = G::y(i / 4.0L);
        c.bewegeZu(G::X0 - 4, y);
        c.linieZu(G::X0 + 4, y);
        beschriften(c, G::X0 - 30, y, DezimalText(i / 4.0L, 2));
        const int x = G::X0 + (G::X1 - G::X0) * i / 4;
        c.bewegeZu(x, G::Y1 - 3);
        c.linieZu(x, G::Y1 + 3);
    }
    // The labels are rounded down: 10 games give 0, 2, 5, 7, 10. The product is formed in long
    // long, since four times a large number of games could overflow an int.
    for (int i = 0; i <= 4; ++i)
        beschriften(c, G::X0 + (G::X1 - G::X0) * i / 4, G::Y1 + 16,
                    QString::number(static_cast<long long>(g.spiele) * i / 4));
    beschriften(c, G::X1 - 10, G::Y1 + 36, QCoreApplication::translate("Ziegenbild", "Spiele"));
    beschriften(c, G::X0 + 60, 14, QCoreApplication::translate("Ziegenbild", "Gewinnanteil"));
    beschriften(c, G::X1 - 130, 14, QCoreApplication::translate("Ziegenbild", "Bleiben"), Qt::blue);
    beschriften(c, G::X1 - 40, 14, QCoreApplication::translate("Ziegenbild", "Wechseln"), Qt::red);
    // Where both strategies have the same chance, one line in neither's colour.
    const bool gleich = G::y(bleiben) == G::y(wechseln);
    // The shares are compared as pixel rows, not as long doubles. A blind host with 3 doors gives
    // 1/2 for both, row 285; a knowing one gives 1/3 and 2/3, rows 365 and 205.
    for (const auto& [anteil, farbe] : {std::pair{bleiben, gleich ? QColor(Qt::black) : QColor(Qt::blue)},
                                        std::pair{wechseln, gleich ? QColor(Qt::black) : QColor(Qt::red)}}) {
        c.stift = {farbe, 1, StiftStil::Punktiert};
        c.bewegeZu(G::X0 + 1, G::y(anteil));
        c.linieZu(G::X1, G::y(anteil));
    }
}

void verlaufspunkteZeichnen(Leinwand& c, const Verlaufsgrafik& g, int spiel, int bleiben, int wechseln, int gueltig)
{
    // With a blind host the first games may all be invalid; there is no share yet, and the
    // division below would be by zero.
    if (gueltig <= 0)
        return;
    const int x = g.x(spiel);
    // Staying is drawn first, so where both shares fall on the same spot the red dot covers the
    // blue one.
    for (const auto& [wins, farbe] : {std::pair{bleiben, QColor(Qt::blue)}, std::pair{wechseln, QColor(Qt::red)}}) {
        const int y = Verlaufsgrafik::y(static_cast<long double>(wins) / gueltig);
        c.pinsel = {farbe, PinselStil::Voll};
        c.rechteckFuellen(x - 1, y - 1, x + 2, y + 2);
    }
}

} // namespace Ziegenbild

namespace Ziegenbild {

// Expects `st` to include game `spiel` already. If one of 3 games was invalid, both strategies'
// wins are shares of 2, and the last row reads 2 of 3.
void spielEintragen(Leinwand& tab, Leinwand* graf, const Tabellenlayout& gewinne, const ZiegenStand& st, int spiel,
                    int spiele)
{
    const Farbwert blau = ZiegenModell::AusgangFarbe(ZiegenAusgang::BleibenGewinnt);
    const Farbwert rot = ZiegenModell::AusgangFarbe(ZiegenAusgang::WechselnGewinnt);
    // Wins among the valid games so far; the valid games among the games played.
    AnzahlUndAnteilSchreiben(tab, gewinne, ZiegenModell::GewinnZeileBleiben, {1, 2, blau, blau}, st.bleiben, st.gueltig);
    AnzahlUndAnteilSchreiben(tab, gewinne, ZiegenModell::GewinnZeileWechseln, {1, 2, rot, rot}, st.wechseln,
                             st.gueltig);
    AnzahlUndAnteilSchreiben(tab, gewinne, ZiegenModell::GewinnZeileGueltig, {}, st.gueltig, spiel);
    // A repaint of the table passes no chart, because the chart is rebuilt from the stored
    // standings instead.
    if (graf)
        verlaufspunkteZeichnen(*graf, {spiele}, spiel, st.bleiben, st.wechseln, st.gueltig);
}

} // namespace Ziegenbild
