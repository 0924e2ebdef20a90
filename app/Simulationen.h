#pragma once
#include "Simulationsangaben.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

class SimFenster;

// The simulations the start window offers, in the order of its menu. The rows are
// written at build time from KUBARIX_SIMULATIONEN and each simulation's description
// (sim/<name>/Simulation.cmake); the caption's '&' marks the key that opens it.
struct Simulation {
    QString name;                           // its folder sim/<name>/, as in the build's list
    const char* menue;                      // German source text, translated by menueText()
    std::function<void()> dialogAnlegen;    // creates its start-values dialog once
    std::function<SimFenster&()> fenster;   // its window, created on first use
    const Simulationsangabe* angabe;        // the rest of its description

    QString menueText() const { return QCoreApplication::translate("Simulationen", menue); }
    QString titelText() const { return QCoreApplication::translate(angabe->titelKontext, angabe->titel); }
    QString imSatzText() const { return QCoreApplication::translate("Simulationen", angabe->imSatz); }
};

const QList<Simulation>& Simulationen();

// Every simulation in running text, "Würfel, Münzen … und das Gesetz der großen Zahlen";
// `uebersetzen` looks up a text by context and source (the command line asks before
// any application object, and so any translator, exists).
using Uebersetzer = QString (*)(const char* kontext, const char* quelle);
QString SimulationenAufgezaehlt(Uebersetzer uebersetzen = nullptr);

// One row of the registry: the description and the classes of its dialog and window.
template <class Dlg, class Fenster>
Simulation eintrag(const Simulationsangabe& a)
{
    return {QString::fromLatin1(a.name), a.menue, [] { Dlg::instanz(); },
            []() -> SimFenster& { return Fenster::instanz(); }, &a};
}
