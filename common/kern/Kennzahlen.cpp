/*
 * Adds up sums in the same fields that later hold the results, so all outcomes must be entered
 * before Abschliessen runs, and it may run only once per series.
 */
#include "Kennzahlen.h"

void Kennzahlen::Haeufigkeit(int x, int h)
{
    // Widened before multiplying, as x * h could overflow an int.
    const long long xh = static_cast<long long>(x) * h;
    Mittelwert = static_cast<float>(static_cast<long double>(Mittelwert) + xh);
    EmpVarianz = static_cast<float>(static_cast<long double>(EmpVarianz) + xh * x);
}

void Kennzahlen::Wahrscheinlichkeit(int x, long double p)
{
    Erwartungswert = static_cast<float>(Erwartungswert + x * p);
    Varianz = static_cast<float>(Varianz + static_cast<long double>(x) * x * p);
}

void Kennzahlen::Abschliessen(int n)
{
    if (n > 0) {
        Mittelwert = static_cast<float>(static_cast<long double>(Mittelwert) / n);
        // Needs the mean already divided above: values 1 and 3 once each give 10 / 2 − 2² = 1.
        EmpVarianz = static_cast<float>(static_cast<long double>(EmpVarianz) / n
                                        - static_cast<long double>(Mittelwert) * Mittelwert);
    } else {
        Mittelwert = 0;
        EmpVarianz = 0;
    }
    Varianz = static_cast<float>(static_cast<long double>(Varianz)
                                 - static_cast<long double>(Erwartungswert) * Erwartungswert);
}
