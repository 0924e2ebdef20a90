#pragma once
#include "Sprache.h"

#include <QStringList>
#include <cstdint>
#include <optional>

// What the command line asks for, read before any window exists, so that --help
// and --version answer on a terminal without a display.
struct Befehlszeile {
    enum Aktion { Starten, HilfeZeigen, VersionZeigen, Fehler };
    Aktion aktion = Starten;
    std::optional<std::uint64_t> startwert;
    std::optional<Sprache> sprache; // --sprache; without it the system's language
    QString text; // what to print for help, version or an error, in the installed language
};

Befehlszeile BefehlszeileLesen(const QStringList& argumente);
