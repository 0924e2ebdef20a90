#pragma once

// Axis scales of the frequency charts and the rounding the program uses.

// Nearest integer, an exact half to the even neighbour.
int Runden(long double x);

// Axis step for a top value near n (0 … 10000): a tenth of n, rounded up to a
// whole unit of the next lower power of ten.
int SkalaSchritt(int n);

// m rounded up to the next axis end of 10, 20, 25, 50, 100, … 10000.
int SkalaRunden(int m);

// Top of the frequency axis for a largest expected count n in a series of
// wiederholungen trials: n with headroom (×1.4 up to 20, ×1.2 up to 50,
// ×1.1 up to 200), at most wiederholungen, then stepped and rounded.
int SkalaMaxMitReserve(int n, int wiederholungen);
