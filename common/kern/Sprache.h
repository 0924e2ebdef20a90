#pragma once
#include <QChar>
#include <QString>
#include <optional>

// The interface language. German is the source language of every text; English
// comes from the translation file. Numbers and CSV files follow it.
enum class Sprache { Deutsch, Englisch };

Sprache AktuelleSprache();
void SpracheSetzen(Sprache sprache);

// "de" or "en", as --sprache takes them; nothing for anything else.
std::optional<Sprache> SpracheAusKuerzel(const QString& kuerzel);
QString SprachKuerzel(Sprache sprache);

// English when the system's first interface language is English (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG as Qt reads them), German otherwise.
Sprache SpracheDesSystems();

// ',' in German, '.' in English.
QChar Dezimalzeichen();
// Between CSV fields: ';' in German (the comma is the decimal sign), ',' in English.
QChar CsvTrenner();
