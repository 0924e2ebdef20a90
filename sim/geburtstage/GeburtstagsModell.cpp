/*
 * Holds the mathematics of the birthday problem: the exact distribution of the number of shared
 * days, the chance of at least one, and the drawing and judging of random groups. The constructor
 * works out the distribution person by person and gathers it into classes, which then serve the
 * second table, the comparison values and klasseVon. The two-way split into shared and all
 * different uses the simpler closed product instead. Days are numbered from 0, and the results
 * depend only on group size and number of days.
 */
#include "GeburtstagsModell.h"

#include "Zahltext.h"
#include "Zufall.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

GeburtstagsModell::GeburtstagsModell(const GeburtstagsWerte& w, int tage) : m_werte(w), m_tage(std::max(1, tage))
{
    // The group size is forced into its range before the tables are sized from it; the number of
    // days is at least 1 because it is a divisor below.
    m_werte.gruppe = std::clamp(w.gruppe, GeburtstagsWerte::MinGruppe, GeburtstagsWerte::MaxGruppe);
    const int k = m_werte.gruppe;
    const long double d = m_tage;
    // q[a][b]: a days with exactly one birthday, b days with two or more.
    const int maxA = k, maxB = k / 2;
    std::vector<long double> q((maxA + 1) * (maxB + 1), 0.0L), neu(q.size());
    // The two-dimensional table lies row by row in one vector: for 23 persons maxB is 11, so a =
    // 2, b = 3 is at 2 * 12 + 3 = 27.
    const auto at = [maxB](int a, int b) { return a * (maxB + 1) + b; };
    q[at(0, 0)] = 1;
    for (int person = 0; person < k; ++person) {
        std::fill(neu.begin(), neu.end(), 0.0L);
        // After `person` persons a + 2b cannot exceed `person`, so only reachable cells are
        // visited. The same bound keeps a + 1 and b + 1 inside the table in the steps below.
        for (int a = 0; a <= std::min(person, maxA); ++a)
            for (int b = 0; b <= maxB && a + 2 * b <= person; ++b) {
                const long double p = q[at(a, b)];
                if (p == 0)
                    continue;
                // The next birthday falls on a free day, on a day with one birthday or on one
                // already shared; the three chances add up to 1. With 365 days and two different
                // birthdays so far, 363/365 goes to a = 3, b = 0 and 2/365 to a = 1, b = 1.
                const int frei = m_tage - a - b;
                if (frei > 0)
                    neu[at(a + 1, b)] += p * (frei / d);
                if (a > 0)
                    neu[at(a - 1, b + 1)] += p * (a / d);
                if (b > 0)
                    neu[at(a, b)] += p * (b / d);
            }
        q.swap(neu);
    }
    m_geteilt.fill(0.0L, maxB + 1);
    for (int a = 0; a <= maxA; ++a)
        for (int b = 0; b <= maxB; ++b)
            m_geteilt[b] += q[at(a, b)];

    // Classes of one number each where the distribution has its weight; what lies
    // beyond half a per cent on either side joins the class next to it.
    constexpr long double Rand = 0.005L;
    // Each side gives up values while their sum stays within Rand, and von < bis keeps at least
    // one class. For 2 persons and 365 days, one shared day has chance 1/365, about 0.0027, so it
    // is folded into zero and a single class "≥ 0" with chance 1 remains.
    int von = 0, bis = maxB;
    long double unten = 0, oben = 0;
    while (von < bis && unten + m_geteilt[von] <= Rand)
        unten += m_geteilt[von++];
    while (bis > von && oben + m_geteilt[bis] <= Rand)
        oben += m_geteilt[bis--];
    for (int j = von; j <= bis; ++j) {
        Klasse kl{j, j, QString::number(j), m_geteilt[j]};
        if (j == von && von > 0) {
            kl.von = 0;
            kl.text = QStringLiteral("≤ %1").arg(j);
            kl.p += unten;
        }
        if (j == bis && bis < maxB) {
            // -1 marks a class open at the top, which is how klasseVon reads it. If both tails
            // meet in one class, it is labelled as holding everything.
            kl.bis = -1;
            kl.text = j == von && von > 0 ? QCoreApplication::translate("GeburtstagsModell", "alle")
                                          : QStringLiteral("≥ %1").arg(j);
            kl.p += oben;
        }
        m_klassen << kl;
    }
}

int GeburtstagsModell::klasseVon(int geteilt) const
{
    for (int i = 0; i < m_klassen.size(); ++i)
        if (geteilt >= m_klassen[i].von && (m_klassen[i].bis < 0 || geteilt <= m_klassen[i].bis))
            return i;
    return -1;
}

