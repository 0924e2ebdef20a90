#include "GluecksradDlgU.h"

#include "GlobalU.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Zufall.h"

#include "Radiogruppe.h"
#include "Rollbalken.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

using namespace GluecksradModell;

int AnzSektoren = 2;
Winkelsatz Winkel = StandardWinkel(2);
std::array<QColor, 5> SektorFarben;
int ZeigerWinkel = 0;

Rad AktuellesRad() { return {AnzSektoren, Winkel}; }

void SektorenZeichnen(Leinwand& c, QPoint mitte, int r, int ueberstand, const Rad& rad)
{
    c.pinsel.stil = PinselStil::Voll;
    const int R = r + ueberstand;
    for (int j = 1; j <= rad.anzahl; ++j) {
        const int von = rad.grenze(j - 1), bis = rad.grenze(j);
        if (bis <= von)
            continue; // a sector of 0 degrees has nothing to show
        c.pinsel.farbe = SektorFarben[j];
        const QPoint a = Radialpunkt(mitte, R, von), b = Radialpunkt(mitte, R, bis);
        c.kreisausschnitt(mitte.x() - r, mitte.y() - r, mitte.x() + r, mitte.y() + r, a.x(), a.y(), b.x(), b.y());
    }
}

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
    a.escDurch = false;
    a.fokusAnzahl = true;
    a.hilfe = 103;
    a.ziel = &Wiederholungen;
    return a;
}

QString gradText(int w) { return QString::number(w) + QStringLiteral(" Grad"); }

// The pointer's points are measured clockwise on the screen.
QPoint zeigerPunkt(QPoint m, int l, int theta) { return Radialpunkt(m, l, -theta); }
} // namespace

TfrmGluecksradDlg& TfrmGluecksradDlg::instanz()
{
    static TfrmGluecksradDlg* dlg = new TfrmGluecksradDlg;
    return *dlg;
}

TfrmGluecksradDlg::TfrmGluecksradDlg() : StartwerteDlg(dialogArt())
{
    for (int i = 0; i < 4; ++i) {
        grp[i] = new QGroupBox(QStringLiteral(" Winkel für den Sektor %1 ").arg(i + 1), this);
        grp[i]->setGeometry(8, 5 + 100 * i, 320, i < 3 ? 90 : 60);
        auto* rahmen = new Platte(grp[i]);
        rahmen->setGeometry(10, i < 3 ? 58 : 25, 300, 25);
        pnl[i] = new QLabel(rahmen);
        pnl[i]->setGeometry(2, 1, 296, 23);
        pnl[i]->setAlignment(Qt::AlignCenter);
        if (i < 3) {
            scr[i] = new Rollbalken(grp[i]);
            scr[i]->setGeometry(10, 30, 300, 20);
            scr[i]->setRange(0, 360);
            scr[i]->setPageStep(10);
            connect(scr[i], &QScrollBar::valueChanged, this, [this, i] { scrChange(i + 1); });
        }
    }
    pnlKreis = new Platte(this, QColor(255, 255, 204));
    pnlKreis->setGeometry(335, 12, 140, 140);
    pntKreis = new Malflaeche(pnlKreis);
    pntKreis->setGeometry(2, 2, 136, 136);
    pntKreis->setHintergrund(QColor(255, 255, 204));
    pntKreis->setMalen(&pntKreisPaint);

    grpSektoren = new Radiogruppe(QStringLiteral(" Sektoren "),
                                  {QStringLiteral("2 Sektoren"), QStringLiteral("3 Sektoren"), QStringLiteral("4 Sektoren")},
                                  1, this);
    grpSektoren->setGeometry(335, 204, 140, 166);
    connect(grpSektoren, &Radiogruppe::geklickt, this, &TfrmGluecksradDlg::grpSektorenClick);
    tabReihenfolge(grpSektoren->knoepfe(), {scr[0], scr[1], scr[2]});
}

void TfrmGluecksradDlg::winkelZeigen()
{
    // The last sector's box moves up to follow the sectors shown.
    grp[1]->setVisible(AnzSektoren >= 3);
    grp[2]->setVisible(AnzSektoren >= 4);
    grp[3]->move(8, 5 + 100 * (AnzSektoren - 1));
    QPalette pal = pnl[3]->palette();
    pal.setColor(QPalette::WindowText, SektorFarben[AnzSektoren]);
    pnl[3]->setPalette(pal);

    scr[0]->setValue(Winkel[1]);
    pnl[0]->setText(gradText(Winkel[1]));
    if (AnzSektoren >= 3) {
        scr[1]->setValue(Winkel[2]);
        pnl[1]->setText(gradText(Winkel[2]));
    }
    if (AnzSektoren >= 4) {
        scr[2]->setValue(Winkel[3]);
        pnl[2]->setText(gradText(Winkel[3]));
    }
    pnl[3]->setText(gradText(Winkel[4]));
}

void TfrmGluecksradDlg::eigeneAktivierung()
{
    SektorFarben = {QColor(), QColor(255, 0, 102), QColor(102, 153, 51), QColor(102, 51, 255), QColor(153, 102, 153)};
    for (int i = 0; i < 4; ++i) {
        QPalette pal = pnl[i]->palette();
        pal.setColor(QPalette::WindowText, SektorFarben[i + 1]);
        pnl[i]->setPalette(pal);
    }
    AnzSektoren = grpSektoren->itemIndex() + 2;
    winkelZeigen();
    ZeigerWinkel = Zufall::zahl(360);
    pntKreis->neuZeichnen();
}

void TfrmGluecksradDlg::grpSektorenClick(int index)
{
    AnzSektoren = index + 2;
    Winkel = StandardWinkel(AnzSektoren);
    winkelZeigen();
    pntKreis->neuZeichnen();
}

void TfrmGluecksradDlg::scrChange(int j)
{
    QScrollBar* s = scr[j - 1];
    const Aenderung a = WinkelAendern(Winkel, j, s->value());
    if (a.meldung)
        Meldung::fehler(this, MeldungWinkelsumme);
    // Setting the bar back runs this handler once more with the kept angle.
    s->setValue(a.winkel);
    Winkel[j] = s->value();
    pnl[j - 1]->setText(gradText(Winkel[j]));
    Winkel[4] = 360 - Winkel[1] - Winkel[2] - Winkel[3];
    pnl[3]->setText(gradText(Winkel[4]));
    pntKreis->neuZeichnen();
}

void TfrmGluecksradDlg::abgebrochen()
{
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
    SektorenZeichnen(c, m, 60, 70, AktuellesRad());
    // The pointer, at a random place on every showing.
    const int l = 50, t = ZeigerWinkel;
    c.stift.breite = 4;
    c.ellipse(m.x() - 4, m.y() - 4, m.x() + 4, m.y() + 4);
    const QPoint spitze = zeigerPunkt(m, l - 10, t);
    auto linie = [&](QPoint a, QPoint b) {
        c.bewegeZu(a.x(), a.y());
        c.linieZu(b.x(), b.y());
    };
    linie(m, zeigerPunkt(m, 20, t + 180));
    linie(m, spitze);
    linie(spitze, zeigerPunkt(m, l - 20, t - 5));
    linie(spitze, zeigerPunkt(m, l - 20, t + 5));
    c.stift.breite = 1;
}
