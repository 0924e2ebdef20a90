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

Befehlszeile BefehlszeileLesen(const QStringList& argumente);

// Why no window can open, for a start in which Qt found no display: names the
// platform asked for, or DISPLAY and WAYLAND_DISPLAY as they stand.
QString KeineAnzeige(const Befehlszeile& b);
