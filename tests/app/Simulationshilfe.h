#pragma once
// Helpers for tests that go through the program's list of simulations.
#include "SimFenster.h"
#include "Simulationen.h"
#include "StartwerteDlg.h"
#include "Testhilfe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// The place of a simulation in the list, by its name (its folder sim/<name>/).
inline int nummer(const QString& name)
{
    for (int nr = 0; nr < Simulationen().size(); ++nr)
        if (Simulationen()[nr].name == name)
            return nr;
    return -1;
}

// The count nearest to `anzahl` that the dialog accepts.
inline int erlaubt(const StartwerteDlg* d, int anzahl) { return qBound(d->art().min, anzahl, d->art().max); }

// Opens simulation nr: `dialog` answers its start-values dialog, `inFenster` then
// works in the open window, which is closed afterwards if still open.
inline void oeffnen(int nr, std::function<void(StartwerteDlg*)> dialog, std::function<void(SimFenster*)> inFenster)
{
    dialogDannFenster<StartwerteDlg, SimFenster>(dialog, inFenster);
    Simulationen()[nr].fenster().zeigenModal();
}

// Opens simulation nr, accepts its dialog with the count nearest to `anzahl` it
// accepts and no delay, runs one series and hands the window to f.
inline void serieIn(int nr, int anzahl, std::function<void(SimFenster*)> f)
{
    eineSerie<StartwerteDlg, SimFenster>([anzahl](StartwerteDlg* d) { return QString::number(erlaubt(d, anzahl)); },
                                         f);
    Simulationen()[nr].fenster().zeigenModal();
}
