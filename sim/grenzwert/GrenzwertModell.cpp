/*
 * Holds the arithmetic of the experiment, without drawing anything: probabilities, pixel
 * positions, table layouts and texts, all chosen by the selected experiment and scaled by the
 * number of trials. GrenzwertSerie keeps its own copy of the model and grows by one trial per call
 * of zaehlen(), which turns an outcome index into a count, a dot height and, at a checkpoint, a
 * column of relative frequencies. Repainting, the text export and the comparison values then read
 * this stored state, so trials must be counted in the order they are drawn.
 */
#include "GrenzwertModell.h"

#include <QCoreApplication>
#include <cmath>

#include "Sektoren.h"
#include "Skala.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <algorithm>

namespace {
const Sektorrad& VierSektoren()
{
    static const Sektorrad rad{4, StandardWinkel(4)};
    return rad;
}
} // namespace

GrenzwertModell::GrenzwertModell(const GrenzwertWerte& w) : m_werte(w), m_n(std::max(1, w.Versuchsanzahl))
{
    // Several functions index three-element arrays with this value unchecked, so it has to stay
    // within 0 … 2. The count inside m_werte is left as given; calculations use m_n instead.
    m_werte.Auswahl = std::clamp(w.Auswahl, 0, 2);
}

int GrenzwertModell::AnzAusgaenge() const
{
    static constexpr int anzahl[] = {2, 6, 4};
    return anzahl[m_werte.Auswahl];
}

int GrenzwertModell::Massstab() const
{
    static constexpr int massstab[] = {340, 1100, 800};
    return massstab[m_werte.Auswahl];
}

// The lower bound of 1 matters for tiny series: N = 1 would round to 0, and Kontrollpunkte()
// divides by this step.
int GrenzwertModell::Schrittweite() const { return std::max(1, Runden(static_cast<long double>(m_n) / 10)); }

int GrenzwertModell::Kontrollpunkte(int versuche) const
{
    // The integer division counts completed steps: 555 / 56 gives 9, while 545 / 54 gives 10. The
    // clamp matters when a short series has its step rounded down: 14 trials with step 1 would
    // otherwise give 14 columns.
    return std::clamp(versuche / Schrittweite(), 0, Kontrollspalten);
}

int GrenzwertModell::ziehen() const { return ziehen([](int n) { return Zufall::zahl(n); }); }

int GrenzwertModell::SektorAusgang(int z) { return Sektor(VierSektoren(), z) - 1; }

long double GrenzwertModell::Wahrscheinlichkeit(int i) const
{
    switch (m_werte.Auswahl) {
    case 1: return 1.0L / 6;
    case 2: return static_cast<long double>(VierSektoren().sektorWinkel(i + 1)) / 360;
    default: return 0.5L;
    }
}

// The scale is fixed by the planned length, not by the trials done, so a dot never moves later.
// With N = 500, trial 1 lies at 50 + nearest(1.8) = 52 and trial 500 at 950.
int GrenzwertModell::punktX(int t) const { return X0 + Runden(static_cast<long double>(Laenge) / m_n * t); }

int GrenzwertModell::punktY(int haeufigkeit, int t) const
{
    if (t <= 0)
        return AchseY;
    // The result is not limited to the graph: a die's first trial has frequency 1 and gives 370 −
    // 1100 = −730. For the coin, 3 hits in 4 trials give 1020 / 4 = 255, hence y = 115.
    const long double v = m_werte.Auswahl == 0 ? static_cast<long double>(haeufigkeit * Massstab()) / t
                                                : static_cast<long double>(haeufigkeit) / t * Massstab();
    return AchseY - Runden(v);
}

long double GrenzwertModell::TrichterRand(int i, int t, int seite) const
{
    const long double p = Wahrscheinlichkeit(i);
    // For the coin at t = 100 the margin is 2 · √(0.25 / 100) = 0.1, so the edges are 0.4 and 0.6.
    // At t = 1 it is 1, which puts the edges at −0.5 and 1.5, outside the range of a frequency.
    return p + seite * 2 * std::sqrt(p * (1 - p) / std::max(t, 1));
}

int GrenzwertModell::trichterY(int i, int t, int seite) const
{
    return AchseY - Runden(TrichterRand(i, t, seite) * Massstab());
}

QList<GrenzwertModell::Trichterband> GrenzwertModell::TrichterBaender() const
{
    QList<Trichterband> baender;
    for (int i = 0; i < AnzAusgaenge(); ++i) {
        // Exact comparison of floating-point values works here because equal probabilities come
        // from the same expression with the same operands.
        const auto gleich = std::find_if(baender.begin(), baender.end(), [&](const Trichterband& b) {
            return Wahrscheinlichkeit(b.ausgang) == Wahrscheinlichkeit(i);
        });
        if (gleich == baender.end())
            baender.append({i, AusgangsFarbe(i)});
        else
            gleich->farbe = TrichterGrau;
    }
    return baender;
}

