#pragma once
#include <QRect>

class QWidget;

// Where a window or dialog is put when it shows: in the middle of what it belongs to.
namespace Fensterplatz {

// r moved so that its middle is that of ziel.
QRect mittig(QRect r, const QRect& ziel);

// Moves the window, its frame included, into the middle of the primary screen's
// free part (nothing where there is no screen).
void aufSchirmMitte(QWidget* fenster);

} // namespace Fensterplatz
