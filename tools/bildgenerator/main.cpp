// Draws every picture the program ships and writes it as JPEG into the folder
// given on the command line. Output is deterministic, so reruns give the same files.

#include "Jpeg.h"
#include "Muenzbild.h"
#include "Wuerfelbild.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

const QColor hellgelb(255, 255, 204);

QImage startbild()
{
    Wuerfelszene s;
    s.groesse = 440;
    s.grund = Qt::white;
    s.schatten = false; // the ground is keyed out later; it must stay pure white
    s.blickHoehe = 36;
    s.blickDrehung = 0;
    s.zielX = 0.02;
    s.zielY = 0.1;
    s.zielZ = 0.5;
    s.sichtweite = 1.5;
    s.abtastung = 4;
    s.umrissBreite = 1.0;
    s.harterRand = true;
    s.wuerfel = {
        {-0.62, 0.55, 28, 0, 1, 5, 3},
        {0.66, 0.62, -18, 0, 1, 6, 3},
        {0.02, -0.42, 12, 18, 1, 5, 1},
    };
    return wuerfelZeichnen(s);
}

Wuerfelszene gelberTisch()
{
    Wuerfelszene s;
    s.groesse = 146;
    s.grund = hellgelb;
    s.schatten = true;
    s.blickHoehe = 52;
    s.abtastung = 5;
    return s;
}

QImage einWuerfel()
{
    Wuerfelszene s = gelberTisch();
    s.zielZ = 0.3;
    s.sichtweite = 1.2;
    s.wuerfel = {{0, 0, 22, 0, 1, 5, 3}};
    return wuerfelZeichnen(s);
}

QImage zweiWuerfel()
{
    Wuerfelszene s = gelberTisch();
    s.zielX = 0;
    s.zielY = 0.05;
    s.zielZ = 0.3;
    s.sichtweite = 1.45;
    s.wuerfel = {
        {-0.62, 0.28, 18, 0, 1, 4, 2},
        {0.62, -0.22, -20, 0, 1, 6, 3},
    };
    return wuerfelZeichnen(s);
}

QImage dreiWuerfel()
{
    Wuerfelszene s = gelberTisch();
    s.zielY = 0.12;
    s.zielZ = 0.3;
    s.sichtweite = 1.65;
    s.wuerfel = {
        {-0.74, 0.6, 14, 0, 1, 3, 2},
        {0.78, 0.66, -24, 0, 1, 5, 1},
        {-0.04, -0.62, 32, 0, 1, 2, 4},
    };
    return wuerfelZeichnen(s);
}

QImage wuerfelreihe()
{
    Wuerfelszene s = gelberTisch();
    s.blickHoehe = 66;
    s.zielZ = 0.2;
    s.sichtweite = 2.0;
    // A slanting row leaves room for larger dice than a level one.
    const int augen[5] = {3, 1, 4, 2, 6};
    const int vorn[5] = {2, 3, 2, 4, 3};
    const double k = 0.64, schritt = 0.76, neigung = -18 * std::numbers::pi / 180;
    for (int i = 0; i < 5; ++i) {
        const double d = (i - 2) * schritt;
        s.wuerfel.append({d * std::cos(neigung), d * std::sin(neigung), 18 + (i % 2 ? -6.0 : 6.0), 0, k, augen[i], vorn[i]});
    }
    return wuerfelZeichnen(s);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream fehlerausgabe(stderr);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 2) {
        fehlerausgabe << "Aufruf: kubarix_bildgenerator <Zielordner>\n";
        return 2;
    }
    const QDir ziel(argumente[1]);
    if (!ziel.exists() && !QDir().mkpath(ziel.path())) {
        fehlerausgabe << "Der Ordner „" << QDir::toNativeSeparators(ziel.path()) << "“ lässt sich nicht anlegen.\n";
        return 1;
    }

    const std::pair<const char*, std::function<QImage()>> bilder[] = {
        {"start_wuerfel.jpg", startbild},
        {"wuerfel_1.jpg", einWuerfel},
        {"wuerfel_2.jpg", zweiWuerfel},
        {"wuerfel_3.jpg", dreiWuerfel},
        {"wuerfel_4.jpg", wuerfelreihe},
        {"muenzen.jpg", [] { return muenzenZeichnen(168); }},
    };
    for (const auto& [name, zeichnen] : bilder) {
        QString fehler;
        if (!Jpeg::schreiben(zeichnen(), ziel.filePath(QString::fromUtf8(name)), &fehler)) {
            fehlerausgabe << fehler << "\n";
            return 1;
        }
        QTextStream(stdout) << ziel.filePath(QString::fromUtf8(name)) << "\n";
    }
    return 0;
}
