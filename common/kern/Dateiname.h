#pragma once
#include <QString>

// The file a window's picture is saved to: the chosen name without its folder, cut
// before its first "." and followed by ".jpg", in the chosen folder. A dot in a
// folder name never cuts the path. A name that would be empty before its dot
// ("…/.bild") takes the window's default name.
QString JpgDateiname(const QString& gewaehlt, const QString& standardName);

// The same rule with another ending (".csv").
QString Dateiname(const QString& gewaehlt, const QString& standardName, const QString& endung);
