#include "Befehlszeile.h"
#include "StartU.h"
#include "Zufall.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    Befehlszeile b;
    {
        // Read without a display, so that --help works on any terminal.
        QCoreApplication nurText(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0"));
        b = BefehlszeileLesen(QCoreApplication::arguments());
    }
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

    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("4.0"));
    ProgrammEinrichten();
    TfrmStart start;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = start.frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        start.move(r.topLeft());
    }
    start.show();
    if (qEnvironmentVariableIsSet("KUBARIX_STARTMESSUNG"))
        StartmessungEinrichten(start);
    return app.exec();
}
