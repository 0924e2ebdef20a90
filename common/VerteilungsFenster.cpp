/*
 * Runs a series of random trials and shows the counts as a table and, where the window has one, as
 * a chart. allesNeuZeichnen fetches the Verteilung from the subclass; painting, counting and the
 * exported values all read it together with m_haeufigkeit, whose positions are the outcome indices
 * k. vorSerie clears the counts, then simulieren counts and paints trial by trial straight onto
 * the canvases. The paint handlers rebuild the picture from the same counts, and the texts for
 * screen readers are made from them too.
 */
#include "VerteilungsFenster.h"

#include "Lauf.h"
#include "Malflaeche.h"
#include "Vorlesen.h"
#include "Zahltext.h"

VerteilungsFenster::VerteilungsFenster(const FensterArt& art, const VerteilungsArt& v) : SimFenster(art)
{
    pntTab = weisseMalflaeche(v.tabelle, pnlRahmen1);
    pntTab->setMalen([this](Leinwand& l) { pntTabPaint(l); });
    // An empty rectangle leaves pntGraf null, which is why later uses of it test the pointer
    // first.
    if (!v.grafik.isEmpty()) {
        pntGraf = weisseMalflaeche(v.grafik, pnlRahmen2);
        pntGraf->setMalen([this](Leinwand& l) { pntGrafPaint(l); });
        Vorlesen::beschreiben(pntGraf, Vorlesen::Art::Diagramm, tr("Balkendiagramm"), [this] { return grafikText(); });
    }
    // The urn's table shows its outcomes as balls.
    Vorlesen::beschreiben(pntTab, Vorlesen::Art::Tabelle, tr("Häufigkeitstabelle"), [this] { return ergaenzungText(); },
                          [this](int zeile, int spalte) {
                              if (spalte == 0 && z.StartwerteOk)
                                  for (const Auspraegung& a : m_verteilung.werte)
                                      if (a.zeile == zeile)
                                          return a.name;
                              return QString();
                          });
}

void VerteilungsFenster::zweiTabellenVorlesen(const QString& name, const QString& erste, const QString& zweite,
                                              std::function<QString()> dazu)
{
    // The two blocks of the spreadsheet's rows, split at their empty line.
    const auto bloecke = [this]() -> std::pair<QList<QStringList>, QList<QStringList>> {
        // The first empty row divides the blocks. Without one, leer is −1, mid(0, −1) returns all
        // the rows and the second block stays empty.
        if (!z.StartwerteOk)
            return {};
        const QList<QStringList> zeilen = csvTabelle();
        const qsizetype leer = zeilen.indexOf(QStringList());
        return {zeilen.mid(0, leer), leer < 0 ? QList<QStringList>() : zeilen.mid(leer + 1)};
    };
    // Replaces the table description set in the constructor, and with it the picture names for
    // cells. The callbacks run long after this call, so they hold bloecke and dazu as copies.
    Vorlesen::beschreiben(pntTab, Vorlesen::Art::Bild, name, [this, bloecke, dazu] {
        if (!z.StartwerteOk)
            return tr("Noch keine Startwerte.");
        QStringList teile;
        const auto [a, b] = bloecke();
        // mid(1) skips each block's header row, and rows with fewer than four cells are left out
        // because the sentence needs all four.
        for (const QList<QStringList>& block : {a, b})
            for (const QStringList& zeile : block.mid(1))
                if (zeile.size() >= 4)
                    teile << tr("%1: %2, %3, berechnet %4").arg(zeile[0], zeile[1], zeile[2], zeile[3]);
        if (dazu)
            if (const QString d = dazu(); !d.isEmpty())
                teile << d;
        return teile.join(QStringLiteral("; "));
    });
    Vorlesen::tabellenBeschreiben(pntTab, [bloecke, erste, zweite]() -> QList<Vorlesen::Lesetabelle> {
        const auto [a, b] = bloecke();
        return {{erste, a}, {zweite, b}};
    });
}