QString GeburtstagsModell::Ueberschrift(int wiederholungen) const
{
    return QCoreApplication::translate("GeburtstagsModell",
                                       "In einer Gruppe von %1 Personen hat jede an einem von %2 gleich wahrscheinlichen "
                                       "Tagen Geburtstag. Die Simulation bildet %3 Gruppen.")
        .arg(gruppe())
        .arg(m_tage)
        .arg(wiederholungen);
}

Verteilung GeburtstagsModell::verteilung(int wiederholungen) const
{
    Q_UNUSED(wiederholungen);
    Verteilung d;
    const long double p = ExaktMindestensZwei();
    d.werte.append({Gemeinsam, 1, -1, QCoreApplication::translate("GeburtstagsModell", "gemeinsamer Geburtstag"),
                    static_cast<float>(p * 100), p, Farbe::Rot});
    d.werte.append({Verschieden, 2, -1, QCoreApplication::translate("GeburtstagsModell", "alle verschieden"),
                    static_cast<float>((1 - p) * 100), 1 - p, Farbe::Blau});
    d.summenZeile = 3;
    d.tabelleAufbauen(QCoreApplication::translate("GeburtstagsModell", "In der Gruppe"));
    d.tabelle.spaltenBreiten = {185, 90, 90, 90};
    return d;
}

Tabellenlayout GeburtstagsModell::geteilteTabelle() const
{
    // verteilung ignores its argument, so 0 will do to learn where the first table ends.
    const Tabellenlayout erste = verteilung(0).tabelle;
    // Two rows more than classes, for header and sum: 5 classes give 7 rows, with the classes in
    // rows 1 to 5.
    Tabellenlayout t = Tabellenlayout::gleichmaessig(erste.x, erste.y + erste.hoehe() + 34,
                                                     int(m_klassen.size()) + 2, 4, 20, 90, true);
    t.spaltenBreiten = {185, 90, 90, 90};
    t.text(0, 0, QCoreApplication::translate("GeburtstagsModell", "Geteilte Tage"));
    t.text(0, 1, QCoreApplication::translate("GeburtstagsModell", "Anzahl"));
    t.text(0, 2, QCoreApplication::translate("GeburtstagsModell", "Simuliert"));
    t.text(0, 3, QCoreApplication::translate("GeburtstagsModell", "Berechnet"));
    for (int i = 0; i < m_klassen.size(); ++i) {
        t.text(i + 1, 0, m_klassen[i].text, Farbe::Schwarz, 11);
        t.text(i + 1, 3, ProzentText(m_klassen[i].p * 100), Farbe::Schwarz, 11);
    }
    t.text(t.zeilen - 1, 0, QCoreApplication::translate("GeburtstagsModell", "Summe"), Farbe::Schwarz, 11);
    t.text(t.zeilen - 1, 3, ProzentText(100), Farbe::Schwarz, 11);
    return t;
}

std::pair<int, int> GeburtstagsModell::monatUndTag(int tag)
{
    static constexpr int Laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int monat = 0;
    // Month and day both count from 0, and February has 28 days: day 59 becomes {2, 0}, the first
    // of March. Stopping at month 11 keeps the index inside the table even for a day past the
    // year's end.
    while (monat < 11 && tag >= Laengen[monat])
        tag -= Laengen[monat++];
    return {monat, tag};
}

long double GeburtstagsModell::ExaktMindestensZwei(int gruppe, int tage)
{
    // The chance that all birthdays differ is built up one person at a time; 23 persons and 365
    // days give about 0.507 for a match. With more persons than days one factor is 0 and the
    // result is 1. tage must be positive.
    long double keiner = 1;
    for (int i = 0; i < gruppe; ++i)
        keiner *= static_cast<long double>(tage - i) / tage;
    return 1 - keiner;
}

long double GeburtstagsModell::ExaktMindestensZwei() const { return ExaktMindestensZwei(gruppe(), m_tage); }

QList<int> GeburtstagsModell::Gruppe() const
{
    QList<int> g;
    g.reserve(gruppe());
    for (int i = 0; i < gruppe(); ++i)
        g << Zufall::zahl(m_tage);
    return g;
}

int GeburtstagsModell::geteilteTage(const QList<int>& geburtstage, int tage)
{
    std::vector<int> anzahl(std::max(1, tage), 0);
    int geteilt = 0;
    // Counting only at the moment a day reaches two makes a day with three birthdays count once:
    // 5, 5, 5, 9, 9 gives 2. Days outside 0 to tage - 1 are skipped before they can index the
    // vector.
    for (int tag : geburtstage)
        if (tag >= 0 && tag < tage && ++anzahl[tag] == 2)
            ++geteilt;
    return geteilt;
}
