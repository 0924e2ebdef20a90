#pragma once

class QAction;

// Run control shared by every series: start, delay, the step that ends each trial,
// and pause / continue.
namespace Lauf {

inline constexpr const char* TextAnhalten = "Berechnung anhalten (Abbruch mit ESC)";
inline constexpr const char* TextFortsetzen = "Berechnung fortsetzen (Abbruch mit ESC)";

// Abbruch := false, Laeuft := true; an ESC pressed before now is forgotten.
void start();

// Sleeps Faktor milliseconds (nothing for 0).
void warten();

// Ends a trial: polls ESC, lets the window breathe (repaints, menu, keys), waits
// while paused. True when the series is to end here.
bool schritt();

// The pause item: toggles Laeuft and its caption.
void umschalten(QAction* stoppen);

} // namespace Lauf
