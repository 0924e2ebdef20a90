#include "Leinwand.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <string_view>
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
    m_frisch = {};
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
        p.drawRect(QRect(links, oben, rechts - links - 1, unten - oben - 1));
    }
    geaendert();
}

namespace {
// A drawing done into a small picture twice, on a ground and on its opposite: every
// pixel it touches changes on one of them at least, however faintly it touches it.
struct Probe {
    QImage bild[2];
    QRgb grund[2];
    QRect feld; // the touched pixels' box, device pixels

    bool beruehrt(int x, int y) const
    {
        return pixel(0, x, y) != grund[0] || pixel(1, x, y) != grund[1];
    }
    QRgb pixel(int b, int x, int y) const { return reinterpret_cast<const QRgb*>(bild[b].constScanLine(y))[x]; }
    // Touching the picture's edge, the drawing may reach beyond it.
    bool amRand() const { return !bild[0].rect().adjusted(1, 1, -1, -1).contains(feld); }
};

Probe probieren(QSize groesse, int faktor, QRgb grund, const std::function<void(QPainter&)>& malen)
{
    Probe pr{{}, {grund, 0xFF000000u | ~grund}, {}};
    for (int b = 0; b < 2; ++b) {
        pr.bild[b] = QImage(groesse * faktor, QImage::Format_RGB32);
        pr.bild[b].setDevicePixelRatio(faktor);
        pr.bild[b].fill(pr.grund[b]);
        QPainter p(&pr.bild[b]);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        malen(p);
    }
    for (int y = 0; y < pr.bild[0].height(); ++y)
        for (int x = 0; x < pr.bild[0].width(); ++x)
            if (pr.beruehrt(x, y))
                pr.feld |= QRect(x, y, 1, 1);
    return pr;
}
} // namespace

namespace {
// The pixels a small polygon sets, row by row: drawn without antialiasing in opaque
// colours it sets the same pixels wherever it stands, whole device pixels apart, on
// any ground. A table's boxes are drawn again and again in a few sizes.
struct Form {
    struct Spanne {
        int y, x, laenge;
        qsizetype anfang; // in pixel
    };
    QList<Spanne> spannen; // runs of set pixels, device pixels from the first point's
    QList<QRgb> pixel;
    QRect feld;
    bool brauchbar = true;
};

struct FormSchluessel {
    QVarLengthArray<QPoint, 8> punkte; // from the first one
    QRgb stiftFarbe, pinselFarbe;
    int stiftBreite; // -1: no pen
    bool gefuellt;
    int faktor;
    bool operator==(const FormSchluessel&) const = default;
};

size_t qHash(const FormSchluessel& f, size_t seed = 0)
{
    size_t h = qHashMulti(seed, f.stiftFarbe, f.pinselFarbe, f.stiftBreite, f.gefuellt, f.faktor);
    for (const QPoint& p : f.punkte)
        h = qHashMulti(h, p.x(), p.y());
    return h;
}

constexpr qsizetype FormKostenGrenze = 256 * 1024;
constexpr int GroessteForm = 256; // logical pixels a side

QCache<FormSchluessel, Form>* formCache();
} // namespace

