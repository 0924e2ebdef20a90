/*
 * Computes everything about the Galton board that needs no window: pin places, ball paths, the
 * ball's colours, the table of bins and the binomial probabilities. Geometry hangs on two values
 * fixed at construction, the row count and the x of the apex pin. A path is built from one left or
 * right decision per row, and its number of right turns is the bin. Counts are not stored here;
 * the caller passes them in, and missing entries are read as 0.
 */
#include "GaltonbrettModell.h"

#include <QCoreApplication>

#include "Binom.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>

GaltonbrettModell::GaltonbrettModell(const GaltonbrettWerte& w, int mitte) : m_werte(w), m_mitte(mitte)
{
    // Out-of-range input is pulled in, 0 to 1 and 12 to 10, so the other methods can count on at
    // least one row.
    m_werte.stiftreihen = std::clamp(m_werte.stiftreihen, 1, MaxReihen);
}

QList<QPoint> GaltonbrettModell::stifte() const
{
    QList<QPoint> p;
    // Row i holds i + 1 pins, 80 apart and centred on the apex. With the apex at x = 552, row 2
    // has pins at 472, 552 and 632, all at y = 250.
    for (int i = 0; i < reihen(); ++i)
        for (int j = 0; j <= i; ++j)
            p.append({m_mitte - StiftAbstand * i + 2 * StiftAbstand * j, StiftOben + StiftAbstand * i});
    return p;
}

QPoint GaltonbrettModell::landeplatz(int k) const
{
    // Drop-in onto the apex, then one hop of 40 × 40 per row.
    const QPoint r = ruheplatz();
    // Must agree with the last place weg() produces. For two rows, k = 2 and the apex at 552: x =
    // 541 + 632 - 552 = 621 and y = 130 + 16 + 80 = 226, the same as two hops to the right.
    return {r.x() + fachMitte(k) - m_mitte, r.y() + Einwurf * EinwurfDY + StiftAbstand * reihen()};
}

GaltonbrettModell::Kugelweg GaltonbrettModell::weg(const QList<bool>& rechts) const
{
    Kugelweg w;
    // The drop-in adds 8 places and each row 20, so ten rows give 208. reiheFertig() depends on
    // this layout.
    w.plaetze.reserve(Einwurf + SchritteProReihe * int(rechts.size()));
    QPoint p = ruheplatz();
    for (int i = 0; i < Einwurf; ++i) {
        p.ry() += EinwurfDY;
        w.plaetze.append(p);
    }
    for (bool r : rechts) {
        if (r)
            ++w.fach;
        for (int j = 0; j < SchritteProReihe; ++j) {
            p.ry() += SchrittY[j];
            // A left hop mirrors the sideways steps and keeps the vertical ones, so both
            // directions take equally many steps.
            p.rx() += r ? SchrittX[j] : -SchrittX[j];
            w.plaetze.append(p);
        }
    }
    return w;
}

GaltonbrettModell::Kugelweg GaltonbrettModell::fallen() const
{
    return fallen([](int n) { return Zufall::zahl(n); });
}

bool GaltonbrettModell::aufKugel(int x, int y)
{
    if (x < 0 || x >= KugelSeite || y < 0 || y >= KugelSeite)
        return false;
    // Half-width of the disc by row, from the top; the lower half mirrors it.
    static constexpr std::array<int, 8> rand{5, 3, 2, 1, 1, 0, 0, 0};
    // Row 15 mirrors row 0 and has margin 5, so only x from 5 to 10 lies on the disc; rows 5 to 10
    // are full width.
    const int r = rand[y < 8 ? y : 15 - y];
    return x >= r && x <= 15 - r;
}

Farbwert GaltonbrettModell::KugelFarbe(int x, int y)
{
    return aufKugel(x, y) ? KugelFarbeAn(x + 0.5, y + 0.5) : Farbe::Schwarz;
}

Farbwert GaltonbrettModell::KugelFarbeAn(double x, double y)
{
    // Bands around the highlight at the upper left, pinker the nearer they lie.
    static constexpr std::array<Farbwert, 6> band{0xFFF4F4, 0xFFCCCC, 0xFF9999, 0xFF6666, 0xFF3333, 0xFF0000};
    const double d = std::hypot(x - 5.5, y - 5.0);
    // Each band is 1.7 pixels wide: a distance of 4 gives index 2, 0xFF9999. The minimum keeps far
    // points in the last band.
    const int i = std::min(int(band.size()) - 1, int(d / 1.7));
    return band[i];
}

