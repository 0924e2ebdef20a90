#pragma once
#include "Lauf.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <memory>

class QAction;
class QEventLoop;
class QLabel;
class QMenu;
class QPrinter;
class Platte;

// What differs between the simulation windows built on this frame.
struct FensterArt {
    QString titel;          // window caption
    int hilfe = 100;        // help topic
    QString speichern;      // caption of the save submenu ("S&peichern" / "&Speichern")
    QString drittes;        // third item ("&Kennzahlen", …); empty: none
    QString dateiname;      // default name of a saved picture
    QString ueberschrift;   // title shown before start values are accepted
    int faktor = 100;       // delay stored when the window opens
    QSize client{1016, 714};
    QString stoppenStart = QString::fromUtf8(Lauf::TextAnhalten);
};

// The frame of every simulation window: its menu and menu states, the steps when
// it opens, the protocol around the start-values dialog and around a series,
// help, and closing. A window adds its own contents through the hooks.
class SimFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit SimFenster(const FensterArt& art, QWidget* eltern = nullptr);
    ~SimFenster() override;

    // Opens the window modally and returns when it has closed.
    void zeigenModal();

    const FensterArt& art() const { return m_art; }
    bool serieLaeuft() const { return m_serie; }
    QWidget* flaeche() const { return m_flaeche; }
    // The printer the print dialog sets up; kept between prints.
    QPrinter& drucker();

    QAction* menSchliessen = nullptr;
    QMenu* Formular = nullptr;
    QMenu* Speichern = nullptr;
    QAction* Zwischenablage = nullptr;
    QAction* Datei = nullptr;
    QAction* Drucken = nullptr;
    QAction* Startwerte = nullptr;
    QAction* Simulation = nullptr;
    QAction* Drittes = nullptr; // "&Kennzahlen" where the window has it
    QAction* Erklaerung = nullptr;
    QAction* Stoppen = nullptr;
    Platte* pnlUeberschrift = nullptr;
    QLabel* lblOben = nullptr;

public slots:
    void StartwerteClick();
    void SimulationClick();
    void StoppenClick();
    void KennzahlenClick();
    void ErklaerungClick();
    void menSchliessenClick();
    void ZwischenablageClick();
    void DateiClick();
    void DruckenClick();

protected:
    // The window's own preparation when it opens, before the start values.
    virtual void vorbereiten() {}
    // Shows the start-values dialog; true when the values were accepted.
    virtual bool dialogZeigen() = 0;
    // Right after the dialog closed, accepted or not (colours, probabilities).
    virtual void nachDialog() {}
    // Shows or hides the boxes that show the accepted values.
    virtual void wertAnzeigenZeigen(bool) {}
    // The heading once start values are accepted.
    virtual QString beschreibung() const = 0;
    // Repaints every table and chart from the current state.
    virtual void allesNeuZeichnen() = 0;
    // Before a series: clears what a previous series painted.
    virtual void vorSerie() { allesNeuZeichnen(); }
    virtual void simulieren() = 0;
    // Fills the key-figures data from the last series.
    virtual void kennzahlenBerechnen() {}
    // When the window closes: frees what it created when it opened.
    virtual void freigeben() {}

    void closeEvent(QCloseEvent* e) override;

private:
    void formActivate();
    void ueberschriftSetzen(const QString& text, bool titel);
    void exportFreigeben(bool an);
    void menuWaehrendSerie(bool serie);

    FensterArt m_art;
    QWidget* m_flaeche = nullptr;
    QAction* m_formularAktion = nullptr;
    QPointer<QEventLoop> m_schleife;
    bool m_serie = false;
    bool m_schliessenAngefordert = false;
    bool m_offen = false;
    std::unique_ptr<QPrinter> m_drucker;
};
