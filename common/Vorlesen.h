#pragma once
#include <QString>
#include <functional>

class QWidget;

// What a screen reader gets from our painted boxes and unnamed controls. A paint box
// that shows a ruled table is a table whose cells are what the table painters wrote
// into it; a box with a summary reads that summary as its description. Controls without a text of
// their own take the caption of their group (or the label beside them) as their name,
// and a value box reads its caption with its value.
namespace Vorlesen {

// Installs all of this; once, after the application object exists.
void einrichten();

// A painted box's name and the summary a pupil can follow. `bildText` names what a
// cell shows as a picture instead of a text (empty where it shows a text).
void beschreiben(QWidget* box, const QString& name, std::function<QString()> zusammenfassung = {},
                 std::function<QString(int zeile, int spalte)> bildText = {});
QString zusammenfassung(const QWidget* box);

// Gives names to the window's focusable controls that have no text of their own.
void benennen(QWidget* fenster);

} // namespace Vorlesen
