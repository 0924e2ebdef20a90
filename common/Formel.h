#pragma once
#include <QColor>
#include <QString>

class Leinwand;

// Lettering in the program's font in which '^' raises the next character (at three
// quarters of the size, lifted by half of that; a squared f leaves room after the
// f's overhang) and '!' writes the next one as a Greek letter from the same font
// (m → μ, s → σ: there is no Symbol font). The start window's titles and the
// key-figures dialog's labels are written so.

// Writes text with its top at (x, y), without a ground; returns its width.
int TextSchreiben(Leinwand& c, const QString& text, int x, int y, const QColor& farbe, int groesse, bool fett);
// The width TextSchreiben writes text in.
int TextBreite(Leinwand& c, const QString& text, int groesse, bool fett);
