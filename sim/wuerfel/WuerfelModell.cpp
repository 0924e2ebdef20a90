#include "WuerfelModell.h"

#include "Skala.h"
#include "Zufall.h"

#include <cmath>

namespace WuerfelModell {

namespace {
// (5/6)^(k-1) · 1/6, computed in extended precision.
long double bisSechser(int k) { return std::pow(5.0L / 6.0L, static_cast<long double>(k - 1)) / 6.0L; }
} // namespace

int ersterWert(int variante) { return variante == 2 ? 2 : variante == 3 ? 3 : 1; }

int letzterWert(int variante)
{
    switch (variante) {
    case 2: return 12;
    case 3: return 18;
    case 4: return MehrAls18;
    default: return 6;
    }
}

int zeile(int variante, int k) { return variante == 2 ? k - 1 : variante == 3 ? k - 2 : k; }

int summenZeile(int variante)
{
    switch (variante) {
    case 2: return 12;
    case 3: return 17;
    case 4: return 20;
    default: return 7;
    }
}

int d1(int variante)
{
    static const int werte[] = {12, 24, 36, 38};
    return werte[qBound(1, variante, 4) - 1];
}

int d2(int variante)
{
    static const int werte[] = {7, 12, 17, 18};
    return werte[qBound(1, variante, 4) - 1];
}

float Wahrscheinlichkeit(int variante, int k)
{
    switch (variante) {
    case 2: {
        const int wege = 6 - std::abs(k - 7);
        return static_cast<float>(wege * 100.0L / 36.0L);
    }
    case 3: {
        // Ways to throw the sum k with three dice.
        int wege = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                const int c = k - a - b;
                if (c >= 1 && c <= 6)
                    ++wege;
            }
        return static_cast<float>(wege * 100.0L / 216.0L);
    }
    case 4:
        if (k == MehrAls18)
            return 3.76f;
        return static_cast<float>(bisSechser(k) * 100.0L);
    default:
        return static_cast<float>(100.0L / 6.0L);
    }
}

int Wurf(int variante)
{
    switch (variante) {
    case 2: {
        const int a = Zufall::zahl(6) + 1;
        const int b = Zufall::zahl(6) + 1;
        return a + b;
    }
    case 3: {
        const int a = Zufall::zahl(6) + 1;
        const int b = Zufall::zahl(6) + 1;
        const int c = Zufall::zahl(6) + 1;
        return a + b + c;
    }
    case 4: {
        int n = 0;
        int d;
        do {
            d = Zufall::zahl(6) + 1;
            ++n;
        } while (d != 6);
        return n > 18 ? MehrAls18 : n;
    }
    default:
        return Zufall::zahl(6) + 1;
    }
}

int erwartetMax(int variante, int wiederholungen)
{
    return variante == 3 ? Runden(wiederholungen * 0.125L) : Runden(wiederholungen / 6.0L);
}

Kennzahlen KennzahlenBerechnen(int variante, const Zaehler& haeufigkeit, int wiederholungen)
{
    Kennzahlen z;
    const int letzter = variante == 4 ? 18 : letzterWert(variante);
    for (int k = ersterWert(variante); k <= letzter; ++k) {
        z.Haeufigkeit(k, haeufigkeit[k]);
        if (variante == 4)
            z.Wahrscheinlichkeit(k, bisSechser(k));
    }
    switch (variante) {
    case 1:
        z.Erwartungswert = 3.5f;
        z.Varianz = 15.166667f;
        break;
    case 2:
        z.Erwartungswert = 7.0f;
        z.Varianz = 54.833332f;
        break;
    case 3:
        z.Erwartungswert = 10.5f;
        z.Varianz = 119.0f;
        break;
    default:
        break;
    }
    z.Abschliessen(wiederholungen);
    return z;
}

QString Ueberschrift(int variante, int wiederholungen)
{
    const QString n = QString::number(wiederholungen);
    switch (variante) {
    case 2:
        return QStringLiteral("Zwei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 2 – 12 ")
               + QStringLiteral("annehmen. Eine Simulation führt den Vorgang des Werfens von zwei Würfeln ") + n
               + QStringLiteral(" mal durch.");
    case 3:
        return QStringLiteral("Drei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 3 – 18 ")
               + QStringLiteral("annehmen. Eine Simulation führt den Vorgang des Werfens von drei Würfeln ") + n
               + QStringLiteral(" mal durch.");
    case 4:
        return QStringLiteral("Ein Würfel wird solange geworfen, bis die Augebzahl 6 kommt. Die Anzahl der Würfe ")
               + QStringLiteral("bis zum ersten Sechser werden gezählt. Eine Simulation führt den Vorgang des ")
               + QStringLiteral("des Wefens bis zum ersten Sechser ") + n + QStringLiteral(" mal durch.");
    default:
        return QStringLiteral("Ein Würfel wird geworfen. Die geworfene Augenzahl kann die Werte 1 – 6 ")
               + QStringLiteral("annehmen. Eine Simulation führt den Vorgang des Werfens eines Würfels ") + n
               + QStringLiteral(" mal durch.");
    }
}

} // namespace WuerfelModell
