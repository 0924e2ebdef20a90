#pragma once

class QWidget;

// Keyboard state the program polls.
namespace Tastatur {

// Records ESC presses anywhere in the application (installed once at start-up,
// and again harmlessly by tests).
void installieren();

// ESC pressed in this window (and its children) is its own business, not the
// program's: it is not recorded.
void escNichtZaehlenIn(QWidget* fenster);

// True once for every ESC press since the previous call.
bool escGedrueckt();
void escZuruecksetzen();

// Switches Caps Lock off when it is on (X11); does nothing elsewhere. Returns
// whether a change was requested.
bool capsLockAus();

} // namespace Tastatur

// The program's `CapsLockAus`: Caps Lock off where the platform allows it.
inline void CapsLockAus() { Tastatur::capsLockAus(); }
