#pragma once

#include <QImage>

// A triangle of seven rows of pins with blue ball-shaped heads on pale yellow.
// verhaeltnis: output pixels per pixel of the picture (2 for a dense screen).
QImage galtonZeichnen(int breite, int hoehe, int verhaeltnis = 1);

// The Galton window's falling ball, 16 pixels across at verhaeltnis 1, transparent
// outside its disc: at 1 exactly the model's ball, at 2 the same disc and colour
// bands sampled twice as finely.
QImage galtonKugel(int verhaeltnis);
