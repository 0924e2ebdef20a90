#pragma once
#include <QMainWindow>

class Malflaeche;
class Leinwand;
class QAction;
class QLabel;
class SimFenster;

// Sets the application up as the program needs it and creates every dialog and
// window once, in a fixed order, before the start window is shown.
void ProgrammEinrichten();

class TfrmStart;
// For the benchmark: once the start window has painted itself, prints the peak
// memory and ends the program.
void StartmessungEinrichten(TfrmStart& start);

// The title page with the menu that opens the simulations.
class TfrmStart : public QMainWindow {
    Q_OBJECT
public:
    TfrmStart();

    Malflaeche* pntText = nullptr; // gradient and title lettering
    QLabel* imgWahr = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblHersteller = nullptr;

    QAction* Beenden = nullptr;
    QList<QAction*> simulationAktionen; // one per row of Simulationen()
    QAction* Erklaerung = nullptr;

    static void FormPaint(Leinwand& c, int aussenBreite, int aussenHoehe);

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
};
