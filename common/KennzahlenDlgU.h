#pragma once
#include "Formel.h"
#include "Kennzahlen.h"
#include "Leinwand.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>
#include <cstdint>
#include <optional>

class Malflaeche;
class QGroupBox;
class QLabel;
class QPushButton;

// A number text from x, centred vertically on y, bold; '.' shows as the interface
// language's decimal sign and '-' as a
// slightly raised en dash with room around it.
void ZahlSchreiben(Leinwand& c, int x, int y, const QColor& farbe, const QString& text, int groesse);

// Key figures of the last series beside those of its probability distribution.
// One dialog for the whole program; it shows what the window hands it.
class TfrmKennzahlenDlg : public QDialog {
    Q_OBJECT
public:
    static TfrmKennzahlenDlg& instanz();

    // Shows the key figures of a series and the seed that replays it, modally.
    void zeigen(const Kennzahlen& k, std::optional<std::uint64_t> startwert);

    QGroupBox* GrpHaufigkeit = nullptr;
    Malflaeche* pntH = nullptr;
    QGroupBox* Grpwahrscheinlichkeit = nullptr;
    Malflaeche* pntW = nullptr;
    QPushButton* btnErklaerung = nullptr;
    QPushButton* btnOk = nullptr;
    QLabel* lblStartwert = nullptr; // the series' seed, to replay it

    static void pntHPaint(Leinwand& c, const Kennzahlen& k);
    static void pntWPaint(Leinwand& c, const Kennzahlen& k);
    // The three figures of a block as shown: mean, variance, standard deviation of
    // the series (haeufigkeit) or of the distribution.
    static QStringList werte(const Kennzahlen& k, bool haeufigkeit);
    // The three figures of a block (of the series, or of the distribution) with
    // their names as a screen reader speaks them, Greek letters in words.
    QList<QPair<QString, QString>> vorlesbareWerte(bool haeufigkeit) const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TfrmKennzahlenDlg();

    Kennzahlen m_daten;
    std::optional<std::uint64_t> m_startwert;
};
