/*
 * Draws small graphs of how the relative frequencies of a coin, a die or a wheel of fortune settle
 * as a simulated series grows. versuchVon supplies the probabilities, scale and seed, ziehen turns
 * numbers from Folge into outcomes, and grenzwertVorschau paints one dot per trial. The fixed seed
 * makes repeated calls draw the same series. Painting is done enlarged and scaled down at the end,
 * and the static object at the bottom registers three such pictures by name.
 */
#include "Grenzwertbild.h"

#include "GrenzwertModell.h"
#include "Bildliste.h"
#include "Kugelbild.h"

#include <QList>
#include <QPainter>

#include <cstdint>

namespace {

constexpr int ueberabtastung = 4;

// Our own fixed generator: the pictures must not change with the standard library.
class Folge {
public:
    explicit Folge(std::uint64_t start) : zustand(start) {}
    int zahl(int n)
    {
        zustand += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = zustand;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return int((z ^ (z >> 31)) % std::uint64_t(n));
    }

private:
    std::uint64_t zustand;
};

struct Versuch {
    QList<double> wahrscheinlichkeiten;
    double massstab;    // pixels per unit of relative frequency
    std::uint64_t start; // chosen so that the curves begin well apart
};

Versuch versuchVon(Grenzwertversuch v)
{
    switch (v) {
    case Grenzwertversuch::Wuerfel:
        return {{1 / 6.0, 1 / 6.0, 1 / 6.0, 1 / 6.0, 1 / 6.0, 1 / 6.0}, 360, 39};
    case Grenzwertversuch::Gluecksrad:
        return {{120 / 360.0, 100 / 360.0, 80 / 360.0, 60 / 360.0}, 260, 189};
    default:
        return {{0.5, 0.5}, 180, 4};
    }
}

int ziehen(Folge& folge, const QList<double>& p)
{
    // The draw is a whole number from 0 to 359, so each probability has to be a multiple of 1/360
    // to be met exactly. For the wheel the limits are 120, 220, 300 and 360: 219 gives outcome 1,
    // 220 gives outcome 2.
    const int z = folge.zahl(360);
    double grenze = 0;
    for (int i = 0; i < p.size(); ++i) {
        grenze += p[i] * 360;
        // The small margin absorbs rounding in the running sum: a limit that came out just above
        // 220 would otherwise claim the draw 220 for the wrong outcome.
        if (z < grenze - 1e-9)
            return i;
    }
    return int(p.size()) - 1;
}

} // namespace

QImage grenzwertVorschau(Grenzwertversuch art, int breite, int hoehe, int verhaeltnis)
{
    const Versuch v = versuchVon(art);
    const double s = ueberabtastung * verhaeltnis;
    const double x0 = 14, unten = hoehe - 12.0, oben = 8, rechts = breite - 8.0;
    const int versuche = 600;

    QImage bild(breite * s, hoehe * s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(hellgelb);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    m.scale(s, s);
    // Early frequencies can leave the graph: the coin's first dot has frequency 1, 180 pixels
    // above the baseline, where a picture 150 high has only 130.
    m.setClipRect(QRectF(x0 + 1, oben, rechts - x0, unten - oben - 1));

    // Dotted lines at the probabilities, under the dots.
    QPen punktiert(Qt::black, 0.8, Qt::CustomDashLine);
    punktiert.setDashPattern({2, 2.5});
    m.setPen(punktiert);
    QList<double> gezeichnet;
    for (double p : v.wahrscheinlichkeiten)
        if (!gezeichnet.contains(p)) {
            gezeichnet.append(p);
            m.drawLine(QPointF(x0, unten - p * v.massstab), QPointF(rechts, unten - p * v.massstab));
        }

    Folge folge(v.start);
    QList<int> haeufigkeit(v.wahrscheinlichkeiten.size(), 0);
    m.setPen(Qt::NoPen);
    for (int t = 1; t <= versuche; ++t) {
        const int i = ziehen(folge, v.wahrscheinlichkeiten);
        ++haeufigkeit[i];
        const double x = x0 + (rechts - x0 - 4) * t / versuche;
        // A trial draws a dot only for its own outcome; the other frequencies sink unseen until
        // their outcome comes up again.
        const double y = unten - double(haeufigkeit[i]) / t * v.massstab;
        m.setBrush(QColor::fromRgb(GrenzwertModell::AusgangsFarbe(i))); // as in the window
        m.drawEllipse(QPointF(x, y), 1.25, 1.25);
    }

    // Axes with ticks, as in the window.
    m.setClipping(false);
    m.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::FlatCap));
    m.drawLine(QPointF(x0, unten), QPointF(breite - 4.0, unten));
    m.drawLine(QPointF(x0, oben - 2), QPointF(x0, unten));
    m.setPen(QPen(Qt::black, 1.0));
    for (int k = 1; k <= 10; ++k) {
        const double x = x0 + (rechts - x0 - 4) * k / 10;
        m.drawLine(QPointF(x, unten - 2), QPointF(x, unten + 2));
    }
    for (double h = 0.1; h * v.massstab < unten - oben; h += 0.1)
        m.drawLine(QPointF(x0 - 2, unten - h * v.massstab), QPointF(x0 + 2, unten - h * v.massstab));
    // The painter must let go of the image before it is read and converted.
    m.end();
    return verkleinert(bild, ueberabtastung).convertToFormat(QImage::Format_RGB32);
}

// What the generator writes of this simulation.
namespace {
const Bildanmeldung bilder("sim/grenzwert/bilder", {
    {"grenzwert_muenze", jpegTreu([](int f) { return grenzwertVorschau(Grenzwertversuch::Muenze, 226, 150, f); })},
    {"grenzwert_wuerfel", jpegTreu([](int f) { return grenzwertVorschau(Grenzwertversuch::Wuerfel, 226, 150, f); })},
    {"grenzwert_gluecksrad",
     jpegTreu([](int f) { return grenzwertVorschau(Grenzwertversuch::Gluecksrad, 226, 150, f); })},
});
} // namespace
