#include "GluecksradModell.h"

#include "Skala.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GluecksradModell {

int Rad::sektorWinkel(int j) const { return j == anzahl ? winkel[4] : winkel[j]; }

int Rad::grenze(int j) const
{
    if (j >= anzahl)
        return 360;
    int b = 0;
    for (int i = 1; i <= j; ++i)
        b += winkel[i];
    return b;
}

Winkelsatz StandardWinkel(int anzahl)
{
    switch (anzahl) {
    case 3: return {0, 120, 100, 0, 140};
    case 4: return {0, 120, 100, 80, 60};
    default: return {0, 120, 0, 0, 240};
    }
}

int Sektor(const Rad& rad, int r)
{
    for (int j = 1; j < rad.anzahl; ++j)
        if (r < rad.grenze(j))
            return j;
    return rad.anzahl;
}

int Dreh(const Rad& rad) { return Sektor(rad, Zufall::zahl(360)); }

float Wahrscheinlichkeit(const Rad& rad, int j)
{
    return static_cast<float>(rad.sektorWinkel(j) / 360.0L * 100.0L);
}

int erwartetMax(const Rad& rad, int wiederholungen)
{
    float pmax = 0;
    for (int j = 1; j <= rad.anzahl; ++j)
        pmax = std::max(pmax, Wahrscheinlichkeit(rad, j));
    return Runden(wiederholungen * static_cast<long double>(pmax) / 100.0L + 0.5L);
}

Kennzahlen KennzahlenBerechnen(const Rad& rad, const Zaehler& haeufigkeit, int wiederholungen)
{
    Kennzahlen z;
    for (int j = 1; j <= rad.anzahl; ++j) {
        z.Haeufigkeit(j, haeufigkeit[j]);
        z.Wahrscheinlichkeit(j, Wahrscheinlichkeit(rad, j) / 100.0L);
    }
    z.Abschliessen(wiederholungen);
    return z;
}

QString Ueberschrift(int anzahl, int wiederholungen)
{
    const QString liste = anzahl == 4   ? QStringLiteral("1, 2, 3 oder 4")
                          : anzahl == 3 ? QStringLiteral("1, 2 oder 3")
                                        : QStringLiteral("1 oder 2");
    return QStringLiteral("Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger ")
           + QStringLiteral("kann dabei in den Sektoren ") + liste + QStringLiteral(" anhalten. Eine Simulation führt ")
           + QStringLiteral("den Vorgang des Drehens ") + QString::number(wiederholungen) + QStringLiteral(" mal durch.");
}

Aenderung WinkelAendern(const Winkelsatz& winkel, int j, int p)
{
    const int alt = winkel[j];
    if (p <= 0 || p >= 360)
        return {alt, false};
    Winkelsatz neu = winkel;
    neu[j] = p;
    if (360 - neu[1] - neu[2] - neu[3] <= 0)
        return {alt, true};
    return {p, false};
}

QPoint Radialpunkt(QPoint mitte, int r, double alpha)
{
    const double b = alpha * std::numbers::pi / 180.0;
    return {mitte.x() + Runden(r * std::cos(b)), mitte.y() + Runden(-r * std::sin(b))};
}

} // namespace GluecksradModell
