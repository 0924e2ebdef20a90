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

// The wheel the dialog sets up, kept for the whole run of the program.
extern int AnzSektoren;
extern GluecksradModell::Winkelsatz Winkel;
extern std::array<QColor, 5> SektorFarben; // 1 … 4
extern int ZeigerWinkel;

GluecksradModell::Rad AktuellesRad();

// The sectors as pies counter-clockwise from 3 o'clock, each in its colour with the
// pen's outline; radials through points at distance r + ueberstand.
void SektorenZeichnen(Leinwand& c, QPoint mitte, int r, int ueberstand, const GluecksradModell::Rad& rad);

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

    void grpSektorenClick(int index);
    void scrChange(int j);
    static void pntKreisPaint(Leinwand& c);

protected:
    void eigeneAktivierung() override;
    void abgebrochen() override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TfrmGluecksradDlg();
    void winkelZeigen();
};
