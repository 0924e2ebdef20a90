#pragma once
// What a canvas's recorded texts show in the cells of a table: the independent
// check of what the table painters record for a screen reader.
#include "Leinwand.h"
#include "Tabelle.h"

#include <QStringList>

// The last text whose middle lies in a cell is that cell's text. gezeigt: whether one
// of the table's fixed texts is among them (a canvas cleared since holds none).
inline QList<QStringList> texteInZellen(const Leinwand& c, const Tabellenlayout& t, bool* gezeigt = nullptr)
{
    QList<QStringList> z(qMax(t.zeilen, 0), QStringList(qMax(t.spalten(), 0)));
    if (gezeigt)
        *gezeigt = false;
    if (t.zeilen <= 0 || t.spalten() <= 0)
        return z;
    const QRect kasten(t.x, t.y, t.breite(), t.hoehe());
    for (const Leinwand::TextEintrag& e : c.texte()) {
        if (!kasten.contains(e.mitte))
            continue;
        const int zeile = (e.mitte.y() - t.y) / t.zeilenHoehe;
        int spalte = 0;
        while (spalte + 1 < t.spalten() && e.mitte.x() >= t.spaltenLinks(spalte + 1))
            ++spalte;
        z[zeile][spalte] = e.text;
        if (gezeigt && !*gezeigt)
            for (const Tabellentext& f : t.texte)
                if (f.zeile == zeile && f.spalte == spalte && f.text == e.text) {
                    *gezeigt = true;
                    break;
                }
    }
    return z;
}
