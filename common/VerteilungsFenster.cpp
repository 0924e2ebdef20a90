#include "VerteilungsFenster.h"

#include "GlobalU.h"
#include "Lauf.h"
#include "Malflaeche.h"

VerteilungsFenster::VerteilungsFenster(const FensterArt& art, const VerteilungsArt& v) : SimFenster(art)
{
    pntTab = weisseMalflaeche(v.tabelle, pnlRahmen1);
    pntTab->setMalen([this](Leinwand& l) { pntTabPaint(l); });
    if (!v.grafik.isEmpty()) {
        pntGraf = weisseMalflaeche(v.grafik, pnlRahmen2);
        pntGraf->setMalen([this](Leinwand& l) { pntGrafPaint(l); });
    }
}

void VerteilungsFenster::pntTabPaint(Leinwand& c)
{
    if (!StartwerteOk)
        return;
    Verteilungsanzeige::tabelleZeichnen(c, m_verteilung);
    tabelleErgaenzen(c);
    if (ErgebnisDa)
        Verteilungsanzeige::ergebnisseZeichnen(c, m_verteilung, m_haeufigkeit, Versuch, Wiederholungen);
}

void VerteilungsFenster::pntGrafPaint(Leinwand& c)
{
    if (!StartwerteOk)
        return;
    const Verteilung& v = m_verteilung;
    SkalaMax = Verteilungsanzeige::grafikZeichnen(c, v, Wiederholungen);
    Balkenbreite = v.balkenbreite;
    if (ErgebnisDa)
        for (const auto& a : v.werte)
            if (m_haeufigkeit.value(a.k) > 0)
                Verteilungsanzeige::balkenZeichnen(c, v, a, m_haeufigkeit[a.k], SkalaMax);
}

void VerteilungsFenster::allesNeuZeichnen()
{
    if (StartwerteOk)
        m_verteilung = verteilungBilden();
    pntTab->neuZeichnen();
    if (pntGraf)
        pntGraf->neuZeichnen();
}

void VerteilungsFenster::vorSerie()
{
    // Rows the new series has not reached yet must not show the last series' counts.
    m_haeufigkeit = QList<int>(m_verteilung.anzahlK(), 0);
    Versuch = 0;
    allesNeuZeichnen();
}

void VerteilungsFenster::simulieren()
{
    const Verteilung& v = m_verteilung;
    const auto zu = v.nachK();
    Leinwand& tab = pntTab->leinwand();
    Leinwand* graf = pntGraf ? &pntGraf->leinwand() : nullptr;

    m_haeufigkeit = QList<int>(v.anzahlK(), 0);
    Balkenbreite = v.balkenbreite;
    Lauf::Serie serie;
    serie.versuch = [&](int i) {
        const int k = versuchZiehen();
        if (k >= 0 && k < m_haeufigkeit.size()) {
            ++m_haeufigkeit[k];
            if (const Auspraegung* a = zu[k])
                Verteilungsanzeige::ergebnisZeichnen(tab, graf, v, *a, m_haeufigkeit[k], Wiederholungen, SkalaMax);
        }
        Lauf::warten();
        Verteilungsanzeige::summeZeichnen(tab, v, i, Wiederholungen);
    };
    Lauf::serie(Wiederholungen, serie);
    pntTab->sofortZeigen();
    if (pntGraf)
        pntGraf->sofortZeigen();
}

QList<QStringList> VerteilungsFenster::csvTabelle() const
{
    return m_verteilung.alsText(m_haeufigkeit, Versuch, Wiederholungen);
}

QList<VergleichsWert> VerteilungsFenster::vergleichsWerte() const
{
    QList<VergleichsWert> werte;
    if (!ErgebnisDa)
        return werte;
    for (const Auspraegung& a : m_verteilung.werte)
        werte << VergleichsWert{a.name.isEmpty() ? a.text : a.name, exakteWahrscheinlichkeit(a.k),
                                m_haeufigkeit.value(a.k)};
    return werte;
}
