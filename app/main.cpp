#include "StartU.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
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
