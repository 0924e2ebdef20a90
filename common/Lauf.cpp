#include "Lauf.h"

#include "Tastatur.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace Lauf {

namespace {
// Without a delay, a thousand rounds of message processing a second keep the
// window just as responsive and cost half as much as one round per trial.
void verarbeiten(const Fensterzustand& z)
{
    static QElapsedTimer seitVerarbeitung;
    if (z.Faktor > 0 || !seitVerarbeitung.isValid() || seitVerarbeitung.nsecsElapsed() >= 1000000) {
        QCoreApplication::processEvents();
        seitVerarbeitung.restart();
    }
}

// An ESC pressed before the series is forgotten.
void start(Fensterzustand& z)
{
    z.Abbruch = false;
    z.Laeuft = true;
    Tastatur::escZuruecksetzen();
}

// Ends a trial; true when the series is to end here.
bool schritt(Fensterzustand& z, const std::function<void()>& inPause)
{
    z.Abbruch = Tastatur::escGedrueckt();
    if (z.Abbruch)
        return true;
    verarbeiten(z);
    while (!z.Laeuft) {
        if (inPause)
            inPause();
        // Sleeps until something happens instead of spinning a core.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        z.Abbruch = Tastatur::escGedrueckt();
        if (z.Abbruch)
            return true;
    }
    return false;
}
} // namespace

void warten(const Fensterzustand& z)
{
    if (z.Faktor <= 0)
        return;
    // The delay goes on answering a screen reader's questions, which come over the
    // bus and wait for their answer: a sleep keeps it waiting until the next trial,
    // and it falls behind, with the pupil's keys in its queue. Keys and clicks wait
    // for the trial's end, as without a reader.
    QEventLoop schleife;
    QTimer::singleShot(z.Faktor, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

void zwischendurch(const Fensterzustand& z) { verarbeiten(z); }

int serie(Fensterzustand& z, int anzahl, const Serie& s)
{
    start(z);
    int getan = 0;
    for (int i = 1; i <= anzahl; ++i) {
        if (s.versuchZaehlen)
            z.Versuch = i;
        s.versuch(i);
        getan = i;
        if (schritt(z, s.inPause))
            break;
    }
    return getan;
}

void umschalten(Fensterzustand& z, QAction* stoppen)
{
    z.Laeuft = !z.Laeuft;
    if (stoppen)
        stoppen->setText(QCoreApplication::translate("Lauf", z.Laeuft ? TextAnhalten : TextFortsetzen));
}

} // namespace Lauf
