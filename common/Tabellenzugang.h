#pragma once
#include "Vorlesen.h"

#include <QObject>

class Malflaeche;
class QAccessibleEvent;
class QAccessibleInterface;

// The reader's view of the painted boxes: their tables, cells, focus and change
// announcements. Vorlesen.cpp names the controls and installs this.
namespace Vorlesen {

// What a box was given to be read: kept as a child of the box, so it goes with it.
class Beschreibung : public QObject {
public:
    explicit Beschreibung(QWidget* box);
    Art art = Art::Bild;
    QString name;
    std::function<QString()> zusammenfassung;
    std::function<QString(int, int)> bildText;
    std::function<QList<Lesetabelle>()> tabellen;
};
Beschreibung* beschreibungVon(const QWidget* box);

// A described box takes the focus by Tab: a box with a table or a summary.
bool fokussierbar(const Beschreibung& b);

// Runs melden once Qt has told the reader that w took the focus, which it does last
// in setFocus: a reader keeps the last focus it hears, so the cell's comes after the
// table's. Not where w has lost the focus meanwhile.
void nachQtsFokus(QWidget* w, std::function<void()> melden);

// Tells the reader (and whoever hears along) of a change.
void melden(QAccessibleEvent& e);

// The interface of a paint box (a picture where it was never described).
QAccessibleInterface* boxZugang(Malflaeche* box);

// Keeps the focus off the painted boxes when a window opens: a box takes it only
// from the keyboard (or a click).
void fokusVorbereiten(QWidget* fenster);

} // namespace Vorlesen
