#include "Textbilder.h"

#include "Leinwandteile.h"
#include "Textsatz.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>
#include <QtMath>
#include <cmath>
#include <memory>

using namespace Leinwandteile;

namespace Textbilder {

namespace {
// What one glyph leaves on a ground of one colour at one fraction of a device pixel:
// the pixels it changes, 0 where it leaves the ground as it was. Glyphs are drawn
// one after the other, each on its own, so a text is the sum of its glyphs'
// pictures where no two of them change one pixel: a number never seen before is put
// together from the digits drawn before. Glyphs that do touch are kept as a group,
// drawn together.
struct Glyphbild {
    QRect feld; // device pixels, around the first glyph's origin rounded down
    QList<QRgb> pixel;
    bool brauchbar = true; // false: a glyph reaches further than its box says
};

struct GlyphSchluessel {
    int schrift;
    quint64 farbe;
    QRgb grund;
    int verhaeltnis;
    QVarLengthArray<quint32, 2> glyphen;
    // Per glyph x and y of its origin in device pixels, from the first one's rounded down.
    QVarLengthArray<qreal, 4> orte;
    bool operator==(const GlyphSchluessel&) const = default;
};

size_t qHash(const GlyphSchluessel& g, size_t seed = 0)
{
    return qHashMulti(seed, g.schrift, g.farbe, g.grund, g.verhaeltnis, g.glyphen, g.orte);
}

QCache<GlyphSchluessel, Glyphbild>* glyphCache() { return cacheMit<GlyphSchluessel, Glyphbild>(GlyphKostenGrenze); }

// Above this size Qt draws glyphs as outlines, all of a run at once.
constexpr qreal GroessteBildGlyphe = 64;
// Numbers that change are short; a heading drawn once draws faster through the
// painter than through pictures of its glyphs made first.
constexpr qsizetype LaengsterZusammengesetzterText = 12;

// Draws glyphs i … i + anzahl - 1 of run l at ort as the painter draws them on a
// ground of one colour, alone, and keeps what they change.
std::unique_ptr<Glyphbild> glyphBildMachen(const Textsatz::Satz::Lauf& l, qsizetype i, qsizetype anzahl,
                                                  QPointF ort, QPoint ursprung, int verhaeltnis, const QColor& farbe,
                                                  QRgb grund)
{
    const QRawFont rf = l.glyphen.rawFont();
    const QList<quint32> glyphen = l.nummern.mid(i, anzahl);
    const QList<QPointF> orte = l.orte.mid(i, anzahl);
    QRectF umriss;
    for (qsizetype k = 0; k < glyphen.size(); ++k)
        umriss |= rf.boundingRect(glyphen[k]).translated(orte[k] - orte[0]);
    // A small picture shifted from the canvas by whole pixels, so the glyphs fall on
    // the same fractions of a pixel; room around it shows a glyph larger than its box.
    constexpr int Rand = 4;
    const QPointF ursprungLogisch = QPointF(ursprung) + ort + orte[0];
    const QPoint verschiebung(qFloor(ursprungLogisch.x() + umriss.left()) - Rand,
                              qFloor(ursprungLogisch.y() + umriss.top()) - Rand);
    const QSize groesse(qCeil(umriss.width()) + 2 * Rand + 2, qCeil(umriss.height()) + 2 * Rand + 2);
    QGlyphRun auswahl;
    auswahl.setRawFont(rf);
    auswahl.setFlags(l.glyphen.flags());
    auswahl.setGlyphIndexes(glyphen);
    auswahl.setPositions(orte);
    const Probe pr = probieren(groesse, verhaeltnis, grund, [&](QPainter& p) {
        p.translate(ursprung - verschiebung);
        p.setPen(farbe);
        p.drawGlyphRun(ort, auswahl);
    });
    auto g = std::make_unique<Glyphbild>();
    if (pr.feld.isEmpty())
        return g;
    if (pr.amRand()) {
        g->brauchbar = false;
        return g;
    }
    const QRect& feld = pr.feld;
    g->pixel.reserve(qsizetype(feld.width()) * feld.height());
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x)
            g->pixel.append(pr.beruehrt(x, y) ? pr.pixel(0, x, y) : 0);
    // Around the first origin rounded down, which differs from the canvas's by whole pixels.
    const QPointF geraet = (ursprungLogisch - QPointF(verschiebung)) * verhaeltnis;
    g->feld = feld.translated(-qFloor(geraet.x()), -qFloor(geraet.y()));
    return g;
}
} // namespace

QCache<BildSchluessel, Textbild>* bildCache() { return cacheMit<BildSchluessel, Textbild>(BildKostenGrenze); }

