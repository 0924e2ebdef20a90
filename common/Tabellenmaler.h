#pragma once
#include "Leinwand.h"
#include "Tabelle.h"

#include <QColor>

inline QColor alsFarbe(Farbwert f) { return QColor::fromRgb(f); }

// Ruling of a table of zeilen × spalten cells at (x, y): the line under the header
// is 2 pixels wide, and with fett also the line above the last (sum) row.
void TabellenGitter(Leinwand& c, int x, int y, int zeilen, int spalten, int zeilenhoehe,
                    int spaltenbreite, bool fett);
// The same ruling for a layout, whose columns may differ in width.
void TabellenGitter(Leinwand& c, const Tabellenlayout& t);

// Text centred on (x, y); with kasten, on a box as high as the text and 5 pixels
// wider on each side. Leaves the brush clear.
void TextZentriert(Leinwand& c, bool kasten, int x, int y, const QColor& farbe,
                   const QColor& kastenFarbe, int groesse, bool fett, const QString& schrift,
                   const QString& text);

// Text with its left edge at x, centred vertically on y, on a clear brush.
void TextLinks(Leinwand& c, int x, int y, const QString& text, bool fett, int groesse, const QColor& farbe);

// The one painter of the windows' ruled tables: the ruling of the layout and its
// fixed texts (bold, without box). Leaves the pen black and solid.
void TabelleZeichnen(Leinwand& c, const Tabellenlayout& t);

// A value in field `feld` of entry `eintrag` (row and column, or column and row in a
// transposed table): bold, centred, on a white box that covers what stood there
// before (without box where the cell is known to be clear).
void ZelleSchreiben(Leinwand& c, const Tabellenlayout& t, int eintrag, int feld, Farbwert farbe,
                    const QString& text, bool kasten = true, int groesse = 12);

// Where a count and its share stand in an entry of a table, and their colours.
struct AnzahlFelder {
    int anzahl = 1, anteil = 2;
    Farbwert anzahlFarbe = Farbe::Schwarz, anteilFarbe = Farbe::Schwarz;
};
// A count and its relative frequency among the planned `wiederholungen`, the
// cells every counting table shares.
void AnzahlUndAnteilSchreiben(Leinwand& c, const Tabellenlayout& t, int eintrag, const AnzahlFelder& f, int anzahl,
                              int wiederholungen, bool kasten = true);

// The tables drawn into a canvas, the last drawn last: for reading a canvas back as
// tables (a screen reader). One per place; whether one still shows, its texts tell.
QList<Tabellenlayout> GezeichneteTabellen(const Leinwand& c);
