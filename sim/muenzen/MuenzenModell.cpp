#include "MuenzenModell.h"

#include "Skala.h"
#include "Zufall.h"

#include <cmath>

namespace MuenzenModell {

int Binomialkoeffizient(int n, int k)
{
    float x = 1.0f;
    if (k != n && k != 0)
        for (int i = k + 1; i <= n; ++i)
            x = static_cast<float>(i * static_cast<long double>(x) / (i - k));
    return static_cast<int>(x);
}

namespace {
long double haelfteHoch(int e) { return e == 0 ? 1.0L : std::pow(0.5L, static_cast<long double>(e)); }
} // namespace

float Wahrscheinlichkeit(int n, int k)
{
    const float p = static_cast<float>(Binomialkoeffizient(n, k) * haelfteHoch(k) * haelfteHoch(n - k));
    return static_cast<float>(p * 100.0L);
}

int Wurf(int n)
{
    int wappen = 0;
    for (int i = 0; i < n; ++i)
        if (Zufall::zahl(100) + 1 > 50)
            ++wappen;
    return wappen;
}

int erwartetMax(int n, int wiederholungen)
{
    return Runden(Binomialkoeffizient(n, n / 2) * haelfteHoch(n / 2) * haelfteHoch((n + 1) / 2) * wiederholungen);
}

Kennzahlen KennzahlenBerechnen(int n, const Zaehler& haeufigkeit, int wiederholungen)
{
    Kennzahlen z;
    for (int k = 0; k <= n; ++k) {
        z.Haeufigkeit(k, haeufigkeit[k]);
        z.Wahrscheinlichkeit(k, Wahrscheinlichkeit(n, k) / 100.0L);
    }
    z.Abschliessen(wiederholungen);
    return z;
}

QString Ueberschrift(int n, int wiederholungen)
{
    const QString m = QString::number(n);
    return QStringLiteral("Ein Münze wird ") + m + QStringLiteral(" mal geworfen. Die Anzahl der erhaltenen Wappen ")
           + QStringLiteral("kann dabei die Werte 0 ") + QStringLiteral("–") + QStringLiteral(" ") + m
           + QStringLiteral(" annehmen. Eine Simulation führt ") + QStringLiteral("den Vorgang des Werfens einer Münze ")
           + QString::number(wiederholungen) + QStringLiteral(" mal durch.");
}

} // namespace MuenzenModell
