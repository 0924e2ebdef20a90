#pragma once
#include "Leinwand.h"

#include <QDialog>

class Malflaeche;
class QGroupBox;
class QLabel;
class QPushButton;

// Labels with '^' raising the next character and '!' turning it Greek (m → μ, s → σ);
// returns the width written.
int TextSchreiben(Leinwand& c, const QString& text, int x, int y, const QColor& farbe, int groesse, bool fett);
// A number text from x, centred vertically on y, bold; '.' shows as the interface
// language's decimal sign and '-' as a
// slightly raised en dash with room around it.
void ZahlSchreiben(Leinwand& c, int x, int y, const QColor& farbe, const QString& text, int groesse);

// Key figures of the last series beside those of its probability distribution.
// One dialog for the whole program; it only reads the key-figures data.
class TfrmKennzahlenDlg : public QDialog {
    Q_OBJECT
public:
    static TfrmKennzahlenDlg& instanz();

    QGroupBox* GrpHaufigkeit = nullptr;
    Malflaeche* pntH = nullptr;
    QGroupBox* Grpwahrscheinlichkeit = nullptr;
    Malflaeche* pntW = nullptr;
    QPushButton* btnErklaerung = nullptr;
    QPushButton* btnOk = nullptr;
    QLabel* lblStartwert = nullptr; // the series' seed, to replay it

    static void pntHPaint(Leinwand& c);
    static void pntWPaint(Leinwand& c);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TfrmKennzahlenDlg();
};