long double GaltonbrettModell::ExakteWahrscheinlichkeit(int k) const { return BinomExakt(reihen(), k, 0.5L); }

QList<VergleichsWert> GaltonbrettModell::vergleichsWerte(const QList<int>& haeufigkeit) const
{
    QList<VergleichsWert> werte;
    for (int k = 0; k <= reihen(); ++k)
        werte << VergleichsWert{QString::number(k), ExakteWahrscheinlichkeit(k), haeufigkeit.value(k)};
    return werte;
}

float GaltonbrettModell::Wahrscheinlichkeit(int k) const { return BinomWahrscheinlichkeit(reihen(), k, 0.5L); }

Tabellenlayout GaltonbrettModell::tabelle() const
{
    // Four fields by one entry per bin plus entry 0, which holds the labels; three rows of pins
    // thus need five entries.
    Tabellenlayout t = Tabellenlayout::gleichmaessig(tabLinks(), tabOben(), 4, faecher() + 1, ZeilenHoehe,
                                                     SpaltenBreite, true);
    t.transponiert = true;
    t.text(Rechts, 0, QCoreApplication::translate("GaltonbrettModell", "Rechts"), Farbe::Schwarz, 11);
    t.text(Anzahl, 0, QCoreApplication::translate("GaltonbrettModell", "Anzahl"), Farbe::Schwarz, 11);
    t.text(Simuliert, 0, QCoreApplication::translate("GaltonbrettModell", "Simuliert"), Farbe::Schwarz, 11);
    t.text(Berechnet, 0, QCoreApplication::translate("GaltonbrettModell", "Berechnet"), Farbe::Schwarz, 11);
    for (int k = 0; k <= reihen(); ++k) {
        t.text(Rechts, eintrag(k), QString::number(k));
        // Widened before the multiplication, so the percentage is not rounded to float a second
        // time.
        t.text(Berechnet, eintrag(k), ProzentText(static_cast<long double>(Wahrscheinlichkeit(k)) * 100));
    }
    return t;
}

Kennzahlen GaltonbrettModell::KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const
{
    Kennzahlen z;
    for (int k = 0; k <= reihen(); ++k) {
        z.Haeufigkeit(k, haeufigkeit.value(k));
        z.Wahrscheinlichkeit(k, Wahrscheinlichkeit(k));
    }
    // Comes after the loop, when the count and probability of every bin have been entered.
    z.Abschliessen(wiederholungen);
    return z;
}

QString GaltonbrettModell::Ueberschrift(int wiederholungen) const
{
    const char* text =
        reihen() == 1
            ? QT_TRANSLATE_NOOP("GaltonbrettModell",
                                "Eine Kugel trifft auf %1 Stiftreihe und wird dabei nach links oder rechts abgelenkt. "
                                "Die Anzahl der Wegstrecken nach rechts können dabei die Werte 0 – %1 annehmen. Eine "
                                "Simulation führt diesen Vorgang %2 mal durch.")
            : QT_TRANSLATE_NOOP("GaltonbrettModell",
                                "Eine Kugel trifft auf %1 Stiftreihen und wird dabei nach links oder rechts "
                                "abgelenkt. Die Anzahl der Wegstrecken nach rechts können dabei die Werte 0 – %1 "
                                "annehmen. Eine Simulation führt diesen Vorgang %2 mal durch.");
    // The macro above only marks the text for translation; the lookup happens here. The first
    // arg() replaces both occurrences of %1, the second fills %2.
    return QCoreApplication::translate("GaltonbrettModell", text).arg(reihen()).arg(wiederholungen);
}

QList<QStringList> GaltonbrettModell::alsText(const QList<int>& haeufigkeit, int wiederholungen) const
{
    // Holds only the two fields that depend on the counts, keyed by field and entry; tabelle()
    // supplies the labels, bin numbers and probabilities.
    QMap<QPair<int, int>, QString> werte;
    for (int k = 0; k <= reihen(); ++k) {
        werte[{Anzahl, eintrag(k)}] = QString::number(haeufigkeit.value(k));
        werte[{Simuliert, eintrag(k)}] = AnteilText(haeufigkeit.value(k), wiederholungen);
    }
    return tabelle().alsText(werte);
}
