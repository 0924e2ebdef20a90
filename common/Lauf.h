#pragma once
#include <functional>

class QAction;

// Run control shared by every series: start, delay, the step that ends each trial,
// pause / continue, and the loop itself.
namespace Lauf {

inline constexpr const char* TextAnhalten = "Berechnung anhalten (Abbruch mit ESC)";
inline constexpr const char* TextFortsetzen = "Berechnung fortsetzen (Abbruch mit ESC)";

// Abbruch := false, Laeuft := true; an ESC pressed before now is forgotten.
void start();

// Sleeps Faktor milliseconds (nothing for 0).
void warten();

// Ends a trial: polls ESC, lets the window breathe (repaints, menu, keys), waits
// while paused, running `inPause` before every round of the wait (a window that
// must show something at rest). True when the series is to end here.
bool schritt(const std::function<void()>& inPause = {});

// Lets the window breathe inside a trial (between the steps of an animation):
// repaints and the pause item, without an ESC poll, since a trial is never cut short.
void zwischendurch();

// One series: for i = 1 … anzahl, Versuch := i (where the window does not count
// its trials itself), the trial, then the step above. Returns the trials done.
struct Serie {
    std::function<void(int)> versuch;
    std::function<void()> inPause;
    bool versuchZaehlen = true;
};
int serie(int anzahl, const Serie& s);

// The pause item: toggles Laeuft and its caption.
void umschalten(QAction* stoppen);

} // namespace Lauf
