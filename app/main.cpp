#include "GlobalU.h"
#include "KennzahlenDlgU.h"
#include "StartU.h"
#include "Tastatur.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kubarix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kubarix"));
    // The start window hides while a simulation window is open: only "Beenden"
    // and closing the start window end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Tastatur::installieren();

    TfrmStart start;
    TfrmWuerfelDlg::instanz();
    TfrmKennzahlenDlg::instanz();
    TfrmWuerfel::instanz();

    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = start.frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        start.move(r.topLeft());
    }
    start.show();
    return app.exec();
}
