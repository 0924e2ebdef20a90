#pragma once

#include <QImage>

// A roulette wheel seen from above on green cloth: wooden bowl, ball track with
// deflectors, the 37 numbers in the European order, pockets, turret and the ball.
QImage rouletteZeichnen(int groesse);
