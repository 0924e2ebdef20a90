#pragma once
#include <QStringList>
#include <cstdint>
#include <optional>

// What the command line asks for, read before any window exists, so that --help
// and --version answer on a terminal without a display.
struct Befehlszeile {
    enum Aktion { Starten, HilfeZeigen, VersionZeigen, Fehler };
    Aktion aktion = Starten;
    std::optional<std::uint64_t> startwert;
    std::optional<double> skalierung; // --skalierung: the factor for QT_SCALE_FACTOR
    QString text; // what to print for help, version or an error
};

Befehlszeile BefehlszeileLesen(const QStringList& argumente);
