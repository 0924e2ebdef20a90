/*
 * Paints ruled tables and their cell values onto a canvas and, where a TabellenAufzeichnung is
 * attached, keeps a readable copy of what was painted. TabelleZeichnen rules the grid, sets the
 * fixed texts and then files the table in the record; ZelleSchreiben paints one value and passes
 * it on to the same record. Tables are recognised by their top left corner alone, so a table has
 * to be drawn before values written into it are recorded. Without a record, painting works the
 * same and nothing is kept.
 */
#include "Tabellenmaler.h"

#include "Zahltext.h"

#include <utility>

TabellenAufzeichnung::TabellenAufzeichnung(Leinwand& c) : m_leinwand(c) { c.notiz = this; }

TabellenAufzeichnung::~TabellenAufzeichnung()
{
    // A newer record may have taken the canvas over in the meantime; its registration must survive
    // the end of this one.
    if (m_leinwand.notiz == this)
        m_leinwand.notiz = nullptr;
}

TabellenAufzeichnung* TabellenAufzeichnung::von(const Leinwand& c)
{
    return c.notiz ? dynamic_cast<TabellenAufzeichnung*>(c.notiz) : nullptr;
}

bool TabellenAufzeichnung::gezeigt(const Tabelle& t) const
{
    // A table without a mark never counts as shown.
    return t.marke && *t.marke == m_leinwand.loeschungen();
}

void TabellenAufzeichnung::tabelleGezeichnet(const Tabellenlayout& t)
{
    // A redraw at the same corner replaces the old entry whatever its size, and the values written
    // into it since are dropped from the record.
    m_tabellen.removeIf([&](const Tabelle& a) { return a.layout.x == t.x && a.layout.y == t.y; });
    Tabelle neu{t, QList<QStringList>(qMax(t.zeilen, 0), QStringList(t.spalten()))};
    // Texts outside the grid are left out of the record.
    for (const Tabellentext& e : t.texte)
        if (e.zeile >= 0 && e.zeile < neu.zellen.size() && e.spalte >= 0 && e.spalte < t.spalten())
            neu.zellen[e.zeile][e.spalte] = e.text;
    // A table drawn as a bare grid gets no mark, so gezeigt() is false for it.
    if (!t.texte.isEmpty())
        neu.marke = m_leinwand.loeschungen();
    m_tabellen.append(std::move(neu));
    ++m_stand;
    m_offen = false;
}

void TabellenAufzeichnung::zelleGeschrieben(const Tabellenlayout& t, int eintrag, int feld, const QString& text)
{
    // In a transposed table entries run across: entry 3, field 1 is row 1, column 3.
    const int zeile = t.transponiert ? feld : eintrag, spalte = t.transponiert ? eintrag : feld;
    for (Tabelle& a : m_tabellen)
        if (a.layout.x == t.x && a.layout.y == t.y) {
            if (zeile >= 0 && zeile < a.zellen.size() && spalte >= 0 && spalte < a.zellen[zeile].size()) {
                a.zellen[zeile][spalte] = text;
                ++m_stand;
                if (t.fett) {
                    // With fett the last entry is the sum: of 8 rows, entries 0 to 6 open the
                    // record and entry 7 closes it.
                    const bool offen = eintrag != (t.transponiert ? t.spalten() : t.zeilen) - 1;
                    // Emptied before the call, so that the callback can set beiRuhe again without
                    // losing it.
                    if (m_offen && !offen && beiRuhe)
                        std::exchange(beiRuhe, nullptr)();
                    m_offen = offen;
                }
            }
            return;
        }
}

void TabellenGitter(Leinwand& c, int x, int y, int zeilen, int spalten, int zeilenhoehe,
                    int spaltenbreite, bool fett)
{
    TabellenGitter(c, Tabellenlayout::gleichmaessig(x, y, zeilen, spalten, zeilenhoehe, spaltenbreite, fett));
}

void TabellenGitter(Leinwand& c, const Tabellenlayout& t)
{
    const int rechts = t.x + t.breite();
    for (int i = 1; i <= t.zeilen + 1; ++i) {
        // With 5 rows and fett there are 6 lines, of which the 2nd and the 5th are thick.
        c.stift.breite = (i == 2 || (t.fett && i == t.zeilen)) ? 2 : 1;
        const int yi = t.y + (i - 1) * t.zeilenHoehe;
        c.bewegeZu(t.x, yi);
        c.linieZu(rechts, yi);
    }
    // The column lines take the pen width the last row line left: 1 from two rows up.
    for (int j = 0; j <= t.spalten(); ++j) {
        const int xj = t.spaltenLinks(j);
        c.bewegeZu(xj, t.y);
        c.linieZu(xj, t.y + t.hoehe());
    }
}