QString VerteilungsFenster::balkenText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    if (!z.ErgebnisDa)
        return tr("Noch keine Serie.");
    QStringList teile{tr("%1 von %2 Versuchen").arg(z.Versuch).arg(z.Wiederholungen)};
    for (const Auspraegung& a : m_verteilung.werte) {
        // Outcomes without a column have no bar, so the chart's text leaves them out as well.
        if (a.spalte < 0)
            continue;
        // value() gives 0 for an index the list does not hold, so a list that is still empty reads
        // as zero counts.
        const int h = m_haeufigkeit.value(a.k);
        teile << tr("%1: %n-mal, %2", nullptr, h).arg(a.anzeigeName(), AnteilText(h, z.Wiederholungen));
    }
    return teile.join(QStringLiteral("; "));
}

void VerteilungsFenster::pntTabPaint(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    // The order matters: the empty table goes down first, then the subclass's additions, and the
    // counts are written on top.
    Verteilungsanzeige::tabelleZeichnen(c, m_verteilung);
    tabelleErgaenzen(c);
    if (z.ErgebnisDa)
        Verteilungsanzeige::ergebnisseZeichnen(c, m_verteilung, m_haeufigkeit, z.Versuch, z.Wiederholungen);
}

void VerteilungsFenster::pntGrafPaint(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    if (eigeneGrafik()) {
        grafikMalen(c);
        return;
    }
    const Verteilung& v = m_verteilung;
    Verteilungsanzeige::grafikZeichnen(c, v, z.Wiederholungen);
    // Outcomes with count 0 get no bar. A count above 0 also proves that a.k lies inside the list,
    // so the plain index in the call stays in range.
    if (z.ErgebnisDa)
        for (const auto& a : v.werte)
            if (m_haeufigkeit.value(a.k) > 0)
                Verteilungsanzeige::balkenZeichnen(c, v, a, m_haeufigkeit[a.k], SkalaMax());
}

void VerteilungsFenster::allesNeuZeichnen()
{
    // Without accepted start values the former description is kept, but the paint handlers return
    // before they draw from it.
    if (z.StartwerteOk)
        m_verteilung = verteilungBilden();
    pntTab->neuZeichnen();
    if (pntGraf)
        pntGraf->neuZeichnen();
}

void VerteilungsFenster::vorSerie()
{
    // Rows the new series has not reached yet must not show the last series' counts.
    m_haeufigkeit = QList<int>(m_verteilung.anzahlK(), 0);
    z.Versuch = 0;
    allesNeuZeichnen();
}

void VerteilungsFenster::simulieren()
{
    const Verteilung& v = m_verteilung;
    const auto zu = v.nachK();
    Leinwand& tab = pntTab->leinwand();
    // Null for a window with no chart or with its own kind of chart; ergebnisZeichnen then paints
    // the table row alone.
    Leinwand* graf = pntGraf && !eigeneGrafik() ? &pntGraf->leinwand() : nullptr;
    const int skalaMax = SkalaMax();

    m_haeufigkeit = QList<int>(v.anzahlK(), 0);
    Lauf::Serie serie;
    serie.versuch = [&](int i) {
        const int k = versuchZiehen();
        // A k outside the list, such as −1 for no outcome, changes no count. The trial still
        // reaches versuchGezaehlt and the sum row, so the sum can exceed the counts added
        // together.
        if (k >= 0 && k < m_haeufigkeit.size()) {
            ++m_haeufigkeit[k];
            if (const Auspraegung* a = zu[k])
                Verteilungsanzeige::ergebnisZeichnen(tab, graf, v, *a, m_haeufigkeit[k], z.Wiederholungen, skalaMax);
        }
        versuchGezaehlt(i, k);
        Lauf::warten(z);
        Verteilungsanzeige::summeZeichnen(tab, v, i, z.Wiederholungen);
    };
    Lauf::serie(z, z.Wiederholungen, serie);
    pntTab->sofortZeigen();
    if (pntGraf)
        pntGraf->sofortZeigen();
}

QList<QStringList> VerteilungsFenster::csvTabelle() const
{
    return m_verteilung.alsText(m_haeufigkeit, z.Versuch, z.Wiederholungen);
}

QList<VergleichsWert> VerteilungsFenster::vergleichsWerte() const
{
    if (!z.ErgebnisDa)
        return {};
    return m_verteilung.vergleichsWerte(m_haeufigkeit);
}

QList<Sammelgroesse> VerteilungsFenster::sammelGroessen() const
{
    // The outcomes of the accepted start values, before any series too.
    return Sammelgroesse::ausErgebnissen(m_verteilung.vergleichsWerte(m_haeufigkeit));
}
