#pragma once
#include <QImage>
#include <QList>
#include <QStringList>
#include <QString>

class QPrinter;
class QWidget;

// Handing a window's picture on: clipboard, JPEG file, printer.
namespace Export {

// The window as it shows itself: menu bar and client area, rendered from the
// window (works where the screen cannot be read, and never catches a closing menu).
QImage fensterBild(QWidget* fenster);

void inZwischenablage(const QImage& bild);

// Asks for a file (starting in the folder of the previous save) and writes the
// picture there. False when cancelled or when writing failed (reported).
bool alsJpg(QWidget* eltern, const QImage& bild, const QString& standardName);

// Writes to the file the naming rule makes of `gewaehlt`; reports a failure.
bool jpgSchreiben(QWidget* eltern, const QImage& bild, const QString& gewaehlt, const QString& standardName);

// Asks for a file as alsJpg does and writes the table there as CSV, replacing an
// old file only once the new one is complete. False when cancelled or failed (reported).
bool alsCsv(QWidget* eltern, const QList<QStringList>& tabelle, const QString& standardName);
// Writes to the file the naming rule makes of `gewaehlt` (ending ".csv"); reports a failure.
bool csvSchreiben(QWidget* eltern, const QList<QStringList>& tabelle, const QString& gewaehlt,
                  const QString& standardName);

// The print dialog for drucker; true when accepted. A file to print into is
// checked as every export checks its target (Schreiben::zielPruefen) before the
// dialog's own check opens it, which would block on a named pipe for good: a
// refused one is reported over the dialog, which stays open.
bool druckerWaehlen(QWidget* eltern, QPrinter& drucker);

// One page: the picture scaled to fit the printable area, aspect ratio kept.
// Printing into a file replaces the file only when it was written completely;
// any failure is reported with its reason.
bool drucken(QWidget* eltern, QPrinter& drucker, const QImage& bild);

// The folder the next save dialog opens in.
QString& letzterOrdner();

} // namespace Export
