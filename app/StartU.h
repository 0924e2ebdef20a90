#pragma once
#include "KoordU.h"

#include <QImage>
#include <QMainWindow>
#include <future>

class Malflaeche;
class Leinwand;
class QAction;

// Sets the application up as the program needs it: names, the texts of the
// interface language, the keyboard watch.
void AnwendungEinrichten();
// Installs Qt's own texts and, for English, ours, for AktuelleSprache(); replaces
// what an earlier call installed. Needs an application object.
void UebersetzungenLaden();
// Creates every dialog and simulation window once, in a fixed order. The program
// does it right after the start window's first paint, so that the window is not
// held back by windows nobody sees yet; each of them is also created when first
// asked for, should a click come first.
void FensterAnlegen();
// Both at once, for tests and the benchmark.
void ProgrammEinrichten();

// The title page with the menu that opens the simulations.
class TfrmStart : public QMainWindow {
    Q_OBJECT
public:
    TfrmStart();

    // Gradient, title lettering, the dice and the two lines at the bottom, painted
    // straight onto the screen: one surface, no picture of it kept.
    Malflaeche* pntText = nullptr;
    // The dice, their white ground transparent.
    const QImage& imgWahr() const;

    static constexpr QPoint BildOrt{296, 184};

    QAction* Beenden = nullptr;
    QAction* Erklaerung = nullptr;

    void FormPaint(Leinwand& c, int aussenBreite, int aussenHoehe);
    // What lies above that painting: the picture of the dice, the version and the
    // maker's notice, each centred on its line.
    void ObenAufZeichnen(Leinwand& c) const;

public slots:
    // Opens simulation nr of Simulationen() and returns when its window has closed.
    void SimulationClick(int nr);
    void ErklaerungClick();
    void BeendenClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormActivate();

    // Decoded beside the building of the window and its wait for the screen, taken
    // at the first paint.
    mutable std::future<QImage> m_bildLaden;
    mutable QImage m_imgWahr;
    // The titles' world, set by each painting.
    Koordinaten m_koordinaten;
};
