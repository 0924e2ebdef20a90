#pragma once
#include "Zeichenzustand.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <span>

class QPainter;
class QFontMetrics;
namespace Textsatz {
struct Satz;
}

enum class Rasterop { Kopieren, Und, Xor };

// A drawing surface with the state of a classic canvas: pen, brush, font and a
// current position. It draws into a persistent image without antialiasing for
// shapes, so every pixel lands where the program says; filled rectangles leave out
// their right and bottom edges. Coordinates are logical pixels; the image may have
// a higher device pixel ratio so that text stays sharp on dense screens.
class Leinwand {
public:
    using Stift = Zeichenzustand::Stift;
    using Pinsel = Zeichenzustand::Pinsel;
    using Schrift = Zeichenzustand::Schrift;
    // What a test wants to know about a text that was drawn.
    struct TextEintrag {
        QPoint pos;
        QString text;
        QColor farbe;
        int groesse;
        bool fett;
        QPoint mitte; // of the text's box
        QString schriftName;
    };

    Leinwand();
    explicit Leinwand(QSize groesse, qreal pixelVerhaeltnis = 1.0);
    // Draws straight through a painter that a paint event holds, keeping no picture:
    // for a surface painted in full by every paint event. Reading pixels back
    // (pixel(), bild(), a copy from this canvas) finds nothing.
    Leinwand(QPainter& maler, QSize groesse);
    // Out of line: the font metrics are only declared here.
    ~Leinwand();
    Leinwand(Leinwand&&) noexcept;
    Leinwand& operator=(Leinwand&&) noexcept;

    // A see-through canvas keeps an alpha channel, so that what it leaves clear shows
    // what lies beneath it.
    void neueGroesse(QSize groesse, qreal pixelVerhaeltnis = 1.0, bool durchsichtig = false);
    QSize groesse() const { return m_groesse; }
    int breite() const { return m_groesse.width(); }
    int hoehe() const { return m_groesse.height(); }
    const QImage& bild() const { return m_bild; }

    Stift stift;
    Pinsel pinsel;
    Schrift schrift;

    // Moves the origin of all later drawing (a paint box inside a larger surface).
    void setUrsprung(QPoint ursprung) { m_ursprung = ursprung; }

    void loeschen(const QColor& farbe);
    void bewegeZu(int x, int y);
    void linieZu(int x, int y);
    void rechteckFuellen(int links, int oben, int rechts, int unten); // brush colour
    void rechteck(int links, int oben, int rechts, int unten);
    void polygon(const QList<QPoint>& punkte);
    void ellipse(int links, int oben, int rechts, int unten);
    // Pie of the ellipse in the box, counter-clockwise from the radial through
    // (x3, y3) to the one through (x4, y4). Coinciding radials draw nothing.
    void kreisausschnitt(int links, int oben, int rechts, int unten, int x3, int y3, int x4, int y4);
    void setzePixel(int x, int y, const QColor& farbe);
    // A dot of a chart: its point and its colour.
    struct Fleck {
        int x, y;
        QRgb farbe;
    };
    // Many small filled ellipses at once, each in the box (x + links, y + oben) …
    // (x + rechts, y + unten) around its point, with a solid pen of the canvas's
    // width and a solid brush, both in the dot's colour: the pixels ellipse() would
    // draw, set straight into the image. One shape is rasterised per call, not one
    // per dot, so thousands of dots repaint in a fraction of a millisecond.
    void ellipsenSetzen(std::span<const Fleck> flecken, int links, int oben, int rechts, int unten);
    QColor pixel(int x, int y) const;
    void textAus(int x, int y, const QString& text);
    QSize textGroesse(const QString& text) const;
    int textBreite(const QString& text) const { return textGroesse(text).width(); }
    int textHoehe(const QString& text) const { return textGroesse(text).height(); }
    void bildZeichnen(int x, int y, const QImage& bild);
    void kopieren(const QRect& ziel, const Leinwand& quelle, const QRect& quellRechteck,
                  Rasterop op = Rasterop::Kopieren);

    // 96 dpi per logical pixel at the picture's pixel ratio, so that a saved or
    // printed picture keeps its size at any ratio.
    static void dichteSetzen(QImage& bild);

