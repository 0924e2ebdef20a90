#include "VerteilungsFenster.h"

#include "GlobalU.h"
#include "Lauf.h"
#include "Malflaeche.h"

#include <QGroupBox>
#include <QLabel>

VerteilungsFenster::VerteilungsFenster(const FensterArt& art, int tabelleLinks) : SimFenster(art)
{
    QWidget* c = flaeche();
    grpWH = new QGroupBox(QStringLiteral(" Anzahl der Wiederholungen "), c);
    grpWH->setGeometry(760, 60, 249, 50);
    lblWH = wertEtikett(grpWH, QRect(2, 21, 245, 27), QStringLiteral("0"));

    auto rahmen = [c](Platte*& p, Malflaeche*& m, const QRect& r) {
        p = new Platte(c, Qt::white);
        p->setGeometry(r);
        m = new Malflaeche(p);
        m->setGeometry(2, 2, r.width() - 4, r.height() - 4);
    };
    rahmen(pnlRahmen1, pntTab, QRect(tabelleLinks, 128, 400, 580));
    rahmen(pnlRahmen2, pntGraf, QRect(420, 128, 590, 580));
    pntTab->setMalen([this](Leinwand& l) { pntTabPaint(l); });
    pntGraf->setMalen([this](Leinwand& l) { pntGrafPaint(l); });
}

QLabel* VerteilungsFenster::wertEtikett(QWidget* eltern, const QRect& r, const QString& text, const QColor& farbe)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPixelSize(19);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
    return l;
}

void VerteilungsFenster::wertAnzeigenZeigen(bool an)
{
    grpWH->setVisible(an);
    if (an)
        lblWH->setText(QString::number(Wiederholungen));
}

void VerteilungsFenster::pntTabPaint(Leinwand& c)
{
    if (!StartwerteOk)
        return;
    const auto v = verteilung();
    Verteilungsanzeige::tabelleZeichnen(c, v);
    tabelleErgaenzen(c);
    if (ErgebnisDa) {
        for (const auto& a : v.werte)
            Verteilungsanzeige::zeileZeichnen(c, a, m_haeufigkeit[a.k], Wiederholungen);
        Verteilungsanzeige::summeZeichnen(c, v, Versuch, Wiederholungen);
    }
}

void VerteilungsFenster::pntGrafPaint(Leinwand& c)
{
    if (!StartwerteOk)
        return;
    const auto v = verteilung();
    SkalaMax = Verteilungsanzeige::grafikZeichnen(c, v, Wiederholungen);
    Balkenbreite = v.balkenbreite;
    // A covered window comes back whole: the bars are drawn again from the counts.
    if (ErgebnisDa)
        for (const auto& a : v.werte)
            if (m_haeufigkeit[a.k] > 0)
                Verteilungsanzeige::balkenZeichnen(c, v, a, m_haeufigkeit[a.k], SkalaMax);
}

void VerteilungsFenster::allesNeuZeichnen()
{
    pntTab->neuZeichnen();
    pntGraf->neuZeichnen();
}

void VerteilungsFenster::vorSerie()
{
    // Rows the new series has not reached yet must not show the last series' counts.
    m_haeufigkeit.fill(0);
    Versuch = 0;
    allesNeuZeichnen();
}

void VerteilungsFenster::simulieren()
{
    const auto v = verteilung();
    const auto zu = v.nachK();
    Leinwand& tab = pntTab->leinwand();
    Leinwand& graf = pntGraf->leinwand();

    m_haeufigkeit.fill(0);
    Lauf::start();
    Balkenbreite = v.balkenbreite;
    for (int i = 1; i <= Wiederholungen; ++i) {
        Versuch = i;
        const int k = versuchZiehen();
        ++m_haeufigkeit[k];
        if (const auto* a = zu[k])
            Verteilungsanzeige::ergebnisZeichnen(tab, graf, v, *a, m_haeufigkeit[k], Wiederholungen, SkalaMax);
        Lauf::warten();
        Verteilungsanzeige::summeZeichnen(tab, v, i, Wiederholungen);
        if (Lauf::schritt())
            break;
    }
    pntTab->sofortZeigen();
    pntGraf->sofortZeigen();
}
