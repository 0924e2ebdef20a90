#include "GlobalU.h"

#include "Tastatur.h"

#include <QGuiApplication>
#include <QScreen>

int Faktor = 0;
bool Vollbild = false;

bool GenauXga()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->size() == QSize(1024, 768);
}

void CapsLockAus() { Tastatur::capsLockAus(); }
