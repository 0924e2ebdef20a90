/*
 * Computes and simulates the four dice experiments: the sum of one to three dice, or the wait for
 * the first six. The variant picks a row of a constant table, and the other methods take their
 * ranges, dice count and chart divisors from that row through m_art. Wurf supplies the outcomes of
 * single trials, KennzahlenBerechnen sets their counts against the theory, and verteilung lays out
 * table and chart. Outcomes above 18 throws share the one class MehrAls18.
 */
#include "WuerfelModell.h"

#include <QCoreApplication>

#include "Skala.h"
#include "Zufall.h"

#include <QtGlobal>
#include <cmath>

namespace {
// (5/6)^(k-1) · 1/6, computed in extended precision.
long double bisSechser(int k) { return std::pow(5.0L / 6.0L, static_cast<long double>(k - 1)) / 6.0L; }

// Ways to throw the sum k with n dice.
int wege(int n, int k)
{
    // With no dice left only a remainder of exactly 0 counts, so sums out of reach, negative ones
    // included, give 0 ways. Two dice reach 7 in 6 ways.
    if (n == 0)
        return k == 0 ? 1 : 0;
    int w = 0;
    for (int a = 1; a <= 6; ++a)
        w += wege(n - 1, k - a);
    return w;
}
} // namespace

const WuerfelModell::Art* WuerfelModell::artVon(int variante)
{
    // The sum row follows the last outcome: 7 for one die, 12 for the eleven sums 2 to 12, 20 for
    // the nineteen classes of the first six.
    static const Art arten[4] = {
        {1, 6, 7, 12, 7, 1, false, 3.5f, 15.166667f,
         QT_TRANSLATE_NOOP("WuerfelModell", "Ein Würfel wird geworfen. Die geworfene Augenzahl kann die Werte 1 – 6 "
                                            "annehmen. Eine Simulation führt den Vorgang des Werfens eines Würfels "
                                            "%1 mal durch.")},
        {2, 12, 12, 24, 12, 2, false, 7.0f, 54.833332f,
         QT_TRANSLATE_NOOP("WuerfelModell", "Zwei Würfel werden geworfen. Die geworfene Augensumme kann die Werte "
                                            "2 – 12 annehmen. Eine Simulation führt den Vorgang des Werfens von "
                                            "zwei Würfeln %1 mal durch.")},
        {3, 18, 17, 36, 17, 3, false, 10.5f, 119.0f,
         QT_TRANSLATE_NOOP("WuerfelModell", "Drei Würfel werden geworfen. Die geworfene Augensumme kann die Werte "
                                            "3 – 18 annehmen. Eine Simulation führt den Vorgang des Werfens von "
                                            "drei Würfeln %1 mal durch.")},
        {1, MehrAls18, 20, 38, 18, 1, true, 0, 0,
         QT_TRANSLATE_NOOP("WuerfelModell", "Ein Würfel wird solange geworfen, bis die Augebzahl 6 kommt. Die Anzahl "
                                            "der Würfe bis zum ersten Sechser werden gezählt. Eine Simulation führt "
                                            "den Vorgang des des Wefens bis zum ersten Sechser %1 mal durch.")},
    };
    // Variants outside 1 to 4 are moved to the nearest end, so 0 gives the first row and 9 the
    // fourth. The pointer leads into static data and stays valid in copies of the model.
    return &arten[qBound(1, variante, 4) - 1];
}

WuerfelModell::WuerfelModell(const WuerfelWerte& w) : m_werte(w), m_art(artVon(w.variante)) {}

float WuerfelModell::Wahrscheinlichkeit(int k) const
{
    // The rest class takes the rounded percentage of (5/6)^18 = 0.03756…; ExakteWahrscheinlichkeit
    // returns the unrounded value.
    if (m_art->bisSechser)
        return k == MehrAls18 ? 3.76f : static_cast<float>(bisSechser(k) * 100.0L);
    long double faelle = 1;
    for (int i = 0; i < m_art->wuerfel; ++i)
        faelle *= 6;
    // Two dice and k = 7: 6 · 100 / 36 = 16.67 percent.
    return static_cast<float>(wege(m_art->wuerfel, k) * 100.0L / faelle);
}

