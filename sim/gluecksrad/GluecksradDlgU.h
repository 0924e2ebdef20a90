#pragma once
#include "GluecksradModell.h"
#include "Leinwand.h"
#include "StartwerteDlg.h"

#include <QColor>
#include <array>

class Malflaeche;
class Platte;
class QGroupBox;
class QLabel;
class Radiogruppe;
class QScrollBar;

class TfrmGluecksradDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmGluecksradDlg& instanz();

    std::array<QGroupBox*, 4> grp{};     // grpA … grpD
    std::array<QScrollBar*, 3> scr{};    // scrA … scrC
    std::array<QLabel*, 4> pnl{};        // texts of pnlA … pnlD
    Platte* pnlKreis = nullptr;
    Malflaeche* pntKreis = nullptr;
    Radiogruppe* grpSektoren = nullptr;

    // The wheel set up, kept for the whole run of the program.
    const GluecksradWerte& werte() const { return m_rad; }
    // Every opening of the wheel's window starts from two sectors' angles.
    void winkelZuruecksetzen() { m_rad.winkel = StandardWinkel(2); }

    void grpSektorenClick(int index);
    void scrChange(int j);
    void pntKreisPaint(Leinwand& c);

protected:
    void eigeneAktivierung() override;
    void abgebrochen() override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TfrmGluecksradDlg();
    void winkelZeigen();

    GluecksradWerte m_rad;
    int m_zeigerWinkel = 0;
};
