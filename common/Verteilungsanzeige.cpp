#include "Verteilungsanzeige.h"

#include "GlobalU.h"
#include "Zahltext.h"

namespace Verteilungsanzeige {

std::array<const Auspraegung*, 20> Verteilung::nachK() const
{
    std::array<const Auspraegung*, 20> zu{};
    for (const Auspraegung& a : werte)
        if (a.k >= 0 && a.k < int(zu.size()))
            zu[a.k] = &a;
    return zu;
}

void ergebnisZeichnen(Leinwand& tab, Leinwand& graf, const Verteilung& v, const Auspraegung& a, int anzahl,
                      int wiederholungen, int skalaMax)
{
    balkenZeichnen(graf, v, a, anzahl, skalaMax);
    zeileZeichnen(tab, a, anzahl, wiederholungen);
}

int spaltenMitte(int spalte) { return TabX + Spaltenbreite * spalte + Spaltenbreite / 2; }
int zeilenMitte(int zeile) { return TabY + Zeilenhoehe * zeile + 12; }

void tabelleZeichnen(Leinwand& c, const Verteilung& v)
{
    c.stift.farbe = Qt::black;
    c.stift.stil = StiftStil::Durchgehend;
    TabellenGitter(c, TabX, TabY, v.zeilen(), 4, Zeilenhoehe, Spaltenbreite, true);
    for (int s = 0; s < 4; ++s)
        TextZentriert(c, false, spaltenMitte(s), zeilenMitte(0), Qt::black, Qt::white, 12, true,
                      Schriftart, v.kopf[s]);
    for (const Auspraegung& a : v.werte) {
        TextZentriert(c, false, spaltenMitte(0), zeilenMitte(a.zeile), a.farbe, Qt::white, 12, true,
                      Schriftart, a.text);
        TextZentriert(c, false, spaltenMitte(3), zeilenMitte(a.zeile), a.farbe, Qt::white, 12, true,
                      Schriftart, ProzentText(a.prozent));
    }
    TextZentriert(c, false, spaltenMitte(0), zeilenMitte(v.summenZeile), Qt::black, Qt::white, 12, true,
                  Schriftart, QStringLiteral("Summe"));
    TextZentriert(c, false, spaltenMitte(3), zeilenMitte(v.summenZeile), Qt::black, Qt::white, 12, true,
                  Schriftart, ProzentText(100));
}

void zeileZeichnen(Leinwand& c, const Auspraegung& a, int anzahl, int wiederholungen)
{
    TextZentriert(c, true, spaltenMitte(1), zeilenMitte(a.zeile), a.farbe, Qt::white, 12, true, Schriftart,
                  QString::number(anzahl));
    TextZentriert(c, true, spaltenMitte(2), zeilenMitte(a.zeile), a.farbe, Qt::white, 12, true, Schriftart,
                  AnteilText(anzahl, wiederholungen));
}

void summeZeichnen(Leinwand& c, const Verteilung& v, int versuch, int wiederholungen)
{
    TextZentriert(c, true, spaltenMitte(1), zeilenMitte(v.summenZeile), Qt::black, Qt::white, 12, true,
                  Schriftart, QString::number(versuch));
    TextZentriert(c, true, spaltenMitte(2), zeilenMitte(v.summenZeile), Qt::black, Qt::white, 12, true,
                  Schriftart, AnteilText(versuch, wiederholungen));
}

int grafikZeichnen(Leinwand& c, const Verteilung& v, int wiederholungen)
{
    const int skalaMax = SkalaMaxMitReserve(v.erwartetMax, wiederholungen);
    const int schrittL = skalaMax / 10;
    const int unten = Grundlinie, rechts = GrafX + GrafSeite;

    c.stift.farbe = Qt::black;
    c.stift.stil = StiftStil::Durchgehend;
    c.stift.breite = 2;
    c.bewegeZu(GrafX, unten);
    c.linieZu(rechts, unten);
    c.bewegeZu(GrafX, GrafY);
    c.linieZu(GrafX, unten);

    c.stift.stil = StiftStil::Punktiert;
    c.stift.breite = 1;
    for (int j = 0; j <= 9; ++j) {
        c.bewegeZu(GrafX - 5, GrafY + 52 * j);
        c.linieZu(rechts, GrafY + 52 * j);
    }

    c.schrift.name = Schriftart;
    c.schrift.groesse = 12;
    c.schrift.fett = true;
    const int w = c.textBreite(QString::number(skalaMax));
    for (int j = 0; j <= 10; ++j)
        TextZentriert(c, false, GrafX - 5 - w / 2, unten - 52 * j, Qt::black, Qt::white, 12, true, Schriftart,
                      QString::number(j * schrittL));

    for (const Auspraegung& a : v.werte)
        if (a.spalte >= 0)
            TextZentriert(c, true, v.balkenMitte(a), 563, a.farbe, Qt::white, 12, true, Schriftart, a.text);
    return skalaMax;
}

void balkenZeichnen(Leinwand& c, const Verteilung& v, const Auspraegung& a, int anzahl, int skalaMax)
{
    if (a.spalte < 0 || skalaMax <= 0)
        return;
    const int h = v.halbeBreite;
    const int x = v.balkenMitte(a);
    c.pinsel.stil = PinselStil::Voll;
    c.pinsel.farbe = a.farbe;
    c.rechteckFuellen(x - h, Grundlinie - Runden(static_cast<long double>(anzahl) * GrafSeite / skalaMax), x + h,
                      Grundlinie);
}

} // namespace Verteilungsanzeige
