#pragma once
#include <QByteArray>
#include <QString>

// Writing files so that a failure never leaves half a file, and says why.
namespace Schreiben {

// The reason behind a system error number (errno) as one German sentence,
// e.g. "Der Datenträger ist voll." for ENOSPC.
QString fehlerText(int fehlernummer);

// "Die Datei „…“ konnte nicht geschrieben werden: grund", the path in the
// system's own spelling: the one message of every failed save.
QString nichtGeschrieben(const QString& pfad, const QString& grund);

// Writes daten into a temporary file beside pfad and renames it over pfad once
// it is complete and on the disk. A symbolic link is followed to the file it
// names; an existing file the user may not write is refused (EACCES). On failure
// pfad is untouched, the temporary file is gone and *grund (if given) holds
// fehlerText of the cause.
bool dateiErsetzen(const QString& pfad, const QByteArray& daten, QString* grund = nullptr);

} // namespace Schreiben
