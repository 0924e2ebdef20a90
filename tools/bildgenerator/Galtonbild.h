#pragma once

#include <QImage>

// A triangle of seven rows of pins with blue ball-shaped heads on pale yellow.
QImage galtonZeichnen(int breite, int hoehe);
