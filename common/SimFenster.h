#pragma once
#include "Fensterzustand.h"
#include "Kennzahlen.h"
#include "Lauf.h"
#include "Serienstand.h"
#include "Serienverteilung.h"
#include "Testgeraet.h"
#include "Vergleich.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QEventLoop;
class QGroupBox;
class QLabel;
class QMenu;
class QPrinter;
class Malflaeche;
class Platte;
class StartwerteDlg;

// The window's third menu item, after "S&imulation", by what it does.
enum class DrittesMenue {
    Keines,
    Kennzahlen,       // "&Kennzahlen": key figures of the last series
    Zusatzberechnung, // "&Zusatzberechnung": shown once per series, then disabled
};

// What differs between the simulation windows built on this frame.
struct FensterArt {
    QString titel;          // window caption
    int hilfe = 100;        // help topic
    QString speichern;      // caption of the save submenu ("S&peichern" / "&Speichern")
    DrittesMenue drittes = DrittesMenue::Kennzahlen;
    QString dateiname;      // default name of a saved picture
    QString ueberschrift;   // title shown before start values are accepted
    QString ueberschriftAbbruch; // title after the dialog was cancelled; empty: the same
    int faktor = 100;       // delay (Fensterzustand::Faktor) stored when the window opens
    QSize client{1016, 714};
    QString stoppenStart = QCoreApplication::translate("Lauf", Lauf::TextAnhalten);
    // ErgebnisDa only once the series has ended: while it runs, a repaint shows the
    // bare table and the results stand only where the series itself wrote them.
    bool ergebnisNachSerie = false;
    // The box that shows the accepted count of repetitions; an empty frame: none.
    QRect anzahl{760, 60, 249, 50};
    QString anzahlTitel = QCoreApplication::translate("SimFenster", " Anzahl der Wiederholungen ");
    QRect anzahlEtikett{2, 21, 245, 27};
    // The menu offers the hypothesis test for the window's device (testgeraet()).
    bool testgeraet = false;
};

// The frame of every simulation window: its menu and menu states, the steps when
// it opens, the protocol around the start-values dialog and around a series,
// help, and closing. A window adds its own contents through the hooks.
class SimFenster : public QMainWindow, public Serienstand {
    Q_OBJECT
public:
    explicit SimFenster(const FensterArt& art, QWidget* eltern = nullptr);
    ~SimFenster() override;

    // Opens the window modally and returns when it has closed.
    void zeigenModal();

    const FensterArt& art() const { return m_art; }
    bool serieLaeuft() const override { return m_serie; }
    // The open window's state: counts of the series, flags, the last series' seed.
    const Fensterzustand& zustand() const { return z; }
    // The window's start-values dialog, created on first use.
    virtual StartwerteDlg& startwerteDialog() = 0;
    QWidget* flaeche() const { return m_flaeche; }
    // A paint box over the whole client area, beneath every control, for a window
    // that paints on its own surface; made on first use.
    Malflaeche* fensterMalflaeche();
    // A white panel at r in the client area and the paint box that fills it inside
    // its bevel (the windows' table and chart boxes).
    Malflaeche* weisseMalflaeche(const QRect& r, Platte*& rahmen);
    // The window's tables as they show the last series, row by row, for a
    // spreadsheet; empty where the window has none.
    virtual QList<QStringList> csvTabelle() const { return {}; }
    // The outcomes of the last series beside their exact probabilities, in the
    // order the window shows them; empty before a series.
    virtual QList<VergleichsWert> vergleichsWerte() const { return {}; }
    // What "Serien sammeln" offers for the accepted start values: counts of an event
    // (each also as its relative frequency) and means of the outcomes' values;
    // empty where the window offers nothing, which leaves the item disabled.
    // By default each outcome the comparison knows, and their mean where they are numbers.
    virtual QList<Sammelgroesse> sammelGroessen() const { return Sammelgroesse::ausErgebnissen(vergleichsWerte()); }
    // The device the accepted start values describe, for the hypothesis test; none
    // where they describe no single coin, die or two-colour urn.
    virtual std::optional<Testgeraet> testgeraet() const { return std::nullopt; }
    // The hypothesis test, where the program links it: its menu caption (a source
    // text of the context "SimFenster", translated when a window is made) and what
    // opens it for a device, returning when it has closed. Set by that
    // simulation's own folder; without it no window offers the item.
    struct Hypothesenaufruf {
        const char* menue = nullptr;
        void (*oeffnen)(const Testgeraet& geraet) = nullptr;
    };
    static Hypothesenaufruf hypothese;
    // Trials done in the current or last series (after ESC fewer than planned).
    virtual int versucheGetan() const;
    // The last series against its theory, over the trials done.
    Vergleich vergleich() const;
    // What "&CSV-Datei" writes: the window's tables, an empty line, the comparison.
    QList<QStringList> csvAusgabe() const;
    // The printer the print dialog sets up; kept between prints.
    QPrinter& drucker();