bool Leinwand::formSetzen(const QList<QPoint>& punkte)
{
    // The kept shapes are the GUI thread's, like the kept texts.
    if (!QCoreApplication::instance() || QThread::currentThread() != qApp->thread())
        return false;
    const int f = ganzerFaktor();
    if (f == 0 || punkte.size() < 2 || punkte.size() > 8 || stift.stil == StiftStil::Punktiert
        || (stift.stil != StiftStil::Keiner && stift.farbe.alpha() != 255)
        || (pinsel.stil == PinselStil::Voll && pinsel.farbe.alpha() != 255))
        return false;
    const QRect umriss = QPolygon(punkte).boundingRect();
    if (umriss.width() > GroessteForm || umriss.height() > GroessteForm)
        return false;
    FormSchluessel k{{}, stift.stil == StiftStil::Keiner ? 0 : stift.farbe.rgb(),
                     pinsel.stil == PinselStil::Voll ? pinsel.farbe.rgb() : 0,
                     stift.stil == StiftStil::Keiner ? -1 : stift.breite, pinsel.stil == PinselStil::Voll, f};
    for (const QPoint& p : punkte)
        k.punkte.append(p - punkte.first());
    QCache<FormSchluessel, Form>& cache = *formCache();
    const Form* form = cache.object(k);
    if (!form) {
        // Drawn once on black and on white: a pixel either changes is set.
        auto neu = std::make_unique<Form>();
        const int rand = qMax(1, k.stiftBreite) + 2;
        const QPoint verschiebung = umriss.topLeft() - QPoint(rand, rand);
        const Probe pr = probieren(umriss.size() + QSize(2 * rand, 2 * rand), f, 0xFF000000u, [&](QPainter& p) {
            p.translate(-verschiebung);
            p.setPen(qtStift());
            p.setBrush(pinsel.stil == PinselStil::Voll ? QBrush(pinsel.farbe) : QBrush(Qt::NoBrush));
            p.drawPolygon(punkte.constData(), int(punkte.size()));
        });
        const QPoint null = (punkte.first() - verschiebung) * f;
        neu->brauchbar = !pr.amRand(); // else reaching further than thought
        for (int y = pr.feld.top(); y <= pr.feld.bottom() && neu->brauchbar; ++y) {
            for (int x = pr.feld.left(); x <= pr.feld.right(); ++x) {
                if (!pr.beruehrt(x, y))
                    continue;
                const QRgb farbe = pr.pixel(0, x, y);
                if (farbe != pr.pixel(1, x, y)) {
                    neu->brauchbar = false; // blended with the ground
                    break;
                }
                const QPoint p = QPoint(x, y) - null;
                if (!neu->spannen.isEmpty() && neu->spannen.last().y == p.y()
                    && neu->spannen.last().x + neu->spannen.last().laenge == p.x())
                    ++neu->spannen.last().laenge;
                else
                    neu->spannen.append({p.y(), p.x(), 1, neu->pixel.size()});
                neu->pixel.append(farbe);
            }
        }
        neu->feld = pr.feld.translated(-null);
        if (!neu->brauchbar) {
            neu->spannen.clear();
            neu->pixel.clear();
        }
        const qsizetype kosten = 96 + qsizetype(sizeof(Form::Spanne)) * neu->spannen.size() + 4 * neu->pixel.size();
        form = neu.get();
        if (!cache.insert(std::move(k), neu.release(), kosten))
            return false;
    }
    const QPoint anfang = (punkte.first() + m_ursprung) * f;
    if (!form->brauchbar || !m_bild.rect().contains(form->feld.translated(anfang)))
        return false;
    uchar* bits = m_bild.bits();
    const qsizetype zeilenLaenge = m_bild.bytesPerLine();
    for (const Form::Spanne& sp : form->spannen)
        std::memcpy(reinterpret_cast<QRgb*>(bits + (anfang.y() + sp.y) * zeilenLaenge) + anfang.x() + sp.x,
                    form->pixel.constData() + sp.anfang, sp.laenge * sizeof(QRgb));
    return true;
}

