// Draws every picture the program ships and writes it into the folder given on
// the command line, as lossless PNG at 1x and, drawn anew at twice the resolution,
// at 2x (name@2x.png) for dense screens and scaled-up windows. The 1x pictures that
// were shipped as JPEG before keep exactly the pixels their JPEG gave, so the
// program looks the same at 1x. Output is deterministic, so reruns give the same files.
// With --programmsymbol it writes the program's icon instead, as the icon theme
// folders the package installs.

#include "Galtonbild.h"
#include "Grenzwertbild.h"
#include "Jpeg.h"
#include "Kugelbild.h"
#include "Muenzbild.h"
#include "Programmsymbol.h"
#include "Roulettebild.h"
#include "Schreiben.h"
#include "Wuerfelbild.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The same scene f times as many pixels across.
Wuerfelszene feiner(Wuerfelszene s, int f)
{
    s.groesse *= f;
    s.umrissBreite *= f;
    return s;
}

QImage startbild(int f)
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
    return wuerfelZeichnen(feiner(s, f));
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

QImage einWuerfel(int f)
{
    Wuerfelszene s = gelberTisch();
    s.zielZ = 0.3;
    s.sichtweite = 1.2;
    s.wuerfel = {{0, 0, 22, 0, 1, 5, 3}};
    return wuerfelZeichnen(feiner(s, f));
}

QImage zweiWuerfel(int f)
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
    return wuerfelZeichnen(feiner(s, f));
}

QImage dreiWuerfel(int f)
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
    return wuerfelZeichnen(feiner(s, f));
}

QImage wuerfelreihe(int f)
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
    return wuerfelZeichnen(feiner(s, f));
}

// The urn dialog's previews: how many balls are drawn, and whether blue takes part.
QImage urnenVorschau(const QList<QColor>& farben, int f)
{
    const int g = 156;
    QList<Kugel> kugeln;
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
    for (Kugel& k : kugeln) {
        k.mitte *= f;
        k.radius *= f;
    }
    return kugelnZeichnen(g * f, hellgelb, kugeln);
}

bool scheitern(const QString& pfad, QString* fehler)
{
    *fehler = QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(pfad));
    return false;
}

// Replaces the file only once the new one is complete, as the program saves.
bool dateiSchreiben(const QByteArray& daten, const QString& pfad, QString* fehler)
{
    return Schreiben::dateiErsetzen(pfad, daten) || scheitern(pfad, fehler);
}

// What a 1x picture looked like when it was shipped as JPEG.
QImage wieJpeg(const QImage& bild)
{
    return Jpeg::lesen(Jpeg::kodieren(bild));
}

bool pngSchreiben(const QImage& bild, const QString& pfad, QString* fehler)
{
    QByteArray png;
    QBuffer puffer(&png);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG"))
        return scheitern(pfad, fehler);
    return dateiSchreiben(png, pfad, fehler);
}

