/*
 * Does the arithmetic of the wheel simulation on a fixed copy of the start values: spins,
 * probabilities, expected counts and the data for table and bars. Sectors count from 1 throughout,
 * and the percentages in single precision feed both the expected maximum and the key figures.
 * WinkelAendern stands apart as a static check for the dialog, needing no model.
 */
#include "GluecksradModell.h"

#include <QCoreApplication>

#include "Skala.h"
#include "Zufall.h"

#include <algorithm>

int GluecksradModell::Dreh() const { return Sektor(m_rad, Zufall::zahl(360)); }

long double GluecksradModell::ExakteWahrscheinlichkeit(int j) const { return m_rad.sektorWinkel(j) / 360.0L; }

float GluecksradModell::Wahrscheinlichkeit(int j) const
{
    return static_cast<float>(m_rad.sektorWinkel(j) / 360.0L * 100.0L);
}

int GluecksradModell::erwartetMax(int wiederholungen) const
{
    float pmax = 0;
    for (int j = 1; j <= anzahl(); ++j)
        pmax = std::max(pmax, Wahrscheinlichkeit(j));
    // Runden takes ties to the even number, so adding a half rounds fractions up but treats whole
    // results unevenly. At 50 percent, 100 trials give 50.5 and thus 50, while 10 trials give 5.5
    // and thus 6.
    return Runden(wiederholungen * static_cast<long double>(pmax) / 100.0L + 0.5L);
}

Kennzahlen GluecksradModell::KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const
{
    Kennzahlen z;
    for (int j = 1; j <= anzahl(); ++j) {
        // The list is indexed by sector number, so entry 0 is not read; value() yields 0 for an
        // index beyond its end.
        z.Haeufigkeit(j, haeufigkeit.value(j));
        z.Wahrscheinlichkeit(j, Wahrscheinlichkeit(j) / 100.0L);
    }
    z.Abschliessen(wiederholungen);
    return z;
}

QString GluecksradModell::Ueberschrift(int wiederholungen) const
{
    const QString liste = anzahl() == 4   ? QCoreApplication::translate("GluecksradModell", "1, 2, 3 oder 4")
                          : anzahl() == 3 ? QCoreApplication::translate("GluecksradModell", "1, 2 oder 3")
                                          : QCoreApplication::translate("GluecksradModell", "1 oder 2");
    return QCoreApplication::translate("GluecksradModell",
                                       "Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger kann dabei in den "
                                       "Sektoren %1 anhalten. Eine Simulation führt den Vorgang des Drehens %2 mal "
                                       "durch.")
        .arg(liste)
        .arg(wiederholungen);
}

Verteilung GluecksradModell::verteilung(int wiederholungen) const
{
    const int m = anzahl();
    Verteilung d;
    for (int j = 1; j <= m; ++j)
        d.werte.append({j, j, j, QString::number(j), Wahrscheinlichkeit(j), ExakteWahrscheinlichkeit(j), SektorFarbe(j)});
    d.summenZeile = m + 1;
    d.tabelleAufbauen(QCoreApplication::translate("GluecksradModell", "Sektoren"));
    d.balkenInDritteln(m + 1);
    d.erwartetMax = erwartetMax(wiederholungen);
    return d;
}

GluecksradModell::Aenderung GluecksradModell::WinkelAendern(const Winkelsatz& winkel, int j, int p)
{
    const int alt = winkel[j];
    // This test comes first, so 360 is refused without a message although it would also fail the
    // sum test below.
    if (p <= 0 || p >= 360)
        return {alt, false};
    Winkelsatz neu = winkel;
    neu[j] = p;
    if (360 - neu[1] - neu[2] - neu[3] <= 0)
        return {alt, true};
    return {p, false};
}
