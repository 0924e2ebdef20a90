// The reference for the program's start-up: a bare Qt window (one empty widget of
// the start window's size) on the same display, reporting its first paint the
// same way the program does.
#include "Startmessung.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(1016, 733);
    NachErstemBild(&w, [] {
        StartMelden("erstes-bild");
        QApplication::quit();
    });
    w.show();
    return app.exec();
}