void Leinwand::polygon(const QList<QPoint>& punkte)
{
    if (formSetzen(punkte)) {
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

namespace {
struct SatzSchluessel {
    QString text;
    QString name;
    int groesse;
    bool fett;
    bool operator==(const SatzSchluessel&) const = default;
};

size_t qHash(const SatzSchluessel& s, size_t seed = 0) { return qHashMulti(seed, s.text, s.name, s.groesse, s.fett); }

// Counts the insertions into the shaped-text cache, each of which may delete entries.
quint64 satzRunde = 1;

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
    int faktor;
    QVarLengthArray<quint32, 2> glyphen;
    // Per glyph x and y of its origin in device pixels, from the first one's rounded down.
    QVarLengthArray<qreal, 4> orte;
    bool operator==(const GlyphSchluessel&) const = default;
};

size_t qHash(const GlyphSchluessel& g, size_t seed = 0)
{
    return qHashMulti(seed, g.schrift, g.farbe, g.grund, g.faktor, g.glyphen, g.orte);
}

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
    int faktor;
    bool operator==(const BildSchluessel&) const = default;
};

size_t qHash(const BildSchluessel& b, size_t seed = 0) { return qHashMulti(seed, b.satz, b.farbe, b.grund, b.faktor); }

// Bytes, roughly: key and entry, per glyph its index and place, per pixel its colour.
constexpr qsizetype SatzKostenGrenze = 512 * 1024;
constexpr qsizetype GlyphKostenGrenze = 512 * 1024;
constexpr qsizetype BildKostenGrenze = 512 * 1024;

qsizetype satzKosten(const SatzSchluessel& k, const Leinwand::Satz& s)
{
    qsizetype kosten = 192 + 2 * (k.text.size() + k.name.size());
    for (const Leinwand::Satz::Lauf& l : s.laeufe)
        kosten += 128 + l.nummern.size() * qsizetype(2 * (sizeof(quint32) + sizeof(QPointF)));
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
QCache<GlyphSchluessel, Glyphbild>* glyphCache() { return cacheMit<GlyphSchluessel, Glyphbild>(GlyphKostenGrenze); }
QCache<BildSchluessel, Textbild>* bildCache() { return cacheMit<BildSchluessel, Textbild>(BildKostenGrenze); }
QCache<FormSchluessel, Form>* formCache() { return cacheMit<FormSchluessel, Form>(FormKostenGrenze); }

// A number for each font a run is set in: what was asked for and what was found
// (a fallback font for a sign the asked one lacks).
int schriftNummer(const SatzSchluessel& k, const QRawFont& rf)
{
    static QHash<QString, int> nummern;
    const QString name = QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n%7\n%8")
                             .arg(k.name)
                             .arg(k.groesse)
                             .arg(k.fett)
                             .arg(rf.familyName(), rf.styleName())
                             .arg(rf.pixelSize())
                             .arg(rf.weight())
                             .arg(int(rf.style()));
    const auto it = nummern.constFind(name);
    return it != nummern.cend() ? *it : *nummern.insert(name, int(nummern.size()));
}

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

// A row of one colour to compare and copy with the C library's wide loops, which a
// loop over pixels does not get at -O2.
const QRgb* reihe(QRgb farbe, int laenge)
{
    // A few colours at a time: a table's white boxes on the cloth's green.
    struct Reihe {
        QRgb farbe = 0;
        QList<QRgb> pixel;
    };
    thread_local std::array<Reihe, 4> reihen;
    thread_local std::size_t naechste = 0;
    for (Reihe& r : reihen)
        if (r.farbe == farbe && r.pixel.size() >= laenge)
            return r.pixel.constData();
    Reihe& r = reihen[naechste++ % reihen.size()];
    r.farbe = farbe;
    r.pixel.fill(farbe, qMax(qsizetype(laenge), qsizetype(64)));
    return r.pixel.constData();
}

bool einfarbig(const QImage& bild, const QRect& r, QRgb farbe)
{
    const uchar* bits = bild.constBits();
    const qsizetype zeilenLaenge = bild.bytesPerLine();
    const QRgb* vorbild = reihe(farbe, r.width());
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(bits + y * zeilenLaenge + r.left() * sizeof(QRgb), vorbild, r.width() * sizeof(QRgb)) != 0)
            return false;
    return true;
}

// Above this size Qt draws glyphs as outlines, all of a run at once.
constexpr qreal GroessteBildGlyphe = 64;
// Numbers that change are short; a heading drawn once draws faster through the
// painter than through pictures of its glyphs made first.
constexpr qsizetype LaengsterZusammengesetzterText = 12;
} // namespace

qsizetype Leinwand::textCacheKosten()
{
    return satzCache()->totalCost() + glyphCache()->totalCost() + bildCache()->totalCost();
}
qsizetype Leinwand::textCacheGrenze() { return SatzKostenGrenze + GlyphKostenGrenze + BildKostenGrenze; }

// A text laid out in one line as drawText lays it out: its glyph runs, the baseline
// of their places, its advance.
struct Zeile {
    QList<QGlyphRun> laeufe;
    qreal grundlinie = 0;
    qreal vorschub = 0;
    int schrift = -1;             // its font's number, where known already
    std::optional<QRectF> umriss; // of its glyphs around the baseline's start, where known
};

static std::optional<Zeile> auslegen(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption o;
    o.setTextDirection(Qt::LeftToRight);
    o.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(o);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    if (!zeile.isValid())
        return std::nullopt;
    return Zeile{layout.glyphRuns(), zeile.y() + zeile.ascent(), zeile.horizontalAdvance()};
}

