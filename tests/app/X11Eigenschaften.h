#pragma once
#include <QRect>
#include <QSize>
#include <QString>

// What the X server holds for a window, read with Xlib on Qt's own connection.
// Kept apart from the test: Xlib's macros clash with Qt's names.

// _NET_WM_NAME, the caption a window manager shows.
QString netWmName(void* anzeige, unsigned long fenster);

// The sizes WM_NORMAL_HINTS allows; invalid sizes when a bound is not set.
void groessenHinweise(void* anzeige, unsigned long fenster, QSize* kleinste, QSize* groesste);

// Where the X server has the window's client area, in root coordinates.
QRect bildschirmLage(void* anzeige, unsigned long fenster);
