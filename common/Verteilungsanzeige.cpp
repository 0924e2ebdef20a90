/*
 * Paints the frequency table and the bar chart from a Verteilung and the counts passed in, keeping
 * no state of its own. A full repaint lays down the empty table or the axes first and adds rows
 * and bars after that, while a running series calls ergebnisZeichnen for the one outcome that
 * changed. Both ways use zeileZeichnen and balkenZeichnen.
 */
#include "Verteilungsanzeige.h"

#include "GlobalU.h"
#include "Tabellenmaler.h"
#include "Skala.h"

namespace Verteilungsanzeige {

void tabelleZeichnen(Leinwand& c, const Verteilung& v) { TabelleZeichnen(c, v.tabelle); }

void zeileZeichnen(Leinwand& c, const Verteilung& v, const Auspraegung& a, int anzahl, int wiederholungen)
{
    const Tabellenlayout& t = v.tabelle;
    AnzahlUndAnteilSchreiben(c, t, a.zeile, {1, 2, t.wertFarbe(1, a.farbe), t.wertFarbe(2, a.farbe)}, anzahl,
                             wiederholungen);
}

void summeZeichnen(Leinwand& c, const Verteilung& v, int versuch, int wiederholungen, Farbwert anteilFarbe)
{
    AnzahlUndAnteilSchreiben(c, v.tabelle, v.summenZeile, {1, 2, Farbe::Schwarz, anteilFarbe}, versuch, wiederholungen);
}

void ergebnisZeichnen(Leinwand& tab, Leinwand* graf, const Verteilung& v, const Auspraegung& a, int anzahl,
                      int wiederholungen, int skalaMax)
{
    if (graf)
        balkenZeichnen(*graf, v, a, anzahl, skalaMax);
    zeileZeichnen(tab, v, a, anzahl, wiederholungen);
}

void ergebnisseZeichnen(Leinwand& tab, const Verteilung& v, const QList<int>& haeufigkeit, int versuch,
                        int wiederholungen)
{
    for (const Auspraegung& a : v.werte)
        zeileZeichnen(tab, v, a, haeufigkeit.value(a.k), wiederholungen);
    summeZeichnen(tab, v, versuch, wiederholungen, v.summenAnteilFarbe);
}

void grafikZeichnen(Leinwand& c, const Verteilung& v, int wiederholungen)
{
    const int skalaMax = v.skalaMax(wiederholungen);
    // A maximum of 50 gives a step of 5 and the labels 0, 5, … 50. The division drops any
    // remainder, so the top label equals the maximum just for multiples of ten.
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
    // Ten lines, 52 apart, from GrafY to GrafY + 468; the base line is already there as a solid
    // one.
    for (int j = 0; j <= 9; ++j) {
        c.bewegeZu(GrafX - 5, GrafY + 52 * j);
        c.linieZu(rechts, GrafY + 52 * j);
    }

    // The font must be set before textBreite, which measures with it. Centring at half the widest
    // label's width lets that label end where the grid lines begin.
    c.schrift.name = Schriftart;
    c.schrift.groesse = 12;
    c.schrift.fett = true;
    const int w = c.textBreite(QString::number(skalaMax));
    for (int j = 0; j <= 10; ++j)
        TextZentriert(c, false, GrafX - 5 - w / 2, unten - 52 * j, Qt::black, Qt::white, 12, true, Schriftart,
                      QString::number(j * schrittL));

    for (const Auspraegung& a : v.werte)
        if (a.spalte >= 0 && a.achsenText() != QLatin1String("-"))
            TextZentriert(c, true, v.balkenMitte(a), 563, alsFarbe(a.farbe), Qt::white, 12, true, Schriftart,
                          a.achsenText());
}

void balkenZeichnen(Leinwand& c, const Verteilung& v, const Auspraegung& a, int anzahl, int skalaMax)
{
    // A maximum of 0 would divide by zero below.
    if (a.spalte < 0 || skalaMax <= 0)
        return;
    const int h = v.halbeBreite;
    const int x = v.balkenMitte(a);
    c.pinsel.stil = PinselStil::Voll;
    c.pinsel.farbe = alsFarbe(a.farbe);
    // A count of 25 on a scale of 50 reaches half of GrafSeite. The cast comes before the product,
    // which keeps it out of int range limits. Nothing is erased here: a bar can grow over itself,
    // but a lower count needs a fresh chart.
    c.rechteckFuellen(x - h, Grundlinie - Runden(static_cast<long double>(anzahl) * GrafSeite / skalaMax), x + h,
                      Grundlinie);
}

} // namespace Verteilungsanzeige
