/*
 * Builds the dialog that sets up the urn and keeps its choices in m_werte. Radio groups and scroll
 * bars write there as soon as they are touched, and the same handlers choose which of four ball
 * pictures is seen and whether the blue row appears. eigeneAktivierung copies the scroll bars once
 * more, and eigenePruefung asks the model whether the urn holds enough balls for the draws.
 */
#include "UrneDlgU.h"

#include "Malflaeche.h"
#include "Meldung.h"
#include "Radiogruppe.h"
#include "Rollbalken.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {592, 463};
    a.grpWH = {5, 315, 280, 90};
    a.y1 = 48;
    a.grpZeit = {305, 315, 280, 90};
    a.scrFaktor = {247, 25};
    a.lblLangsamX = 188;
    a.btnOk = {465, 420};
    a.btnAbbruch = {305, 420};
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}
} // namespace

// Created on the first call and not deleted by static destruction, so the choices last from one
// opening to the next.
TfrmUrneDlg& TfrmUrneDlg::instanz()
{
    static TfrmUrneDlg* dlg = new TfrmUrneDlg;
    return *dlg;
}

TfrmUrneDlg::TfrmUrneDlg() : StartwerteDlg(dialogArt())
{
    GrpZiehungen = new Radiogruppe(tr(" Anzahl der Ziehungen "),
                                   {tr("1 Ziehung"), tr("2 Ziehungen"),
                                    tr("3 Ziehungen")},
                                   1, this);
    GrpZiehungen->setGeometry(5, 8, 200, 120);
    GrpFarben = new Radiogruppe(tr(" Anzahl der Farben "),
                                {tr("2 Farben"), tr("3 Farben")}, 1, this);
    GrpFarben->setGeometry(215, 8, 200, 120);
    GrpZuruecklegen = new Radiogruppe(tr(" Zurücklegen "), {tr("mit"), tr("ohne")},
                                      1, this);
    GrpZuruecklegen->setGeometry(425, 8, 160, 121);
    connect(GrpZiehungen, &Radiogruppe::geklickt, this, &TfrmUrneDlg::GrpZiehungenClick);
    connect(GrpFarben, &Radiogruppe::geklickt, this, &TfrmUrneDlg::GrpFarbenClick);
    connect(GrpZuruecklegen, &Radiogruppe::geklickt, this, &TfrmUrneDlg::GrpZuruecklegenClick);

    GrpKugeln = new QGroupBox(tr(" Anzahl der Kugeln (1-50) "), this);
    GrpKugeln->setGeometry(5, 135, 410, 170);
    // Builds one colour's row of name, scroll bar and number. The slot captures copies of the two
    // pointers because the parameters are gone when it runs; ziel points into m_werte, which lives
    // as long as the dialog.
    auto reihe = [this](QLabel*& name, QScrollBar*& scr, QLabel*& anz, const QString& text, int x, int w, int y,
                        int* ziel) {
        name = etikett(GrpKugeln, text, QRect(x, y + 3, w, 17), Qt::AlignRight);
        scr = new Rollbalken(GrpKugeln);
        scr->setGeometry(110, y, 250, 25);
        scr->setRange(1, 50);
        scr->setPageStep(10);
        // Set before the connection is made, so this start value does not reach m_werte through
        // the slot; eigeneAktivierung reads it from the bar.
        scr->setValue(10);
        anz = etikett(GrpKugeln, QStringLiteral("10"), QRect(370, y + 3, 29, 17));
        connect(scr, &QScrollBar::valueChanged, this, [anz, ziel](int wert) {
            anz->setText(QString::number(wert));
            *ziel = wert;
        });
    };
    reihe(LblR, ScrRot, LblRAnz, tr("Rot"), 40, 49, 35, &m_werte.rot);
    reihe(LblS, ScrSchwarz, LblSAnz, tr("Schwarz"), 8, 81, 80, &m_werte.schwarz);
    reihe(LblB, ScrBlau, LblBAnz, tr("Blau"), 32, 57, 125, &m_werte.blau);
    // The start values have two colours, so the blue row begins hidden, as GrpFarbenClick would
    // leave it.
    for (QWidget* w : {static_cast<QWidget*>(LblB), static_cast<QWidget*>(ScrBlau), static_cast<QWidget*>(LblBAnz)})
        w->hide();

    pnlRahmen = new Platte(this);
    pnlRahmen->setGeometry(425, 144, 160, 160);
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when the pictures are
    // made below.
    static const char* const zuSehen[] = {QT_TR_NOOP("Eine rote Kugel"), QT_TR_NOOP("Eine rote und eine graue Kugel"),
                                          QT_TR_NOOP("Zwei rote Kugeln und eine graue"),
                                          QT_TR_NOOP("Eine rote, eine graue und eine blaue Kugel")};
    for (int i = 0; i < 4; ++i) {
        K[i] = bild(pnlRahmen, QStringLiteral("urne_k%1").arg(i + 1), tr(zuSehen[i]));
        K[i]->setVisible(i == 0);
    }
    tabReihenfolge(GrpZiehungen->knoepfe() + GrpFarben->knoepfe() + GrpZuruecklegen->knoepfe()
                   + QList<QWidget*>{ScrRot, ScrSchwarz, ScrBlau});
}

// Shows picture k (0 … 3) and hides the other three, so exactly one is seen.
void TfrmUrneDlg::bildZeigen(int k)
{
    for (int i = 0; i < 4; ++i)
        K[i]->setVisible(i == k);
}

void TfrmUrneDlg::GrpZiehungenClick(int index)
{
    m_werte.ziehungen = index + 1;
    // Three draws show whether a third colour takes part.
    bildZeigen(index < 2 ? index : (m_werte.farben == 3 ? 3 : 2));
}

// Index 0 means two colours and index 1 three. Hiding the blue row leaves its number as it was,
// ready for a return to three colours.
void TfrmUrneDlg::GrpFarbenClick(int index)
{
    m_werte.farben = index + 2;
    const bool blau = m_werte.farben == 3;
    LblB->setVisible(blau);
    ScrBlau->setVisible(blau);
    LblBAnz->setVisible(blau);
    // With one or two draws the picture does not depend on the number of colours.
    if (m_werte.ziehungen == 3)
        bildZeigen(blau ? 3 : 2);
}

void TfrmUrneDlg::GrpZuruecklegenClick(int index) { m_werte.mitZuruecklegen = index == 0; }

void TfrmUrneDlg::eigeneAktivierung()
{
    GrpKugeln->setTitle(tr("Anzahl der Kugeln (1–50)"));
    // Untouched scroll bars still give the values they show.
    m_werte.rot = ScrRot->value();
    m_werte.schwarz = ScrSchwarz->value();
    // Read with two colours as well; the model then leaves blue out of its counts.
    m_werte.blau = ScrBlau->value();
}

bool TfrmUrneDlg::eigenePruefung()
{
    // Without replacement a trial would otherwise reach into an empty urn.
    if (UrneModell::ausfuehrbar(m_werte))
        return true;
    Meldung::fehler(this, MeldungZuWenigKugeln());
    return false;
}
