#include "Befehlszeile.h"
#include "Malflaeche.h"
#include "StartU.h"
#include "Startmessung.h"
#include "Zufall.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // Read before any application object exists: --help works on any terminal, and
    // a normal start does not set up and tear down a second one first.
    QCoreApplication::setApplicationVersion(QStringLiteral(KUBARIX_VERSION));
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Befehlszeile b = BefehlszeileLesen(argumente);
    switch (b.aktion) {
    case Befehlszeile::HilfeZeigen:
    case Befehlszeile::VersionZeigen:
        std::fputs(b.text.toUtf8().constData(), stdout);
        return 0;
    case Befehlszeile::Fehler:
        std::fputs(b.text.toUtf8().constData(), stderr);
        return 2;
    case Befehlszeile::Starten:
        break;
    }
    Zufall::festerStartwertSetzen(b.startwert);
    // Qt reads the factor when the application object is made.
    if (b.skalierung)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*b.skalierung));

    QApplication app(argc, argv);
    AnwendungEinrichten();
    TfrmStart start;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = start.frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        start.move(r.topLeft());
    }
    // The other windows and dialogs are created once the start window is on the
    // screen. For the benchmark (KUBARIX_STARTMESSUNG) the program reports both
    // moments and ends.
    const bool messen = qEnvironmentVariableIsSet("KUBARIX_STARTMESSUNG");
    NachErstemBild(start.pntText, [messen] {
        if (messen)
            StartMelden("erstes-bild");
        FensterAnlegen();
        if (messen) {
            StartMelden("bereit");
            QApplication::quit();
        }
    });
    start.show();
    return app.exec();
}
