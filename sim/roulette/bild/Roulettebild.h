#pragma once

#include <QImage>

// A roulette wheel seen from above on green cloth: wooden bowl, ball track with
// deflectors, the 37 numbers in the European order, pockets, turret and the ball.
// Everything scales with groesse: twice the size is the 2x picture.
QImage rouletteZeichnen(int groesse);
