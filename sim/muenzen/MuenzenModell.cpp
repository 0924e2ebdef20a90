/*
 * Works out the distribution of heads for n fair coins and throws random trials of it.
 * Wahrscheinlichkeit supplies single-precision percentages to the key figures and to verteilung,
 * which sets the extended-precision value beside them. No counts are kept here: the caller passes
 * in the frequencies and the planned number of trials.
 */
#include "MuenzenModell.h"

#include <QCoreApplication>

#include "Binom.h"
#include "Skala.h"
#include "Zufall.h"

long double MuenzenModell::ExakteWahrscheinlichkeit(int k) const { return BinomExakt(anzahl(), k, 0.5L); }

float MuenzenModell::Wahrscheinlichkeit(int k) const
{
    return static_cast<float>(BinomWahrscheinlichkeit(anzahl(), k, 0.5L) * 100.0L);
}

int MuenzenModell::Wurf() const
{
    int wappen = 0;
    // The values 51 to 100 are fifty of the hundred, so each coin lands heads with probability one
    // half.
    for (int i = 0; i < anzahl(); ++i)
        if (Zufall::zahl(100) + 1 > 50)
            ++wappen;
    return wappen;
}

int MuenzenModell::erwartetMax(int wiederholungen) const
{
    // For odd n the division rounds down, yet the two middle counts are equally likely: n = 3
    // gives k = 1 with 3/8, so 80 trials expect 30.
    const int n = anzahl();
    // The middle count's probability is exact in single precision; the product stays wide.
    return Runden(static_cast<long double>(BinomWahrscheinlichkeit(n, n / 2, 0.5L)) * wiederholungen);
}

Kennzahlen MuenzenModell::KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const
{
    Kennzahlen z;
    for (int k = 0; k <= anzahl(); ++k) {
        // QList::value gives 0 past the end, so a list shorter than n + 1 is accepted.
        z.Haeufigkeit(k, haeufigkeit.value(k));
        z.Wahrscheinlichkeit(k, Wahrscheinlichkeit(k) / 100.0L);
    }
    z.Abschliessen(wiederholungen);
    return z;
}

QString MuenzenModell::Ueberschrift(int wiederholungen) const
{
    // translate puts the coin count into both %n places; %1 is left for arg.
    return QCoreApplication::translate("MuenzenModell",
                                       "Ein Münze wird %n mal geworfen. Die Anzahl der erhaltenen Wappen kann dabei "
                                       "die Werte 0 – %n annehmen. Eine Simulation führt den Vorgang des Werfens "
                                       "einer Münze %1 mal durch.",
                                       nullptr, anzahl())
        .arg(wiederholungen);
}

Verteilung MuenzenModell::verteilung(int wiederholungen) const
{
    const int n = anzahl();
    Verteilung d;
    for (int k = 0; k <= n; ++k)
        d.werte.append({k, k + 1, k + 1, QString::number(k), Wahrscheinlichkeit(k), ExakteWahrscheinlichkeit(k), TabellenFarbe(k)});
    // The last outcome, k = n, carries n + 1, so the sum follows directly after it.
    d.summenZeile = n + 2;
    d.tabelleAufbauen(QCoreApplication::translate("MuenzenModell", "Wappen"));
    d.balkenInDritteln(n + 2);
    d.erwartetMax = erwartetMax(wiederholungen);
    return d;
}
