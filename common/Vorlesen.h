#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAccessibleEvent;
class QLabel;
class QTableWidget;
class QWidget;

// What a screen reader gets from our painted boxes and unnamed controls. A paint box
// is what it is described as for its whole life: a table (whose cells are what the
// table painters wrote into it, empty before the first series), a chart or a picture
// with a summary a pupil can follow. A box with a table or a summary takes the focus
// by Tab, so that a reader speaks it. Controls without a text of their own take the
// caption of their group (or the label beside them) as their name, and a value box
// reads its caption with its value.
namespace Vorlesen {

// Installs all of this; once, after the application object exists.
void einrichten();

enum class Art { Bild, Diagramm, Tabelle };

// A painted box's kind, name and summary. `bildText` names what a table cell shows
// as a picture instead of a text (empty where it shows a text).
void beschreiben(QWidget* box, Art art, const QString& name, std::function<QString()> zusammenfassung = {},
                 std::function<QString(int zeile, int spalte)> bildText = {});
QString zusammenfassung(const QWidget* box);

// Tables a box shows that its painter does not write cell by cell (worked out from
// the model): each with its name, its header row first.
struct Lesetabelle {
    QString name;
    QList<QStringList> zeilen;
};
void tabellenBeschreiben(QWidget* box, std::function<QList<Lesetabelle>()> tabellen);

// The caption a value label reads before its value where its group's caption does
// not say it (a ball count reads its colour: "Rot: 10").
void wertTitelSetzen(QLabel* l, const QString& titel);

// A table of Qt's own, read as the painted ones: each cell says its row and its
// column's header, and a reader that enters the table hears its current cell. Again
// after each filling.
void zellenOrteSetzen(QTableWidget* t);

// Hears every change the boxes and menus tell a reader, beside Qt's bridge (which
// passes them on only while a reader is there); none: stop hearing.
void mithoeren(std::function<void(QAccessibleEvent*)> hoerer);

// Gives names to the window's focusable controls that have no text of their own.
void benennen(QWidget* fenster);

} // namespace Vorlesen
