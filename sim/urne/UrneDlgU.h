#pragma once
#include "StartwerteDlg.h"
#include "UrneModell.h"

#include <array>

class Platte;
class QGroupBox;
class QLabel;
class QScrollBar;
class Radiogruppe;

class TfrmUrneDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmUrneDlg& instanz();

    Radiogruppe* GrpZiehungen = nullptr;
    Radiogruppe* GrpFarben = nullptr;
    Radiogruppe* GrpZuruecklegen = nullptr;
    QGroupBox* GrpKugeln = nullptr;
    QLabel* LblR = nullptr;
    QScrollBar* ScrRot = nullptr;
    QLabel* LblRAnz = nullptr;
    QLabel* LblS = nullptr;
    QScrollBar* ScrSchwarz = nullptr;
    QLabel* LblSAnz = nullptr;
    QLabel* LblB = nullptr;
    QScrollBar* ScrBlau = nullptr;
    QLabel* LblBAnz = nullptr;
    Platte* pnlRahmen = nullptr;
    std::array<QLabel*, 4> K{}; // K1 … K4

    // The urn set up, kept for the whole run of the program. Touching a control
    // changes it at once, also when the dialog is then cancelled.
    const UrneWerte& werte() const { return m_werte; }

    void GrpZiehungenClick(int index);
    void GrpFarbenClick(int index);
    void GrpZuruecklegenClick(int index);

protected:
    void eigeneAktivierung() override;
    bool eigenePruefung() override;

private:
    TfrmUrneDlg();
    void bildZeigen(int k);

    UrneWerte m_werte;
};
