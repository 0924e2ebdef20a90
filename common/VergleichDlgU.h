#pragma once
#include "Vergleich.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Vergleich mit der Theorie": the last series against its exact probabilities,
// Pearson's χ² test as a table, its degrees of freedom, χ², the share of simulated
// series with at least that χ² beside the χ²-distribution's approximation, and what
// that means in one sentence. Ctrl+C or "Kopieren" puts its picture on the clipboard.
// The table is one stop of the Tab chain; the arrow keys move within it.
class TfrmVergleichDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int Hilfekontext = 109;

    TfrmVergleichDlg(const Vergleich& v, QWidget* eltern);

    QTableWidget* tabelle = nullptr;
    QLabel* lblFreiheitsgrade = nullptr;
    QLabel* lblChi = nullptr;
    QLabel* lblAnteil = nullptr; // the simulated share and its number of series
    QLabel* lblP = nullptr;      // the approximation
    QLabel* lblSatz = nullptr;
    QLabel* lblHinweis = nullptr;
    QPushButton* btnKopieren = nullptr;
    QPushButton* btnErklaerung = nullptr;
    QPushButton* btnOk = nullptr;

    // The dialog as it shows itself, for the clipboard.
    QImage bild();

protected:
    void done(int r) override;
};
