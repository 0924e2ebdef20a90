/*
 * Lets the user choose between coin, die and wheel for the simulation and shows the matching
 * picture. The choice lives in m_werte.Auswahl: a click stores it at once, and each activation
 * sets the radio group and the picture from it again. bildZeigen has to follow a change of the
 * choice, since it alone decides which picture is visible.
 */
#include "GrenzwertDlgU.h"

#include "Malflaeche.h"
#include "Radiogruppe.h"

#include <QLabel>
#include <QPushButton>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {572, 353};
    a.grpWH = {8, 178, 320, 80};
    a.y1 = 40;
    a.grpZeit = {8, 260, 320, 90};
    a.scrFaktor = {300, 25};
    a.btnOk = {440, 315};
    a.btnAbbruch = {440, 265};
    a.min = GrenzwertModell::MinVersuche;
    a.max = GrenzwertModell::MaxVersuche;
    a.standard = QStringLiteral("500");
    // A fixed text that does not follow min and max; it has to be changed along with them.
    a.bereich = QStringLiteral("500–5000");
    // Digits only, silently; Enter stays where it is; ESC still cancels.
    a.piepen = false;
    a.enterWeiter = false;
    a.capsAus = false;
    a.fokusAnzahl = true;
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}
} // namespace

TfrmGrenzwertDlg& TfrmGrenzwertDlg::instanz()
{
    static TfrmGrenzwertDlg* dlg = new TfrmGrenzwertDlg;
    return *dlg;
}

TfrmGrenzwertDlg::TfrmGrenzwertDlg() : StartwerteDlg(dialogArt())
{
    btnAbbrechen = btnAbbruch;
    grpAuswahl = new Radiogruppe(tr(" Simulationsauswahl "),
                                 {tr("Werfen einer Münze"), tr("Werfen eines Würfels"),
                                  tr("Drehen eines Glücksrades")},
                                 1, this);
    grpAuswahl->setGeometry(8, 10, 320, 162);
    connect(grpAuswahl, &Radiogruppe::geklickt, this, &TfrmGrenzwertDlg::grpAuswahlClick);

    pnlRahmen = new Platte(this);
    pnlRahmen->setGeometry(335, 18, 230, 154);
    const char* namen[] = {"muenze", "wuerfel", "gluecksrad"};
    static const char* const zuSehen[] = {QT_TR_NOOP("Relative Häufigkeiten beim Münzwurf, die sich einpendeln"),
                                          QT_TR_NOOP("Relative Häufigkeiten beim Würfeln, die sich einpendeln"),
                                          QT_TR_NOOP("Relative Häufigkeiten beim Glücksrad, die sich einpendeln")};
    // Holds the addresses of the three members, so the loop can store each new label in its own
    // one. The order must match namen, zuSehen and the radio buttons.
    QLabel** bilder[] = {&img1, &img2, &img3};
    for (int i = 0; i < 3; ++i)
        *bilder[i] = bild(pnlRahmen, QStringLiteral("grenzwert_%1").arg(QLatin1String(namen[i])), tr(zuSehen[i]));
    bildZeigen();
    tabReihenfolge({}, {}, grpAuswahl->knoepfe());
}

void TfrmGrenzwertDlg::bildZeigen()
{
    // The three pictures share one frame, so only the one for the choice may show: 0 coin, 1 die,
    // 2 wheel.
    img1->setVisible(m_werte.Auswahl == 0);
    img2->setVisible(m_werte.Auswahl == 1);
    img3->setVisible(m_werte.Auswahl == 2);
}

void TfrmGrenzwertDlg::grpAuswahlClick(int index)
{
    m_werte.Auswahl = index;
    bildZeigen();
}

void TfrmGrenzwertDlg::eigeneAktivierung()
{
    grpAuswahl->setItemIndex(m_werte.Auswahl);
    bildZeigen();
}
