/*
 * Turns column widths into pixel positions and the table's content into rows of text. Positions
 * are summed anew at each call, so a change to spaltenBreiten takes effect at once.
 */
#include "Tabelle.h"

Tabellenlayout Tabellenlayout::gleichmaessig(int x, int y, int zeilen, int spalten, int zeilenHoehe,
                                             int spaltenBreite, bool fett)
{
    Tabellenlayout t;
    t.x = x;
    t.y = y;
    t.zeilen = zeilen;
    t.zeilenHoehe = zeilenHoehe;
    t.fett = fett;
    t.spaltenBreiten = QList<int>(spalten, spaltenBreite);
    return t;
}

int Tabellenlayout::breite() const
{
    int b = 0;
    for (int w : spaltenBreiten)
        b += w;
    return b;
}

// At x = 17 with widths of 90, column 2 starts at 197; an s past the last column gives the table's
// right edge.
int Tabellenlayout::spaltenLinks(int s) const
{
    int l = x;
    for (int i = 0; i < s && i < spaltenBreiten.size(); ++i)
        l += spaltenBreiten[i];
    return l;
}

QList<QStringList> Tabellenlayout::alsText(const QMap<QPair<int, int>, QString>& werte) const
{
    QList<QStringList> zeilenText(zeilen, QStringList(spalten()));
    // Drops a text whose cell lies outside the grid, which would otherwise index past the lists.
    auto setzen = [&](int z, int s, const QString& t) {
        if (z >= 0 && z < zeilen && s >= 0 && s < spalten())
            zeilenText[z][s] = t;
    };
    for (const Tabellentext& t : texte)
        setzen(t.zeile, t.spalte, t.text);
    for (auto it = werte.begin(); it != werte.end(); ++it)
        setzen(it.key().first, it.key().second, it.value());
    return zeilenText;
}
