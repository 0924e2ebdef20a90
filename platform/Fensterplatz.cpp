/*
 * Centres one rectangle on another, keeping its size, and moves a window to the resulting corner.
 */
#include "Fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Fensterplatz {

QRect mittig(QRect r, const QRect& ziel)
{
    r.moveCenter(ziel.center());
    return r;
}

void aufSchirmMitte(QWidget* fenster)
{
    // move() places the frame's corner, so frameGeometry() is centred here, not geometry().
    if (const QScreen* s = QGuiApplication::primaryScreen())
        fenster->move(mittig(fenster->frameGeometry(), s->availableGeometry()).topLeft());
}

} // namespace Fensterplatz
