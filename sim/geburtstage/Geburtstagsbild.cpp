/*
 * Draws the calendar of one group, the curve of exact chances and the simulated share beside it,
 * and passes one group's figures on to the second table. Curve and share use the same vertical
 * scale, kurveY, so simulated and exact values can be compared by height. kurveZeichnen puts down
 * the axes, the curve and the strip's heading; anteilZeichnen then wipes and redraws only the
 * strip, so the curve has to come first. No counts are kept here: they come from the caller.
 */
#include "Geburtstagsbild.h"

#include "GeburtstagsModell.h"
#include "GlobalU.h"
#include "Leinwand.h"
#include "Tabellenmaler.h"
#include "Zahltext.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

namespace Geburtstagsbild {

namespace {
constexpr int KalX = 52, KalY = 28, ZelleB = 14, ZelleH = 16;
constexpr int X0 = 50, X1 = 420, Y0 = 24, Y1 = 264, StreifenX = 470;
const QColor Leer(0xE8, 0xE8, 0xE8);

// Multiplies before dividing, because k / MaxGruppe alone would be 0 for k below 100. For k = 23
// this gives 50 + 8510 / 100 = 135.
int kurveX(int k) { return X0 + (X1 - X0) * k / GeburtstagsWerte::MaxGruppe; }
// Screen y grows downwards, so p is taken off the base line: p = 0 gives 264, p = 0.5 gives 144, p
// = 1 gives 24.
int kurveY(long double p) { return Y1 - static_cast<int>(std::lround(p * (Y1 - Y0))); }

void beschriften(Leinwand& c, int x, int y, const QString& text, const QColor& farbe = Qt::black, int groesse = 9)
{
    TextZentriert(c, false, x, y, farbe, Qt::white, groesse, true, Schriftart, text);
}
} // namespace

void kalenderZeichnen(Leinwand& c, const QList<int>& geburtstage, int tage)
{
    // The names are only marked for translation here; the lookup happens while drawing and needs
    // the same context string.
    static const char* const Monate[12] = {
        QT_TRANSLATE_NOOP("Geburtstagsbild", "Jan"), QT_TRANSLATE_NOOP("Geburtstagsbild", "Feb"),
        QT_TRANSLATE_NOOP("Geburtstagsbild", "Mär"), QT_TRANSLATE_NOOP("Geburtstagsbild", "Apr"),
        QT_TRANSLATE_NOOP("Geburtstagsbild", "Mai"), QT_TRANSLATE_NOOP("Geburtstagsbild", "Jun"),
        QT_TRANSLATE_NOOP("Geburtstagsbild", "Jul"), QT_TRANSLATE_NOOP("Geburtstagsbild", "Aug"),
        QT_TRANSLATE_NOOP("Geburtstagsbild", "Sep"), QT_TRANSLATE_NOOP("Geburtstagsbild", "Okt"),
        QT_TRANSLATE_NOOP("Geburtstagsbild", "Nov"), QT_TRANSLATE_NOOP("Geburtstagsbild", "Dez")};
    std::vector<int> anzahl(std::max(tage, 1), 0);
    // Days outside 0 … tage − 1 are skipped, as they would index outside the vector.
    for (int t : geburtstage)
        if (t >= 0 && t < tage)
            ++anzahl[t];
    c.pinsel = {Qt::white, PinselStil::Voll};
    c.rechteckFuellen(0, 0, c.breite(), c.hoehe());
    for (int tag = 1; tag <= 31; tag += 5)
        beschriften(c, KalX + (tag - 1) * ZelleB + ZelleB / 2, KalY - 10, QString::number(tag));
    for (int m = 0; m < 12; ++m)
        beschriften(c, KalX - 22, KalY + m * ZelleH + ZelleH / 2, QCoreApplication::translate("Geburtstagsbild", Monate[m]));
    c.stift = {QColor(0xA0, 0xA0, 0xA0), 1, StiftStil::Durchgehend};
    for (int tag = 0; tag < tage; ++tag) {
        const auto [monat, imMonat] = GeburtstagsModell::monatUndTag(tag);
        const int x = KalX + imMonat * ZelleB, y = KalY + monat * ZelleH;
        const int n = anzahl[tag];
        c.pinsel = {n == 0 ? Leer : n == 1 ? QColor(Qt::blue) : QColor(Qt::red), PinselStil::Voll};
        c.rechteck(x, y, x + ZelleB - 1, y + ZelleH - 1);
    }
    const int y = KalY + 12 * ZelleH + 14;
    c.pinsel = {Qt::blue, PinselStil::Voll};
    c.rechteck(KalX, y - 6, KalX + 12, y + 6);
    TextLinks(c, KalX + 18, y, QCoreApplication::translate("Geburtstagsbild", "ein Geburtstag"), true, 9, Qt::black);
    c.pinsel = {Qt::red, PinselStil::Voll};
    c.rechteck(KalX + 160, y - 6, KalX + 172, y + 6);
    TextLinks(c, KalX + 178, y, QCoreApplication::translate("Geburtstagsbild", "zwei oder mehr am selben Tag"), true, 9,
              Qt::black);
}

void kurveZeichnen(Leinwand& c, int gruppe, int tage)
{
    c.stift = {Qt::black, 2, StiftStil::Durchgehend};
    c.bewegeZu(X0, Y1);
    c.linieZu(X1, Y1);
    c.bewegeZu(X0, Y0 - 8);
    c.linieZu(X0, Y1);
    for (int i = 0; i <= 4; ++i) {
        const int y = kurveY(i / 4.0L);
        c.bewegeZu(X0 - 4, y);
        c.linieZu(X0 + 4, y);
        beschriften(c, X0 - 24, y, DezimalText(i / 4.0L, 2));
        const int k = GeburtstagsWerte::MaxGruppe * i / 4;
        c.bewegeZu(kurveX(k), Y1 - 3);
        c.linieZu(kurveX(k), Y1 + 3);
        beschriften(c, kurveX(k), Y1 + 14, QString::number(k));
    }
    beschriften(c, X1 - 20, Y1 + 32, QCoreApplication::translate("Geburtstagsbild", "Gruppengröße"));
    beschriften(c, X0 + 130, 10, QCoreApplication::translate("Geburtstagsbild", "P(gemeinsamer Geburtstag)"));
    c.stift = {Qt::black, 1, StiftStil::Punktiert};
    c.bewegeZu(kurveX(gruppe), Y0);
    c.linieZu(kurveX(gruppe), Y1);
    c.stift = {Qt::red, 2, StiftStil::Durchgehend};
    c.bewegeZu(kurveX(2), kurveY(GeburtstagsModell::ExaktMindestensZwei(2, tage)));
    for (int k = 3; k <= GeburtstagsWerte::MaxGruppe; ++k)
        c.linieZu(kurveX(k), kurveY(GeburtstagsModell::ExaktMindestensZwei(k, tage)));
    const long double p = GeburtstagsModell::ExaktMindestensZwei(gruppe, tage);
    c.pinsel = {Qt::red, PinselStil::Voll};
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.ellipse(kurveX(gruppe) - 4, kurveY(p) - 4, kurveX(gruppe) + 5, kurveY(p) + 5);
    beschriften(c, kurveX(gruppe), Y1 + 32, QStringLiteral("k = %1").arg(gruppe), Qt::red);
    beschriften(c, StreifenX, 10, QCoreApplication::translate("Geburtstagsbild", "simuliert"));
    c.stift = {Qt::black, 1, StiftStil::Punktiert};
    // Carries the exact chance across to the strip. anteilZeichnen wipes the part that lies inside
    // the strip; the rest stays as a guide for the eye.
    c.bewegeZu(kurveX(gruppe), kurveY(p));
    c.linieZu(StreifenX + 20, kurveY(p));
}

void anteilZeichnen(Leinwand& c, int gemeinsam, int gruppen)
{
    c.pinsel = {Qt::white, PinselStil::Voll};
    // Wiping comes before the return, so a call with no groups leaves an empty strip instead of
    // the last interval. The return also keeps a zero divisor from the share below.
    c.rechteckFuellen(StreifenX - 12, Y0 - 8, StreifenX + 13, Y1 + 8);
    if (gruppen <= 0)
        return;
    const long double h = static_cast<long double>(gemeinsam) / gruppen;
    // Twice the standard error √(h(1 − h)/n). For 50 of 100 groups h is 0.5 and zweiSigma 0.1, so
    // the bar runs from 0.4 to 0.6, y = 168 to 120. With h = 0 or 1 it shrinks to a point.
    const long double zweiSigma = 2 * std::sqrt(h * (1 - h) / gruppen);
    // Cut to 0 … 1 so the bar stays on the scale: 9 of 10 groups would reach about 1.09.
    const int oben = kurveY(std::min(1.0L, h + zweiSigma)), unten = kurveY(std::max(0.0L, h - zweiSigma));
    c.stift = {Qt::blue, 2, StiftStil::Durchgehend};
    c.bewegeZu(StreifenX, oben);
    c.linieZu(StreifenX, unten);
    for (int y : {oben, unten}) {
        c.bewegeZu(StreifenX - 6, y);
        c.linieZu(StreifenX + 7, y);
    }
    c.pinsel = {Qt::blue, PinselStil::Voll};
    c.stift = {Qt::blue, 1, StiftStil::Durchgehend};
    c.ellipse(StreifenX - 4, kurveY(h) - 4, StreifenX + 5, kurveY(h) + 5);
}

} // namespace Geburtstagsbild

namespace Geburtstagsbild {

void gruppeEintragen(Leinwand& tab, Leinwand* graf, const Tabellenlayout& geteilt, int klasse, int inKlasse,
                     int gemeinsam, int versuch, int wiederholungen)
{
    // A negative klasse leaves the class rows alone; the sum row is written regardless. Class 0
    // stands in row 1, the sum in the layout's last row.
    if (klasse >= 0)
        AnzahlUndAnteilSchreiben(tab, geteilt, klasse + 1, {}, inKlasse, wiederholungen);
    AnzahlUndAnteilSchreiben(tab, geteilt, geteilt.zeilen - 1, {}, versuch, wiederholungen);
    // Without a graph only the table is updated. The share is taken of the groups drawn so far,
    // not of the planned repetitions.
    if (graf)
        anteilZeichnen(*graf, gemeinsam, versuch);
}

} // namespace Geburtstagsbild