namespace {
// Numbers, shaped without a layout: each sign's glyph and the distance from one sign
// to the next, measured once per font on every pair, are what the shaper gives a
// longer number too (a font kerns pairs). A font where they are not, as checked on
// a few numbers, keeps the layout. A series writes a new number or share almost
// every spin, and a layout costs more than all the rest of drawing it.
constexpr char16_t Zahlzeichen[] = u"0123456789,.%-";

bool nurZahlzeichen(const QString& text)
{
    if (text.isEmpty() || text.size() > 24)
        return false;
    for (const QChar c : text)
        if (std::u16string_view(Zahlzeichen).find(c.unicode()) == std::u16string_view::npos)
            return false;
    return true;
}

struct Zahlsatz {
    bool brauchbar = false;
    QRawFont schrift;
    QGlyphRun::GlyphRunFlags flags;
    qreal grundlinie = 0, y = 0;
    QHash<char16_t, quint32> glyph;
    QHash<char16_t, qreal> vorschub, anfang; // alone: its advance, its glyph's x
    QHash<quint32, qreal> abstand;           // pair a·b: from a's glyph to b's, (a << 16) | b
    QHash<char16_t, QRectF> umriss;          // of its glyph, around its origin
    int nummer = -1;                         // of the font
};

std::optional<Zeile> zahlAuslegen(const Zahlsatz& z, const QString& text)
{
    QList<quint32> glyphen;
    QList<QPointF> orte;
    QRectF umriss;
    qreal x = z.anfang.value(text.front().unicode());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (i > 0)
            x += z.abstand.value((quint32(text[i - 1].unicode()) << 16) | c);
        glyphen << z.glyph.value(c);
        orte << QPointF(x, z.y);
        umriss |= z.umriss.value(c).translated(x, z.y - z.grundlinie);
    }
    QGlyphRun lauf;
    lauf.setRawFont(z.schrift);
    lauf.setFlags(z.flags);
    lauf.setGlyphIndexes(glyphen);
    lauf.setPositions(orte);
    const qreal ende = x - z.anfang.value(text.back().unicode()) + z.vorschub.value(text.back().unicode());
    return Zeile{{lauf}, z.grundlinie, ende, z.nummer, umriss};
}

bool gleich(const Zeile& a, const Zeile& b)
{
    if (a.laeufe.size() != b.laeufe.size() || a.grundlinie != b.grundlinie || a.vorschub != b.vorschub)
        return false;
    for (qsizetype i = 0; i < a.laeufe.size(); ++i)
        if (a.laeufe[i].glyphIndexes() != b.laeufe[i].glyphIndexes()
            || a.laeufe[i].positions() != b.laeufe[i].positions() || a.laeufe[i].rawFont() != b.laeufe[i].rawFont())
            return false;
    return true;
}

Zahlsatz zahlsatzMessen(const QFont& font)
{
    Zahlsatz z;
    const std::u16string_view zeichen(Zahlzeichen);
    for (const char16_t c : zeichen) {
        const std::optional<Zeile> l = auslegen(QString(QChar(c)), font);
        if (!l || l->laeufe.size() != 1 || l->laeufe[0].glyphIndexes().size() != 1)
            return z;
        if (z.glyph.isEmpty()) {
            z.schrift = l->laeufe[0].rawFont();
            z.flags = l->laeufe[0].flags();
            z.grundlinie = l->grundlinie;
            z.y = l->laeufe[0].positions()[0].y();
        } else if (l->laeufe[0].rawFont() != z.schrift || l->grundlinie != z.grundlinie
                   || l->laeufe[0].positions()[0].y() != z.y) {
            return z; // a sign from another font
        }
        z.glyph.insert(c, l->laeufe[0].glyphIndexes()[0]);
        z.anfang.insert(c, l->laeufe[0].positions()[0].x());
        z.vorschub.insert(c, l->vorschub);
        z.umriss.insert(c, z.schrift.boundingRect(l->laeufe[0].glyphIndexes()[0]));
    }
    for (const char16_t a : zeichen)
        for (const char16_t b : zeichen) {
            const std::optional<Zeile> l = auslegen(QString(QChar(a)) + QChar(b), font);
            if (!l || l->laeufe.size() != 1 || l->laeufe[0].positions().size() != 2)
                return z;
            const QList<QPointF> orte = l->laeufe[0].positions();
            z.abstand.insert((quint32(a) << 16) | b, orte[1].x() - orte[0].x());
        }
    z.brauchbar = true;
    for (const char* probe : {"1111", "11,11%", "100,00%", "0,27%", "48,65%", "-1,5", "7117", "2024", "9.999",
                              "1234567890", "-0,04", "%1%", ",,"}) {
        const QString text = QString::fromLatin1(probe);
        const std::optional<Zeile> soll = auslegen(text, font);
        if (!soll || !gleich(*zahlAuslegen(z, text), *soll)) {
            z.brauchbar = false;
            break;
        }
    }
    return z;
}

