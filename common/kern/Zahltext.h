#pragma once
#include <QChar>
#include <QString>

// Number texts as the program shows them.

// value limited to 7 significant digits, then written with a fixed number of
// decimals, an exact half rounding away from zero, no grouping.
QString FestText(long double wert, int dezimalen, QChar komma);

// FestText with the interface language's decimal sign (axis labels, relative frequencies).
QString DezimalText(long double wert, int dezimalen);

// A percentage: FestText with the interface language's decimal sign, followed by "%".
QString ProzentText(long double prozent, int dezimalen = 2);

// A relative frequency anzahl / wiederholungen in percent; "0,00%" when nothing was planned.
QString AnteilText(int anzahl, int wiederholungen, int dezimalen = 2);

// Key figures: two decimals.
QString KennzahlText(long double wert);
