#pragma once

#include <QImage>

// Five gold and silver coins on a white ground, some with a coat of arms,
// some with a number. The numbers are drawn from our own strokes, so the
// picture does not depend on installed fonts.
// verhaeltnis: output pixels per pixel of the picture (2 for a dense screen).
QImage muenzenZeichnen(int groesse, int verhaeltnis = 1);
