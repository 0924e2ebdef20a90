#pragma once
#include "Sprache.h"

#include <QStringList>
#include <cstdint>
#include <optional>

// What the command line asks for, read before any window exists, so that --help
// and --version answer on a terminal without a display. Qt's own options
// (-platform, -display, -style, -reverse, …) are known here and left for Qt.
struct Befehlszeile {
    enum Aktion { Starten, HilfeZeigen, VersionZeigen, Fehler };
    Aktion aktion = Starten;
    std::optional<std::uint64_t> startwert;
    std::optional<Sprache> sprache; // --sprache; without it the system's language
    std::optional<double> skalierung; // --skalierung: the factor for QT_SCALE_FACTOR
    QString plattform; // -platform's value, if given
    QString text;      // what to print for help, version or an error, in the installed language
};

// Messages come in the language --sprache asks for anywhere on the line (before
// "--"), else the system's; each fault's message ends with the usage line.
Befehlszeile BefehlszeileLesen(const QStringList& argumente);

// A factor as --skalierung takes it: 1 to 3, decimal comma or point.
std::optional<double> SkalierungAusText(const QString& text);

// QT_SCALE_FACTOR from the environment (wert), which Qt would take unchecked (0,
// a negative value or nan shows an invisible window, 100 wants gigabytes): a
// factor --skalierung would take goes to *faktor; anything else is to be ignored,
// and the message to say so, in the interface language, is returned. Empty is
// the same as not set.
QString SkalierungDerUmgebung(const QByteArray& wert, std::optional<double>* faktor);

// Why no window can open, for a start in which Qt found no display: names the
// platform asked for, or DISPLAY and WAYLAND_DISPLAY as they stand; in the
// interface language (AktuelleSprache).
QString KeineAnzeige(const Befehlszeile& b);
