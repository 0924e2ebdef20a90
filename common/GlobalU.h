#pragma once
#include "Kennzahlen.h"
#include "Leinwand.h"
#include "Skala.h"
#include "Tabelle.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// State shared by the start window, the simulation windows, their dialogs and the
// key-figures dialog. One thread, one simulation window at a time.
extern int Versuch;        // current trial (1-based); after a series the last one done
extern int Wiederholungen; // trials asked for by the last accepted start values
extern int SkalaMax;       // top of the frequency axis of the current chart
extern int Balkenbreite;   // bar width of the current chart
extern int Faktor;         // delay per trial in milliseconds (0 … 20)
extern bool Abbruch;       // ESC ended the series
extern bool Laeuft;        // false while a series is paused
extern bool Vollbild;      // the screen is exactly 1024 × 768, or too small for the start window
// The primary screen is exactly 1024 × 768 (at a scale of 1): windows open maximised
// as they are, not scaled down.
bool GenauXga();
extern bool DlgAbbruch;    // the last start-values dialog was cancelled
extern bool StartwerteOk;  // start values accepted: tables and axes are painted
extern bool ErgebnisDa;    // a series has started: tables show counts
extern std::array<QColor, 20> Farben; // colour of outcome k

// The seed of the last series, none before the first: fixed for a run, it replays that series.
extern std::optional<std::uint64_t> SerienStartwert;

// Key-figures data of the last series, read by the key-figures dialog.
extern Kennzahlen KennzahlDaten;

inline const QString Schriftart = QStringLiteral("Arial");

inline const QColor FarbeNavy{0x00, 0x00, 0x80};
inline const QColor FarbeMaroon{0x80, 0x00, 0x00};

void FarbenSetzen();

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

void CapsLockAus();
