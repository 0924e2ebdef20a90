#pragma once
#include "Leinwand.h"
#include "Tabelle.h"

#include <QColor>
#include <QStringList>
#include <functional>
#include <optional>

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

// While it lives, the tables drawn into a canvas and what the painters above wrote
// into their cells, for reading the canvas back as tables (a screen reader). Only a
// canvas with a record is recorded; a paint box owns the record of its canvas.
class TabellenAufzeichnung : public Leinwand::Notiz {
public:
    struct Tabelle {
        Tabellenlayout layout;
        QList<QStringList> zellen; // by row and column: the last text written there
        // The canvas's clearings when the table was drawn with its fixed texts: a
        // canvas cleared since no longer shows it.
        std::optional<quint64> marke;
    };

    explicit TabellenAufzeichnung(Leinwand& c);
    ~TabellenAufzeichnung() override;
    TabellenAufzeichnung(const TabellenAufzeichnung&) = delete;
    TabellenAufzeichnung& operator=(const TabellenAufzeichnung&) = delete;

    // One per place, the last drawn last.
    const QList<Tabelle>& tabellen() const { return m_tabellen; }
    // Counts every change of the record.
    int stand() const { return m_stand; }
    // Whether t still shows: drawn with its fixed texts, and the canvas not cleared since.
    bool gezeigt(const Tabelle& t) const;
    // False between a value written into a table with a sum row and the writing of its
    // sum: a reader waits for the sum, so that what it reads belongs to one moment.
    bool ruhig() const { return !m_offen; }
    // Called once when the record next comes to rest (set again to hear again).
    std::function<void()> beiRuhe;

    // The record of canvas c; null where it has none.
    static TabellenAufzeichnung* von(const Leinwand& c);
    void tabelleGezeichnet(const Tabellenlayout& t);
    void zelleGeschrieben(const Tabellenlayout& t, int eintrag, int feld, const QString& text);

private:
    Leinwand& m_leinwand;
    QList<Tabelle> m_tabellen;
    int m_stand = 0;
    bool m_offen = false;
};

// The tables recorded for a canvas, the last drawn last; none without a record.
QList<Tabellenlayout> GezeichneteTabellen(const Leinwand& c);
