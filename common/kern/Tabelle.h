#pragma once
#include "Farbwert.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QPoint>
#include <QString>

// A fixed text of a table, bold, without a box: centred in its cell, or with its
// left edge `einzug` pixels into the cell.
struct Tabellentext {
    int zeile;
    int spalte;
    QString text;
    Farbwert farbe = Farbe::Schwarz;
    int groesse = 12;
    int einzug = -1; // < 0: centred
};

// A ruled table as the windows draw it: where it stands, its columns and rows, which
// rules are thick, its fixed texts and, where a table colours its values by column,
// those colours. Row 0 is the header. The ruling follows one rule everywhere: the
// line under the header is 2 pixels wide, and with `fett` also the line above the
// last row; the verticals take the width of the last horizontal line.
struct Tabellenlayout {
    int x = 0, y = 0;
    QList<int> spaltenBreiten;
    int zeilenHoehe = 25;
    int zeilen = 0;
    bool fett = true;
    // The entries of a transposed table run along its columns, their fields down its rows.
    bool transponiert = false;
    QList<Tabellentext> texte;
    // Colour of the values written into column s, where the table colours by column
    // (empty: the values take their row's colour).
    QList<Farbwert> spaltenFarben;

    // n columns of equal width.
    static Tabellenlayout gleichmaessig(int x, int y, int zeilen, int spalten, int zeilenHoehe, int spaltenBreite,
                                        bool fett);

    int spalten() const { return int(spaltenBreiten.size()); }
    int breite() const;
    int hoehe() const { return zeilen * zeilenHoehe; }
    int spaltenLinks(int s) const;
    int spaltenMitte(int s) const { return spaltenLinks(s) + spaltenBreiten.value(s) / 2; }
    int zeilenOben(int z) const { return y + zeilenHoehe * z; }
    int zeilenMitte(int z) const { return zeilenOben(z) + zeilenHoehe / 2; }
    QPoint mitte(int zeile, int spalte) const { return {spaltenMitte(spalte), zeilenMitte(zeile)}; }
    // Centre of field `feld` of entry `eintrag`, whichever way the table runs.
    QPoint zelle(int eintrag, int feld) const
    {
        return transponiert ? mitte(feld, eintrag) : mitte(eintrag, feld);
    }
    // Colour of a value in column s of a row coloured zeilenFarbe.
    Farbwert wertFarbe(int spalte, Farbwert zeilenFarbe) const
    {
        return spalte >= 0 && spalte < spaltenFarben.size() ? spaltenFarben[spalte] : zeilenFarbe;
    }

    // The table as text, row by row: its fixed texts with the given values
    // (keyed by row and column) written over them.
    QList<QStringList> alsText(const QMap<QPair<int, int>, QString>& werte = {}) const;

    void text(int zeile, int spalte, const QString& t, Farbwert farbe = Farbe::Schwarz, int groesse = 12)
    {
        texte.append({zeile, spalte, t, farbe, groesse});
    }
    void textLinks(int zeile, int spalte, const QString& t, Farbwert farbe, int einzug, int groesse = 12)
    {
        texte.append({zeile, spalte, t, farbe, groesse, einzug});
    }
};