    QAction* menSchliessen = nullptr;
    QMenu* Formular = nullptr;
    QMenu* Speichern = nullptr;
    QAction* Zwischenablage = nullptr;
    QAction* Datei = nullptr;
    QAction* CsvDatei = nullptr;
    QAction* Drucken = nullptr;
    QAction* Startwerte = nullptr;
    QAction* Simulation = nullptr;
    QAction* Drittes = nullptr; // the third item, where the window has one
    QAction* menVergleich = nullptr; // "&Vergleich", offered with the third item
    QAction* menSammeln = nullptr;   // "Serien sa&mmeln", offered once start values are set
    QAction* menHypothese = nullptr; // the hypothesis test, where the window can have a device
    QAction* Erklaerung = nullptr;
    QAction* Stoppen = nullptr;
    QLabel* lblStartwert = nullptr; // the last series' seed, at the menu bar's right
    Platte* pnlUeberschrift = nullptr;
    QLabel* lblOben = nullptr;
    QGroupBox* grpWH = nullptr; // the count box, where the window has one
    QLabel* lblWH = nullptr;

public slots:
    void StartwerteClick();
    void SimulationClick();
    void StoppenClick();
    void DrittesClick();
    void KennzahlenClick();
    void VergleichClick();
    void SammelnClick();
    void HypotheseClick();
    void ErklaerungClick();
    void menSchliessenClick();
    void ZwischenablageClick();
    void DateiClick();
    void CsvDateiClick();
    void DruckenClick();

protected:
    // A value box's label: centred, bold 19 px, in the given colour.
    static QLabel* wertEtikett(QWidget* eltern, const QRect& r, const QString& text, const QColor& farbe = Qt::black);

    // The window's own preparation when it opens, before the start values.
    virtual void vorbereiten() {}
    // Right after the dialog closed, accepted or not (models, probabilities); when
    // accepted, Wiederholungen already holds the dialog's count.
    virtual void nachDialog(bool angenommen) { Q_UNUSED(angenommen); }
    // Shows or hides the boxes that show the accepted values; here the count box.
    virtual void wertAnzeigenZeigen(bool an);
    // The heading once start values are accepted.
    virtual QString beschreibung() const = 0;
    // Repaints every table and chart from the current state.
    virtual void allesNeuZeichnen() = 0;
    // Before a series: clears what a previous series painted.
    virtual void vorSerie() { allesNeuZeichnen(); }
    virtual void simulieren() = 0;
    // The key figures of the last series.
    virtual Kennzahlen kennzahlenBerechnen() const { return {}; }
    // Whether the third item is offered after a series.
    virtual bool drittesNachSerie() const { return true; }
    // The additional calculation behind the third item.
    virtual void zusatzberechnung() {}
    // After a series, once its results are drawn again, before the menu is offered.
    virtual void nachSerie() {}
    // When the window closes: frees what it created when it opened.
    virtual void freigeben() {}

    void closeEvent(QCloseEvent* e) override;

    // Written by the frame and the series loop; the window's painters read it.
    Fensterzustand z;

private:
    void formActivate();
    void ueberschriftSetzen(const QString& text, bool titel);
    void startwertZeigen(const QString& text);
    void exportFreigeben(bool an);
    void menuWaehrendSerie(bool serie);
    void ergebnisMenueFreigeben(bool an);
    void hypotheseFreigeben();
    // Tells a screen reader once what the series just did (ended, paused, went on).
    void ansagen(const QString& text);
    static constexpr int AnsageVerzugMs = 300;

    FensterArt m_art;
    QWidget* m_flaeche = nullptr;
    Malflaeche* m_fensterMalflaeche = nullptr;
    QWidget* m_ansage = nullptr; // a notification a reader speaks; paints nothing
    int m_ansageNr = 0; // only the newest message is told
    QAction* m_formularAktion = nullptr;
    QPointer<QEventLoop> m_schleife;
    bool m_serie = false;
    bool m_schliessenAngefordert = false;
    bool m_offen = false;
    std::unique_ptr<QPrinter> m_drucker;
};
