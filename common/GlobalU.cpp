#include "GlobalU.h"

#include "Tastatur.h"

int Faktor = 0;
bool Vollbild = false;

void CapsLockAus() { Tastatur::capsLockAus(); }
