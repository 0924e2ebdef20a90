#include "WuerfelU.h"

#include "GlobalU.h"
#include "Malflaeche.h"
#include "WuerfelDlgU.h"

#include <QGroupBox>
#include <QLabel>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = QStringLiteral("Würfel");
    a.hilfe = 101;
    a.speichern = QStringLiteral("S&peichern");
    a.drittes = QStringLiteral("&Kennzahlen");
    a.dateiname = QStringLiteral("Würfel");
    a.ueberschrift = QStringLiteral("Würfelsimulation");
    a.faktor = 100;
    return a;
}
} // namespace

TfrmWuerfel& TfrmWuerfel::instanz()
{
    static TfrmWuerfel* f = new TfrmWuerfel;
    return *f;
}

TfrmWuerfel::TfrmWuerfel() : SimFenster(fensterArt())
{
    QWidget* c = flaeche();
    grpWH = new QGroupBox(QStringLiteral(" Anzahl der Wiederholungen "), c);
    grpWH->setGeometry(760, 60, 249, 50);
    lblWH = new QLabel(QStringLiteral("0"), grpWH);
    lblWH->setGeometry(2, 21, 245, 27);
    lblWH->setAlignment(Qt::AlignCenter);
    QFont f = lblWH->font();
    f.setPixelSize(19);
    lblWH->setFont(f);

    auto rahmen = [c](Platte*& p, Malflaeche*& m, int x) {
        p = new Platte(c, Qt::white);
        p->setGeometry(x, 128, x == 8 ? 400 : 590, 580);
        m = new Malflaeche(p);
        m->setGeometry(2, 2, p->width() - 4, 576);
    };
    rahmen(pnlRahmen1, pntTab, 8);
    rahmen(pnlRahmen2, pntGraf, 420);
    pntTab->setMalen([this](Leinwand& l) { pntTabPaint(l); });
    pntGraf->setMalen([this](Leinwand& l) { pntGrafPaint(l); });
}

bool TfrmWuerfel::dialogZeigen() { return TfrmWuerfelDlg::instanz().ausfuehren(); }

void TfrmWuerfel::nachDialog()
{
    FarbenSetzen();
    WahrscheinlichkeitenSetzen();
}

void TfrmWuerfel::WahrscheinlichkeitenSetzen()
{
    m_wahrscheinlichkeit.fill(0);
    for (int k = WuerfelModell::ersterWert(WuerfelVariante); k <= WuerfelModell::letzterWert(WuerfelVariante); ++k)
        m_wahrscheinlichkeit[k] = WuerfelModell::Wahrscheinlichkeit(WuerfelVariante, k);
}

void TfrmWuerfel::wertAnzeigenZeigen(bool an)
{
    grpWH->setVisible(an);
    if (an)
        lblWH->setText(QString::number(Wiederholungen));
}

QString TfrmWuerfel::beschreibung() const { return WuerfelModell::Ueberschrift(WuerfelVariante, Wiederholungen); }

Verteilungsanzeige::Verteilung TfrmWuerfel::verteilung() const
{
    using namespace WuerfelModell;
    const int v = WuerfelVariante;
    Verteilungsanzeige::Verteilung d;
    d.kopf = {v == 4 ? QStringLiteral("1.Sechser") : QStringLiteral("Augen"), QStringLiteral("Anzahl"),
              QStringLiteral("Simuliert"), QStringLiteral("Berechnet")};
    for (int k = ersterWert(v); k <= letzterWert(v); ++k) {
        const bool rest = k == MehrAls18;
        d.werte.append({k, zeile(v, k), rest ? -1 : zeile(v, k), rest ? QStringLiteral(">18") : QString::number(k),
                        m_wahrscheinlichkeit[k], Farben[k]});
    }
    d.summenZeile = summenZeile(v);
    d.d1 = WuerfelModell::d1(v);
    d.d2 = WuerfelModell::d2(v);
    d.erwartetMax = erwartetMax(v, Wiederholungen);
    return d;
}

void TfrmWuerfel::pntTabPaint(Leinwand& c)
{
    if (!StartwerteOk)
        return;
    const auto v = verteilung();
    Verteilungsanzeige::tabelleZeichnen(c, v);
    if (ErgebnisDa) {
        for (const auto& a : v.werte)
            Verteilungsanzeige::zeileZeichnen(c, a, m_haeufigkeit[a.k], Wiederholungen);
        Verteilungsanzeige::summeZeichnen(c, v, Versuch, Wiederholungen);
    }
}

void TfrmWuerfel::pntGrafPaint(Leinwand& c)
{
    if (!StartwerteOk)
        return;
    const auto v = verteilung();
    SkalaMax = Verteilungsanzeige::grafikZeichnen(c, v, Wiederholungen);
    Balkenbreite = v.balkenbreite();
    // A covered window comes back whole: the bars are drawn again from the counts.
    if (ErgebnisDa)
        for (const auto& a : v.werte)
            if (m_haeufigkeit[a.k] > 0)
                Verteilungsanzeige::balkenZeichnen(c, v, a, m_haeufigkeit[a.k], SkalaMax);
}

void TfrmWuerfel::allesNeuZeichnen()
{
    pntTab->neuZeichnen();
    pntGraf->neuZeichnen();
}

void TfrmWuerfel::vorSerie()
{
    // Rows the new series has not reached yet must not show the last series' counts.
    m_haeufigkeit.fill(0);
    Versuch = 0;
    allesNeuZeichnen();
}

void TfrmWuerfel::simulieren()
{
    const auto v = verteilung();
    std::array<const Verteilungsanzeige::Auspraegung*, 20> zu{};
    for (const auto& a : v.werte)
        zu[a.k] = &a;
    Leinwand& tab = pntTab->leinwand();
    Leinwand& graf = pntGraf->leinwand();

    m_haeufigkeit.fill(0);
    Lauf::start();
    Balkenbreite = v.balkenbreite();
    for (int i = 1; i <= Wiederholungen; ++i) {
        Versuch = i;
        const int k = WuerfelModell::Wurf(WuerfelVariante);
        ++m_haeufigkeit[k];
        Verteilungsanzeige::balkenZeichnen(graf, v, *zu[k], m_haeufigkeit[k], SkalaMax);
        Verteilungsanzeige::zeileZeichnen(tab, *zu[k], m_haeufigkeit[k], Wiederholungen);
        Lauf::warten();
        Verteilungsanzeige::summeZeichnen(tab, v, i, Wiederholungen);
        if (Lauf::schritt())
            break;
    }
    pntTab->sofortZeigen();
    pntGraf->sofortZeigen();
}

void TfrmWuerfel::kennzahlenBerechnen()
{
    KennzahlDaten = WuerfelModell::KennzahlenBerechnen(WuerfelVariante, m_haeufigkeit, Wiederholungen);
}
