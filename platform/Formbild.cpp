#include "Formbild.h"

#include "Leinwandteile.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QPolygon>
#include <QThread>
#include <QVarLengthArray>
#include <cstring>
#include <memory>

using namespace Leinwandteile;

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
    int verhaeltnis;
    bool operator==(const FormSchluessel&) const = default;
};

size_t qHash(const FormSchluessel& f, size_t seed = 0)
{
    size_t h = qHashMulti(seed, f.stiftFarbe, f.pinselFarbe, f.stiftBreite, f.gefuellt, f.verhaeltnis);
    for (const QPoint& p : f.punkte)
        h = qHashMulti(h, p.x(), p.y());
    return h;
}

constexpr qsizetype FormKostenGrenze = 256 * 1024;
constexpr int GroessteForm = 256; // logical pixels a side

QCache<FormSchluessel, Form>* formCache() { return cacheMit<FormSchluessel, Form>(FormKostenGrenze); }
} // namespace

namespace Formbild {

bool setzen(QImage& bild, QPoint ursprung, int f, const Zeichenzustand::Stift& stift, const QPen& stiftQt,
            const Zeichenzustand::Pinsel& pinsel, const QList<QPoint>& punkte)
{
    // The kept shapes are the GUI thread's, like the kept texts.
    if (!QCoreApplication::instance() || QThread::currentThread() != qApp->thread())
        return false;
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
            p.setPen(stiftQt);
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
    const QPoint anfang = (punkte.first() + ursprung) * f;
    if (!form->brauchbar || !bild.rect().contains(form->feld.translated(anfang)))
        return false;
    uchar* bits = bild.bits();
    const qsizetype zeilenLaenge = bild.bytesPerLine();
    for (const Form::Spanne& sp : form->spannen)
        std::memcpy(reinterpret_cast<QRgb*>(bits + (anfang.y() + sp.y) * zeilenLaenge) + anfang.x() + sp.x,
                    form->pixel.constData() + sp.anfang, sp.laenge * sizeof(QRgb));
    return true;
}

} // namespace Formbild
