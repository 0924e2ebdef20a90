#pragma once
#include "Leinwand.h"
#include "Tabelle.h"

#include <QColor>

inline QColor alsFarbe(Farbwert f) { return QColor::fromRgb(f); }

// The one painter of the windows' ruled tables: the ruling of the layout and its
// fixed texts (bold, without box). Leaves the pen black and solid.
void TabelleZeichnen(Leinwand& c, const Tabellenlayout& t);

// A value in field `feld` of entry `eintrag` (row and column, or column and row in a
// transposed table): bold, centred, on a white box that covers what stood there
// before (without box where the cell is known to be clear).
void ZelleSchreiben(Leinwand& c, const Tabellenlayout& t, int eintrag, int feld, Farbwert farbe,
                    const QString& text, bool kasten = true, int groesse = 12);

// The tables drawn into a canvas, the last drawn last: for reading a canvas back as
// tables (a screen reader). One per place; whether one still shows, its texts tell.
QList<Tabellenlayout> GezeichneteTabellen(const Leinwand& c);
