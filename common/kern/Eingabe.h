#pragma once
#include <QCoreApplication>
#include <QString>
#include <optional>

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

// What the count field keeps of a text that arrives whole (pasted, dropped):
// white space goes, digits stay; anything else refuses the whole text (nullopt),
// as a typed letter is refused.
std::optional<QString> NurZiffern(const QString& text);

// Functions, not constants: a text is translated when it is shown.
inline QString MeldungLeer() { return QCoreApplication::translate("Eingabe", "Das Eingabefeld darf nicht leer sein."); }
inline QString MeldungBereich()
{
    return QCoreApplication::translate("Eingabe", "Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
}
