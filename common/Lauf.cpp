#include "Lauf.h"

#include "GlobalU.h"
#include "Tastatur.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace Lauf {

void start()
{
    Abbruch = false;
    Laeuft = true;
    Tastatur::escZuruecksetzen();
}

void warten()
{
    if (Faktor > 0)
        QThread::msleep(static_cast<unsigned long>(Faktor));
}

bool schritt()
{
    Abbruch = Tastatur::escGedrueckt();
    if (Abbruch)
        return true;
    // Without a delay, a thousand rounds of message processing a second keep the
    // window just as responsive and cost half as much as one round per trial.
    static QElapsedTimer seitVerarbeitung;
    if (Faktor > 0 || !seitVerarbeitung.isValid() || seitVerarbeitung.nsecsElapsed() >= 1000000) {
        QCoreApplication::processEvents();
        seitVerarbeitung.restart();
    }
    while (!Laeuft) {
        // Sleeps until something happens instead of spinning a core.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Abbruch = Tastatur::escGedrueckt();
        if (Abbruch)
            return true;
    }
    return false;
}

void umschalten(QAction* stoppen)
{
    Laeuft = !Laeuft;
    if (stoppen)
        stoppen->setText(QString::fromUtf8(Laeuft ? TextAnhalten : TextFortsetzen));
}

} // namespace Lauf
