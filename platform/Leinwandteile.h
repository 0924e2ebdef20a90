#pragma once
// What the canvas and its text and polygon pictures share: the probe that finds the
// pixels a drawing touches, rows of one colour, and the bounded caches.
#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <array>
#include <cstring>
#include <functional>

namespace Leinwandteile {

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

inline Probe probieren(QSize groesse, int verhaeltnis, QRgb grund, const std::function<void(QPainter&)>& malen)
{
    Probe pr{{}, {grund, 0xFF000000u | ~grund}, {}};
    for (int b = 0; b < 2; ++b) {
        pr.bild[b] = QImage(groesse * verhaeltnis, QImage::Format_RGB32);
        pr.bild[b].setDevicePixelRatio(verhaeltnis);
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

// Most recently used first, within their bounds. Shared by every canvas of the GUI
// thread; emptied when the application ends, while the font engines the shaped
// texts hold still have their font database.
template <class K, class T>
inline QCache<K, T>* cacheMit(qsizetype grenze)
{
    static QCache<K, T>* cache = [grenze] {
        auto* c = new QCache<K, T>(grenze);
        qAddPostRoutine([] { cacheMit<K, T>(0)->clear(); });
        return c;
    }();
    return cache;
}

// A row of one colour to compare and copy with the C library's wide loops, which a
// loop over pixels does not get at -O2.
inline const QRgb* reihe(QRgb farbe, int laenge)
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

// Whether the device pixels r of bild are all of colour farbe.
inline bool einfarbig(const QImage& bild, const QRect& r, QRgb farbe)
{
    const uchar* bits = bild.constBits();
    const qsizetype zeilenLaenge = bild.bytesPerLine();
    const QRgb* vorbild = reihe(farbe, r.width());
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(bits + y * zeilenLaenge + r.left() * sizeof(QRgb), vorbild, r.width() * sizeof(QRgb)) != 0)
            return false;
    return true;
}

} // namespace Leinwandteile
