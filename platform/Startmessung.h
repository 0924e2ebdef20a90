#pragma once

class QWidget;

// For start-up measurements: once `widget` has painted for the first time, prints
// "erstes-bild speicher-kb N" (N the process's peak memory) and ends the program.
void ErstesBildMelden(QWidget* widget);
