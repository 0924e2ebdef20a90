/*
 * Fills one reusable modal dialog with two painted blocks, the figures of a series above and those
 * of the distribution below. zeigen stores the figures and the seed, then exec leads to showEvent,
 * which refreshes the label and both paint boxes. The paint callbacks read m_daten when they run,
 * and the spoken descriptions draw on the same werte texts. Number texts are measured first and
 * then drawn by the same routine, which lets long ones move left.
 */
#include "KennzahlenDlgU.h"

#include "Tabellenmaler.h"
#include "Leinwand.h"
#include "Hilfe.h"
#include "Einpassung.h"
#include "Malflaeche.h"
#include "Vorlesen.h"
#include "Skala.h"
#include "Sprache.h"
#include "Zahltext.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <cmath>

namespace {
// ZahlSchreiben's lettering; draws only where `zeichnen`, and returns how far it ran.
int zahlSetzen(Leinwand& c, int x, int y, const QColor& farbe, const QString& text, int groesse, bool zeichnen)
{
    c.schrift.name = Schriftart;
    c.schrift.fett = true;
    c.schrift.farbe = farbe;
    c.schrift.groesse = groesse;
    c.pinsel.stil = PinselStil::Keiner;
    const int oben = y - c.textHoehe(text) / 2;
    int d = 0;
    for (QChar z : text) {
        // Replaced before measuring, so the width returned belongs to the character shown.
        if (z == QLatin1Char('.'))
            z = Dezimalzeichen();
        if (z == QLatin1Char('-')) {
            if (zeichnen)
                c.textAus(x + d + 2, oben - 1, QString(QChar(0x2013)));
            // The dash is drawn 2 pixels in, and the advance is a hyphen's width plus 8; the
            // measuring pass adds the same amount, so both passes agree.
            d += 8 + c.textBreite(QStringLiteral("-"));
        } else {
            if (zeichnen)
                c.textAus(x + d, oben, z);
            d += c.textBreite(z);
        }
    }
    return d;
}

// The key figures start at x 360; one that would run past the box's right edge
// (six characters and more) ends at the edge instead, so every digit shows.
void kennzahlSchreiben(Leinwand& c, int y, const QColor& farbe, const QString& text)
{
    constexpr int X = 360, Groesse = 12;
    // This pass only measures, so its x does not matter. On a canvas 406 wide, a text of 40 pixels
    // starts at 360, while one of 60 starts at 346 and ends at the edge.
    const int breite = zahlSetzen(c, 0, y, farbe, text, Groesse, false);
    ZahlSchreiben(c, qMin(X, c.groesse().width() - breite), y, farbe, text, Groesse);
}
} // namespace

void ZahlSchreiben(Leinwand& c, int x, int y, const QColor& farbe, const QString& text, int groesse)
{
    zahlSetzen(c, x, y, farbe, text, groesse, true);
}

namespace {
void fuehrungslinie(Leinwand& c, int x1, int y, int x2)
{
    c.bewegeZu(x1, y);
    c.linieZu(x2, y);
}
} // namespace

void TfrmKennzahlenDlg::pntHPaint(Leinwand& c, const Kennzahlen& k)
{
    const QColor navy = alsFarbe(Farbe::Navy);
    const QString mittelwert = tr("Mittelwert ( x )");
    const int ende1 = 10 + TextSchreiben(c, mittelwert, 10, 10, navy, 12, true);
    const int ende2 = 10 + TextSchreiben(c, tr("Empirische Varianz ( s^2 )"), 10, 40, navy, 12, true);
    const int ende3 = 10 + TextSchreiben(c, tr("Empirische Standardabweichung ( s )"), 10, 70, navy, 12, true);
    // The leaders start where the German labels leave room, later after a longer label.
    c.stift.farbe = navy;
    c.stift.breite = 1;
    c.stift.stil = StiftStil::Punktiert;
    // A leader starts 3 pixels behind its label when that reaches past the fixed start: a label
    // ending at 130 moves the first one from 120 to 133. It stops at 350, short of the usual
    // figure column at 360.
    fuehrungslinie(c, qMax(120, ende1 + 3), 25, 350);
    fuehrungslinie(c, qMax(205, ende2 + 3), 55, 350);
    fuehrungslinie(c, qMax(305, ende3 + 3), 85, 350);
    c.stift.breite = 2;
    c.stift.stil = StiftStil::Durchgehend;
    // The bar over x, wherever the label puts the x; a label without one gets none.
    if (const qsizetype xStelle = mittelwert.lastIndexOf(QLatin1Char('x')); xStelle >= 0) {
        // The bar's place is the width of the text before the x, measured in the label's own size
        // and weight; other values here would shift it off the letter.
        const int xLinks = 10 + TextBreite(c, mittelwert.left(xStelle), 12, true);
        fuehrungslinie(c, xLinks, 12, xLinks + 10);
    }
    const QStringList w = werte(k, true);
    kennzahlSchreiben(c, 20, navy, w[0]);
    kennzahlSchreiben(c, 50, navy, w[1]);
    kennzahlSchreiben(c, 80, navy, w[2]);
}