// Per font asked for; measured at its first number.
const Zahlsatz& zahlsatz(const SatzSchluessel& k, const QFont& font)
{
    static QHash<SatzSchluessel, Zahlsatz> saetze;
    const SatzSchluessel name{QString(), k.name, k.groesse, k.fett};
    auto it = saetze.constFind(name);
    if (it == saetze.cend()) {
        Zahlsatz z = zahlsatzMessen(font);
        if (z.brauchbar)
            z.nummer = schriftNummer(k, z.schrift);
        it = saetze.insert(name, std::move(z));
    }
    return *it;
}
} // namespace

// Shapes a text in one font and keeps it; null where only drawText draws it right.
static const Leinwand::Satz* setzen(SatzSchluessel k, const QFont& font)
{
    using Satz = Leinwand::Satz;
    const QString& text = k.text;
    QCache<SatzSchluessel, Satz>& cache = *satzCache();
    if (nurDirekt(text))
        return nullptr;
    std::optional<Zeile> zeile;
    if (nurZahlzeichen(text)) {
        const Zahlsatz& z = zahlsatz(k, font);
        if (z.brauchbar)
            zeile = zahlAuslegen(z, text);
    }
    if (!zeile)
        zeile = auslegen(text, font);
    if (!zeile)
        return nullptr;
    auto s = std::make_unique<Satz>();
    static quint64 naechsteNummer = 0;
    s->nummer = ++naechsteNummer;
    s->grundlinie = zeile->grundlinie;
    s->breite = qRound(zeile->vorschub);
    for (const QGlyphRun& l : std::as_const(zeile->laeufe)) {
        Satz::Lauf lauf{l, 0, 0, l.glyphIndexes(), l.positions()};
        if (lauf.nummern.size() != lauf.orte.size())
            return nullptr;
        const QRawFont rf = l.rawFont();
        lauf.schrift = zeile->schrift >= 0 ? zeile->schrift : schriftNummer(k, rf);
        lauf.pixelGroesse = rf.pixelSize();
        // The glyphs' own boxes: a run's box is the whole line, taller than the box a
        // table fills behind its number.
        if (zeile->umriss)
            s->umriss = *zeile->umriss;
        else
            for (qsizetype i = 0; i < lauf.nummern.size(); ++i)
                s->umriss |= rf.boundingRect(lauf.nummern[i]).translated(lauf.orte[i]).translated(0, -s->grundlinie);
        s->laeufe.append(std::move(lauf));
    }
    const qsizetype kosten = satzKosten(k, *s);
    const Satz* roh = s.get();
    ++satzRunde; // the insertion may push out a text a canvas still remembers
    return cache.insert(std::move(k), s.release(), kosten) ? roh : nullptr;
}

const Leinwand::Satz* Leinwand::gesetzt(const QString& text) const
{
    if (text.isEmpty() || !QCoreApplication::instance() || QThread::currentThread() != qApp->thread())
        return nullptr;
    if (m_letzterSatz && m_letzteSatzRunde == satzRunde && m_letzteSchrift.groesse == schrift.groesse
        && m_letzteSchrift.fett == schrift.fett && m_letzterText == text && m_letzteSchrift.name == schrift.name)
        return m_letzterSatz;
    QCache<SatzSchluessel, Satz>& cache = *satzCache();
    SatzSchluessel k{text, schrift.name, schrift.groesse, schrift.fett};
    const Satz* s = cache.object(k);
    if (!s)
        s = setzen(std::move(k), metrikSchrift());
    m_letzterSatz = s;
    m_letzterText = text;
    m_letzteSchrift = schrift;
    m_letzteSatzRunde = satzRunde;
    return s;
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
    if (px.isEmpty())
        return;
    m_frisch = {px, wert.toArgb32(), m_zuege};
    const QRgb* vorbild = reihe(wert.toArgb32(), px.width());
    uchar* bits = m_bild.bits() + px.left() * sizeof(QRgb);
    const qsizetype zeilenLaenge = m_bild.bytesPerLine();
    for (int y = px.top(); y <= px.bottom(); ++y)
        std::memcpy(bits + y * zeilenLaenge, vorbild, px.width() * sizeof(QRgb));
}

