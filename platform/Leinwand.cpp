#include "Leinwand.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>

Leinwand::Leinwand() = default;
Leinwand::Leinwand(QSize groesse, qreal pixelVerhaeltnis) { neueGroesse(groesse, pixelVerhaeltnis); }
Leinwand::Leinwand(QPainter& maler, QSize groesse) : m_groesse(groesse), m_maler(&maler) {}
Leinwand::~Leinwand() = default;
Leinwand::Leinwand(Leinwand&&) noexcept = default;
Leinwand& Leinwand::operator=(Leinwand&&) noexcept = default;

void Leinwand::neueGroesse(QSize groesse, qreal pixelVerhaeltnis, bool durchsichtig)
{
    m_groesse = groesse;
    m_bild = QImage(groesse * pixelVerhaeltnis,
                    durchsichtig ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    m_bild.setDevicePixelRatio(pixelVerhaeltnis);
    dichteSetzen(m_bild);
    m_bild.fill(Qt::white);
}

void Leinwand::dichteSetzen(QImage& bild)
{
    const int dichte = qRound(3780 * bild.devicePixelRatio());
    bild.setDotsPerMeterX(dichte);
    bild.setDotsPerMeterY(dichte);
}

QFont Leinwand::qtSchrift(const Schrift& s)
{
    QFont f(s.name);
    f.setPixelSize(qMax(1, qRound(s.groesse * 4.0 / 3.0)));
    f.setBold(s.fett);
    return f;
}

const QFontMetrics& Leinwand::metrik() const
{
    metrikSchrift();
    return *m_metrik;
}

const QFont& Leinwand::metrikSchrift() const
{
    if (!m_metrik || m_metrikSchrift.name != schrift.name || m_metrikSchrift.groesse != schrift.groesse
        || m_metrikSchrift.fett != schrift.fett) {
        m_metrikFont = qtSchrift(schrift);
        m_metrik = std::make_unique<QFontMetrics>(m_metrikFont);
        m_metrikSchrift = schrift;
    }
    return m_metrikFont;
}

QPen Leinwand::qtStift() const
{
    if (stift.stil == StiftStil::Keiner)
        return Qt::NoPen;
    QPen pen(stift.farbe);
    pen.setWidth(stift.breite);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (stift.stil == StiftStil::Punktiert) {
        // One pixel on, one off: the dotted look of a thin cosmetic pen.
        pen.setDashPattern({1.0 / qMax(1, stift.breite), 1.0 / qMax(1, stift.breite)});
    }
    return pen;
}

// The painter of one drawing operation: its own on the canvas's picture, or the
// borrowed one with its state kept around the operation.
struct Leinwand::Zug {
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
    ~Zug()
    {
        if (!eigener)
            p->restore();
    }
    Zug(const Zug&) = delete;
    Zug& operator=(const Zug&) = delete;
};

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
    m_position = {x, y};
    geaendert();
}

void Leinwand::rechteckFuellen(int links, int oben, int rechts, int unten)
{
    if (rechts <= links || unten <= oben)
        return;
    fuellen(QRect(links, oben, rechts - links, unten - oben), pinsel.farbe);
    geaendert();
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
        p.drawRect(QRect(links, oben, rechts - links - 1, unten - oben - 1));
    }
    geaendert();
}

void Leinwand::polygon(const QList<QPoint>& punkte)
{
    Zug z(*this);
    QPainter& p = *z.p;
    p.setPen(qtStift());
    p.setBrush(pinsel.stil == PinselStil::Voll ? QBrush(pinsel.farbe) : QBrush(Qt::NoBrush));
    p.drawPolygon(punkte.constData(), int(punkte.size()));
    geaendert();
}

void Leinwand::ellipse(int links, int oben, int rechts, int unten)
{
    Zug z(*this);
    QPainter& p = *z.p;
    p.setPen(qtStift());
    p.setBrush(pinsel.stil == PinselStil::Voll ? QBrush(pinsel.farbe) : QBrush(Qt::NoBrush));
    p.drawEllipse(QRect(links, oben, rechts - links - 1, unten - oben - 1));
    geaendert();
}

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
    p.drawPie(kasten, qRound(von * 16), qRound(spanne * 16));
    geaendert();
}

