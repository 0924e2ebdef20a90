#include "Leinwand.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <cmath>
#include <cstring>
#include <optional>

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
    // 96 dpi per logical pixel, so that a saved picture keeps its size at any ratio.
    m_bild.setDotsPerMeterX(qRound(3780 * pixelVerhaeltnis));
    m_bild.setDotsPerMeterY(qRound(3780 * pixelVerhaeltnis));
    m_bild.fill(Qt::white);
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
    if (!m_metrik || m_metrikSchrift.name != schrift.name || m_metrikSchrift.groesse != schrift.groesse
        || m_metrikSchrift.fett != schrift.fett) {
        m_metrik = std::make_unique<QFontMetrics>(qtSchrift(schrift));
        m_metrikSchrift = schrift;
    }
    return *m_metrik;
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
    Zug z(*this);
    QPainter& p = *z.p;
    p.fillRect(QRect(links, oben, rechts - links, unten - oben), pinsel.farbe);
    geaendert();
}

void Leinwand::rechteck(int links, int oben, int rechts, int unten)
{
    if (rechts <= links || unten <= oben)
        return;
    Zug z(*this);
    QPainter& p = *z.p;
    if (pinsel.stil == PinselStil::Voll)
        p.fillRect(QRect(links, oben, rechts - links, unten - oben), pinsel.farbe);
    if (stift.stil != StiftStil::Keiner) {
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
    Zug z(*this);
    QPainter& p = *z.p;
    p.fillRect(QRect(x, y, 1, 1), farbe);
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

void Leinwand::textAus(int x, int y, const QString& text)
{
    const QFontMetrics& fm = metrik();
    Zug z(*this);
    QPainter& p = *z.p;
    if (pinsel.stil == PinselStil::Voll)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), pinsel.farbe);
    p.setFont(qtSchrift(schrift));
    p.setPen(schrift.farbe);
    p.drawText(x, y + fm.ascent(), text);
    if (m_protokoll)
        m_texte.append({QPoint(x, y), text, schrift.farbe, schrift.groesse, schrift.fett});
    geaendert();
}

QSize Leinwand::textGroesse(const QString& text) const
{
    const QFontMetrics& fm = metrik();
    return {fm.horizontalAdvance(text), fm.height()};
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
