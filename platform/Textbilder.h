#pragma once
// Pictures of glyphs and of whole texts on a ground of one colour: a text drawn
// again is copied whole, a new one put together from its glyphs.
#include "Textsatz.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <functional>

namespace Textbilder {

// Bytes, roughly, that the kept glyph pictures and text pictures may take.
inline constexpr qsizetype GlyphKostenGrenze = 512 * 1024;
inline constexpr qsizetype BildKostenGrenze = 512 * 1024;

// What a whole text left on a ground of one colour: the device pixels of its glyphs'
// box. Drawn on the same ground again, it is copied row by row (a series writes the
// same counts spin after spin).
struct Textbild {
    QRect feld; // around the point where the baseline starts
    QList<QRgb> pixel;
};

struct BildSchluessel {
    quint64 satz;
    quint64 farbe;
    QRgb grund;
    int verhaeltnis;
    bool operator==(const BildSchluessel&) const = default;
};

inline size_t qHash(const BildSchluessel& b, size_t seed = 0) { return qHashMulti(seed, b.satz, b.farbe, b.grund, b.verhaeltnis); }

// The kept text pictures, shared by every canvas of the GUI thread.
QCache<BildSchluessel, Textbild>* bildCache();

// Puts a shaped text together from its glyphs' pictures on a ground of colour grund
// in bild (its own opaque picture, `verhaeltnis` device pixels per logical one,
// drawing moved by ursprung) where the painter would draw the same pixels with
// colour farbe, and gives where it drew; false where only the painter can draw it.
bool glyphenSetzen(QImage& bild, QPoint ursprung, int verhaeltnis, const QColor& farbe, const Textsatz::Satz& s,
                   QPointF ort, QRgb grund, const std::function<bool(const QRect&)>& einheitlich, QRect& feld);

// What the kept glyph and text pictures cost now.
qsizetype cacheKosten();

} // namespace Textbilder
