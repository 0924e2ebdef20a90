#pragma once
#include <QString>

// The check of a count of trials typed into a start-values dialog.
struct AnzahlPruefung {
    enum Ergebnis { Gueltig, Leer, AusserhalbBereich };
    Ergebnis ergebnis;
    bool gelesen; // the text was a number that fits; wert holds it
    int wert;
};

// Empty text: Leer. Digits that fit an integer: read (leading zeros allowed), then
// checked against min … max, both inclusive. Anything else (pasted letters, more
// digits than an integer holds) counts as out of range and reads nothing.
AnzahlPruefung PruefeAnzahl(const QString& text, int min, int max);

inline const QString MeldungLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
inline const QString MeldungBereich = QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
