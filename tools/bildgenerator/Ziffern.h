#pragma once

#include <QPainterPath>

// Numbers drawn from our own strokes, so pictures do not depend on installed fonts.

// Centre line of digit z in a box 0.6 wide and 1 high (y downwards).
QPainterPath ziffer(int z);

// Filled outline of a number of height h, centred on the origin.
QPainterPath zahlUmriss(int zahl, double h);
