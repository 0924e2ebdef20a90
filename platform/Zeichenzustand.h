#pragma once
// What a canvas draws with: pen, brush and font (Leinwand::Stift, ::Pinsel,
// ::Schrift). Apart from the canvas, so that what draws for it (its text setting,
// text and polygon pictures) takes the state it needs and not the canvas.
#include <QColor>
#include <QString>

// The program's one font, "Arial" (Liberation Sans stands in for it, metrically the same).
inline const QString Schriftart = QStringLiteral("Arial");

enum class StiftStil { Durchgehend, Punktiert, Keiner };
enum class PinselStil { Voll, Keiner };

namespace Zeichenzustand {

struct Stift {
    QColor farbe = Qt::black;
    int breite = 1;
    StiftStil stil = StiftStil::Durchgehend;
};
struct Pinsel {
    QColor farbe = Qt::white;
    PinselStil stil = PinselStil::Voll;
};
struct Schrift {
    QString name = Schriftart;
    int groesse = 8; // points at 96 dpi
    bool fett = false;
    QColor farbe = Qt::black;
};

} // namespace Zeichenzustand
