/*
 * Simulates the game with one car behind several doors and sets it against exact probabilities.
 * Spiel plays one game and judges staying and switching together, so each game falls into exactly
 * one outcome. ausgaenge lists the outcomes possible under the current rules, and verteilung
 * builds the outcome table from it. gewinnTabelle places a second table below, with the chances of
 * both strategies among the valid games. A host who does not know the car's place may reveal it,
 * which makes a game invalid.
 */
#include "ZiegenModell.h"

#include "Zahltext.h"
#include "Zufall.h"

#include <QCoreApplication>

#include <algorithm>

ZiegenModell::ZiegenModell(const ZiegenWerte& w) : m_werte(w)
{
    // The formulas divide by n - 2 and Spiel draws from n - 2 doors, so the lower limit must stay
    // at three or more.
    m_werte.tueren = std::clamp(w.tueren, ZiegenWerte::MinTueren, ZiegenWerte::MaxTueren);
}

QList<ZiegenAusgang> ZiegenModell::ausgaenge() const
{
    QList<ZiegenAusgang> liste{ZiegenAusgang::BleibenGewinnt, ZiegenAusgang::WechselnGewinnt};
    // With three doors, the chosen one and the one to switch to are all that remain, so one of
    // them wins in each valid game; from four doors on both can miss.
    if (tueren() > 3)
        liste << ZiegenAusgang::KeineGewinnt;
    if (!m_werte.moderatorWeiss)
        liste << ZiegenAusgang::Ungueltig;
    return liste;
}

long double ZiegenModell::ExakteWahrscheinlichkeit(ZiegenAusgang a) const
{
    const long double n = tueren();
    long double bleiben = 1 / n, wechseln, ungueltig = 0;
    if (m_werte.moderatorWeiss) {
        // The first choice misses with (n - 1)/n, then the switch hits one of n - 2 doors: 2/3 for
        // three doors, 3/8 for four.
        wechseln = (n - 1) / (n * (n - 2));
    } else {
        // The car is equally likely behind the chosen door, the opened one and the one switched
        // to, hence 1/n for each of the three.
        wechseln = 1 / n;
        ungueltig = 1 / n;
    }
    switch (a) {
    case ZiegenAusgang::BleibenGewinnt: return bleiben;
    case ZiegenAusgang::WechselnGewinnt: return wechseln;
    case ZiegenAusgang::Ungueltig: return ungueltig;
    case ZiegenAusgang::KeineGewinnt: break;
    }
    // Worked out as a fraction so that three doors give exactly 0, not a rounding rest.
    const long long t = tueren();
    // Four doors give 3/8 with a knowing host and 1/4 with a random one; together with the other
    // outcomes each case adds up to 1.
    return m_werte.moderatorWeiss ? static_cast<long double>((t - 1) * (t - 3)) / (t * (t - 2))
                                  : static_cast<long double>(t - 3) / t;
}

long double ZiegenModell::GueltigWahrscheinlichkeit() const
{
    return m_werte.moderatorWeiss ? 1.0L : static_cast<long double>(tueren() - 1) / tueren();
}

long double ZiegenModell::GewinnUnterGueltigen(bool wechseln) const
{
    const long double n = tueren();
    // Winning and valid, 1/n, divided by valid, (n - 1)/n. Both strategies are equal here: 1/2
    // each with three doors.
    if (!m_werte.moderatorWeiss)
        return 1 / (n - 1);
    return wechseln ? (n - 1) / (n * (n - 2)) : 1 / n;
}

namespace {
// The k-th door (0-based) of those not in `ausser`, which holds distinct doors.
int andereTuer(int k, std::initializer_list<int> ausser)
{
    // Walks up the doors, skipping excluded ones, and counts k down on the rest: k = 1 without
    // doors 0 and 2 gives door 3. There is no upper limit here, so the caller must keep k below
    // the number of doors left.
    int tuer = 0;
    for (;; ++tuer) {
        if (std::find(ausser.begin(), ausser.end(), tuer) != ausser.end())
            continue;
        if (k-- == 0)
            return tuer;
    }
}
} // namespace

ZiegenSpiel ZiegenModell::Spiel() const
{
    const int n = tueren();
    ZiegenSpiel s;
    s.autoTuer = Zufall::zahl(n);
    s.wahl = Zufall::zahl(n);
    if (m_werte.moderatorWeiss) {
        // Separate cases because the excluded doors must be distinct. If car and choice coincide,
        // n - 1 doors are free; drawing from n - 2 would never open the last of them.
        if (s.autoTuer == s.wahl)
            s.geoeffnet = andereTuer(Zufall::zahl(n - 1), {s.wahl});
        else
            s.geoeffnet = andereTuer(Zufall::zahl(n - 2), {s.wahl, s.autoTuer});
    } else {
        s.geoeffnet = andereTuer(Zufall::zahl(n - 1), {s.wahl});
        // The car has been revealed, so the game ends before a door to switch to is drawn.
        if (s.geoeffnet == s.autoTuer) {
            s.ausgang = ZiegenAusgang::Ungueltig;
            return s;
        }
    }
    // Chosen and opened door always differ, so exactly n - 2 doors remain. With three doors this
    // is the single one left.
    s.gewechselt = andereTuer(Zufall::zahl(n - 2), {s.wahl, s.geoeffnet});
    if (s.wahl == s.autoTuer)
        s.ausgang = ZiegenAusgang::BleibenGewinnt;
    else if (s.gewechselt == s.autoTuer)
        s.ausgang = ZiegenAusgang::WechselnGewinnt;
    else
        s.ausgang = ZiegenAusgang::KeineGewinnt;
    return s;
}