void Leinwand::setzePixel(int x, int y, const QColor& farbe)
{
    fuellen(QRect(x, y, 1, 1), farbe);
    geaendert();
}

void Leinwand::ellipsenSetzen(std::span<const Fleck> flecken, int links, int oben, int rechts, int unten)
{
    if (rechts <= links || unten <= oben)
        return;
    if (m_maler) {
        // No pixels of our own to set: shape by shape through the painter.
        const Stift alt = stift;
        const Pinsel altPinsel = pinsel;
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
            if (x >= 0 && y >= 0 && x < breite && y < hoehe)
                reinterpret_cast<QRgb*>(bits + y * zeilenLaenge)[x] = farbe;
        }
    }
    geaendert();
}

QColor Leinwand::pixel(int x, int y) const
{
    const qreal v = m_bild.devicePixelRatio();
    const QPoint punkt = QPointF((x + m_ursprung.x()) * v, (y + m_ursprung.y()) * v).toPoint();
    if (!m_bild.rect().contains(punkt))
        return {};
    // With its alpha: a see-through canvas reads as clear where it drew nothing.
    return QColor::fromRgba(m_bild.pixel(punkt));
}

// A text shaped once in one font: its glyphs with their places and its advance.
// Drawn again it gives the pixels drawText gives, without the font lookup and the
// shaping that are most of what a short text costs (a roulette spin writes about
// thirty, mostly the same as the spin before).
struct Leinwand::Satz {
    QList<QGlyphRun> laeufe;
    qreal grundlinie = 0; // of the glyphs' places
    int breite = 0;
    QRectF umriss;        // of the glyphs, around the point where the baseline starts
};

namespace {
struct SatzSchluessel {
    QString text;
    QString name;
    int groesse;
    bool fett;
    bool operator==(const SatzSchluessel&) const = default;
};

size_t qHash(const SatzSchluessel& s, size_t seed = 0) { return qHashMulti(seed, s.text, s.name, s.groesse, s.fett); }

// What a text left on a ground of one colour: the device pixels of its glyphs'
// box, with a pixel of room around it. Drawn on the same ground again, the text
// leaves the same pixels, so they are copied instead of blended glyph by glyph.
struct Textbild {
    QRect feld; // around the point where the baseline starts
    QList<QRgb> pixel;
};

struct BildSchluessel {
    SatzSchluessel satz;
    quint64 farbe;
    QRgb grund;
    int faktor;
    bool operator==(const BildSchluessel&) const = default;
};

size_t qHash(const BildSchluessel& b, size_t seed = 0)
{
    return qHashMulti(seed, b.satz, b.farbe, b.grund, b.faktor);
}

// Bytes, roughly: key and entry, per glyph its index and place, per pixel its colour.
constexpr qsizetype SatzKostenGrenze = 512 * 1024;
constexpr qsizetype BildKostenGrenze = 1024 * 1024;

qsizetype schluesselKosten(const SatzSchluessel& k) { return 192 + 2 * (k.text.size() + k.name.size()); }

qsizetype satzKosten(const SatzSchluessel& k, const Leinwand::Satz& s)
{
    qsizetype kosten = schluesselKosten(k);
    for (const QGlyphRun& l : s.laeufe)
        kosten += 96 + l.glyphIndexes().size() * qsizetype(sizeof(quint32) + sizeof(QPointF));
    return kosten;
}

// Most recently used first, within their bounds. Shared by every canvas of the GUI
// thread; emptied when the application ends, while the font engines the shaped
// texts hold still have their font database.
template <class K, class T>
QCache<K, T>* cacheMit(qsizetype grenze)
{
    static QCache<K, T>* cache = [grenze] {
        auto* c = new QCache<K, T>(grenze);
        qAddPostRoutine([] { cacheMit<K, T>(0)->clear(); });
        return c;
    }();
    return cache;
}

QCache<SatzSchluessel, Leinwand::Satz>* satzCache() { return cacheMit<SatzSchluessel, Leinwand::Satz>(SatzKostenGrenze); }
QCache<BildSchluessel, Textbild>* bildCache() { return cacheMit<BildSchluessel, Textbild>(BildKostenGrenze); }

// Texts a single left-to-right line of glyphs does not draw as drawText does.
bool nurDirekt(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
        switch (c.direction()) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirRLE: case QChar::DirRLO:
        case QChar::DirRLI: case QChar::DirLRE: case QChar::DirLRO: case QChar::DirLRI: case QChar::DirFSI:
        case QChar::DirPDF: case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool einfarbig(const QImage& bild, const QRect& r, QRgb farbe)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y)) + r.left();
        for (int x = 0; x < r.width(); ++x)
            if (zeile[x] != farbe)
                return false;
    }
    return true;
}
} // namespace

