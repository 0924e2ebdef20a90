#pragma once
#include "Leinwand.h"
#include "Meldung.h"
#include "Tastatur.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

// Runs f on the modal widget of type T as soon as one is the active modal widget:
// the way a test answers a dialog that exec() is about to wait on.
template <class T>
void beiModal(std::function<void(T*)> f, std::function<bool()> bereit = {})
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f, bereit] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && (!bereit || bereit())) {
            t->stop();
            t->deleteLater();
            f(w);
            // A failed check inside f must not leave a modal widget waiting forever.
            if (w->isVisible())
                w->close();
        }
    });
    t->start();
}

// Runs f after ms milliseconds of event processing (also inside a running series).
inline void spaeter(int ms, std::function<void()> f) { QTimer::singleShot(ms, f); }

// Answers the start-values dialog of type D, then works in the window of type F
// and closes it. The window's part waits for the window's own event loop: the
// dialog's loop may still run a round after the dialog has closed.
template <class D, class F>
void dialogDannFenster(std::function<void(D*)> dialog, std::function<void(F*)> fenster)
{
    auto dialogEbene = std::make_shared<int>(1 << 30);
    beiModal<D>([dialog, dialogEbene](D* d) {
        *dialogEbene = QThread::currentThread()->loopLevel();
        dialog(d);
    });
    beiModal<F>(
        [fenster](F* f) {
            fenster(f);
            if (f->isVisible())
                f->close();
        },
        [dialogEbene] { return QThread::currentThread()->loopLevel() < *dialogEbene; });
}

// Accepts the start-values dialog of type D with anzahl(d) trials and no delay, then
// runs one series in the window of type F and hands the window to f.
template <class D, class F>
void eineSerie(std::function<QString(D*)> anzahl, std::function<void(F*)> f)
{
    dialogDannFenster<D, F>(
        [anzahl](D* d) {
            d->edtAnzahl->setText(anzahl(d));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [f](F* w) {
            w->SimulationClick();
            f(w);
        });
}

// The texts drawn with their top-left corner inside the given box, in drawing order.
inline QString texteIn(const Leinwand& c, int x0, int x1, int y0, int y1)
{
    QString s;
    for (const auto& t : c.texte())
        if (t.pos.x() >= x0 && t.pos.x() < x1 && t.pos.y() >= y0 && t.pos.y() < y1)
            s += t.text;
    return s;
}

// Once per window test program: closing a window must not end it, and ESC is watched
// as in the program.
inline void fensterTestEinrichten()
{
    QApplication::setQuitOnLastWindowClosed(false);
    Tastatur::installieren();
}

// Before every test function: no message and no ESC left from the one before.
inline void fensterTestZuruecksetzen()
{
    Meldung::protokoll().clear();
    Tastatur::escZuruecksetzen();
}