QString ZiegenModell::AusgangText(ZiegenAusgang a)
{
    switch (a) {
    case ZiegenAusgang::BleibenGewinnt: return QCoreApplication::translate("ZiegenModell", "Bleiben gewinnt");
    case ZiegenAusgang::WechselnGewinnt: return QCoreApplication::translate("ZiegenModell", "Wechseln gewinnt");
    case ZiegenAusgang::KeineGewinnt: return QCoreApplication::translate("ZiegenModell", "keine gewinnt");
    case ZiegenAusgang::Ungueltig: return QCoreApplication::translate("ZiegenModell", "ungültig");
    }
    return {};
}

Farbwert ZiegenModell::AusgangFarbe(ZiegenAusgang a)
{
    switch (a) {
    case ZiegenAusgang::BleibenGewinnt: return Farbe::Blau;
    case ZiegenAusgang::WechselnGewinnt: return Farbe::Rot;
    case ZiegenAusgang::KeineGewinnt: return Farbe::Schwarz;
    // Equal parts of all three colours give a grey, whatever order they are stored in.
    case ZiegenAusgang::Ungueltig: return 0x808080;
    }
    return Farbe::Schwarz;
}

QString ZiegenModell::Ueberschrift(int wiederholungen) const
{
    const QString moderator = m_werte.moderatorWeiss
                                  ? QCoreApplication::translate("ZiegenModell", "Der Moderator weiß, wo das Auto steht, "
                                                                                "und öffnet eine andere Tür mit einer Ziege.")
                                  : QCoreApplication::translate("ZiegenModell", "Der Moderator öffnet zufällig eine "
                                                                                "der anderen Türen.");
    // Each arg call replaces the lowest marker still present, so the host's sentence, inserted
    // second, must not contain a marker itself.
    return QCoreApplication::translate("ZiegenModell", "Hinter einer von %1 Türen steht ein Auto. %2 Die Simulation "
                                                       "spielt %3 Spiele, jedes mit Bleiben und mit Wechseln.")
        .arg(tueren())
        .arg(moderator)
        .arg(wiederholungen);
}

Verteilung ZiegenModell::verteilung(int wiederholungen) const
{
    Q_UNUSED(wiederholungen);
    Verteilung d;
    int zeile = 1;
    for (ZiegenAusgang a : ausgaenge()) {
        const long double p = ExakteWahrscheinlichkeit(a);
        d.werte.append({int(a), zeile++, -1, AusgangText(a), static_cast<float>(p * 100), p, AusgangFarbe(a)});
    }
    // After the loop, zeile is the row after the last outcome: 3 for three doors and a knowing
    // host, 5 for four doors and a random one.
    d.summenZeile = zeile;
    d.tabelleAufbauen(QCoreApplication::translate("ZiegenModell", "Ausgang"));
    // The classes' names are wider than a number.
    d.tabelle.spaltenBreiten = {160, 90, 90, 90};
    return d;
}

Tabellenlayout ZiegenModell::gewinnTabelle() const
{
    // Built only for its position and height; the argument 0 has no effect, as verteilung ignores
    // it. With the same x and column widths, the second table lines up below the first even when
    // the number of outcomes changes.
    const Tabellenlayout erste = verteilung(0).tabelle;
    Tabellenlayout t;
    t.x = erste.x;
    t.y = erste.y + erste.hoehe() + 34;
    t.spaltenBreiten = {160, 90, 90, 90};
    // One heading row and three rows below it. Wins and simulated shares get only their headings
    // here; the calculated column is filled in full.
    t.zeilen = 4;
    t.text(0, 0, QCoreApplication::translate("ZiegenModell", "Strategie"));
    t.text(0, 1, QCoreApplication::translate("ZiegenModell", "Gewinne"));
    t.text(0, 2, QCoreApplication::translate("ZiegenModell", "Simuliert"));
    t.text(0, 3, QCoreApplication::translate("ZiegenModell", "Berechnet"));
    t.text(GewinnZeileBleiben, 0, QCoreApplication::translate("ZiegenModell", "Bleiben"),
           AusgangFarbe(ZiegenAusgang::BleibenGewinnt));
    t.text(GewinnZeileWechseln, 0, QCoreApplication::translate("ZiegenModell", "Wechseln"),
           AusgangFarbe(ZiegenAusgang::WechselnGewinnt));
    t.text(GewinnZeileGueltig, 0, QCoreApplication::translate("ZiegenModell", "Gültige Spiele"));
    t.text(GewinnZeileBleiben, 3, ProzentText(GewinnUnterGueltigen(false) * 100),
           AusgangFarbe(ZiegenAusgang::BleibenGewinnt));
    t.text(GewinnZeileWechseln, 3, ProzentText(GewinnUnterGueltigen(true) * 100),
           AusgangFarbe(ZiegenAusgang::WechselnGewinnt));
    t.text(GewinnZeileGueltig, 3, ProzentText(GueltigWahrscheinlichkeit() * 100));
    return t;
}