long double WuerfelModell::ExakteWahrscheinlichkeit(int k) const
{
    if (k < m_art->erster || k > m_art->letzter)
        return 0;
    if (m_art->bisSechser)
        return k == MehrAls18 ? std::pow(5.0L / 6.0L, 18.0L) : bisSechser(k);
    long double faelle = 1;
    for (int i = 0; i < m_art->wuerfel; ++i)
        faelle *= 6;
    return wege(m_art->wuerfel, k) / faelle;
}

long double WuerfelModell::MindestensEineSechs() const
{
    if (m_art->bisSechser)
        return 0;
    // One minus the chance that no die shows a six: for two dice 1 - 25/36 = 11/36.
    return 1 - std::pow(5.0L / 6.0L, static_cast<long double>(m_art->wuerfel));
}

int WuerfelModell::Wurf() const
{
    if (m_art->bisSechser) {
        // The loop counts the throws before the six, and the increment after it adds the six
        // itself. A six at once gives 1; 19 or more throws all become MehrAls18.
        int n = 0;
        while (Zufall::zahl(6) + 1 != 6)
            ++n;
        ++n;
        return n > 18 ? MehrAls18 : n;
    }
    int summe = 0;
    for (int i = 0; i < m_art->wuerfel; ++i)
        summe += Zufall::zahl(6) + 1;
    return summe;
}

int WuerfelModell::erwartetMax(int wiederholungen) const
{
    // The likeliest sums of three dice, 10 and 11, have 27/216 = 0.125 each. Otherwise the peak is
    // 1/6: any face of one die, the sum 7 of two, or a six at the first throw.
    return m_art->wuerfel == 3 ? Runden(wiederholungen * 0.125L) : Runden(wiederholungen / 6.0L);
}

Kennzahlen WuerfelModell::KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const
{
    Kennzahlen z;
    // The class above 18 is left out, because it has no single number of throws to calculate with.
    const int letzter = m_art->bisSechser ? 18 : m_art->letzter;
    for (int k = m_art->erster; k <= letzter; ++k) {
        z.Haeufigkeit(k, haeufigkeit.value(k));
        if (m_art->bisSechser)
            z.Wahrscheinlichkeit(k, bisSechser(k));
    }
    if (!m_art->bisSechser) {
        z.Erwartungswert = m_art->erwartung;
        // The table's value is the mean of the squares, 91/6 = 15.1667 for one die, not yet the
        // variance 35/12. Both figures are entered before Abschliessen.
        z.Varianz = m_art->quadratMittel;
    }
    z.Abschliessen(wiederholungen);
    return z;
}

QString WuerfelModell::Ueberschrift(int wiederholungen) const
{
    return QCoreApplication::translate("WuerfelModell", m_art->ueberschrift).arg(wiederholungen);
}

Verteilung WuerfelModell::verteilung(int wiederholungen) const
{
    Verteilung d;
    for (int k = ersterWert(); k <= letzterWert(); ++k) {
        // The rest class gets a row like the others, but -1 as its third value and ">18" as its
        // text.
        const bool rest = m_art->bisSechser && k == MehrAls18;
        d.werte.append({k, zeile(k), rest ? -1 : zeile(k), rest ? QStringLiteral(">18") : QString::number(k),
                        Wahrscheinlichkeit(k), ExakteWahrscheinlichkeit(k), TabellenFarbe(k)});
    }
    d.summenZeile = summenZeile();
    d.tabelleAufbauen(m_art->bisSechser ? QCoreApplication::translate("WuerfelModell", "1.Sechser")
                                        : QCoreApplication::translate("WuerfelModell", "Augen"));
    // For one die the step is 520 div 7 = 74 and the bar 520 div 12 = 43, which leaves a gap
    // between bars.
    d.schritt = Balkengrafik::Seite / d2();
    d.halbeBreite = Balkengrafik::Seite / d1() / 2; // half of a bar Seite / d1 wide
    d.erwartetMax = erwartetMax(wiederholungen);
    return d;
}
