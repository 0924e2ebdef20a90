/*
 * Models buying random pictures until a set of n is complete, both exactly and by simulation. The
 * exact side rests on a table of probabilities, m_kette, extended on demand by ketteBis; Rest sums
 * its rows to tail probabilities, from which the class probabilities and the chart follow. Versuch
 * plays one album with random numbers, and klasse assigns its length to a class.
 */
#include "SammelbilderModell.h"

#include "Skala.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

SammelbilderModell::SammelbilderModell(const SammelbilderWerte& w) : m_werte(w)
{
    // Clamped before the loop, since Rest depends on the number of pictures. The class width then
    // grows until the open last class holds at most HoechsterRest.
    m_werte.bilder = std::clamp(w.bilder, SammelbilderWerte::MinBilder, SammelbilderWerte::MaxBilder);
    while (Rest(letzteGrenze()) > HoechsterRest)
        ++m_breite;
}

// Row t, entry m is the probability of holding m different pictures after t purchases. For n = 2
// the rows are {1, 0, 0}, {0, 1, 0} and {0, 0.5, 0.5}. Existing rows are kept, so later calls add
// just what is needed.
void SammelbilderModell::ketteBis(int bis) const
{
    const int n = bilder();
    if (m_kette.isEmpty()) {
        QList<long double> start(n + 1, 0.0L);
        start[0] = 1;
        m_kette << start;
    }
    while (m_kette.size() <= bis) {
        // A reference into m_kette, which the append at the end of the pass may invalidate; it
        // must not be used after that.
        const QList<long double>& alt = m_kette.last();
        QList<long double> neu(n + 1, 0.0L);
        // A purchase repeats one of the m pictures held, or brings one of the n − m missing.
        for (int m = 0; m <= n; ++m) {
            if (alt[m] == 0)
                continue;
            neu[m] += alt[m] * (static_cast<long double>(m) / n);
            if (m < n)
                neu[m + 1] += alt[m] * (static_cast<long double>(n - m) / n);
        }
        m_kette << neu;
    }
}

long double SammelbilderModell::ExakteWahrscheinlichkeit(int t) const
{
    const int n = bilder();
    if (t < n)
        return 0;
    ketteBis(t - 1);
    // The album is completed at purchase t if n - 1 pictures were held before and the one missing
    // is drawn. For n = 2 and t = 3 that is 0.5 / 2 = 0.25.
    return m_kette[t - 1][n - 1] / n;
}

long double SammelbilderModell::Rest(int t) const
{
    if (t < bilder())
        return 1;
    ketteBis(t);
    long double rest = 0;
    // Sums the incomplete states, giving the probability that more than t purchases are needed.
    for (int m = 0; m < bilder(); ++m)
        rest += m_kette[t][m];
    return rest;
}

long double SammelbilderModell::Erwartungswert() const
{
    long double h = 0;
    // For n = 6 the sum is 2.45, so 14.7 purchases are expected.
    for (int k = 1; k <= bilder(); ++k)
        h += 1.0L / k;
    return bilder() * h;
}

long double SammelbilderModell::Varianz() const
{
    const long double n = bilder();
    long double q = 0;
    for (int k = 1; k <= bilder(); ++k)
        q += 1.0L / (static_cast<long double>(k) * k);
    // For n = 2 this is 4 * 1.25 - 3 = 2.
    return n * n * q - Erwartungswert();
}

int SammelbilderModell::klasse(int t) const
{
    if (t > letzteGrenze())
        return Klassen - 1;
    // With 6 pictures and width 3, t = 13 gives 7 / 3 = 2, the class 12–14.
    return std::max(0, (t - bilder()) / m_breite);
}

long double SammelbilderModell::KlassenWahrscheinlichkeit(int k) const
{
    if (k < 0 || k >= Klassen)
        return 0;
    if (k == Klassen - 1)
        return Rest(letzteGrenze());
    const int von = bilder() + k * m_breite;
    // P(von ≤ T ≤ bis) = P(T > von − 1) − P(T > bis): no long sums of small terms.
    return Rest(von - 1) - Rest(von + m_breite - 1);
}

// folge may be null; otherwise it is emptied and receives every purchase in order, repeats
// included.
int SammelbilderModell::Versuch(QList<int>* folge) const
{
    const int n = bilder();
    std::vector<bool> da(n, false);
    int fehlend = n, gekauft = 0;
    if (folge)
        folge->clear();
    while (fehlend > 0) {
        const int bild = Zufall::zahl(n);
        ++gekauft;
        if (folge)
            *folge << bild;
        if (!da[bild]) {
            da[bild] = true;
            --fehlend;
        }
    }
    return gekauft;
}

QString SammelbilderModell::Ueberschrift(int wiederholungen) const
{
    return QCoreApplication::translate("SammelbilderModell",
                                       "Es gibt %1 verschiedene Sammelbilder, jedes gleich wahrscheinlich. Gekauft wird, "
                                       "bis alle da sind. Die Simulation sammelt %2-mal ein ganzes Album.")
        .arg(bilder())
        .arg(wiederholungen);
}

Verteilung SammelbilderModell::verteilung(int wiederholungen) const
{
    Verteilung d;
    long double groesstes = 0;
    for (int k = 0; k < Klassen; ++k) {
        const int von = bilder() + k * m_breite;
        QString text;
        if (k == Klassen - 1)
            text = QStringLiteral(">%1").arg(letzteGrenze());
        else if (m_breite == 1)
            text = QString::number(von);
        else
            text = QStringLiteral("%1–%2").arg(von).arg(von + m_breite - 1);
        const long double p = KlassenWahrscheinlichkeit(k);
        groesstes = std::max(groesstes, p);
        d.werte.append({k, k + 1, k + 1, text, static_cast<float>(p * 100), p, TabellenFarbe(k)});
        // Ranges under bars a third of their width apart: every other lower bound.
        if (m_breite > 1 && k < Klassen - 1)
            d.werte.last().achse = k % 2 ? QStringLiteral("-") : QString::number(von);
    }
    d.summenZeile = Klassen + 1;
    d.tabelleAufbauen(QCoreApplication::translate("SammelbilderModell", "Käufe"), 17, 10, 20);
    d.balkenInDritteln(Klassen + 1);
    // The expected count in the most likely class: a probability of 0.12 over 1000 albums gives
    // 120.
    d.erwartetMax = Runden(groesstes * wiederholungen);
    return d;
}

Kennzahlen SammelbilderModell::KennzahlenBerechnen(long double summe, long double quadratSumme, int versuche) const
{
    Kennzahlen z;
    z.Erwartungswert = static_cast<float>(Erwartungswert());
    z.Varianz = static_cast<float>(Varianz());
    if (versuche > 0) {
        const long double mittel = summe / versuche;
        z.Mittelwert = static_cast<float>(mittel);
        // Mean of the squares minus square of the mean, dividing by versuche itself: lengths 8, 10
        // and 12 give 308 / 3 - 100, about 2.67.
        z.EmpVarianz = static_cast<float>(quadratSumme / versuche - mittel * mittel);
    }
    return z;
}
