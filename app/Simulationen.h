#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

class SimFenster;

// The simulations the start window offers, in the order of its menu. The caption's
// '&' marks the key that opens it. Adding a simulation is adding a row here and its
// name to the list in CMakeLists.txt.
struct Simulation {
    QString name;                           // its folder sim/<name>/, as in the build's list
    const char* menue; // German source text, translated by menueText()
    std::function<void()> dialogAnlegen;    // creates its start-values dialog once
    std::function<SimFenster&()> fenster;   // its window, created on first use

    QString menueText() const { return QCoreApplication::translate("Simulationen", menue); }
};

const QList<Simulation>& Simulationen();
