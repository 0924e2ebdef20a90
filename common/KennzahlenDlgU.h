#pragma once
#include "Leinwand.h"

#include <QDialog>
#include <QList>
#include <QPair>

class Malflaeche;
class QGroupBox;
class QLabel;
class QPushButton;

// Labels with '^' raising the next character and '!' turning it Greek (m → μ, s → σ).
void TextSchreiben(Leinwand& c, const QString& text, int x, int y, const QColor& farbe, int groesse, bool fett);
// A number text from x, centred vertically on y, bold; '.' shows as ',' and '-' as a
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
    // The three figures of a block (of the series, or of the distribution) with
    // their names as a screen reader speaks them, Greek letters in words.
    static QList<QPair<QString, QString>> vorlesbareWerte(bool haeufigkeit);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TfrmKennzahlenDlg();
};
