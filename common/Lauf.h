#pragma once
#include "Fensterzustand.h"

#include <QtGlobal>
#include <functional>

class QAction;

// Run control shared by every series: delay, pause / continue, and the loop itself.
namespace Lauf {

// Translated where shown (context "Lauf").
inline constexpr const char* TextAnhalten = QT_TRANSLATE_NOOP("Lauf", "Berechnung anhalten (Abbruch mit ESC)");
inline constexpr const char* TextFortsetzen = QT_TRANSLATE_NOOP("Lauf", "Berechnung fortsetzen (Abbruch mit ESC)");

// Waits the window's delay z.Faktor in milliseconds (nothing for 0), answering the
// bus and timers meanwhile, not keys and clicks.
void warten(const Fensterzustand& z);

// Lets the window breathe inside a trial (between the steps of an animation):
// repaints and the pause item, without an ESC poll, since a trial is never cut short.
void zwischendurch(const Fensterzustand& z);

// One series on the window's state z: Abbruch := false and Laeuft := true, an ESC
// pressed before it forgotten; then for i = 1 … anzahl, Versuch := i (where the window does not count
// its trials itself), the trial, and the end of the trial: ESC polled, the window
// let breathe (repaints, menu, keys), a pause waited out while `inPause` runs before
// every round of the wait (a window that must show something at rest). Returns the
// trials done.
struct Serie {
    std::function<void(int)> versuch;
    std::function<void()> inPause;
    bool versuchZaehlen = true;
};
int serie(Fensterzustand& z, int anzahl, const Serie& s);

// The pause item: toggles Laeuft and its caption.
void umschalten(Fensterzustand& z, QAction* stoppen);

} // namespace Lauf