void TextZentriert(Leinwand& c, bool kasten, int x, int y, const QColor& farbe,
                   const QColor& kastenFarbe, int groesse, bool fett, const QString& schrift,
                   const QString& text)
{
    c.schrift.farbe = farbe;
    c.schrift.name = schrift;
    c.schrift.fett = fett;
    c.schrift.groesse = groesse;
    // Measured only after the font is set, since the size depends on it.
    const QSize g = c.textGroesse(text);
    const int w = g.width(), h = g.height();
    // The bottom is top plus h because h / 2 rounds down: a height of 15 runs from y - 7 to y + 8.
    if (kasten) {
        c.pinsel.stil = PinselStil::Voll;
        c.pinsel.farbe = kastenFarbe;
        // The box covers the text's whole cell: a box a row short leaves the tail of
        // a comma from the previous number standing under the new one.
        c.rechteckFuellen(x - w / 2 - 5, y - h / 2, x + w / 2 + 5, y - h / 2 + h);
    }
    c.pinsel.stil = PinselStil::Keiner;
    c.textAus(x - w / 2, y - h / 2, text);
}

void TextLinks(Leinwand& c, int x, int y, const QString& text, bool fett, int groesse, const QColor& farbe)
{
    c.schrift.farbe = farbe;
    c.schrift.name = Schriftart;
    c.schrift.fett = fett;
    c.schrift.groesse = groesse;
    const int h = c.textHoehe(text);
    c.pinsel.stil = PinselStil::Keiner;
    c.textAus(x, y - h / 2, text);
}

QList<Tabellenlayout> GezeichneteTabellen(const Leinwand& c)
{
    QList<Tabellenlayout> l;
    // Tables the canvas no longer shows are listed too; gezeigt() is not asked here.
    if (const TabellenAufzeichnung* a = TabellenAufzeichnung::von(c))
        for (const TabellenAufzeichnung::Tabelle& t : a->tabellen())
            l << t.layout;
    return l;
}

void TabelleZeichnen(Leinwand& c, const Tabellenlayout& t)
{
    c.stift.farbe = Qt::black;
    c.stift.stil = StiftStil::Durchgehend;
    TabellenGitter(c, t);
    // A negative einzug means centred in the column; from 0 up it is the distance from the
    // column's left edge.
    for (const Tabellentext& e : t.texte)
        if (e.einzug >= 0)
            TextLinks(c, t.spaltenLinks(e.spalte) + e.einzug, t.zeilenMitte(e.zeile), e.text, true, e.groesse,
                      alsFarbe(e.farbe));
        else
            TextZentriert(c, false, t.spaltenMitte(e.spalte), t.zeilenMitte(e.zeile), alsFarbe(e.farbe), Qt::white,
                          e.groesse, true, Schriftart, e.text);
    if (TabellenAufzeichnung* a = TabellenAufzeichnung::von(c))
        a->tabelleGezeichnet(t);
}

void ZelleSchreiben(Leinwand& c, const Tabellenlayout& t, int eintrag, int feld, Farbwert farbe, const QString& text,
                    bool kasten, int groesse)
{
    const QPoint m = t.zelle(eintrag, feld);
    TextZentriert(c, kasten, m.x(), m.y(), alsFarbe(farbe), Qt::white, groesse, true, Schriftart, text);
    if (TabellenAufzeichnung* a = TabellenAufzeichnung::von(c))
        a->zelleGeschrieben(t, eintrag, feld, text);
}

void AnzahlUndAnteilSchreiben(Leinwand& c, const Tabellenlayout& t, int eintrag, const AnzahlFelder& f, int anzahl,
                              int wiederholungen, bool kasten)
{
    ZelleSchreiben(c, t, eintrag, f.anzahl, f.anzahlFarbe, QString::number(anzahl), kasten);
    ZelleSchreiben(c, t, eintrag, f.anteil, f.anteilFarbe, AnteilText(anzahl, wiederholungen), kasten);
}
