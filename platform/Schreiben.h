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

// Whether a save to pfad may go ahead, decided without opening anything (opening a
// named pipe would block): false with the reason in *grund (if given) when
// - a symbolic link on the way would not be followed by the kernel's
//   protected-symlinks rule: a link in a sticky folder that everyone may write
//   (/tmp) is followed only when it belongs to the process's user or to the
//   folder's owner;
// - the target is a folder, or anything else but a regular file (a named pipe, a
//   device, a socket);
// - the target's mode bits do not let this user write it; for root, that none of
//   them allows writing (so 0444 holds for root too);
// - the target has further names (hard links): replacing it would part it from
//   them, and writing into it in place could leave it half written.
// A target that does not exist yet may be created.
bool zielPruefen(const QString& pfad, QString* grund = nullptr);

// Writes daten into a temporary file beside pfad and renames it over pfad once
// it is complete and on the disk, after zielPruefen. A symbolic link is followed
// to the file it names (and stays a link). A replaced file keeps its owner, group
// and permission bits as far as the process may set them (set-id bits are
// dropped, as the system drops them when a file is written). On failure pfad is
// untouched, the temporary file is gone and *grund (if given) holds the cause.
bool dateiErsetzen(const QString& pfad, const QByteArray& daten, QString* grund = nullptr);

} // namespace Schreiben
