/*
 * Lets the user set the number of sectors and their angles, with a live preview of the wheel. The
 * whole state is m_rad: the radio group sets the count and standard angles, the bars change angles
 * 1 to 3, and angle 4 is what they leave of the circle. winkelZeigen carries m_rad into the
 * widgets, scrChange carries a bar's value back into m_rad. As setting a bar fires scrChange,
 * m_rad has to be complete before winkelZeigen runs.
 */
#include "GluecksradDlgU.h"

#include "Radbild.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Zufall.h"

#include "Radiogruppe.h"
#include "Rollbalken.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {482, 523};
    a.grpWH = {8, 370, 320, 70};
    a.grpZeit = {8, 440, 320, 80};
    a.scrFaktor = {303, 20};
    a.y2 = 57;
    a.btnOk = {335, 485};
    a.btnAbbruch = {335, 405};
    a.knopf = {140, 35};
    // Digits only, silently; ESC in the count field is refused like any other key.
    a.escDurch = false;
    a.piepen = false;
    a.fokusAnzahl = true;
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}

QString gradText(int w) { return TfrmGluecksradDlg::tr("%1 Grad").arg(w); }

// The pointer's points are measured clockwise on the screen.
QPoint zeigerPunkt(QPoint m, int l, int theta) { return Radialpunkt(m, l, -theta); }
} // namespace

TfrmGluecksradDlg& TfrmGluecksradDlg::instanz()
{
    // Created on first use and kept, so the wheel set up survives closing the dialog.
    static TfrmGluecksradDlg* dlg = new TfrmGluecksradDlg;
    return *dlg;
}

TfrmGluecksradDlg::TfrmGluecksradDlg() : StartwerteDlg(dialogArt())
{
    for (int i = 0; i < 4; ++i) {
        // The last box takes the rest of the circle, whichever sector that is; the
        // German names it sector 4 all the same.
        grp[i] = new QGroupBox(i < 3 ? tr(" Winkel für den Sektor %1 ").arg(i + 1)
                                     : tr(" Winkel für den Sektor 4 ", "der letzte Sektor, wie viele es auch sind"),
                               this);
        grp[i]->setGeometry(8, 5 + 100 * i, 320, i < 3 ? 90 : 60);
        auto* rahmen = new Platte(grp[i]);
        rahmen->setGeometry(10, i < 3 ? 58 : 25, 300, 25);
        pnl[i] = new QLabel(rahmen);
        pnl[i]->setGeometry(2, 1, 296, 23);
        pnl[i]->setAlignment(Qt::AlignCenter);
        if (i < 3) {
            scr[i] = new Rollbalken(grp[i]);
            scr[i]->setGeometry(10, 30, 300, 20);
            // The range is set before the signal is connected, so building the dialog does not run
            // scrChange. The bars count from 0 but the angles from 1, hence i + 1 in the handler.
            scr[i]->setRange(0, 360);
            scr[i]->setPageStep(10);
            connect(scr[i], &QScrollBar::valueChanged, this, [this, i] { scrChange(i + 1); });
        }
    }
    pnlKreis = new Platte(this, QColor(255, 255, 204));
    pnlKreis->setGeometry(335, 12, 140, 140);
    pntKreis = new Malflaeche(pnlKreis);
    pntKreis->setAccessibleName(tr("Vorschau des Glücksrades mit diesen Sektoren"));
    pntKreis->setGeometry(2, 2, 136, 136);
    pntKreis->setHintergrund(QColor(255, 255, 204));
    pntKreis->setMalen([this](Leinwand& c) { pntKreisPaint(c); });

    grpSektoren = new Radiogruppe(tr(" Sektoren "),
                                  {tr("2 Sektoren"), tr("3 Sektoren"), tr("4 Sektoren")},
                                  1, this);
    grpSektoren->setGeometry(335, 204, 140, 166);
    connect(grpSektoren, &Radiogruppe::geklickt, this, &TfrmGluecksradDlg::grpSektorenClick);
    tabReihenfolge(grpSektoren->knoepfe(), {scr[0], scr[1], scr[2]});
}

