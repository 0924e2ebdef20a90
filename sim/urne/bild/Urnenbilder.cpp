// The urn's pictures: the dialog's previews and the single balls of its window.
#include "Bildliste.h"
#include "Kugelbild.h"

namespace {

// The urn dialog's previews: how many balls are drawn, and whether blue takes part.
QImage urnenVorschau(const QList<QColor>& farben, int f)
{
    // Side of the square picture at factor 1; the centres and radii below are given in the same
    // units and scaled together afterwards.
    const int g = 156;
    QList<Kugel> kugeln;
    // The list must hold one to three colours. Any other length lands in the default branch, which
    // reads entries 0 to 2.
    switch (farben.size()) {
    case 1:
        kugeln = {{QPointF(77, 74), 42, farben[0]}};
        break;
    case 2:
        kugeln = {{QPointF(45, 68), 32, farben[0]}, {QPointF(111, 88), 32, farben[1]}};
        break;
    default:
        kugeln = {{QPointF(47, 54), 28, farben[0]}, {QPointF(109, 56), 28, farben[1]}, {QPointF(77, 106), 28, farben[2]}};
        break;
    }
    // With f = 2 the single ball at (77, 74) with radius 42 moves to (154, 148) with radius 84, on
    // a picture of side 312.
    for (Kugel& k : kugeln) {
        k.mitte *= f;
        k.radius *= f;
    }
    return kugelnZeichnen(g * f, hellgelb, kugeln);
}

// The number in a ball's name is its size at factor 1. urne_k3 repeats red to show three balls of
// two colours; only urne_k4 brings in blue.
const Bildanmeldung bilder("sim/urne/bilder", {
    {"urne_k1", jpegTreu([](int f) { return urnenVorschau({kugelRot}, f); })},
    {"urne_k2", jpegTreu([](int f) { return urnenVorschau({kugelRot, kugelGrau}, f); })},
    {"urne_k3", jpegTreu([](int f) { return urnenVorschau({kugelRot, kugelRot, kugelGrau}, f); })},
    {"urne_k4", jpegTreu([](int f) { return urnenVorschau({kugelRot, kugelGrau, kugelBlau}, f); })},
    {"kugel_rot_10", [](int f) { return kugelEinzeln(10 * f, kugelRot); }},
    {"kugel_blau_10", [](int f) { return kugelEinzeln(10 * f, kugelBlau); }},
    {"kugel_grau_10", [](int f) { return kugelEinzeln(10 * f, kugelGrau); }},
    {"kugel_rot_16", [](int f) { return kugelEinzeln(16 * f, kugelRot); }},
    {"kugel_blau_16", [](int f) { return kugelEinzeln(16 * f, kugelBlau); }},
    {"kugel_grau_16", [](int f) { return kugelEinzeln(16 * f, kugelGrau); }},
});

} // namespace