// <ziel>/hicolor/<n>x<n>/apps/<name>.png for each size, and scalable/apps/<name>.svg.
int programmsymbolSchreiben(const QDir& ziel, QTextStream& fehlerausgabe)
{
    const QString name = QStringLiteral("de.kubarix.Kubarix");
    QList<std::pair<QString, std::function<bool(const QString&, QString*)>>> dateien;
    for (int n : {16, 32, 48, 64, 128, 256})
        dateien.append({QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(n).arg(name),
                        [n](const QString& pfad, QString* fehler) { return pngSchreiben(programmsymbolZeichnen(n), pfad, fehler); }});
    dateien.append({QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name),
                    [](const QString& pfad, QString* fehler) { return dateiSchreiben(programmsymbolSvg().toUtf8(), pfad, fehler); }});
    for (const auto& [datei, schreiben] : dateien) {
        const QString pfad = ziel.filePath(datei);
        QString fehler;
        if (!QDir().mkpath(QFileInfo(pfad).path())) {
            fehlerausgabe << "Der Ordner für „" << QDir::toNativeSeparators(pfad) << "“ lässt sich nicht anlegen.\n";
            return 1;
        }
        if (!schreiben(pfad, &fehler)) {
            fehlerausgabe << fehler << "\n";
            return 1;
        }
        QTextStream(stdout) << pfad << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream fehlerausgabe(stderr);
    QStringList argumente = app.arguments();
    const bool symbol = argumente.size() > 1 && argumente[1] == QLatin1String("--programmsymbol");
    if (symbol)
        argumente.removeAt(1);
    if (argumente.size() < 2 || (symbol && argumente.size() > 2)) {
        fehlerausgabe << "Aufruf: kubarix_bildgenerator <Zielordner> [Bildnamen ohne Endung …]\n"
                         "       kubarix_bildgenerator --programmsymbol <Zielordner>\n";
        return 2;
    }
    const QDir ziel(argumente[1]);
    if (!ziel.exists() && !QDir().mkpath(ziel.path())) {
        fehlerausgabe << "Der Ordner „" << QDir::toNativeSeparators(ziel.path()) << "“ lässt sich nicht anlegen.\n";
        return 1;
    }
    if (symbol)
        return programmsymbolSchreiben(ziel, fehlerausgabe);

    // Each picture at a factor of 1 or 2.
    using Zeichnen = std::function<QImage(int)>;
    auto jpegTreu = [](Zeichnen z) -> Zeichnen {
        return [z](int f) { return f == 1 ? wieJpeg(z(1)) : z(f); };
    };
    const std::pair<const char*, Zeichnen> bilder[] = {
        // The start picture's white ground lets the window's gradient through; at 1x
        // with the tolerance that hid the JPEG noise, at 2x exactly white.
        {"start_wuerfel", [](int f) {
             return f == 1 ? Jpeg::farbeTransparent(wieJpeg(startbild(1)), qRgb(255, 255, 255), 12)
                           : Jpeg::farbeTransparent(startbild(f), qRgb(255, 255, 255), 0);
         }},
        {"wuerfel_1", jpegTreu(einWuerfel)},
        {"wuerfel_2", jpegTreu(zweiWuerfel)},
        {"wuerfel_3", jpegTreu(dreiWuerfel)},
        {"wuerfel_4", jpegTreu(wuerfelreihe)},
        {"muenzen", jpegTreu([](int f) { return muenzenZeichnen(168, f); })},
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
        {"galton_kugel", galtonKugel},
        {"roulette", jpegTreu([](int f) { return rouletteZeichnen(226 * f); })},
        {"galtonbrett", jpegTreu([](int f) { return galtonZeichnen(206, 178, f); })},
        {"grenzwert_muenze", jpegTreu([](int f) { return grenzwertVorschau(Grenzwertversuch::Muenze, 226, 150, f); })},
        {"grenzwert_wuerfel", jpegTreu([](int f) { return grenzwertVorschau(Grenzwertversuch::Wuerfel, 226, 150, f); })},
        {"grenzwert_gluecksrad",
         jpegTreu([](int f) { return grenzwertVorschau(Grenzwertversuch::Gluecksrad, 226, 150, f); })},
    };
    // Names after the folder choose a few pictures, for quicker work on one of them.
    const QStringList auswahl = argumente.mid(2);
    for (const QString& gewuenscht : auswahl)
        if (std::none_of(std::begin(bilder), std::end(bilder),
                         [&](const auto& b) { return gewuenscht == QString::fromUtf8(b.first); })) {
            fehlerausgabe << "Ein Bild „" << gewuenscht << "“ gibt es nicht.\n";
            return 2;
        }
    for (const auto& [name, zeichnen] : bilder) {
        const QString basis = QString::fromUtf8(name);
        if (!auswahl.isEmpty() && !auswahl.contains(basis))
            continue;
        for (int f : {1, 2}) {
            const QString pfad = ziel.filePath(basis + (f == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png")));
            QString fehler;
            if (!pngSchreiben(zeichnen(f), pfad, &fehler)) {
                fehlerausgabe << fehler << "\n";
                return 1;
            }
            QTextStream(stdout) << pfad << "\n";
        }
    }
    return 0;
}
