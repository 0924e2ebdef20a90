/*
 * Draws lines, shapes, text and pictures given in logical coordinates, either into a picture of
 * its own or through a borrowed painter, using the pen, brush, font and position set on the
 * object. Where the picture is opaque RGB32 at a whole pixel ratio, fills and most text are
 * written straight into its pixels; otherwise Zug opens or borrows a painter for one operation.
 * Drawing calls report through geaendert(). m_frisch remembers the last direct fill and the
 * m_zuege count it was made at, so that textAus() can know the ground behind its glyphs without
 * reading it. Metrics, set texts, text pictures and the spot mask are kept between calls.
 */
#include "Leinwand.h"

#include "Formbild.h"
#include "Leinwandteile.h"
#include "Textbilder.h"
#include "Textsatz.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>

using namespace Leinwandteile;
using Textbilder::BildSchluessel;
using Textbilder::Textbild;
using Textbilder::bildCache;

Leinwand::Leinwand() = default;
Leinwand::Leinwand(QSize groesse, qreal pixelVerhaeltnis) { neueGroesse(groesse, pixelVerhaeltnis); }
// The painter is kept as a bare pointer, so it must outlive the canvas. m_bild stays null here,
// which shuts the direct pixel paths: ganzesVerhaeltnis() gives 0 and pixel() an invalid colour.
Leinwand::Leinwand(QPainter& maler, QSize groesse) : m_groesse(groesse), m_maler(&maler) {}
Leinwand::~Leinwand() = default;
Leinwand::Leinwand(Leinwand&&) noexcept = default;
Leinwand& Leinwand::operator=(Leinwand&&) noexcept = default;