bool glyphenSetzen(QImage& leinwandBild, QPoint ursprung, int f, const QColor& schriftFarbe, const Textsatz::Satz& s,
                   QPointF ort, QRgb grund, const std::function<bool(const QRect&)>& einheitlich, QRect& feld)
{
    using Satz = Textsatz::Satz;
    struct Teil {
        qsizetype lauf, glyph, anzahl;
        QPoint ort; // device pixel of the first glyph's origin, rounded down
        GlyphSchluessel schluessel;
        const Glyphbild* bild = nullptr;
        QRect ziel() const { return bild->feld.translated(ort); }
    };
    QCache<GlyphSchluessel, Glyphbild>& cache = *glyphCache();
    const quint64 farbe = schriftFarbe.rgba64();
    bool neuGemacht = false;
    auto teilMachen = [&](qsizetype r, qsizetype i, qsizetype anzahl) {
        const Satz::Lauf& l = s.laeufe[r];
        const QPointF erstes = (QPointF(ursprung) + ort + l.orte[i]) * f;
        const QPoint unten(int(std::floor(erstes.x())), int(std::floor(erstes.y())));
        Teil t{r, i, anzahl, unten, {l.schrift, farbe, grund, f, {}, {}}};
        for (qsizetype k = i; k < i + anzahl; ++k) {
            const QPointF geraet = (QPointF(ursprung) + ort + l.orte[k]) * f - QPointF(unten);
            t.schluessel.glyphen.append(l.nummern[k]);
            t.schluessel.orte.append(geraet.x());
            t.schluessel.orte.append(geraet.y());
        }
        t.bild = cache.object(t.schluessel);
        if (!t.bild) {
            auto neu = glyphBildMachen(l, i, anzahl, ort, ursprung, f, schriftFarbe, grund);
            const qsizetype kosten = 160 + 4 * neu->pixel.size();
            cache.insert(t.schluessel, neu.release(), kosten);
            neuGemacht = true;
        }
        return t;
    };
    // After a picture was made, taken again: making it may have pushed out another.
    auto bildNehmen = [&](Teil& t) {
        if (neuGemacht)
            t.bild = cache.object(t.schluessel);
        return t.bild && t.bild->brauchbar;
    };
    auto gemeinsam = [](const Teil& a, const Teil& b) {
        if (a.bild->pixel.isEmpty() || b.bild->pixel.isEmpty())
            return false;
        const QRect ra = a.ziel(), rb = b.ziel(), beide = ra & rb;
        for (int y = beide.top(); y <= beide.bottom(); ++y)
            for (int x = beide.left(); x <= beide.right(); ++x)
                if (a.bild->pixel[(y - ra.top()) * ra.width() + x - ra.left()] != 0
                    && b.bild->pixel[(y - rb.top()) * rb.width() + x - rb.left()] != 0)
                    return true;
        return false;
    };

    qsizetype glyphen = 0;
    for (const Satz::Lauf& l : s.laeufe)
        glyphen += l.nummern.size();
    if (glyphen > LaengsterZusammengesetzterText)
        return false;
    QVarLengthArray<Teil, 32> teile;
    for (qsizetype r = 0; r < s.laeufe.size(); ++r) {
        if (s.laeufe[r].pixelGroesse * f > GroessteBildGlyphe)
            return false;
        for (qsizetype i = 0; i < s.laeufe[r].nummern.size(); ++i)
            teile.append(teilMachen(r, i, 1));
    }
    for (Teil& t : teile)
        if (!bildNehmen(t))
            return false;
    // Glyphs that change a pixel in common blend there, one over the other: a run of
    // such neighbours is drawn as a group. Any other pair leaves it to the painter.
    QVarLengthArray<Teil, 32> gruppen;
    for (qsizetype a = 0; a < teile.size();) {
        qsizetype b = a + 1;
        while (b < teile.size() && teile[b].lauf == teile[a].lauf && gemeinsam(teile[b - 1], teile[b]))
            ++b;
        gruppen.append(b == a + 1 ? teile[a] : teilMachen(teile[a].lauf, teile[a].glyph, b - a));
        a = b;
    }
    for (Teil& t : gruppen)
        if (!bildNehmen(t))
            return false;
    for (qsizetype a = 0; a < gruppen.size(); ++a)
        for (qsizetype b = a + 1; b < gruppen.size(); ++b)
            if (gemeinsam(gruppen[a], gruppen[b]))
                return false;

    // Exactly where the glyphs change pixels: that must be of one colour.
    QRect ziel;
    for (const Teil& t : gruppen)
        if (!t.bild->pixel.isEmpty())
            ziel |= t.ziel();
    if (ziel.isEmpty() || !einheitlich(ziel))
        return false;
    feld = ziel;
    uchar* bits = leinwandBild.bits();
    const qsizetype zeilenLaenge = leinwandBild.bytesPerLine();
    for (const Teil& t : gruppen) {
        if (t.bild->pixel.isEmpty())
            continue;
        const QRect ziel = t.ziel();
        const QRgb* q = t.bild->pixel.constData();
        for (int y = ziel.top(); y <= ziel.bottom(); ++y) {
            QRgb* d = reinterpret_cast<QRgb*>(bits + y * zeilenLaenge) + ziel.left();
            for (int x = 0; x < ziel.width(); ++x, ++q)
                if (*q)
                    d[x] = *q;
        }
    }
    return true;
}

qsizetype cacheKosten() { return glyphCache()->totalCost() + bildCache()->totalCost(); }

} // namespace Textbilder
