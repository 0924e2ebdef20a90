/*
 * Turns the start values of a hypothesis test into a decision rule, draws the samples, judges them
 * and words the results. A series draws X with Testziehung::ziehen and hands it to zaehlen, which
 * adds the decision to a Testbilanz that the caller owns. From that tally and the rule,
 * einstellungText and bilanzText build the lines and rows that the window paints, reads out and
 * exports. While verborgen is set, pText and bilanzText put a word or a question mark where the
 * true p or an exact value would stand.
 */
#include "HypothesentestModell.h"

#include "Zahltext.h"

#include <QCoreApplication>

namespace {
// Before the first test von is 0, and a dash stands where 0/0 has no value.
QString anteil(int anzahl, int von) { return von > 0 ? AnteilText(anzahl, von) : QStringLiteral("–"); }
} // namespace

Testziehung::Testziehung(int n, long double p, std::uint64_t startwert)
    : m_quelle(startwert), m_verteilung(n, static_cast<double>(p))
{
}

// Each call moves the generator on, so the n-th result depends on the seed and on the number of
// calls before it.
int Testziehung::ziehen() { return m_verteilung(m_quelle); }

// The rule needs the kind of test, n, p₀ and α, but not the true p, so it stays valid when
// aufloesen uncovers p.
HypothesentestModell::HypothesentestModell(const HypothesentestWerte& w)
    : m_w(w), m_regel(RegelBerechnen(w.art, w.n, w.p0, w.alpha))
{
}

void HypothesentestModell::zaehlen(Testbilanz& b, int x) const
{
    ++b.tests;
    b.abgelehnt += ablehnen(x) ? 1 : 0;
    // Errors are counted while p is hidden too, so that after aufloesen the table can show them
    // without a new series.
    b.fehler += fehler(x) ? 1 : 0;
}

QString HypothesentestModell::geraetText() const
{
    switch (m_w.geraet) {
    case Geraet::Muenze:
        return QCoreApplication::translate("HypothesentestModell", "Münze (Treffer: Wappen)");
    case Geraet::Wuerfel:
        return QCoreApplication::translate("HypothesentestModell", "Würfel (Treffer: Augenzahl %1)").arg(m_w.augenzahl);
    case Geraet::Urne:
        return QCoreApplication::translate("HypothesentestModell", "Urne mit zwei Farben (Treffer: rote Kugel)");
    }
    return {};
}

QString HypothesentestModell::pText() const
{
    if (m_w.verborgen)
        return QCoreApplication::translate("HypothesentestModell", "wahre Trefferwahrscheinlichkeit p: verborgen");
    QString wert = WahrscheinlichkeitText(m_w.p.wert);
    // 3/5 divides 10000 evenly and stays a plain decimal; 1/6 leaves a remainder of 4 and gets its
    // fraction. The denominator must not be 0.
    if ((10000 % m_w.p.nenner) != 0) // not exact in four decimals: the fraction too
        wert += QStringLiteral(" (%1/%2)").arg(m_w.p.zaehler).arg(m_w.p.nenner);
    if (m_w.geraet == Geraet::Urne)
        return QCoreApplication::translate("HypothesentestModell",
                                           "wahre Trefferwahrscheinlichkeit p = %1: %2 rote von %3 Kugeln")
            .arg(WahrscheinlichkeitText(m_w.p.wert))
            .arg(m_w.p.zaehler)
            .arg(m_w.p.nenner);
    return QCoreApplication::translate("HypothesentestModell", "wahre Trefferwahrscheinlichkeit p = %1").arg(wert);
}

QString HypothesentestModell::ueberschrift(int tests) const
{
    return QCoreApplication::translate("HypothesentestModell", "%n Tests mit je %1 Versuchen", nullptr, tests)
        .arg(m_w.n);
}

QString HypothesentestModell::fehlerArtText() const
{
    return m_regel.nullhypotheseGilt(m_w.p.wert)
        ? QCoreApplication::translate("HypothesentestModell", "Fehler 1. Art")
        : QCoreApplication::translate("HypothesentestModell", "Fehler 2. Art");
}

QStringList HypothesentestModell::einstellungText() const
{
    // The order matters: einstellungMalen picks out the line with index 4, the rule's text, by its
    // position.
    QStringList z;
    z << QCoreApplication::translate("HypothesentestModell", "Gerät: %1").arg(geraetText()) << pText()
      << m_regel.nullhypotheseText() + QStringLiteral("   ") + m_regel.gegenhypotheseText()
      << QCoreApplication::translate("HypothesentestModell", "Stichprobenumfang n = %1, Signifikanzniveau α = %2")
             .arg(m_w.n)
             .arg(ProzentText(m_w.alpha * 100, 2))
      << m_regel.text() << m_regel.bereichText()
      << QCoreApplication::translate("HypothesentestModell", "tatsächliches Niveau α' = %1")
             .arg(DezimalText(m_regel.alphaStrich, 4));
    return z;
}

QList<QStringList> HypothesentestModell::bilanzText(const Testbilanz& b) const
{
    QList<QStringList> z;
    const QString kopfExakt = QCoreApplication::translate("HypothesentestModell", "exakt");
    z << QStringList{QCoreApplication::translate("HypothesentestModell", "Entscheidung"),
                     QCoreApplication::translate("HypothesentestModell", "Anzahl"),
                     QCoreApplication::translate("HypothesentestModell", "Anteil"), kopfExakt};
    // An exact rejection rate, together with the known rule, would let a reader work out p, hence
    // the question mark.
    const auto exakt = [&](long double w) { return pBekannt() ? ProzentText(w * 100, 2) : QStringLiteral("?"); };
    z << QStringList{QCoreApplication::translate("HypothesentestModell", "H₀ abgelehnt"), QString::number(b.abgelehnt),
                     anteil(b.abgelehnt, b.tests), exakt(ablehnungExakt())};
    z << QStringList{QCoreApplication::translate("HypothesentestModell", "H₀ nicht abgelehnt"),
                     QString::number(b.tests - b.abgelehnt), anteil(b.tests - b.abgelehnt, b.tests),
                     exakt(1 - ablehnungExakt())};
    // With 12 of 200 tests rejected, 12 errors would mean that H₀ is true and 188 that it is
    // false. So the count and the kind of error both stay hidden. Both branches give four cells,
    // which the painters index without checking.
    if (pBekannt())
        z << QStringList{fehlerArtText(), QString::number(b.fehler), anteil(b.fehler, b.tests), exakt(fehlerExakt())};
    else
        z << QStringList{QCoreApplication::translate("HypothesentestModell", "Fehler"),
                         QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    return z;
}

Tabellenlayout HypothesentestModell::bilanzTabelle(const Testbilanz& b) const
{
    Tabellenlayout t;
    t.x = 5;
    t.y = 8;
    t.spaltenBreiten = {190, 80, 100, 110};
    t.zeilenHoehe = 28;
    t.zeilen = 4;
    t.fett = false;
    const QList<QStringList> zeilen = bilanzText(b);
    for (int s = 0; s < 4; ++s)
        t.texte.append({0, s, zeilen[0][s]});
    for (int r = 1; r < 4; ++r)
        t.texte.append({r, 0, zeilen[r][0], Farbe::Schwarz, 12, 6});
    return t;
}
