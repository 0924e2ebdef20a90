/*
 * Lays out an experiment's frequency table and hands its outcomes on as text rows, comparison
 * values or a list by k. All of these read werte, where k ties an outcome to its count.
 * tabelleAufbauen needs werte, summenZeile and the column colours set beforehand, and alsText
 * takes its headers from the table it built.
 */
#include "Verteilung.h"

#include "Skala.h"
#include "Zahltext.h"
#include <QCoreApplication>

namespace {
// Texts of this unit, translated in the context "Verteilung".
struct VerteilungTexte {
    Q_DECLARE_TR_FUNCTIONS(Verteilung)
};
} // namespace

int Verteilung::anzahlK() const
{
    int n = 0;
    for (const Auspraegung& a : werte)
        n = std::max(n, a.k + 1);
    return n;
}

// For k = 2, 3 and 5 the list has six places, with null at 0, 1 and 4. The pointers lead into
// werte and hold only while that list is unchanged.
QList<const Auspraegung*> Verteilung::nachK() const
{
    QList<const Auspraegung*> zu(anzahlK(), nullptr);
    for (const Auspraegung& a : werte)
        if (a.k >= 0)
            zu[a.k] = &a;
    return zu;
}

void Verteilung::tabelleAufbauen(const QString& kopf, int x, int y, int zeilenHoehe)
{
    // The table is replaced as a whole, so the colours set earlier are carried across; old texts
    // go, and a second call doubles nothing.
    const QList<Farbwert> farben = tabelle.spaltenFarben;
    tabelle = Tabellenlayout::gleichmaessig(x, y, zeilen(), 4, zeilenHoehe, 90, true);
    tabelle.spaltenFarben = farben;
    tabelle.text(0, 0, kopf);
    tabelle.text(0, 1, VerteilungTexte::tr("Anzahl"));
    tabelle.text(0, 2, VerteilungTexte::tr("Simuliert"));
    tabelle.text(0, 3, VerteilungTexte::tr("Berechnet"));
    for (const Auspraegung& a : werte) {
        if (!a.text.isEmpty())
            tabelle.text(a.zeile, 0, a.text, tabelle.wertFarbe(0, a.farbe));
        tabelle.text(a.zeile, 3, ProzentText(a.prozent), tabelle.wertFarbe(3, a.farbe));
    }
    tabelle.text(summenZeile, 0, VerteilungTexte::tr("Summe"));
    tabelle.text(summenZeile, 3, ProzentText(100));
}

int Verteilung::skalaMax(int wiederholungen) const { return SkalaMaxMitReserve(erwartetMax, wiederholungen); }

void Verteilung::balkenInDritteln(int plaetze)
{
    // Whole-number division: 12 places give a step of 43 and a half width of 14. plaetze must not
    // be 0.
    schritt = Balkengrafik::Seite / plaetze;
    halbeBreite = schritt / 3;
}

QList<VergleichsWert> Verteilung::vergleichsWerte(const QList<int>& haeufigkeit) const
{
    QList<VergleichsWert> v;
    for (const Auspraegung& a : werte)
        v << VergleichsWert{a.anzeigeName(), a.p, haeufigkeit.value(a.k)};
    return v;
}

QList<QStringList> Verteilung::alsText(const QList<int>& haeufigkeit, int versuch, int wiederholungen) const
{
    QList<QStringList> zeilen;
    QStringList kopf;
    for (const Tabellentext& t : tabelle.texte)
        if (t.zeile == 0)
            kopf << t.text;
    zeilen << kopf;
    for (const Auspraegung& a : werte) {
        const int h = haeufigkeit.value(a.k);
        zeilen << QStringList{a.anzeigeName(), QString::number(h), AnteilText(h, wiederholungen),
                              ProzentText(a.prozent)};
    }
    // The sum row's share is that of the trials done: 50 of 200 read as a quarter.
    zeilen << QStringList{VerteilungTexte::tr("Summe"), QString::number(versuch), AnteilText(versuch, wiederholungen),
                          ProzentText(100)};
    return zeilen;
}
