#pragma once
#include "GeburtstagsModell.h"
#include "StartwerteDlg.h"

class QGroupBox;
class QLabel;
class QScrollBar;

class TfrmGeburtstageDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmGeburtstageDlg& instanz();

    QGroupBox* GrpGruppe = nullptr;
    QScrollBar* ScrGruppe = nullptr;
    QLabel* LblGruppe = nullptr;

    // The group size chosen, kept for the whole run of the program.
    const GeburtstagsWerte& werte() const { return m_werte; }

private:
    TfrmGeburtstageDlg();

    GeburtstagsWerte m_werte;
};
