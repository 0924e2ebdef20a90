#pragma once
#include <QColor>
#include <QString>

// What the start window, the simulation windows and their dialogs share beyond one
// open window: the delay that a dialog hands its window and gets back when shown
// again, and whether windows open maximised.
extern int Faktor; // delay per trial in milliseconds (0 … 20)
// The screen is exactly 1024 × 768: windows open maximised as they are. (A window too
// large for its screen is scaled down and maximised by Einpassung::einrichten.)
bool Vollbild();

inline const QString Schriftart = QStringLiteral("Arial");

inline const QColor FarbeNavy{0x00, 0x00, 0x80};
inline const QColor FarbeMaroon{0x80, 0x00, 0x00};

void CapsLockAus();