// Draws glyphs i … i + anzahl - 1 of run l at ort as the painter draws them on a
// ground of one colour, alone, and keeps what they change.
static std::unique_ptr<Glyphbild> glyphBildMachen(const Leinwand::Satz::Lauf& l, qsizetype i, qsizetype anzahl,
                                                  QPointF ort, QPoint ursprung, int faktor, const QColor& farbe,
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
    const Probe pr = probieren(groesse, faktor, grund, [&](QPainter& p) {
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
    const QPointF geraet = (ursprungLogisch - QPointF(verschiebung)) * faktor;
    g->feld = feld.translated(-qFloor(geraet.x()), -qFloor(geraet.y()));
    return g;
}

bool Leinwand::glyphenSetzen(const Satz& s, QPointF ort, QRgb grund, const std::function<bool(const QRect&)>& einheitlich,
                             QRect& feld)
{
    const int f = ganzerFaktor();
    struct Teil {
        qsizetype lauf, glyph, anzahl;
        QPoint ort; // device pixel of the first glyph's origin, rounded down
        GlyphSchluessel schluessel;
        const Glyphbild* bild = nullptr;
        QRect ziel() const { return bild->feld.translated(ort); }
    };
    QCache<GlyphSchluessel, Glyphbild>& cache = *glyphCache();
    const quint64 farbe = schrift.farbe.rgba64();
    bool neuGemacht = false;
    auto teilMachen = [&](qsizetype r, qsizetype i, qsizetype anzahl) {
        const Satz::Lauf& l = s.laeufe[r];
        const QPointF erstes = (QPointF(m_ursprung) + ort + l.orte[i]) * f;
        const QPoint unten(int(std::floor(erstes.x())), int(std::floor(erstes.y())));
        Teil t{r, i, anzahl, unten, {l.schrift, farbe, grund, f, {}, {}}};
        for (qsizetype k = i; k < i + anzahl; ++k) {
            const QPointF geraet = (QPointF(m_ursprung) + ort + l.orte[k]) * f - QPointF(unten);
            t.schluessel.glyphen.append(l.nummern[k]);
            t.schluessel.orte.append(geraet.x());
            t.schluessel.orte.append(geraet.y());
        }
        t.bild = cache.object(t.schluessel);
        if (!t.bild) {
            auto neu = glyphBildMachen(l, i, anzahl, ort, m_ursprung, f, schrift.farbe, grund);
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
    uchar* bits = m_bild.bits();
    const qsizetype zeilenLaenge = m_bild.bytesPerLine();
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

void Leinwand::textAus(int x, int y, const QString& text)
{
    const Satz* s = gesetzt(text);
    const Metrik& m = metrikPlatz();
    const int oberlaenge = m.oberlaenge;
    const QRect kasten(x, y, s ? s->breite : m.fm->horizontalAdvance(text), m.hoehe);
    if (pinsel.stil == PinselStil::Voll)
        fuellen(kasten, pinsel.farbe);
    const QPointF ort = s ? QPointF(x, y + oberlaenge - s->grundlinie) : QPointF();
    const int f = ganzerFaktor();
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
        bildSchluessel = BildSchluessel{s->nummer, schrift.farbe.rgba64(), grund, f};
    }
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
    if (bildSchluessel && !glyphenSetzen(*s, ort, grund, einheitlich, feld)) {
        // Where the painter's glyphs may touch: the glyphs' boxes and a pixel around them.
        const QRectF u(s->umriss.topLeft() * f, s->umriss.size() * f);
        const QRect umFeld = QRect(QPoint(qFloor(u.left()), qFloor(u.top())), QPoint(qCeil(u.right()), qCeil(u.bottom())))
                                 .adjusted(-1, -1, 1, 1)
                                 .translated(anfang);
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
        feld = bildFeld;
    }
    if (bildSchluessel && !feld.isEmpty()) {
        auto b = std::make_unique<Textbild>();
        b->feld = feld.translated(-anfang);
        b->pixel.resize(qsizetype(feld.width()) * feld.height());
        QRgb* z = b->pixel.data();
        const uchar* bits = m_bild.constBits();
        for (int zeile = feld.top(); zeile <= feld.bottom(); ++zeile, z += feld.width())
            std::copy_n(reinterpret_cast<const QRgb*>(bits + zeile * zeilenLaenge) + feld.left(), feld.width(), z);
        const qsizetype kosten = 96 + 4 * b->pixel.size();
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