QRect GrenzwertModell::Zeichenflaeche() const
{
    // The axes are two pixels wide: the y-axis covers x = X0 − 1 … X0, the x-axis
    // y = AchseY − 1 … AchseY.
    const int oben = std::max<int>(Y0, AchseY - Massstab());
    // Both corners belong to the rectangle. The coin's top is 370 − 340 = 30; for die and wheel
    // the scale would reach above the axis, so Y0 = 20 applies.
    return QRect(QPoint(X0 + 1, oben), QPoint(X0 + Laenge, AchseY - 2));
}

QList<int> GrenzwertModell::LinienY() const
{
    QList<int> y;
    for (int i = 0; i < AnzAusgaenge(); ++i) {
        // Duplicates are dropped by pixel height, so the coin yields the single line y = 200 and
        // the die y = 187.
        const int yi = AchseY - Runden(Wahrscheinlichkeit(i) * Massstab());
        if (!y.contains(yi))
            y << yi;
    }
    return y;
}

QList<GrenzwertModell::Marke> GrenzwertModell::yMarken() const
{
    // The coin's scale reaches 1 within the graph; the die's and the wheel's, whose
    // dots settle far lower, are stretched and marked in tenths.
    const bool muenze = m_werte.Auswahl == 0;
    // The counts stop at the last tick that fits below Y0: the die's 0.3 lies at y = 40, the
    // wheel's 0.4 at y = 50, and one tenth more would be negative.
    const int anzahl = muenze ? 3 : m_werte.Auswahl == 1 ? 4 : 5;
    QList<Marke> m;
    for (int k = 0; k < anzahl; ++k) {
        const long double wert = muenze ? k / 2.0L : k / 10.0L;
        m.append({AchseY - Runden(wert * Massstab()), k == 0 ? QStringLiteral("0") : DezimalText(wert, muenze ? 2 : 1)});
    }
    return m;
}

// Labels are multiples of the rounded step, so the last one can differ from N: 555 trials end at
// 560.
QString GrenzwertModell::xMarke(int k) const { return QString::number(Schrittweite() * k); }

QString GrenzwertModell::AusgangsName(int i) const
{
    return QString::number(m_werte.Auswahl == 0 ? i : i + 1);
}

Farbwert GrenzwertModell::AusgangsFarbe(int i)
{
    static constexpr Farbwert farben[] = {0xFF0066, 0x669933, 0x6633FF, 0xFF6633, 0xA30099, 0x996633};
    return i >= 0 && i < 6 ? farben[i] : Farbe::Schwarz;
}

Tabellenlayout GrenzwertModell::ZaehlTabelle() const
{
    // The macro only marks the words for translation; the lookup happens at each call below, so
    // the static array can keep the source texts.
    static const char* const kopf[] = {QT_TRANSLATE_NOOP("GrenzwertModell", "Wappen"),
                                       QT_TRANSLATE_NOOP("GrenzwertModell", "Augen"),
                                       QT_TRANSLATE_NOOP("GrenzwertModell", "Sektoren")};
    Tabellenlayout t = Tabellenlayout::gleichmaessig(25, 10, AnzAusgaenge() + 2, 3, 25, 80, true);
    t.text(0, 0, QCoreApplication::translate("GrenzwertModell", kopf[m_werte.Auswahl]));
    t.text(0, 1, QCoreApplication::translate("GrenzwertModell", "Anzahl"));
    t.text(0, 2, QStringLiteral("h(E)"));
    t.text(SummenZeile(), 0, QCoreApplication::translate("GrenzwertModell", "Summe"));
    for (int i = 0; i < AnzAusgaenge(); ++i)
        t.text(i + 1, 0, AusgangsName(i), AusgangsFarbe(i));
    return t;
}

Tabellenlayout GrenzwertModell::KontrollTabelle() const
{
    Tabellenlayout t =
        Tabellenlayout::gleichmaessig(10, 10, AnzAusgaenge() + 1, Kontrollspalten + 1, 25, 60, false);
    // In English the trials up to each checkpoint, not a count of outcomes.
    t.text(0, 0, QCoreApplication::translate("GrenzwertModell", "Anzahl", "Versuche bis zum Kontrollpunkt"));
    for (int q = 1; q <= Kontrollspalten; ++q)
        t.text(0, q, xMarke(q));
    for (int i = 0; i < AnzAusgaenge(); ++i)
        t.text(i + 1, 0, QStringLiteral("h(") + AusgangsName(i) + QLatin1Char(')'), AusgangsFarbe(i));
    return t;
}

