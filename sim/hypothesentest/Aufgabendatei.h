#pragma once
#include "Verborgen.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A hypothesis-test task as a teacher hands it out: the device, its true success
// probability p (in the clear, or sealed under the teacher's word) and a task text.
// The file is JSON in UTF-8, at most 64 KiB (the README shows an example):
//
//   kubarix    "hypothesentest"                      (required)
//   version    1                                     (required)
//   geraet     "muenze" | "wuerfel" | "urne"         (required)
//   augenzahl  1 … 6, the die's face that counts as a hit (the die only; default 6)
//   aufgabe    the task text, at most 2000 characters (optional)
//   p          p in the clear: "0,6", "0.6" or "3/5"   } exactly one of
//   verborgen  p sealed: verfahren, durchlaeufe,       } the two
//              speicher, salz, nonce, geheim (Base64)
//
// Any other entry, a wrong type or a value out of range refuses the whole file. The
// file names no other file, and nothing in it is a path: opening one reads that one
// file and nothing else.

enum class Geraet { Muenze, Wuerfel, Urne };

// A probability as typed or stored: a decimal ("0,6", "0.6", up to four decimals) or a
// fraction ("3/5", denominator up to 10000), strictly between 0 and 1; with the
// fraction it stands for (0,6 → 3/5), which an urn takes as its balls.
struct Wahrscheinlichkeit {
    long double wert = 0;
    int zaehler = 0;
    int nenner = 1;
};
std::optional<Wahrscheinlichkeit> WahrscheinlichkeitLesen(const QString& text);

struct Aufgabe {
    Geraet geraet = Geraet::Muenze;
    int augenzahl = 6; // the die only
    QString text;
    std::optional<QString> p;                    // in the clear
    std::optional<Verborgen::Geheimnis> verborgen; // sealed
};

struct AufgabeGelesen {
    std::optional<Aufgabe> aufgabe;
    QString fehler; // a sentence for the user when aufgabe is empty
};

// Parses and checks a file's bytes.
AufgabeGelesen AufgabeAusDaten(const QByteArray& daten);
// Reads the file at pfad: a regular file (after following a link) of at most 64 KiB.
AufgabeGelesen AufgabeLaden(const QString& pfad);
// The file's bytes for a valid task.
QByteArray AufgabeAlsDaten(const Aufgabe& aufgabe);

// What a sealed p is bound to: the format, the device and the task text.
QByteArray AufgabeZusatz(const Aufgabe& aufgabe);

// Seals p under the word in the task (p leaves it); false for an unsuitable word or p.
bool AufgabeVerbergen(Aufgabe& aufgabe, const QString& p, const QString& wort);
// p of a sealed task for the word; nullopt for a wrong word.
std::optional<QString> AufgabeAufdecken(const Aufgabe& aufgabe, const QString& wort);

constexpr qint64 AufgabeHoechstGroesse = 64 * 1024;
constexpr int AufgabeHoechstText = 2000;

// Whether a task text may stand in a file: at most AufgabeHoechstText characters, no
// control characters but line breaks and tabs, and no invisible format characters
// (a direction override would let the text show other than it reads).
bool AufgabeTextErlaubt(const QString& text);
