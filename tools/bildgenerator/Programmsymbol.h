#pragma once

#include <QImage>
#include <QString>

// The program's icon: a die above bars of a binomial distribution and the bell
// curve through them. One set of shapes gives both the SVG text and the PNG
// pictures, so the sizes never drift apart from the scalable one.
QString programmsymbolSvg();
QImage programmsymbolZeichnen(int groesse);