qsizetype Leinwand::textCacheKosten() { return satzCache()->totalCost() + bildCache()->totalCost(); }
qsizetype Leinwand::textCacheGrenze() { return SatzKostenGrenze + BildKostenGrenze; }

const Leinwand::Satz* Leinwand::gesetzt(const QString& text) const
{
    if (text.isEmpty() || !QCoreApplication::instance() || QThread::currentThread() != qApp->thread())
        return nullptr;
    QCache<SatzSchluessel, Satz>& cache = *satzCache();
    SatzSchluessel k{text, schrift.name, schrift.groesse, schrift.fett};
    if (const Satz* s = cache.object(k))
        return s;
    if (nurDirekt(text))
        return nullptr;
    auto s = std::make_unique<Satz>();
    QTextLayout layout(text, metrikSchrift());
    QTextOption o;
    o.setTextDirection(Qt::LeftToRight);
    o.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(o);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    if (!zeile.isValid())
        return nullptr;
    s->grundlinie = zeile.y() + zeile.ascent();
    s->laeufe = layout.glyphRuns();
    s->breite = qRound(zeile.horizontalAdvance());
    for (const QGlyphRun& l : std::as_const(s->laeufe))
        s->umriss |= l.boundingRect().translated(0, -s->grundlinie);
    const qsizetype kosten = satzKosten(k, *s);
    const Satz* roh = s.get();
    return cache.insert(std::move(k), s.release(), kosten) ? roh : nullptr;
}

int Leinwand::ganzerFaktor() const
{
    if (m_maler || m_bild.format() != QImage::Format_RGB32)
        return 0;
    const qreal v = m_bild.devicePixelRatio();
    const int f = qRound(v);
    return f >= 1 && f == v ? f : 0;
}

void Leinwand::fuellen(const QRect& r, const QColor& farbe)
{
    const int f = ganzerFaktor();
    const QRgba64 wert = farbe.rgba64();
    if (f == 0 || !wert.isOpaque()) {
        Zug z(*this);
        z.p->fillRect(r, farbe);
        return;
    }
    // An opaque colour straight into the picture, as the painter would.
    const QRect px = QRect((r.topLeft() + m_ursprung) * f, r.size() * f) & m_bild.rect();
    const QRgb argb = wert.toArgb32();
    for (int y = px.top(); y <= px.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(m_bild.scanLine(y)) + px.left();
        std::fill(zeile, zeile + px.width(), argb);
    }
}

