#pragma once
#include "Serienverteilung.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

class Leinwand;
class Malflaeche;
class Platte;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;

// What the histogram of a collection shows: its classes with the simulated and the
// exact share of series, the previous collection's outline, μ, σ and the bands.
// Data only, so that the window, a test and the benchmark paint the same thing.
struct Histogrammdaten {
    struct Saeule {
        long double von = 0, bis = 0; // the class's ends on the value axis (half a step beyond its lattice points)
        long double simuliert = 0;    // share of series
        long double exakt = 0;
    };
    QList<Saeule> saeulen;
    QList<Saeule> vorige; // the previous collection, its shares scaled to this one's class width
    long double mu = 0, sigma = 0;
    long double links = 0, rechts = 1; // the value axis
    int dezimalen = 0;
    long long serien = 0;
    int vorigeN = 0;
    Serienverteilung::Art art = Serienverteilung::Art::Binomial;

    static Histogrammdaten aus(const Seriensammlung& s, const Klasseneinteilung& k);
};
void HistogrammZeichnen(Leinwand& c, const Histogrammdaten& d);

// "Serien sammeln": many series of n trials, drawn whole by the model, and the
// distribution of one statistic over them beside its exact distribution, with the
// σ-bands and their shares, the prediction interval and a table of the classes.
// A window of its own, opened for one simulation's start values.
class SammelFenster : public QDialog {
    Q_OBJECT
public:
    static constexpr int Hilfekontext = 113;
    static constexpr int KleinsteN = 10, GroessteN = 10000;
    static constexpr int KleinsteSerien = 10, GroessteSerien = 100000;
    static constexpr int HoechstensKlassen = 60;

    // `angebot`: the simulation's counts and means; each count is offered as a count
    // and as its relative frequency. `n`: the simulation's trials, as a start.
    SammelFenster(const QString& simulation, const QList<Sammelgroesse>& angebot, int n, QWidget* eltern);
    ~SammelFenster() override;

    // Collects with the values set, drawing as it goes; returns when done or ended by ESC.
    void sammeln();
    bool sammelt() const { return m_sammelt; }
    const QList<Sammelgroesse>& groessen() const { return m_groessen; }
    const Sammelgroesse& groesse() const { return m_groessen[m_gewaehlt]; }
    const std::optional<Seriensammlung>& sammlung() const { return m_sammlung; }
    const std::optional<Seriensammlung>& vorige() const { return m_vorige; }
    const Klasseneinteilung& klassen() const { return m_klassen; }
    Histogrammdaten histogramm() const;
    std::optional<std::uint64_t> startwert() const { return m_startwert; }

    // The tables as shown: the key figures, the bands, the classes.
    QList<QStringList> kennzahlenZeilen() const;
    QList<QStringList> bandZeilen() const;
    QList<QStringList> klassenZeilen() const;
    QList<QStringList> csvTabelle() const;
    // The histogram in words, for a screen reader.
    QString zusammenfassung() const;
    QImage bild();

    QComboBox* cmbGroesse = nullptr;
    QSpinBox* spnN = nullptr;
    QSpinBox* spnSerien = nullptr;
    QSpinBox* spnVerzoegerung = nullptr;
    QPushButton* btnSammeln = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnCsv = nullptr;
    QPushButton* btnJpg = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnSchliessen = nullptr;
    Malflaeche* pntHistogramm = nullptr;
    QLabel* lblVerteilung = nullptr;
    QLabel* lblKennzahlen = nullptr;
    QTableWidget* tabBaender = nullptr;
    QTableWidget* tabKlassen = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void tabellenFuellen();
    void kennzahlenZeigen();
    void knoepfeFreigeben();
    QString wertText(long double wert) const;
    QString klassenText(int i) const;
    int haeufigsteKlasse() const; // of the collection, the first of equals
    void pauseUmschalten();
    void csvSpeichern();
    void jpgSpeichern();
    void druckenClick();

    QString m_simulation;
    QList<Sammelgroesse> m_groessen;
    int m_gewaehlt = 0;
    std::optional<Seriensammlung> m_sammlung, m_vorige;
    Klasseneinteilung m_klassen, m_vorigeKlassen;
    int m_vorigeGroesse = -1;
    std::optional<std::uint64_t> m_startwert;
    bool m_sammelt = false, m_pause = false, m_abbruch = false, m_schliessen = false;
    Platte* m_rahmen = nullptr;
    std::unique_ptr<QPrinter> m_drucker;
};