// Works like pntHPaint with the distribution's values, but needs no bar because the expected value
// is written as a Greek letter.
void TfrmKennzahlenDlg::pntWPaint(Leinwand& c, const Kennzahlen& k)
{
    const QColor maroon = alsFarbe(Farbe::Maroon);
    const int ende1 = 10 + TextSchreiben(c, tr("Erwartungswert ( !m )"), 10, 10, maroon, 12, true);
    const int ende2 = 10 + TextSchreiben(c, tr("Varianz ( !s^2 )"), 10, 40, maroon, 12, true);
    const int ende3 = 10 + TextSchreiben(c, tr("Standardabweichung ( !s )"), 10, 70, maroon, 12, true);
    c.stift.farbe = maroon;
    c.stift.breite = 1;
    c.stift.stil = StiftStil::Punktiert;
    fuehrungslinie(c, qMax(170, ende1 + 3), 25, 350);
    fuehrungslinie(c, qMax(115, ende2 + 3), 55, 350);
    fuehrungslinie(c, qMax(215, ende3 + 3), 85, 350);
    const QStringList w = werte(k, false);
    kennzahlSchreiben(c, 20, maroon, w[0]);
    kennzahlSchreiben(c, 50, maroon, w[1]);
    kennzahlSchreiben(c, 80, maroon, w[2]);
}

// The painters and vorlesbareWerte pick these by index, so the order must stay. The standard
// deviation is derived from the chosen variance: 2.25 gives 1.5.
QStringList TfrmKennzahlenDlg::werte(const Kennzahlen& k, bool haeufigkeit)
{
    const long double mitte = haeufigkeit ? k.Mittelwert : k.Erwartungswert;
    const long double varianz = haeufigkeit ? k.EmpVarianz : k.Varianz;
    return {KennzahlText(mitte), KennzahlText(varianz), KennzahlText(std::sqrt(varianz))};
}

QList<QPair<QString, QString>> TfrmKennzahlenDlg::vorlesbareWerte(bool haeufigkeit) const
{
    const QStringList namen = haeufigkeit ? QStringList{tr("Mittelwert (x quer)"), tr("Empirische Varianz (s Quadrat)"),
                                                        tr("Empirische Standardabweichung (s)")}
                                          : QStringList{tr("Erwartungswert (my)"), tr("Varianz (Sigma Quadrat)"),
                                                        tr("Standardabweichung (Sigma)")};
    const QStringList w = werte(m_daten, haeufigkeit);
    QList<QPair<QString, QString>> paare;
    for (int i = 0; i < namen.size(); ++i)
        paare.append({namen[i], w[i]});
    return paare;
}

TfrmKennzahlenDlg& TfrmKennzahlenDlg::instanz()
{
    // Created on the first call, which therefore has to come after the QApplication exists, and
    // not deleted here, so no widget is destroyed during static teardown. Its fixed captions are
    // translated once, at that moment.
    static TfrmKennzahlenDlg* dlg = new TfrmKennzahlenDlg;
    return *dlg;
}

TfrmKennzahlenDlg::TfrmKennzahlenDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Kennzahlen von Verteilungen"));
    setModal(true);
    setFixedSize(422, 333);
    setFont(Leinwand::qtSchrift({Schriftart, 12, true})); // bold Arial of 16 pixels

    auto block = [this](QGroupBox*& grp, Malflaeche*& pnt, const QString& titel, int oben, bool haeufigkeit) {
        auto malen = haeufigkeit ? &pntHPaint : &pntWPaint;
        grp = new QGroupBox(titel, this);
        grp->setGeometry(5, oben, 410, 130);
        pnt = new Malflaeche(grp);
        pnt->setGeometry(2, 21, 406, 107);
        pnt->setHintergrund(palette().color(QPalette::Window));
        // Captures malen by value, since the callback outlives the call of block; m_daten is
        // reached through this and so is read afresh at each painting.
        pnt->setMalen([this, malen](Leinwand& c) { malen(c, m_daten); });
        Vorlesen::beschreiben(pnt, Vorlesen::Art::Bild, titel.trimmed(), [this, haeufigkeit] {
            QStringList teile;
            for (const auto& [name, wert] : vorlesbareWerte(haeufigkeit))
                teile << tr("%1: %2").arg(name, wert);
            return teile.join(QStringLiteral("; "));
        });
    };
    block(GrpHaufigkeit, pntH, tr(" Häufigkeitsverteilung "), 10, true);
    block(Grpwahrscheinlichkeit, pntW, tr(" Wahrscheinlichkeitsverteilung "), 150, false);

    btnErklaerung = new QPushButton(style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                                    tr("&Erklärung"), this);
    btnErklaerung->setGeometry(155, 290, 120, 35);
    // A focused auto-default button would take Enter; switching that off leaves Enter to OK.
    btnErklaerung->setAutoDefault(false);
    btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btnOk->setGeometry(295, 290, 120, 35);
    btnOk->setDefault(true);
    lblStartwert = new QLabel(this);
    lblStartwert->setGeometry(8, 288, 142, 40);
    QFont klein = font();
    klein.setPixelSize(12);
    klein.setBold(false);
    lblStartwert->setFont(klein);
    lblStartwert->setWordWrap(true);
    lblStartwert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(btnErklaerung, &QPushButton::clicked, this, [] { Hilfe::zeigen(107); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { Hilfe::zeigen(107); });
}

void TfrmKennzahlenDlg::zeigen(const Kennzahlen& k, std::optional<std::uint64_t> startwert)
{
    // Both members must be set before exec, because showEvent reads them while exec runs; exec
    // returns once the dialog is closed.
    m_daten = k;
    m_startwert = startwert;
    Einpassung::dialogEinrichten(this);
    exec();
}

// The same dialog is shown again for later series, so what the previous one left is replaced here:
// without a seed the label is emptied, and the focus returns to OK wherever it was last.
void TfrmKennzahlenDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    lblStartwert->setText(m_startwert ? tr("Startwert der Serie:\n%1").arg(*m_startwert) : QString());
    pntH->neuZeichnen();
    pntW->neuZeichnen();
    btnOk->setFocus();
}

// Accepting, Escape and the close button all end up here, so the help is closed on each of these
// ways out, before the dialog itself.
void TfrmKennzahlenDlg::done(int r)
{
    Hilfe::schliessen();
    QDialog::done(r);
}
