#pragma once
// Setting a text in one font: shaped once and kept, plain numbers shaped from each
// font's measured signs, and the texts' measures.
#include "Zeichenzustand.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace Textsatz {

// A text shaped once in one font: its glyphs with their places and its advance.
// Drawn again it gives the pixels drawText gives, without the font lookup and the
// shaping that are most of what a short text costs (a busy series writes about
// thirty, mostly the same as the spin before).
struct Satz {
    struct Lauf {
        QGlyphRun glyphen;
        int schrift = 0;        // its font, for the glyph pictures
        qreal pixelGroesse = 0; // of its font
        QList<quint32> nummern; // of its glyphs, and their places: the run's own
        QList<QPointF> orte;    // copies, made once
    };
    QList<Lauf> laeufe;
    quint64 nummer = 0;    // for the pictures of this text; never given twice
    qreal grundlinie = 0;  // of the glyphs' places
    int breite = 0;
    QRectF umriss;         // of the glyphs, around the point where the baseline starts
};

// Bytes, roughly, that the kept shaped texts may take.
inline constexpr qsizetype KostenGrenze = 512 * 1024;

// The text shaped in `font` (the font of the canvas's state `schrift`), from the
// cache; null where only drawText draws it right (right-to-left, control characters).
const Satz* gesetzt(const QString& text, const Zeichenzustand::Schrift& schrift, const QFont& font);
// Counts the insertions into the cache, each of which may delete entries: a shaping
// remembered from an earlier round may be gone.
quint64 runde();
// What the kept shaped texts cost now.
qsizetype cacheKosten();

} // namespace Textsatz
