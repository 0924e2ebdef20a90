#pragma once
#include "Leinwand.h"
#include "Sektoren.h"

// The wheel of fortune's picture: its sectors as pies counter-clockwise from
// 3 o'clock, each in its colour with the pen's outline; the radials run through
// points at distance r + ueberstand. Shared by every window and dialog that shows a wheel.
void SektorenZeichnen(Leinwand& c, QPoint mitte, int r, int ueberstand, const Sektorrad& rad);
