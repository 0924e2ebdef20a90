/*
 * Renders dice by following rays through a distance function, without any meshes. The Renderer
 * constructor turns each die of the scene into a Koerper resting on the plane z = 0 and sets up
 * camera and light. zeichnen then spreads the rows over threads; bildpunkt averages the rays of a
 * pixel, and strahl steps along each ray with abstand until it meets a die, the ground or nothing.
 * The same distance feeds normale, weicherSchatten and verdeckung. Nothing in the Renderer changes
 * after construction, so the threads share it without a lock.
 */
#include "Wuerfelbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

struct V {
    double x = 0, y = 0, z = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double punkt(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V kreuz(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double laenge(V a) { return std::sqrt(punkt(a, a)); }
V einheit(V a) { return a * (1.0 / laenge(a)); }
double komponente(V a, int i) { return i == 0 ? a.x : (i == 1 ? a.y : a.z); }

// Columns are the die's own axes expressed in the world.
struct M {
    V a, b, c;
};
V nachWelt(const M& m, V p) { return m.a * p.x + m.b * p.y + m.c * p.z; }
// The axes are orthonormal, so three dot products undo nachWelt without a matrix inversion.
V nachKoerper(const M& m, V p) { return {punkt(m.a, p), punkt(m.b, p), punkt(m.c, p)}; }
// The result applies r first, then l.
M mal(const M& l, const M& r) { return {nachWelt(l, r.a), nachWelt(l, r.b), nachWelt(l, r.c)}; }
M umZ(double grad)
{
    const double w = grad * std::numbers::pi / 180, c = std::cos(w), s = std::sin(w);
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}
M umX(double grad)
{
    const double w = grad * std::numbers::pi / 180, c = std::cos(w), s = std::sin(w);
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
}

constexpr double rundung = 0.11;   // edge radius of the die, edge length 1
constexpr double augenAbstand = 0.25;
constexpr double augenRadius = 0.083;
constexpr double augenTiefe = 0.03;
// Radius of the sphere that cuts a dish of radius augenRadius and depth augenTiefe: (0.006889 +
// 0.0009) / 0.06, about 0.13.
const double kugelRadius = (augenRadius * augenRadius + augenTiefe * augenTiefe) / (2 * augenTiefe);

// Pips per face in the die's own frame: [axis][0: minus side, 1: plus side].
// Opposite faces add up to seven.
constexpr int augenzahl[3][2] = {{4, 3}, {2, 5}, {6, 1}};

struct Auge {
    double u, v;
};
const std::array<std::vector<Auge>, 7>& augenbilder()
{
    // Built on first use, which may come from several worker threads at once; the language runs
    // the initialiser of a local static just once. The index is the number of pips, and entry 0
    // stays empty.
    static const std::array<std::vector<Auge>, 7> bilder = [] {
        const double g = augenAbstand;
        std::array<std::vector<Auge>, 7> b;
        b[1] = {{0, 0}};
        b[2] = {{-g, -g}, {g, g}};
        b[3] = {{-g, -g}, {0, 0}, {g, g}};
        b[4] = {{-g, -g}, {g, -g}, {-g, g}, {g, g}};
        b[5] = {{-g, -g}, {g, -g}, {0, 0}, {-g, g}, {g, g}};
        b[6] = {{-g, -g}, {-g, 0}, {-g, g}, {g, -g}, {g, 0}, {g, g}};
        return b;
    }();
    return bilder;
}

// Face axis and side that a point of the die lies on, with its in-face coordinates.
struct Flaeche {
    int achse, seite;
    double u, v;
};
Flaeche flaecheVon(V p)
{
    const V a{std::abs(p.x), std::abs(p.y), std::abs(p.z)};
    // The axis with the largest absolute coordinate wins; on a tie x goes before y and y before z.
    // u and v belong to the next two axes in cyclic order, the same order in which aufAchsen puts
    // them back.
    const int k = (a.x >= a.y && a.x >= a.z) ? 0 : (a.y >= a.z ? 1 : 2);
    return {k, komponente(p, k) > 0 ? 1 : 0, komponente(p, (k + 1) % 3), komponente(p, (k + 2) % 3)};
}

V aufAchsen(int k, double n, double u, double v)
{
    double w[3];
    w[k] = n;
    w[(k + 1) % 3] = u;
    w[(k + 2) % 3] = v;
    return {w[0], w[1], w[2]};
}

// Signed distance of a rounded cube of edge 1 with spherical pip dishes.
double abstandKoerper(V p)
{
    const double innen = 0.5 - rundung;
    const V q{std::abs(p.x) - innen, std::abs(p.y) - innen, std::abs(p.z) - innen};
    const V aussen{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
    // Outside, aussen gives the distance to an inner box of half edge 0.39; inside, the second
    // term gives a negative depth. At (0.6, 0, 0) the result is 0.21 - 0.11 = 0.1.
    double d = laenge(aussen) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0) - rundung;
    if (d > 0.04)
        return d;
    const Flaeche f = flaecheVon(p);
    const double s = f.seite ? 1.0 : -1.0;
    for (const Auge& a : augenbilder()[augenzahl[f.achse][f.seite]]) {
        const V mitte = aufAchsen(f.achse, s * (0.5 + kugelRadius - augenTiefe), a.u, a.v);
        // Cuts the sphere out of the body. In the middle of the face showing one pip the body
        // gives 0 and the sphere -0.03, so the result is 0.03, the way down to the dish's floor.
        d = std::max(d, -(laenge(p - mitte) - kugelRadius));
    }
    return d;
}

bool imAuge(V p)
{
    const Flaeche f = flaecheVon(p);
    for (const Auge& a : augenbilder()[augenzahl[f.achse][f.seite]])
        if (std::hypot(f.u - a.u, f.v - a.v) < augenRadius)
            return true;
    return false;
}

// mitte and kante are in world units. The distance function knows only a die of edge 1, so points
// are divided by kante and distances multiplied by it.
struct Koerper {
    V mitte;
    M lage;
    double kante;
};

// The die's own orientation: which of the 24 turns of a cube shows the wanted numbers.
M grundlage(int oben, int vorn)
{
    // Six axis orders times eight sign patterns give 48 candidates; the triple product rejects the
    // 24 mirrored ones. The first candidate leaves the axes as they are and shows 1 on top and 2
    // in front.
    for (int perm = 0; perm < 6; ++perm) {
        static constexpr int folgen[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int vorzeichen = 0; vorzeichen < 8; ++vorzeichen) {
            V spalte[3];
            for (int i = 0; i < 3; ++i) {
                const double s = (vorzeichen >> i) & 1 ? -1.0 : 1.0;
                spalte[i] = aufAchsen(folgen[perm][i], s, 0, 0);
            }
            const M m{spalte[0], spalte[1], spalte[2]};
            if (punkt(kreuz(m.a, m.b), m.c) < 0)
                continue;
            // The body axis that points up and the one that points at the viewer (−y).
            const V hoch = nachKoerper(m, {0, 0, 1});
            const V zuMir = nachKoerper(m, {0, -1, 0});
            const Flaeche fo = flaecheVon(hoch);
            const Flaeche fv = flaecheVon(zuMir);
            if (augenzahl[fo.achse][fo.seite] == oben && augenzahl[fv.achse][fv.seite] == vorn)
                return m;
        }
    }
    // Opposite faces such as 1 and 6, or one number twice, cannot be on top and in front together;
    // qFatal then ends the program.
    qFatal("Würfel mit %d oben und %d vorn gibt es nicht", oben, vorn);
    return {};
}

class Renderer {
public:
    explicit Renderer(const Wuerfelszene& s) : m_szene(s)
    {
        for (const Wuerfel& w : s.wuerfel) {
            Koerper k;
            k.kante = w.kante;
            // Read from the inside out: choose the faces, tip about x, then turn about the
            // vertical. Turning last leaves the height unchanged.
            k.lage = mal(umZ(w.gieren), mal(umX(w.kippen), grundlage(w.oben, w.vorn)));
            // Rest on the ground: the lowest point of the rounded body touches z = 0.
            double tiefst = 0;
            for (int i = 0; i < 8; ++i) {
                const V ecke{i & 1 ? 0.5 - rundung : rundung - 0.5, i & 2 ? 0.5 - rundung : rundung - 0.5,
                             i & 4 ? 0.5 - rundung : rundung - 0.5};
                tiefst = std::min(tiefst, nachWelt(k.lage, ecke).z);
            }
            // The surface reaches rundung below the lowest corner centre. An untipped die gives
            // 0.11 + 0.39 = 0.5 edges, one tipped by 45 degrees about 0.66.
            k.mitte = {w.x, w.y, (rundung - tiefst) * w.kante};
            m_koerper.push_back(k);
        }
        const double hoehe = s.blickHoehe * std::numbers::pi / 180, drehung = s.blickDrehung * std::numbers::pi / 180;
        const V richtung{std::sin(drehung) * std::cos(hoehe), -std::cos(drehung) * std::cos(hoehe), std::sin(hoehe)};
        const V ziel{s.zielX, s.zielY, s.zielZ};
        const double oeffnung = std::tan(12 * std::numbers::pi / 180);
        // With a half angle of 12 degrees, this distance makes the view reach sichtweite to each
        // side of the target, so sichtweite alone sets the scale there.
        m_auge = ziel + richtung * (s.sichtweite / oeffnung);
        m_vor = richtung * -1.0;
        m_rechts = einheit(kreuz(m_vor, {0, 0, 1})) * oeffnung;
        m_hoch = kreuz(m_rechts, m_vor);
        m_licht = einheit({-0.45, -0.65, 1.15});
        // Converts the outline width from pixels to world units: at sichtweite 2 and groesse 400
        // one pixel is 0.01.
        m_umriss = s.umrissBreite * 2 * s.sichtweite / s.groesse;
    }

    QImage zeichnen() const
    {
        const int n = m_szene.groesse;
        std::vector<QRgb> punkte(std::size_t(n) * n);
        const unsigned faeden = std::max(2u, std::thread::hardware_concurrency());
        std::vector<std::thread> arbeiter;
        for (unsigned f = 0; f < faeden; ++f)
            arbeiter.emplace_back([&, f] {
                // Each thread takes every faeden-th row, which spreads the costly rows over the
                // dice among them, and writes to elements no other thread touches.
                for (int y = int(f); y < n; y += int(faeden))
                    for (int x = 0; x < n; ++x)
                        punkte[std::size_t(y) * n + x] = bildpunkt(x, y);
            });
        for (auto& a : arbeiter)
            a.join();
        QImage bild(n, n, QImage::Format_RGB32);
        for (int y = 0; y < n; ++y)
            std::copy_n(punkte.data() + std::size_t(y) * n, n, reinterpret_cast<QRgb*>(bild.scanLine(y)));
        return bild;
    }

private:
    struct Farbe {
        double r = 0, g = 0, b = 0;
    };

    double abstand(V p, int* welcher = nullptr) const
    {
        double best = 1e9;
        for (std::size_t i = 0; i < m_koerper.size(); ++i) {
            const Koerper& k = m_koerper[i];
            // Exact distances throughout: a mere bound would show up as rings in
            // the occlusion and shadow terms.
            const double d = abstandKoerper(nachKoerper(k.lage, (p - k.mitte) * (1.0 / k.kante))) * k.kante;
            if (d < best) {
                best = d;
                if (welcher)
                    *welcher = int(i);
            }
        }
        return best;
    }

    V normale(V p) const
    {
        const double e = 4e-4;
        // Four samples at the corners of a tetrahedron: weighted by their directions, the constant
        // part cancels and the gradient is left. Central differences would need six calls of
        // abstand.
        const V a{1, -1, -1}, b{-1, -1, 1}, c{-1, 1, -1}, d{1, 1, 1};
        return einheit(a * abstand(p + a * e) + b * abstand(p + b * e) + c * abstand(p + c * e)
                       + d * abstand(p + d * e));
    }

    double weicherSchatten(V p, V l) const
    {
        double licht = 1, t = 0.01;
        for (int i = 0; i < 80 && t < 6; ++i) {
            const double h = abstand(p + l * t);
            // The closer the ray passes a die in relation to the way travelled, the darker the
            // point: a gap of 0.05 at t = 1 leaves 0.5. Shadow edges therefore soften with
            // distance.
            licht = std::min(licht, 10 * h / t);
            if (licht < 0.001)
                return 0;
            t += std::clamp(h, 0.005, 0.15);
        }
        return std::clamp(licht, 0.0, 1.0);
    }

    double verdeckung(V p, V n) const
    {
        double summe = 0, gewicht = 1;
        for (int i = 1; i <= 5; ++i) {
            const double h = 0.02 + 0.09 * i;
            // The probes lie 0.11 to 0.47 out along the normal. Over an open surface the distance
            // equals h and nothing is added; a probe that finds something nearer adds the
            // shortfall, with less weight farther out.
            summe += std::max(0.0, h - abstand(p + n * h)) * gewicht;
            gewicht *= 0.75;
        }
        return std::clamp(1 - 1.6 * summe, 0.0, 1.0);
    }

    static double nachSrgb(double l)
    {
        l = std::clamp(l, 0.0, 1.0);
        return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    }

    // Colour in sRGB 0..1 for one ray.
    Farbe strahl(V ro, V rd, bool* frei) const
    {
        *frei = false;
        const Farbe grund{m_szene.grund.redF(), m_szene.grund.greenF(), m_szene.grund.blueF()};
        // The ground is not part of abstand but met by solving ro.z + t * rd.z = 0. It therefore
        // receives shade from the dice and casts none on them.
        const double tBoden = rd.z < 0 ? -ro.z / rd.z : 1e9;
        double t = 0;
        int welcher = -1;
        bool treffer = false;
        double naechst = 1e9;
        for (int i = 0; i < 400 && t < tBoden; ++i) {
            const double d = abstand(ro + rd * t, &welcher);
            naechst = std::min(naechst, d);
            if (d < 1e-4) {
                treffer = true;
                break;
            }
            t += d * 0.9;
        }
        // A ray that missed but came within m_umriss of a die becomes outline, so the line lies
        // outside the silhouette.
        if (!treffer && naechst < m_umriss) {
            const double u = m_szene.umrissHelligkeit;
            return {u, u, u};
        }
        if (!treffer) {
            // Without shadows any ray that reaches this point counts as free; with them, just
            // those that never meet the ground.
            if (!m_szene.schatten || tBoden >= 1e9) {
                *frei = true;
                return grund;
            }
            const V p = ro + rd * tBoden;
            const double licht = weicherSchatten(p + V{0, 0, 1e-3}, m_licht) * verdeckung(p, {0, 0, 1});
            if (licht >= 0.9995)
                return grund; // keeps the open ground exactly the chosen colour
            const double f = 1 - 0.3 * (1 - licht);
            return {grund.r * f, grund.g * f, grund.b * f};
        }

        const V p = ro + rd * t;
        const V n = normale(p);
        const Koerper& k = m_koerper[std::size_t(welcher)];
        const bool auge = imAuge(nachKoerper(k.lage, (p - k.mitte) * (1.0 / k.kante)));
        const V v = rd * -1.0;
        const V h = einheit(m_licht + v);
        // The start is lifted off the surface, or the march would take the die it stands on for an
        // obstacle.
        const double schatten = weicherSchatten(p + n * 2e-3, m_licht);
        const double ao = verdeckung(p, n);
        const double diffus = std::max(0.0, punkt(n, m_licht)) * schatten;
        const double himmel = 0.5 + 0.5 * n.z;
        const double glanz = std::pow(std::max(0.0, punkt(n, h)), auge ? 40.0 : 70.0) * schatten;
        const double rand = std::pow(1 - std::max(0.0, punkt(n, v)), 2.0);

        const double albedo = auge ? 0.012 : 0.85;
        double l = albedo * (0.45 * ao + 0.15 * himmel * ao + 0.55 * diffus) + (auge ? 0.25 : 0.10) * glanz;
        l *= 1 - 0.55 * rand;
        // Faces stay off-white so a white ground can be keyed out without eating the dice.
        const double s = std::min(nachSrgb(l), auge ? 1.0 : 0.949);
        // A faint warm tint reads as ivory rather than paper.
        return {s, s * 0.995, s * 0.985};
    }

    QRgb bildpunkt(int px, int py) const
    {
        const int a = m_szene.abtastung;
        const double n = m_szene.groesse;
        Farbe summe;
        int freie = 0;
        for (int j = 0; j < a; ++j)
            for (int i = 0; i < a; ++i) {
                const double sx = ((px + (i + 0.5) / a) / n) * 2 - 1;
                const double sy = 1 - ((py + (j + 0.5) / a) / n) * 2;
                const V rd = einheit(m_vor + m_rechts * sx + m_hoch * sy);
                bool frei = false;
                const Farbe f = strahl(m_auge, rd, &frei);
                if (frei && m_szene.harterRand) {
                    ++freie;
                    continue;
                }
                // Averaged as stored values rather than in linear light, so thin
                // dark outlines and pip rims do not wash out.
                summe.r += f.r;
                summe.g += f.g;
                summe.b += f.b;
            }
        if (freie > 0) {
            // Pixels along the outline are either pure ground or fully drawn,
            // never a pale mix that a colour key would leave standing.
            const Farbe g{m_szene.grund.redF(), m_szene.grund.greenF(), m_szene.grund.blueF()};
            // With a = 4 this takes 12 of the 16 samples to be free, since 120 reaches 112 and 110
            // does not. The drawn samples are then dropped and the pixel is pure ground; below
            // that, just the free samples are filled with the outline's grey.
            const bool boden = freie * 10 >= a * a * 7;
            const double u = m_szene.umrissHelligkeit;
            const Farbe fuell = boden ? g : Farbe{u, u, u};
            if (boden)
                summe = {};
            const int anteil = boden ? a * a : freie;
            summe.r += fuell.r * anteil;
            summe.g += fuell.g * anteil;
            summe.b += fuell.b * anteil;
        }
        const double teil = 1.0 / (a * a);
        auto kanal = [&](double s) { return std::clamp(int(std::lround(s * teil * 255)), 0, 255); };
        return qRgb(kanal(summe.r), kanal(summe.g), kanal(summe.b));
    }

    // A reference, not a copy, so the scene has to outlive the Renderer; in wuerfelZeichnen the
    // Renderer lives for a single expression.
    const Wuerfelszene& m_szene;
    std::vector<Koerper> m_koerper;
    V m_auge, m_vor, m_rechts, m_hoch, m_licht;
    double m_umriss = 0;
};

} // namespace

QImage wuerfelZeichnen(const Wuerfelszene& szene)
{
    return Renderer(szene).zeichnen();
}