void TfrmGluecksradDlg::winkelZeigen()
{
    // The last sector's box moves up to follow the sectors shown.
    const int anzahl = m_rad.anzahl;
    // A reference, not a copy: the setValue calls below can run scrChange, and the labels then
    // show the angles as it left them.
    const Winkelsatz& w = m_rad.winkel;
    grp[1]->setVisible(anzahl >= 3);
    grp[2]->setVisible(anzahl >= 4);
    // The boxes are 100 apart, so the last one lands at y = 105, 205 or 305 for 2, 3 or 4 sectors.
    // It also takes the colour of the sector it stands for, such as that of sector 2 on a wheel of
    // two.
    grp[3]->move(8, 5 + 100 * (anzahl - 1));
    QPalette pal = pnl[3]->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(SektorFarbe(anzahl)));
    pnl[3]->setPalette(pal);

    scr[0]->setValue(w[1]);
    pnl[0]->setText(gradText(w[1]));
    if (anzahl >= 3) {
        scr[1]->setValue(w[2]);
        pnl[1]->setText(gradText(w[2]));
    }
    if (anzahl >= 4) {
        scr[2]->setValue(w[3]);
        pnl[2]->setText(gradText(w[3]));
    }
    pnl[3]->setText(gradText(w[4]));
}

void TfrmGluecksradDlg::eigeneAktivierung()
{
    // Has to come before winkelZeigen, which gives the last label the colour of sector anzahl; the
    // other way round it would keep that of sector 4.
    for (int i = 0; i < 4; ++i) {
        QPalette pal = pnl[i]->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(SektorFarbe(i + 1)));
        pnl[i]->setPalette(pal);
    }
    m_rad.anzahl = grpSektoren->itemIndex() + 2;
    winkelZeigen();
    // Drawn here and not while painting, so the pointer keeps its place when the preview is
    // repainted after a change of angle.
    m_zeigerWinkel = Zufall::zahl(360);
    pntKreis->neuZeichnen();
}

void TfrmGluecksradDlg::grpSektorenClick(int index)
{
    m_rad.anzahl = index + 2;
    m_rad.winkel = StandardWinkel(m_rad.anzahl);
    winkelZeigen();
    pntKreis->neuZeichnen();
}

void TfrmGluecksradDlg::scrChange(int j)
{
    QScrollBar* s = scr[j - 1];
    Winkelsatz& w = m_rad.winkel;
    // With angles 120, 120, 0 and the first bar moved to 250, nothing would be left for the last
    // sector: the message appears and a.winkel is the old 120.
    const auto a = GluecksradModell::WinkelAendern(w, j, s->value());
    if (a.meldung)
        Meldung::fehler(this, MeldungWinkelsumme());
    // Setting the bar back runs this handler once more with the kept angle.
    s->setValue(a.winkel);
    w[j] = s->value();
    pnl[j - 1]->setText(gradText(w[j]));
    // Takes off the angles of hidden boxes too, so these must be 0 for the rest to be right. With
    // 100, 120 and 0 the last sector gets 140.
    w[4] = 360 - w[1] - w[2] - w[3];
    pnl[3]->setText(gradText(w[4]));
    pntKreis->neuZeichnen();
}

void TfrmGluecksradDlg::abgebrochen()
{
    // Cancelling goes back to two sectors; the direct call brings angles, bars and preview in line
    // with the selected button.
    grpSektoren->setItemIndex(0);
    grpSektorenClick(0);
}

void TfrmGluecksradDlg::mousePressEvent(QMouseEvent* e)
{
    // A click on the free background checks the count, without closing.
    StartwerteDlg::mousePressEvent(e);
    FehlerPruefung();
}

void TfrmGluecksradDlg::pntKreisPaint(Leinwand& c)
{
    const QPoint m(68, 68);
    c.stift.farbe = Qt::black;
    c.stift.breite = 1;
    // The sectors come first, as their filled pies would cover the pointer.
    SektorenZeichnen(c, m, 60, 70, m_rad);
    // The pointer, at a random place on every showing.
    const int l = 50, t = m_zeigerWinkel;
    c.stift.breite = 4;
    c.ellipse(m.x() - 4, m.y() - 4, m.x() + 4, m.y() + 4);
    const QPoint spitze = zeigerPunkt(m, l - 10, t);
    auto linie = [&](QPoint a, QPoint b) {
        c.bewegeZu(a.x(), a.y());
        c.linieZu(b.x(), b.y());
    };
    // The arrow has a tail of 20 opposite the tip, a tip at radius 40, well inside the rim at 60,
    // and two barbs that run back to radius 30, 5 degrees to either side.
    linie(m, zeigerPunkt(m, 20, t + 180));
    linie(m, spitze);
    linie(spitze, zeigerPunkt(m, l - 20, t - 5));
    linie(spitze, zeigerPunkt(m, l - 20, t + 5));
    c.stift.breite = 1;
}
