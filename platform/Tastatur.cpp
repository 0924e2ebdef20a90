/*
 * Watches the whole application for Escape through an event filter and remembers a press in one
 * flag that the program polls. installieren() has an effect only once the application object
 * exists. From then on a press sets the flag unless it belongs to a window registered with
 * escNichtZaehlenIn(), and escGedrueckt() reads and clears it. Separately, capsLockAus() asks X11
 * or Windows to release Caps Lock.
 */
#include "Tastatur.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>


namespace {

bool escLatch = false;
QList<QPointer<QWidget>> eigeneFenster;

class EscFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        if (!eigenesFenster(o))
            escLatch = true;
        // The key is only noted, not swallowed, so widgets still receive Escape.
        return false;
    }

private:
    // The window system hands a key to the window handle before any widget
    // sees it, so both must be recognised.
    static bool eigenesFenster(QObject* o)
    {
        // A deleted window leaves a null QPointer behind; the loop below dereferences its entries,
        // so these must go first.
        eigeneFenster.removeAll(nullptr);
        if (auto* w = qobject_cast<QWidget*>(o))
            return eigeneFenster.contains(w->window());
        if (auto* handle = qobject_cast<QWindow*>(o))
            for (const QPointer<QWidget>& w : std::as_const(eigeneFenster))
                if (w->windowHandle() == handle)
                    return true;
        return false;
    }
};

EscFilter* filter = nullptr;

} // namespace

namespace Tastatur {

void installieren()
{
    if (filter || !QCoreApplication::instance())
        return;
    filter = new EscFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

bool escGedrueckt()
{
    const bool war = escLatch;
    // Reading consumes the flag. It is a bool, so two presses between two polls are reported once.
    escLatch = false;
    return war;
}

void escZuruecksetzen() { escLatch = false; }

void escNichtZaehlenIn(QWidget* fenster)
{
    eigeneFenster.removeAll(nullptr);
    if (fenster && !eigeneFenster.contains(fenster))
        eigeneFenster.append(fenster);
}

} // namespace Tastatur

// X11 last: its macros clash with Qt's names.
#ifdef KUBARIX_X11
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace Tastatur {

bool capsLockAus()
{
#ifdef KUBARIX_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* anzeige = x11 ? x11->display() : nullptr;
    if (!anzeige)
        return false;
    XkbStateRec zustand;
    if (XkbGetState(anzeige, XkbUseCoreKbd, &zustand) != Success)
        return false;
    if (!(zustand.locked_mods & LockMask))
        return false;
    // Only the Lock bit is in the mask, so other locked modifiers such as Num Lock stay as they
    // are. Xlib buffers the request, hence the flush.
    XkbLockModifiers(anzeige, XkbUseCoreKbd, LockMask, 0);
    XFlush(anzeige);
    return true;
#elif defined(Q_OS_WIN)
    // Toggled on and not held down: a press and a release of the key switch it off.
    if ((GetKeyState(VK_CAPITAL) & 0x8001) != 0x0001)
        return false;
    const BYTE scan = static_cast<BYTE>(MapVirtualKey(VK_CAPITAL, 0));
    keybd_event(VK_CAPITAL, scan, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(VK_CAPITAL, scan, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    return true;
#else
    return false;
#endif
}

} // namespace Tastatur
