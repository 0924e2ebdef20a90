#pragma once
#include <QList>

struct Tabellenlayout;

class Leinwand;

// The pictures of the birthday window.
namespace Geburtstagsbild {

// The year as twelve rows of days, the group's birthdays marked: blue once, red
// where two or more share the day.
void kalenderZeichnen(Leinwand& c, const QList<int>& geburtstage, int tage);

// The chance of a shared birthday for groups of 2 … 100, the chosen size marked,
// and to the right the simulated share with its 2σ interval.
void kurveZeichnen(Leinwand& c, int gruppe, int tage);
void anteilZeichnen(Leinwand& c, int gemeinsam, int gruppen);

// What one group adds beside the first table: its class's cells and the sum row
// of the second table (`geteilt`, its layout), and the simulated share.
void gruppeEintragen(Leinwand& tab, Leinwand* graf, const Tabellenlayout& geteilt, int klasse, int inKlasse,
                     int gemeinsam, int versuch, int wiederholungen);

} // namespace Geburtstagsbild
