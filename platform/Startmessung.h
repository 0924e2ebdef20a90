#pragma once
#include <QtGlobal>
#include <functional>

class QWidget;

// Runs `danach` once, as soon as `widget` has finished its first paint: what can wait
// until the user sees the window does not hold the window back.
void NachErstemBild(QWidget* widget, std::function<void()> danach);

// For start-up measurements: prints "`was` speicher-kb N" on stdout, N the
// process's peak memory so far.
void StartMelden(const char* was);

// A field of /proc/self/status given in kB ("VmHWM", "VmRSS"); 0 where it cannot be read.
qint64 ProzessStatusKb(const char* feld);