    // Font of the canvas's font state, sized exactly at 96 dpi.
    static QFont qtSchrift(const Schrift& s);
    const QFontMetrics& metrik() const;

    // Texts are shaped once per font and kept, and what a glyph leaves on a ground of
    // one colour, shared by every canvas, most recently used first within a bound of
    // 1.5 MB (512 kB each of shaped texts, glyph pictures and text pictures); what the
    // kept ones cost now.
    static qsizetype textCacheKosten();
    static qsizetype textCacheGrenze();

    // Texts drawn since the last clearing, when recording is on (tests). Of texts
    // drawn over one another with the same middle and font, only the last is sure to
    // be kept: a series writes the same cells thousands of times.
    void setProtokoll(bool an) { m_protokoll = an; m_texte.clear(); ++m_loeschungen; }
    const QList<TextEintrag>& texte() const { return m_texte; }
    // Counts the clearings of the text record: a text recorded before the last one is gone.
    quint64 loeschungen() const { return m_loeschungen; }

    // Called after every drawing operation (a paint box schedules its screen refresh).
    std::function<void()> beiAenderung;
    // What a higher layer keeps about what was drawn here (the tables, for a screen
    // reader). Its owner sets and clears it; the canvas only carries it to the painters.
    struct Notiz {
        virtual ~Notiz() = default;
    };
    Notiz* notiz = nullptr;

private:
    using Satz = Textsatz::Satz;
    struct Zug;
    // The text shaped in the canvas's font, from the cache; null where only drawText
    // draws it right (right-to-left, control characters) or off the GUI thread.
    const Satz* gesetzt(const QString& text) const;
    const QFont& metrikSchrift() const;
    void textMerken(const QRect& kasten, const QString& text);
    void protokollVerdichten();
    // The device pixels per logical one where the canvas may set pixels itself (its
    // own opaque picture at a whole ratio); 0 elsewhere.
    int ganzesVerhaeltnis() const;
    // Fills a rectangle, an opaque colour straight into the picture where it can.
    void fuellen(const QRect& r, const QColor& farbe);
    void vorbereiten(QPainter& p) const;
    // kopieren without a painter where pixels map one to one; false where it cannot.
    bool blockKopieren(const QRect& ziel, const Leinwand& quelle, const QRect& quellRechteck, Rasterop op);
    QPen qtStift() const;
    void geaendert()
    {
        ++m_zuege;
        if (beiAenderung)
            beiAenderung();
    }

    QImage m_bild;
    QSize m_groesse;
    QPainter* m_maler = nullptr;
    QPoint m_ursprung;
    QPoint m_position;
    bool m_protokoll = false;
    QList<TextEintrag> m_texte;
    qsizetype m_protokollGrenze = 0;
    quint64 m_loeschungen = 0;
    // Drawing operations so far, and the last fill straight into the picture: while no
    // other operation followed it, its rectangle is known to be of one colour.
    quint64 m_zuege = 0;
    struct Fuellung {
        QRect px;
        QRgb farbe = 0;
        quint64 zug = ~quint64(0);
    } m_frisch;
    // The text last asked for and its shaping: a table measures a text, then draws it.
    mutable QString m_letzterText;
    mutable Schrift m_letzteSchrift;
    mutable const Satz* m_letzterSatz = nullptr;
    mutable quint64 m_letzteSatzRunde = 0;
    // Device-pixel offsets of the last shape ellipsenSetzen rasterised, and what it was.
    QList<QPoint> m_fleckMaske;
    QRect m_fleckKasten;
    int m_fleckStift = -1;
    qreal m_fleckVerhaeltnis = 0;
    // The fonts last used, with their metrics: tables write counts and shares in
    // two or three sizes by turns.
    struct Metrik {
        Schrift schrift;
        QFont font;
        std::unique_ptr<QFontMetrics> fm;
        int oberlaenge = 0, hoehe = 0;
    };
    const Metrik& metrikPlatz() const;
    mutable std::array<Metrik, 4> m_metriken;
    mutable std::size_t m_metrikAktuell = 0, m_metrikNaechste = 0;
};