void Leinwand::textAus(int x, int y, const QString& text)
{
    const Satz* s = gesetzt(text);
    const QFontMetrics& fm = metrik();
    const QRect kasten(x, y, s ? s->breite : fm.horizontalAdvance(text), fm.height());
    if (pinsel.stil == PinselStil::Voll)
        fuellen(kasten, pinsel.farbe);
    // Where the glyphs may touch, in device pixels; a ground of one colour there
    // lets the text's pixels be copied.
    const int f = ganzerFaktor();
    std::optional<BildSchluessel> bildSchluessel;
    QPoint anfang;
    QRect feld;
    if (s && f > 0) {
        anfang = (QPoint(x, y + fm.ascent()) + m_ursprung) * f;
        const QRectF u(s->umriss.topLeft() * f, s->umriss.size() * f);
        feld = QRect(QPoint(qFloor(u.left()), qFloor(u.top())), QPoint(qCeil(u.right()), qCeil(u.bottom())))
                   .adjusted(-1, -1, 1, 1)
                   .translated(anfang);
        if (m_bild.rect().contains(feld)) {
            const QRgb grund = reinterpret_cast<const QRgb*>(m_bild.constScanLine(feld.top()))[feld.left()];
            if (einfarbig(m_bild, feld, grund))
                bildSchluessel = BildSchluessel{{text, schrift.name, schrift.groesse, schrift.fett},
                                                schrift.farbe.rgba64(), grund, f};
        }
    }
    if (bildSchluessel) {
        // A text shaped anew may find its glyphs' box a pixel different (glyphs drawn
        // since have exact boxes): a picture of another box is drawn over.
        const Textbild* b = bildCache()->object(*bildSchluessel);
        if (b && b->feld == feld.translated(-anfang)) {
            const QRgb* q = b->pixel.constData();
            for (int zeile = 0; zeile < feld.height(); ++zeile, q += feld.width())
                std::copy_n(q, feld.width(), reinterpret_cast<QRgb*>(m_bild.scanLine(feld.top() + zeile)) + feld.left());
            textMerken(kasten, text);
            return;
        }
    }
    {
        Zug z(*this);
        QPainter& p = *z.p;
        p.setPen(schrift.farbe);
        if (s) {
            const QPointF ort(x, y + fm.ascent() - s->grundlinie);
            for (const QGlyphRun& l : s->laeufe)
                p.drawGlyphRun(ort, l);
        } else {
            p.setFont(metrikSchrift());
            p.drawText(x, y + fm.ascent(), text);
        }
    }
    if (bildSchluessel) {
        auto b = std::make_unique<Textbild>();
        b->feld = feld.translated(-anfang);
        b->pixel.resize(qsizetype(feld.width()) * feld.height());
        QRgb* z = b->pixel.data();
        for (int zeile = feld.top(); zeile <= feld.bottom(); ++zeile, z += feld.width())
            std::copy_n(reinterpret_cast<const QRgb*>(m_bild.constScanLine(zeile)) + feld.left(), feld.width(), z);
        const qsizetype kosten = schluesselKosten(bildSchluessel->satz) + 4 * b->pixel.size();
        bildCache()->insert(std::move(*bildSchluessel), b.release(), kosten);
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
    std::set<std::tuple<int, int, QString, int, bool>> gesehen;
    QList<TextEintrag> behalten;
    for (auto it = m_texte.crbegin(); it != m_texte.crend(); ++it)
        if (gesehen.insert({it->mitte.x(), it->mitte.y(), it->schriftName, it->groesse, it->fett}).second)
            behalten.append(*it);
    std::reverse(behalten.begin(), behalten.end());
    m_texte = std::move(behalten);
    m_protokollGrenze = 2 * m_texte.size();
}

QSize Leinwand::textGroesse(const QString& text) const
{
    const Satz* s = gesetzt(text);
    const QFontMetrics& fm = metrik();
    return {s ? s->breite : fm.horizontalAdvance(text), fm.height()};
}

void Leinwand::bildZeichnen(int x, int y, const QImage& bild)
{
    Zug z(*this);
    QPainter& p = *z.p;
    p.drawImage(QPoint(x, y), bild);
    geaendert();
}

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
    const QRectF q(quellRechteck.x() * v, quellRechteck.y() * v, quellRechteck.width() * v,
                   quellRechteck.height() * v);
    p.drawImage(QRectF(ziel), quelle.bild(), q);
    geaendert();
}
