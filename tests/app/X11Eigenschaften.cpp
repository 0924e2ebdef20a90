/*
 * Reads window properties straight from the X server, through a Display and window id that callers
 * pass as void* and unsigned long, so no Xlib type reaches them. Each function reports failure by
 * an empty or invalid result.
 */
#include "X11Eigenschaften.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

QString netWmName(void* anzeige, unsigned long fenster)
{
    auto* d = static_cast<Display*>(anzeige);
    const Atom name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom typ = 0;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    QString text;
    // The length 4096 counts 32-bit units, so up to 16384 bytes of caption are read.
    if (XGetWindowProperty(d, fenster, name, 0, 4096, False, utf8, &typ, &format, &anzahl, &rest, &daten) == Success
        && daten)
        text = QString::fromUtf8(reinterpret_cast<const char*>(daten), int(anzahl));
    if (daten)
        XFree(daten);
    return text;
}

void groessenHinweise(void* anzeige, unsigned long fenster, QSize* kleinste, QSize* groesste)
{
    XSizeHints hinweise{};
    long gesetzt = 0;
    *kleinste = *groesste = QSize();
    if (!XGetWMNormalHints(static_cast<Display*>(anzeige), fenster, &hinweise, &gesetzt))
        return;
    if (hinweise.flags & PMinSize)
        *kleinste = QSize(hinweise.min_width, hinweise.min_height);
    if (hinweise.flags & PMaxSize)
        *groesste = QSize(hinweise.max_width, hinweise.max_height);
}

QRect bildschirmLage(void* anzeige, unsigned long fenster)
{
    auto* d = static_cast<Display*>(anzeige);
    XWindowAttributes a{};
    Window kind = 0;
    int x = 0, y = 0;
    // The window's own corner is translated because a.x and a.y are relative to its parent, which
    // may be a window manager's frame.
    if (!XGetWindowAttributes(d, fenster, &a)
        || !XTranslateCoordinates(d, fenster, DefaultRootWindow(d), 0, 0, &x, &y, &kind))
        return {};
    return QRect(x, y, a.width, a.height);
}
