// Draws every picture the program ships and writes it below the tree's root given
// on the command line: the program's own into assets/bilder, each simulation's into
// sim/<name>/bilder, as the picture sources register them. Each as lossless PNG at
// 1x and, drawn anew at twice the resolution, at 2x (name@2x.png) for dense screens
// and scaled-up windows. The 1x pictures that were shipped as JPEG before keep
// exactly the pixels their JPEG gave, so the program looks the same at 1x. Output
// is deterministic, so reruns give the same files. With --programmsymbol it writes
// the program's icon instead, as the icon theme folders the package installs.

#include "Bildliste.h"
#include "Jpeg.h"
#include "Programmsymbol.h"
#include "Schreiben.h"
#include "Wuerfelbild.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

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

// The start picture's white ground lets the window's gradient through; at 1x with
// the tolerance that hid the JPEG noise, at 2x exactly white.
const Bildanmeldung startbilder("assets/bilder", {
    {"start_wuerfel", [](int f) {
         return f == 1 ? Jpeg::farbeTransparent(Jpeg::lesen(Jpeg::kodieren(startbild(1))), qRgb(255, 255, 255), 12)
                       : Jpeg::farbeTransparent(startbild(f), qRgb(255, 255, 255), 0);
     }},
});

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
        fehlerausgabe << "Aufruf: kubarix_bildgenerator <Wurzel des Quellbaums> [Bildnamen ohne Endung …]\n"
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

    // Names after the folder choose a few pictures, for quicker work on one of them.
    const QStringList auswahl = argumente.mid(2);
    for (const QString& gewuenscht : auswahl)
        if (std::none_of(Bildliste().begin(), Bildliste().end(),
                         [&](const Bildauftrag& b) { return gewuenscht == b.name; })) {
            fehlerausgabe << "Ein Bild „" << gewuenscht << "“ gibt es nicht.\n";
            return 2;
        }
    for (const Bildauftrag& b : Bildliste()) {
        if (!auswahl.isEmpty() && !auswahl.contains(b.name))
            continue;
        const QDir ordner(ziel.filePath(b.ordner));
        if (!ordner.exists()) {
            fehlerausgabe << "Den Ordner „" << QDir::toNativeSeparators(ordner.path()) << "“ gibt es nicht.\n";
            return 1;
        }
        for (int f : {1, 2}) {
            const QString pfad = ordner.filePath(b.name + (f == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png")));
            QString fehler;
            if (!pngSchreiben(b.zeichnen(f), pfad, &fehler)) {
                fehlerausgabe << fehler << "\n";
                return 1;
            }
            QTextStream(stdout) << pfad << "\n";
        }
    }
    return 0;
}
