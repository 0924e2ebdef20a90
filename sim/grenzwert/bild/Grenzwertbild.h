#pragma once

#include <QImage>

// Miniatures of the law-of-large-numbers graph on pale yellow: the relative
// frequencies of a simulated series settling on dotted lines at their probabilities.
enum class Grenzwertversuch { Muenze, Wuerfel, Gluecksrad };

// verhaeltnis: output pixels per pixel of the picture (2 for a dense screen).
QImage grenzwertVorschau(Grenzwertversuch versuch, int breite, int hoehe, int verhaeltnis = 1);