// A see-through picture is filled with white too, so it starts opaque until loeschen() is called
// with a transparent colour. m_frisch is reset because its rectangle and colour refer to the
// picture just replaced.
void Leinwand::neueGroesse(QSize groesse, qreal pixelVerhaeltnis, bool durchsichtig)
{
    m_groesse = groesse;
    m_bild = QImage(groesse * pixelVerhaeltnis,
                    durchsichtig ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    m_bild.setDevicePixelRatio(pixelVerhaeltnis);
    dichteSetzen(m_bild);
    m_bild.fill(Qt::white);
    m_frisch = {};
}

void Leinwand::dichteSetzen(QImage& bild)
{
    // 3780 dots per metre are 96 dpi (3780 × 0.0254 ≈ 96). A ratio of 2 gives 7560, or 192 dpi, so
    // the picture keeps its printed size.
    const int dichte = qRound(3780 * bild.devicePixelRatio());
    bild.setDotsPerMeterX(dichte);
    bild.setDotsPerMeterY(dichte);
}

QFont Leinwand::qtSchrift(const Schrift& s)
{
    QFont f(s.name);
    // The factor turns points into pixels at 96 dpi: 12 becomes 16, 10 becomes 13. The lower bound
    // of 1 is there because Qt does not accept a pixel size of 0.
    f.setPixelSize(qMax(1, qRound(s.groesse * 4.0 / 3.0)));
    f.setBold(s.fett);
    return f;
}

// Looks in the slot used last, then in the others, and only then builds new metrics. The returned
// reference, like those of metrik() and metrikSchrift(), holds only until its slot is filled with
// another font, so callers must not keep it across font changes.
const Leinwand::Metrik& Leinwand::metrikPlatz() const
{
    auto passt = [this](const Metrik& m) {
        return m.fm && m.schrift.groesse == schrift.groesse && m.schrift.fett == schrift.fett
            && m.schrift.name == schrift.name;
    };
    if (passt(m_metriken[m_metrikAktuell]))
        return m_metriken[m_metrikAktuell];
    for (std::size_t i = 0; i < m_metriken.size(); ++i)
        if (passt(m_metriken[i]))
            return m_metriken[m_metrikAktuell = i];
    // Slots are replaced in turn, however recently they were used. An unused slot has no fm and
    // therefore never matches.
    m_metrikAktuell = m_metrikNaechste++ % m_metriken.size();
    Metrik& m = m_metriken[m_metrikAktuell];
    m.schrift = schrift;
    m.font = qtSchrift(schrift);
    m.fm = std::make_unique<QFontMetrics>(m.font);
    m.oberlaenge = m.fm->ascent();
    m.hoehe = m.fm->height();
    return m;
}

const QFontMetrics& Leinwand::metrik() const { return *metrikPlatz().fm; }

const QFont& Leinwand::metrikSchrift() const { return metrikPlatz().font; }

QPen Leinwand::qtStift() const
{
    if (stift.stil == StiftStil::Keiner)
        return Qt::NoPen;
    QPen pen(stift.farbe);
    pen.setWidth(stift.breite);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Qt measures dashes in pen widths, hence the division: at width 2 a dash of 0.5 is one pixel
    // long. qMax keeps a width of 0 from dividing by zero.
    if (stift.stil == StiftStil::Punktiert) {
        // One pixel on, one off: the dotted look of a thin cosmetic pen.
        pen.setDashPattern({1.0 / qMax(1, stift.breite), 1.0 / qMax(1, stift.breite)});
    }
    return pen;
}

// The painter of one drawing operation: its own on the canvas's picture, or the
// borrowed one with its state kept around the operation.
struct Leinwand::Zug {
    // Filled only when the canvas paints on its own picture. The painter then ends with the Zug,
    // so code that goes on to read or write the pixels directly must let the Zug leave its scope
    // first.
    std::optional<QPainter> eigener;
    QPainter* p;
    explicit Zug(Leinwand& c)
    {
        if (c.m_maler) {
            p = c.m_maler;
            p->save();
        } else {
            p = &eigener.emplace(&c.m_bild);
        }
        c.vorbereiten(*p);
    }
    // Pairs with the save() in the constructor, so pen, brush, translation and composition mode
    // set during the operation do not leak to the painter's owner. An own painter needs no
    // restore, as it is destroyed here.
    ~Zug()
    {
        if (!eigener)
            p->restore();
    }
    // A copy would hold a pointer to the other object's painter and would restore a borrowed one
    // twice.
    Zug(const Zug&) = delete;
    Zug& operator=(const Zug&) = delete;
};

// Shapes get hard edges in pure colours; only text is smoothed. The origin is added to whatever
// transformation a borrowed painter already has.
void Leinwand::vorbereiten(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(m_ursprung);
}

void Leinwand::loeschen(const QColor& farbe)
{
    if (m_maler) {
        m_maler->save();
        // Source replaces the pixels with their alpha; under the default mode a transparent colour
        // would leave the old drawing standing. The clear covers the whole surface and ignores
        // m_ursprung.
        m_maler->setCompositionMode(QPainter::CompositionMode_Source);
        m_maler->fillRect(QRect(QPoint(0, 0), m_groesse), farbe);
        m_maler->restore();
    } else {
        m_bild.fill(farbe);
    }
    m_texte.clear();
    ++m_loeschungen;
    geaendert();
}

void Leinwand::bewegeZu(int x, int y) { m_position = {x, y}; }

void Leinwand::linieZu(int x, int y)
{
    if (stift.stil != StiftStil::Keiner) {
        Zug z(*this);
        QPainter& p = *z.p;
        p.setPen(qtStift());
        p.drawLine(m_position, QPoint(x, y));
    }
    // The position moves on even without a pen, so the next line of a chain starts at the right
    // place.
    m_position = {x, y};
    geaendert();
}

// The right and bottom edges are exclusive: from 0 to 10 fills columns 0 to 9. An empty or
// reversed box draws nothing and reports no change.
void Leinwand::rechteckFuellen(int links, int oben, int rechts, int unten)
{
    if (rechts <= links || unten <= oben)
        return;
    fuellen(QRect(links, oben, rechts - links, unten - oben), pinsel.farbe);
    // A direct fill is stamped with the count from before geaendert(). If the count then rises by
    // exactly one, the stamp moves with it: stamped 7, count now 8, stamp becomes 8. Without this
    // step the fill would already look outdated to a text drawn right after it.
    const quint64 vorher = m_zuege;
    geaendert();
    if (m_frisch.zug == vorher && m_zuege == vorher + 1)
        m_frisch.zug = m_zuege; // nothing else drawn since
}

void Leinwand::rechteck(int links, int oben, int rechts, int unten)
{
    if (rechts <= links || unten <= oben)
        return;
    if (pinsel.stil == PinselStil::Voll)
        fuellen(QRect(links, oben, rechts - links, unten - oben), pinsel.farbe);
    if (stift.stil != StiftStil::Keiner) {
        Zug z(*this);
        QPainter& p = *z.p;
        p.setPen(qtStift());
        p.setBrush(Qt::NoBrush);
        // Qt draws a one-pixel outline on the far edge at x + width, so the box is made one
        // smaller to stay inside the filled area: from 0 to 10 the width is 9 and the outline lies
        // on columns 0 and 9.
        p.drawRect(QRect(links, oben, rechts - links - 1, unten - oben - 1));
    }
    geaendert();
}

void Leinwand::polygon(const QList<QPoint>& punkte)
{
    // A ratio of 0 goes in for a borrowed painter, a see-through picture or a fractional ratio. On
    // false the painter below draws the polygon.
    if (Formbild::setzen(m_bild, m_ursprung, ganzesVerhaeltnis(), stift, qtStift(), pinsel, punkte)) {
        geaendert();
        return;
    }
    Zug z(*this);
    QPainter& p = *z.p;
    p.setPen(qtStift());
    p.setBrush(pinsel.stil == PinselStil::Voll ? QBrush(pinsel.farbe) : QBrush(Qt::NoBrush));
    p.drawPolygon(punkte.constData(), int(punkte.size()));
    geaendert();
}

// ellipsenSetzen() repeats this pen, box and hard-edged drawing for its mask; a change here has to
// be made there as well.
void Leinwand::ellipse(int links, int oben, int rechts, int unten)
{
    Zug z(*this);
    QPainter& p = *z.p;
    p.setPen(qtStift());
    p.setBrush(pinsel.stil == PinselStil::Voll ? QBrush(pinsel.farbe) : QBrush(Qt::NoBrush));
    p.drawEllipse(QRect(links, oben, rechts - links - 1, unten - oben - 1));
    geaendert();
}

// Draws the pie counterclockwise from the ray through (x3, y3) to the ray through (x4, y4); only
// the points' directions from the centre count, not their distance. With the centre at (50, 50),
// (100, 50) is 0° and (50, 0) is 90°, a span of 90°. Swapped, -90° is raised to 270°. Equal
// directions give 0 and draw nothing.
void Leinwand::kreisausschnitt(int links, int oben, int rechts, int unten, int x3, int y3, int x4, int y4)
{
    const QRectF kasten(links, oben, rechts - links - 1, unten - oben - 1);
    const QPointF mitte = kasten.center();
    // Angles in the usual mathematical sense: y grows downwards on the surface.
    const qreal von = qRadiansToDegrees(std::atan2(mitte.y() - y3, x3 - mitte.x()));
    const qreal bis = qRadiansToDegrees(std::atan2(mitte.y() - y4, x4 - mitte.x()));
    qreal spanne = bis - von;
    while (spanne < 0)
        spanne += 360;
    while (spanne >= 360)
        spanne -= 360;
    if (spanne == 0)
        return;
    Zug z(*this);
    QPainter& p = *z.p;
    p.setPen(qtStift());
    p.setBrush(pinsel.stil == PinselStil::Voll ? QBrush(pinsel.farbe) : QBrush(Qt::NoBrush));
    // Qt takes angles in sixteenths of a degree: 90° is 1440.
    p.drawPie(kasten, qRound(von * 16), qRound(spanne * 16));
    geaendert();
}

void Leinwand::setzePixel(int x, int y, const QColor& farbe)
{
    fuellen(QRect(x, y, 1, 1), farbe);
    geaendert();
}

// Draws one ellipse shape at many places. The box is relative to each spot's own point. The shape
// is painted once and kept as a list of pixel offsets, which are then set in each spot's colour;
// where spots overlap, the later one wins.
void Leinwand::ellipsenSetzen(std::span<const Fleck> flecken, int links, int oben, int rechts, int unten)
{
    if (rechts <= links || unten <= oben)
        return;
    if (m_maler) {
        // No pixels of our own to set: shape by shape through the painter.
        const Stift alt = stift;
        const Pinsel altPinsel = pinsel;
        // ellipse() reads pen and brush from the members, so they are recoloured for each spot and
        // put back afterwards. Pen style and width stay, so a canvas without a pen still gets no
        // outline.
        for (const Fleck& f : flecken) {
            stift.farbe = QColor::fromRgb(f.farbe);
            pinsel = {QColor::fromRgb(f.farbe), PinselStil::Voll};
            ellipse(f.x + links, f.y + oben, f.x + rechts, f.y + unten);
        }
        stift = alt;
        pinsel = altPinsel;
        return;
    }
    if (m_bild.isNull())
        return;
    const qreal v = m_bild.devicePixelRatio();
    const QRect kasten(QPoint(links, oben), QPoint(rechts, unten));
    const int stiftBreite = stift.stil == StiftStil::Keiner ? 0 : stift.breite;
    // The mask depends on box, pen width and pixel ratio but not on colour, so spots of different
    // colours share it.
    if (kasten != m_fleckKasten || stiftBreite != m_fleckStift || v != m_fleckVerhaeltnis) {
        // The shape drawn once, the way ellipse() draws it, into a small picture with
        // room around it for the pen.
        const int rand = stiftBreite + 1;
        QImage form(QSize(rechts - links + 2 * rand, unten - oben + 2 * rand) * v, QImage::Format_ARGB32_Premultiplied);
        form.setDevicePixelRatio(v);
        form.fill(Qt::transparent);
        {
            QPainter p(&form);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.translate(rand - links, rand - oben);
            if (stiftBreite > 0) {
                QPen pen(Qt::black);
                pen.setWidth(stiftBreite);
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(links, oben, rechts - links - 1, unten - oben - 1));
        }
        m_fleckMaske.clear();
        // The device pixel in the small picture where the logical origin falls; offsets are
        // counted from it. For a box from -3 to 3 and a pen of 1 the margin is 2, so at ratio 2
        // the picture is 20 pixels wide and the origin is at 10.
        const QPoint null = QPointF((rand - links) * v, (rand - oben) * v).toPoint();
        for (int y = 0; y < form.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(form.constScanLine(y));
            for (int x = 0; x < form.width(); ++x)
                if (qAlpha(zeile[x]) != 0)
                    m_fleckMaske.append(QPoint(x, y) - null);
        }
        m_fleckKasten = kasten;
        m_fleckStift = stiftBreite;
        m_fleckVerhaeltnis = v;
    }
    const int breite = m_bild.width(), hoehe = m_bild.height();
    uchar* bits = m_bild.bits();
    const qsizetype zeilenLaenge = m_bild.bytesPerLine();
    for (const Fleck& f : flecken) {
        const QPoint mitte = QPointF((f.x + m_ursprung.x()) * v, (f.y + m_ursprung.y()) * v).toPoint();
        const QRgb farbe = 0xFF000000u | f.farbe;
        for (const QPoint& d : m_fleckMaske) {
            const int x = mitte.x() + d.x(), y = mitte.y() + d.y();
            // Each pixel is clipped by itself, so a spot partly outside the picture still shows
            // its inner part.
            if (x >= 0 && y >= 0 && x < breite && y < hoehe)
                reinterpret_cast<QRgb*>(bits + y * zeilenLaenge)[x] = farbe;
        }
    }
    geaendert();
}

// Reads the one device pixel at the rounded position of the logical point. Outside the picture the
// result is an invalid colour.
QColor Leinwand::pixel(int x, int y) const
{
    const qreal v = m_bild.devicePixelRatio();
    const QPoint punkt = QPointF((x + m_ursprung.x()) * v, (y + m_ursprung.y()) * v).toPoint();
    if (!m_bild.rect().contains(punkt))
        return {};
    // With its alpha: a see-through canvas reads as clear where it drew nothing.
    return QColor::fromRgba(m_bild.pixel(punkt));
}

qsizetype Leinwand::textCacheKosten() { return Textsatz::cacheKosten() + Textbilder::cacheKosten(); }
qsizetype Leinwand::textCacheGrenze()
{
    return Textsatz::KostenGrenze + Textbilder::GlyphKostenGrenze + Textbilder::BildKostenGrenze;
}

// Returns null for empty text, without an application object or outside its thread; callers then
// fall back to QFontMetrics and drawText().
const Leinwand::Satz* Leinwand::gesetzt(const QString& text) const
{
    if (text.isEmpty() || !QCoreApplication::instance() || QThread::currentThread() != qApp->thread())
        return nullptr;
    // The last result is a pointer owned elsewhere, so it is reused only while Textsatz::runde()
    // is unchanged as well as text and font.
    if (m_letzterSatz && m_letzteSatzRunde == Textsatz::runde() && m_letzteSchrift.groesse == schrift.groesse
        && m_letzteSchrift.fett == schrift.fett && m_letzterText == text && m_letzteSchrift.name == schrift.name)
        return m_letzterSatz;
    const Satz* s = Textsatz::gesetzt(text, schrift, metrikSchrift());
    m_letzterSatz = s;
    m_letzterText = text;
    m_letzteSchrift = schrift;
    // Read after the call, so that it is the round in which the pointer was handed out.
    m_letzteSatzRunde = Textsatz::runde();
    return s;
}

int Leinwand::ganzesVerhaeltnis() const
{
    if (m_maler || m_bild.format() != QImage::Format_RGB32)
        return 0;
    const qreal v = m_bild.devicePixelRatio();
    const int f = qRound(v);
    return f >= 1 && f == v ? f : 0;
}

// Does not call geaendert(); the caller does so once its whole operation is done. Translucent
// colours need the painter because they have to be blended with what lies below.
void Leinwand::fuellen(const QRect& r, const QColor& farbe)
{
    const int f = ganzesVerhaeltnis();
    const QRgba64 wert = farbe.rgba64();
    if (f == 0 || !wert.isOpaque()) {
        Zug z(*this);
        z.p->fillRect(r, farbe);
        return;
    }
    // An opaque colour straight into the picture, as the painter would.
    const QRect px = QRect((r.topLeft() + m_ursprung) * f, r.size() * f) & m_bild.rect();
    if (px.isEmpty())
        return;
    // Only the part inside the picture is remembered, in device pixels, since textAus() compares
    // its fields in those.
    m_frisch = {px, wert.toArgb32(), m_zuege};
    const QRgb* vorbild = reihe(wert.toArgb32(), px.width());
    uchar* bits = m_bild.bits() + px.left() * sizeof(QRgb);
    const qsizetype zeilenLaenge = m_bild.bytesPerLine();
    for (int y = px.top(); y <= px.bottom(); ++y)
        std::memcpy(bits + y * zeilenLaenge, vorbild, px.width() * sizeof(QRgb));
}

// Tries three ways in turn: copy the picture kept of this text, put it together with
// glyphenSetzen(), or let the painter draw it. Every way ends in textMerken(), which records the
// text and reports the change.
void Leinwand::textAus(int x, int y, const QString& text)
{
    const Satz* s = gesetzt(text);
    const Metrik& m = metrikPlatz();
    const int oberlaenge = m.oberlaenge;
    const QRect kasten(x, y, s ? s->breite : m.fm->horizontalAdvance(text), m.hoehe);
    if (pinsel.stil == PinselStil::Voll)
        fuellen(kasten, pinsel.farbe);
    // Moves the set text so that its own baseline falls on the font's: at y 10 with an ascent of
    // 12 and a grundlinie of 11, it is placed at y 11.
    const QPointF ort = s ? QPointF(x, y + oberlaenge - s->grundlinie) : QPointF();
    const int f = ganzesVerhaeltnis();
    if (s && s->umriss.isEmpty() && f > 0) {
        textMerken(kasten, text); // blanks only: nothing to draw
        return;
    }
    // On a ground of one colour where the glyphs touch, the text's pixels are copied
    // from its last drawing there, or put together from its glyphs'. The ground is
    // the box just filled behind the text, or else what lies where it starts.
    const QPoint anfang = (QPoint(x, y + oberlaenge) + m_ursprung) * f;
    const bool frisch = m_frisch.zug == m_zuege;
    std::optional<BildSchluessel> bildSchluessel;
    QRgb grund = 0;
    if (s && f > 0 && m_bild.rect().contains(anfang)) {
        grund = frisch && m_frisch.px.contains(anfang)
                    ? m_frisch.farbe
                    : reinterpret_cast<const QRgb*>(m_bild.constScanLine(anfang.y()))[anfang.x()];
        // Smoothed glyph edges are mixed with the ground, so a kept picture fits only the same
        // text, text colour, ground colour and ratio. Without a key the text is painted and not
        // kept.
        bildSchluessel = BildSchluessel{s->nummer, schrift.farbe.rgba64(), grund, f};
    }
    // The fresh fill is asked first because it spares looking at the pixels. A field reaching over
    // the picture's edge is refused, so clipped text is neither copied nor kept.
    auto einheitlich = [&](const QRect& r) {
        return m_bild.rect().contains(r)
            && ((frisch && m_frisch.farbe == grund && m_frisch.px.contains(r)) || einfarbig(m_bild, r, grund));
    };
    const qsizetype zeilenLaenge = m_bild.bytesPerLine();
    if (bildSchluessel) {
        const Textbild* b = bildCache()->object(*bildSchluessel);
        if (b && einheitlich(b->feld.translated(anfang))) {
            const QRect feld = b->feld.translated(anfang);
            uchar* bits = m_bild.bits();
            const QRgb* q = b->pixel.constData();
            for (int zeile = feld.top(); zeile <= feld.bottom(); ++zeile, q += feld.width())
                std::copy_n(q, feld.width(), reinterpret_cast<QRgb*>(bits + zeile * zeilenLaenge) + feld.left());
            textMerken(kasten, text);
            return;
        }
    }
    QRect feld;     // what the picture of the text keeps: where its glyphs were set
                    // together, or after the painter bildFeld
    QRect bildFeld;
    if (bildSchluessel
        && !Textbilder::glyphenSetzen(m_bild, m_ursprung, f, schrift.farbe, *s, ort, grund, einheitlich, feld)) {
        // Where the painter's glyphs may touch: the glyphs' boxes and a pixel around them.
        const QRectF u(s->umriss.topLeft() * f, s->umriss.size() * f);
        // Rounds outwards and adds a pixel on each side: an outline from 0.4 to 7.2 becomes -1 to
        // 9, counted from the start of the baseline.
        const QRect umFeld = QRect(QPoint(qFloor(u.left()), qFloor(u.top())), QPoint(qCeil(u.right()), qCeil(u.bottom())))
                                 .adjusted(-1, -1, 1, 1)
                                 .translated(anfang);
        // This must be checked before the painter draws, for afterwards the glyphs themselves
        // break the plain ground. On a mixed ground the key is dropped, or the picture would carry
        // that ground to other places.
        if (einheitlich(umFeld))
            bildFeld = umFeld;
        else
            bildSchluessel.reset();
    }
    if (feld.isNull()) {
        Zug z(*this);
        QPainter& p = *z.p;
        p.setPen(schrift.farbe);
        if (s) {
            for (const Satz::Lauf& l : s->laeufe)
                p.drawGlyphRun(ort, l.glyphen);
        } else {
            p.setFont(m.font);
            p.drawText(x, y + oberlaenge, text);
        }
        // Null when no picture may be kept, which skips the storing below.
        feld = bildFeld;
    }
    if (bildSchluessel && !feld.isEmpty()) {
        auto b = std::make_unique<Textbild>();
        // Stored relative to the start of the baseline, so the same picture can be copied to any
        // position.
        b->feld = feld.translated(-anfang);
        b->pixel.resize(qsizetype(feld.width()) * feld.height());
        QRgb* z = b->pixel.data();
        const uchar* bits = m_bild.constBits();
        for (int zeile = feld.top(); zeile <= feld.bottom(); ++zeile, z += feld.width())
            std::copy_n(reinterpret_cast<const QRgb*>(bits + zeile * zeilenLaenge) + feld.left(), feld.width(), z);
        const qsizetype kosten = 96 + 4 * b->pixel.size();
        // The cache takes ownership and may delete the picture at once if it costs too much, so it
        // must not be touched after this. 40 × 12 pixels cost 96 + 1920 = 2016.
        bildCache()->insert(*bildSchluessel, b.release(), kosten);
    }
    textMerken(kasten, text);
}

void Leinwand::textMerken(const QRect& kasten, const QString& text)
{
    if (m_protokoll) {
        m_texte.append({kasten.topLeft(), text, schrift.farbe, schrift.groesse, schrift.fett,
                        kasten.topLeft() + QPoint(kasten.width() / 2, kasten.height() / 2), schrift.name});
        if (m_texte.size() >= qMax(m_protokollGrenze, qsizetype(4096)))
            protokollVerdichten();
    }
    geaendert();
}

// Keeps the last text at each middle in each font, in their order; the bound grows with
// what is left, so that recording stays linear in the texts drawn.
void Leinwand::protokollVerdichten()
{
    // Read from the back, so the first entry met for a key is the latest one. Text and colour are
    // not part of the key: a new text drawn over an old one in the same font replaces it.
    std::set<std::tuple<int, int, QString, int, bool>> gesehen;
    QList<TextEintrag> behalten;
    for (auto it = m_texte.crbegin(); it != m_texte.crend(); ++it)
        if (gesehen.insert({it->mitte.x(), it->mitte.y(), it->schriftName, it->groesse, it->fett}).second)
            behalten.append(*it);
    std::reverse(behalten.begin(), behalten.end());
    m_texte = std::move(behalten);
    // With 3000 entries left the next pass comes at 6000; with 1000 left, textMerken() raises the
    // bound of 2000 to 4096.
    m_protokollGrenze = 2 * m_texte.size();
}

// Uses the same width and height as the box textAus() fills, so layouts measured here match what
// is drawn.
QSize Leinwand::textGroesse(const QString& text) const
{
    const Satz* s = gesetzt(text);
    const Metrik& m = metrikPlatz();
    return {s ? s->breite : m.fm->horizontalAdvance(text), m.hoehe};
}

void Leinwand::bildZeichnen(int x, int y, const QImage& bild)
{
    Zug z(*this);
    QPainter& p = *z.p;
    p.drawImage(QPoint(x, y), bild);
    geaendert();
}

// Copies or combines rows of pixels without a painter. Returns false before touching anything if
// sizes, ratios or formats differ, if a rectangle leaves its picture, or if source and target are
// the same canvas, whose rows could overlap. The target is shifted by m_ursprung; the source
// rectangle counts from its picture's corner.
bool Leinwand::blockKopieren(const QRect& ziel, const Leinwand& quelle, const QRect& quellRechteck, Rasterop op)
{
    if (m_maler)
        return false;
    const QImage& q = quelle.m_bild;
    const qreal v = m_bild.devicePixelRatio();
    if (ziel.size() != quellRechteck.size() || q.devicePixelRatio() != v || &quelle == this
        || q.format() != m_bild.format()
        || (m_bild.format() != QImage::Format_RGB32
            && (op != Rasterop::Kopieren || m_bild.format() != QImage::Format_ARGB32_Premultiplied)))
        return false;
    // A logical rectangle covers the device pixels between its rounded edges, so at a
    // ratio such as 1.5 the same rectangle always means the same pixels; two rectangles
    // of one size may then differ by a pixel, and the smaller size is copied.
    auto geraet = [v](const QRect& r) {
        // At 1.5 a rectangle one wide covers one pixel at left 1 (from 2 to 2) but two at left 2
        // (from 3 to 4). The + 1 is needed because QRect's right and bottom are inclusive.
        return QRect(QPoint(qRound(r.left() * v), qRound(r.top() * v)),
                     QPoint(qRound((r.right() + 1) * v) - 1, qRound((r.bottom() + 1) * v) - 1));
    };
    const QRect zielPx = geraet(ziel.translated(m_ursprung));
    const QRect quellePx = geraet(quellRechteck);
    if (!m_bild.rect().contains(zielPx) || !q.rect().contains(quellePx) || zielPx.isEmpty() || quellePx.isEmpty())
        return false;
    const int breite = qMin(zielPx.width(), quellePx.width());
    const int hoehe = qMin(zielPx.height(), quellePx.height());
    const qsizetype quelleZeile = q.bytesPerLine(), zielZeile = m_bild.bytesPerLine();
    const uchar* quelleAnfang = q.constBits() + quellePx.y() * quelleZeile;
    uchar* zielAnfang = m_bild.bits() + zielPx.y() * zielZeile;
    for (int y = 0; y < hoehe; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(quelleAnfang + y * quelleZeile) + quellePx.x();
        QRgb* d = reinterpret_cast<QRgb*>(zielAnfang + y * zielZeile) + zielPx.x();
        switch (op) {
        case Rasterop::Kopieren:
            std::memcpy(d, s, sizeof(QRgb) * breite);
            break;
        // White in the source keeps the target and black clears it, while under Xor black keeps
        // it. Alpha stays 0xFF here, since only RGB32 pictures get this far with these operations.
        case Rasterop::Und:
            for (int x = 0; x < breite; ++x)
                d[x] &= s[x];
            break;
        case Rasterop::Xor:
            // An opaque picture stays opaque, as with the painter's raster operation.
            for (int x = 0; x < breite; ++x)
                d[x] = (d[x] ^ s[x]) | 0xFF000000u;
            break;
        }
    }
    return true;
}

// What blockKopieren() refuses goes through the painter, which also scales when the rectangles
// differ in size.
void Leinwand::kopieren(const QRect& ziel, const Leinwand& quelle, const QRect& quellRechteck, Rasterop op)
{
    // A sprite moved step by step costs a painter per block otherwise.
    if (blockKopieren(ziel, quelle, quellRechteck, op)) {
        geaendert();
        return;
    }
    Zug z(*this);
    QPainter& p = *z.p;
    switch (op) {
    case Rasterop::Kopieren:
        break;
    case Rasterop::Und:
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case Rasterop::Xor:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    }
    const qreal v = quelle.bild().devicePixelRatio();
    // drawImage() takes the source rectangle in the picture's own pixels but the target in logical
    // ones: at ratio 2, (10, 5, 20, 8) becomes (20, 10, 40, 16).
    const QRectF q(quellRechteck.x() * v, quellRechteck.y() * v, quellRechteck.width() * v,
                   quellRechteck.height() * v);
    p.drawImage(QRectF(ziel), quelle.bild(), q);
    geaendert();
}