QString GrenzwertModell::KontrollText(float wert) { return DezimalText(wert, 3); }

QString GrenzwertModell::Ueberschrift() const
{
    const char* text;
    switch (m_werte.Auswahl) {
    case 1:
        text = QT_TRANSLATE_NOOP("GrenzwertModell",
                                 "Ein Würfel wird in einer Versuchsserie %1 mal geworfen. Die relativen Häufigkeiten "
                                 "der erhaltenen Augen h(1) – h(6) nähern sich dabei der entsprechenden "
                                 "Wahrscheinlichkeit für das jeweilige Ereignis.");
        break;
    case 2:
        text = QT_TRANSLATE_NOOP("GrenzwertModell",
                                 "Ein Glücksrad wird in einer Versuchsserie %1 mal gedreht. Die relativen "
                                 "Häufigkeiten der erhaltenen Sektoren h(1): 120°, h(2): 100°, h(3): 80° und h(4): 60° "
                                 "nähern sich dabei der entsprechenden Wahrscheinlichkeit für das jeweilige Ereignis.");
        break;
    default:
        text = QT_TRANSLATE_NOOP("GrenzwertModell",
                                 "Eine Münze wird in einer Versuchsserie %1 mal geworfen. Die relativen Häufigkeiten "
                                 "von Wappen h(0) bzw. h(1) nähern sich dabei der entsprechenden Wahrscheinlichkeit "
                                 "für das jeweilige Ereignis.");
        break;
    }
    return QCoreApplication::translate("GrenzwertModell", text).arg(m_n);
}

// The parentheses create one zero per outcome; braces would make a list of the two numbers
// instead.
GrenzwertSerie::GrenzwertSerie(const GrenzwertModell& m) : m_modell(m), m_haeufigkeit(m.AnzAusgaenge(), 0)
{
    m_verlauf.reserve(m.Versuchsanzahl());
}

QList<VergleichsWert> GrenzwertSerie::vergleichsWerte() const
{
    QList<VergleichsWert> werte;
    for (int i = 0; i < m_modell.AnzAusgaenge(); ++i)
        werte << VergleichsWert{m_modell.AusgangsName(i), m_modell.Wahrscheinlichkeit(i), m_haeufigkeit.value(i)};
    return werte;
}

GrenzwertSerie::Punkt GrenzwertSerie::zaehlen(int ausgang)
{
    Q_ASSERT(ausgang >= 0 && ausgang < m_haeufigkeit.size());
    // Taken before the append below, because versuche() is the length of m_verlauf.
    const int t = versuche() + 1;
    const int h = ++m_haeufigkeit[ausgang];
    const Punkt p{ausgang, m_modell.punktY(h, t)};
    m_verlauf.append(p);
    // Cleared on every trial, so that a column is reported only by the trial that completed it.
    m_letzteSpalte = 0;
    // Trials come one at a time, so at most one checkpoint more is passed.
    if (m_modell.Kontrollpunkte(t) > m_erreicht) {
        // Columns start at 1, leaving index 0 of the array unused; the cap in Kontrollpunkte()
        // keeps q at 10 or less.
        const int q = ++m_erreicht;
        // Every outcome is stored, not just the one drawn, since each frequency changes with t.
        for (int i = 0; i < m_haeufigkeit.size(); ++i)
            m_zwischenwerte[i][q] = static_cast<float>(static_cast<long double>(m_haeufigkeit[i]) / t);
        m_letzteSpalte = q;
    }
    return p;
}

QList<QStringList> GrenzwertSerie::alsText() const
{
    // Shares in the count table refer to the planned length, even when the series stopped early,
    // whereas checkpoint values were divided by the trials done at that point.
    const int n = m_modell.Versuchsanzahl();
    // Keys are (row, column) in the layouts, where row 0 and column 0 hold the headings.
    QMap<QPair<int, int>, QString> zaehl, kontroll;
    for (int i = 0; i < m_modell.AnzAusgaenge(); ++i) {
        zaehl[{i + 1, 1}] = QString::number(m_haeufigkeit.value(i));
        zaehl[{i + 1, 2}] = AnteilText(m_haeufigkeit.value(i), n);
        for (int q = 1; q <= m_erreicht; ++q)
            kontroll[{i + 1, q}] = GrenzwertModell::KontrollText(Zwischenwert(i, q));
    }
    zaehl[{m_modell.SummenZeile(), 1}] = QString::number(versuche());
    zaehl[{m_modell.SummenZeile(), 2}] = AnteilText(versuche(), n);
    return m_modell.ZaehlTabelle().alsText(zaehl) + QList<QStringList>{QStringList()}
           + m_modell.KontrollTabelle().alsText(kontroll);
}
