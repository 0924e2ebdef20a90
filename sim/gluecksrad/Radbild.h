#pragma once
#include "Leinwand.h"
#include "Sektoren.h"

// The wheel of fortune's picture: its sectors as pies counter-clockwise from
// 3 o'clock, each in its colour with the pen's outline; the radials run through
// points at distance r + ueberstand. Drawn by the wheel's window and its dialog.
void SektorenZeichnen(Leinwand& c, QPoint mitte, int r, int ueberstand, const Sektorrad& rad);
