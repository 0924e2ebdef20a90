#pragma once
#include <functional>

class QWidget;

// Runs `danach` once, as soon as `widget` has finished its first paint: what can wait
// until the user sees the window does not hold the window back.
void NachErstemBild(QWidget* widget, std::function<void()> danach);

// For start-up measurements: prints "`was` speicher-kb N" on stdout, N the
// process's peak memory so far.
void StartMelden(const char* was);
