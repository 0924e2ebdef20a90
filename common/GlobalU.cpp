/*
 * Defines the shared delay, initially 0, and forwards two calls to platform helpers.
 */
#include "GlobalU.h"

#include "Einpassung.h"
#include "Tastatur.h"

int Faktor = 0;

bool Vollbild() { return Einpassung::genauXga(); }

void CapsLockAus() { Tastatur::capsLockAus(); }
