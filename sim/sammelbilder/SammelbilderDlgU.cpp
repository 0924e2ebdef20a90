#include "SammelbilderDlgU.h"

#include "Rollbalken.h"

#include <QGroupBox>
#include <QLabel>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {512, 303};
    a.grpWH = {5, 130, 320, 70};
    a.grpZeit = {5, 210, 320, 90};
    a.scrFaktor = {300, 25};
    a.btnOk = {384, 265};
    a.btnAbbruch = {384, 220};
    a.hilfe = KUBARIX_HILFESEITE;
    return a;
}
} // namespace

TfrmSammelbilderDlg& TfrmSammelbilderDlg::instanz()
{
    static TfrmSammelbilderDlg* dlg = new TfrmSammelbilderDlg;
    return *dlg;
}

TfrmSammelbilderDlg::TfrmSammelbilderDlg() : StartwerteDlg(dialogArt())
{
    GrpBilder = new QGroupBox(tr(" Verschiedene Bilder (2–50; 6 wie bei einem Würfel) "), this);
    GrpBilder->setGeometry(5, 20, 500, 90);
    ScrBilder = new Rollbalken(GrpBilder);
    ScrBilder->setGeometry(15, 40, 400, 25);
    ScrBilder->setRange(SammelbilderWerte::MinBilder, SammelbilderWerte::MaxBilder);
    ScrBilder->setPageStep(5);
    ScrBilder->setValue(m_werte.bilder);
    LblBilder = etikett(GrpBilder, QString::number(m_werte.bilder), QRect(430, 43, 50, 17));
    ScrBilder->setAccessibleName(tr("Verschiedene Bilder"));
    connect(ScrBilder, &QScrollBar::valueChanged, this, [this](int wert) {
        LblBilder->setText(QString::number(wert));
        m_werte.bilder = wert;
    });
    tabReihenfolge({ScrBilder});
}
