/*
 * Computes what can come out of drawing one to three balls from an urn, and lays out the tables
 * for it. The constructor lists all ordered outcomes once and stores their probabilities at the
 * same indices; ziehfolge does the arithmetic for both the single-precision and the extended
 * version. The outcome table, the ball positions and the additional sums then walk these lists, so
 * outcome i stands in table row i + 1. Codes of letters, not translated texts, link the additional
 * rows to their sums and colours.
 */
#include "UrneModell.h"

#include <QCoreApplication>

#include "Zahltext.h"
#include "Zufall.h"

#include <QtGlobal>

#include <utility>

namespace {

// The position of a letter here is its colour index in the other arrays, and also fixes the order
// of the outcomes.
const QChar farbBuchstaben[3] = {QLatin1Char('R'), QLatin1Char('S'), QLatin1Char('B')};

// The reverse of farbBuchstaben. Any letter other than R and S gives 2, so the result is always a
// valid index.
int farbIndex(QChar buchstabe)
{
    return buchstabe == farbBuchstaben[0] ? 0 : buchstabe == farbBuchstaben[1] ? 1 : 2;
}

// The chance of drawing the colours of code in turn: the product over the draws of
// anteil(balls of the drawn colour, balls in the urn), the urn as the values fill it.
template <typename Anteil>
long double ziehfolge(const UrneWerte& w, const QString& code, Anteil anteil)
{
    // With two colours blue counts as 0, whatever number the dialog still holds.
    int anzahl[3] = {w.rot, w.schwarz, w.farben == 3 ? w.blau : 0};
    int n = anzahl[0] + anzahl[1] + anzahl[2];
    long double produkt = 1;
    for (QChar buchstabe : code) {
        const int c = farbIndex(buchstabe);
        produkt *= anteil(anzahl[c], n);
        // Without replacement the next share sees one ball less: 2 red and 1 black give RS = 2/3 ·
        // 1/2 = 1/3. A count may fall below zero, but the draw before that already had share 0, so
        // the product stays 0.
        if (!w.mitZuruecklegen)
            --anzahl[c];
        n = anzahl[0] + anzahl[1] + anzahl[2];
    }
    return produkt;
}

} // namespace

UrneModell::UrneModell(const UrneWerte& w) : m_werte(w)
{
    // Both values are limited before the lists are built, since their lengths and later array
    // indices depend on them.
    m_werte.ziehungen = qBound(1, w.ziehungen, 3);
    m_werte.farben = qBound(2, w.farben, 3);
    // Nested loops over the draws give the lexicographic order under R < S < B.
    m_ergebnisse = {QString()};
    // Starting from one empty code, each pass appends every colour to every code: two colours give
    // R, S, then RR, RS, SR, SS. The longer list replaces the old one only after the loop over it
    // has ended.
    for (int k = 0; k < m_werte.ziehungen; ++k) {
        QStringList laenger;
        for (const QString& anfang : std::as_const(m_ergebnisse))
            for (int c = 0; c < m_werte.farben; ++c)
                laenger.append(anfang + farbBuchstaben[c]);
        m_ergebnisse = laenger;
    }
    // Appended in outcome order, so both lists can be read with one index.
    for (const QString& code : std::as_const(m_ergebnisse))
        m_wahrscheinlichkeit.append(ErgebnisWahrscheinlichkeit(code));
}

float UrneModell::ErgebnisWahrscheinlichkeit(const QString& code) const
{
    // Each share is kept in single precision before it enters the product.
    const long double produkt = ziehfolge(m_werte, code, [](int a, int n) -> float {
        return n > 0 ? static_cast<float>(static_cast<long double>(a) / n) : 0.0f;
    });
    return static_cast<float>(produkt * 100);
}

long double UrneModell::ExakteWahrscheinlichkeit(const QString& code) const
{
    // A colour drawn when none of it is left makes the whole sequence impossible.
    return ziehfolge(m_werte, code, [](int a, int n) -> long double {
        return n > 0 && a > 0 ? static_cast<long double>(a) / n : 0;
    });
}

// The outcomes exclude each other, so their chances may be added. Two draws with replacement from
// 10 red and 10 black balls give RR + RS + SR = 0.75.
long double UrneModell::MindestensEinRot() const
{
    long double p = 0;
    for (const QString& code : m_ergebnisse)
        if (code.contains(QLatin1Char('R')))
            p += ExakteWahrscheinlichkeit(code);
    return p;
}

QString UrneModell::ziehen() const
{
    return ziehen([](int n) { return Zufall::zahl(n); });
}

QList<UrneModell::Kugelplatz> UrneModell::kugeln(int zeile) const
{
    QList<Kugelplatz> plaetze;
    // Rows without an outcome, such as the sum row, have no balls.
    if (zeile < 1 || zeile > anzErgebnisse())
        return plaetze;
    const bool klein = eng();
    const int s = klein ? 5 : 8;
    QList<int> versatz;
    // One offset per draw, balanced about the middle of the first column. A code has as many
    // letters as there are draws, so versatz.at(i) stays in range.
    switch (m_werte.ziehungen) {
    case 1: versatz = {0}; break;
    case 2: versatz = {-15, 15}; break;
    default: versatz = klein ? QList<int>{-20, 0, 20} : QList<int>{-25, 0, 25}; break;
    }
    const QString& code = m_ergebnisse.at(zeile - 1);
    // tabelle() builds the whole distribution to get its layout, so the middle is fetched once,
    // outside the loop.
    const QPoint mitte = tabelle().mitte(zeile, 0);
    for (int i = 0; i < code.size(); ++i) {
        Kugelplatz k;
        k.farbe = code.at(i);
        k.s = s;
        k.seite = 2 * s;
        k.punkt = QPoint(mitte.x() + versatz.at(i), mitte.y());
        // From the computed point, large balls go 8 / 2 + 2 = 6 pixels left and up, small ones 5 /
        // 2 + 2 = 4 by integer division.
        k.ecke = k.punkt - QPoint(s / 2 + RahmenRand, s / 2 + RahmenRand);
        plaetze.append(k);
    }
    return plaetze;
}

// The black ball's pictures are named "grau": S with side 10 gives "kugel_grau_10".
QString UrneModell::KugelBildName(QChar farbe, int seite)
{
    const char* name = farbe == QLatin1Char('R') ? "rot" : farbe == QLatin1Char('B') ? "blau" : "grau";
    return QStringLiteral("kugel_%1_%2").arg(QLatin1String(name)).arg(seite);
}

QStringList UrneModell::zusatzZeilen() const
{
    // The blanks at the ends belong to the translation keys and must stay for the lookup;
    // trimmed() removes them afterwards.
    static const char* const arten[3] = {QT_TRANSLATE_NOOP("UrneModell", "Genau "),
                                         QT_TRANSLATE_NOOP("UrneModell", "Mindestens "),
                                         QT_TRANSLATE_NOOP("UrneModell", "Höchstens ")};
    static const char* const farben[3] = {QT_TRANSLATE_NOOP("UrneModell", " Rot"),
                                          QT_TRANSLATE_NOOP("UrneModell", " Schwarz"),
                                          QT_TRANSLATE_NOOP("UrneModell", " Blau")};
    QStringList zeilen;
    // Built from zusatzCodes(), so text i and code i describe the same row.
    for (const QString& code : zusatzCodes()) {
        // The letter's position in "GMH" must match the order of arten.
        const int art = QStringLiteral("GMH").indexOf(code.at(0));
        const int n = code.at(1).digitValue();
        // "Genau  1 x  Rot" in German, "Exactly 1 red" in English.
        zeilen.append(QCoreApplication::translate("UrneModell", "%1  %2 x  %3",
                                                  "genau/mindestens/höchstens, Anzahl, Farbe")
                          .arg(QCoreApplication::translate("UrneModell", arten[art]).trimmed())
                          .arg(n)
                          .arg(QCoreApplication::translate("UrneModell", farben[farbIndex(code.at(2))]).trimmed()));
    }
    return zeilen;
}

// One draw gives no rows, because n stops below the number of draws. Two draws and two colours
// give G1R, G1S, M1R, M1S, H1R, H1S.
QStringList UrneModell::zusatzCodes() const
{
    QStringList codes;
    for (int n = 1; n < m_werte.ziehungen; ++n)
        for (char art : {'G', 'M', 'H'})
            for (int c = 0; c < m_werte.farben; ++c)
                codes.append(QString(QLatin1Char(art)) + QString::number(n) + farbBuchstaben[c]);
    return codes;
}

// Takes the first candidate found for each of the three parts: "Mindestens  1 x  Schwarz" becomes
// M1S. Case matters, or the r in "Schwarz" would be taken for red. A part not found is left out,
// and ZusatzBerechnen answers a shorter code with zeros.
QString UrneModell::ZusatzCode(const QString& text)
{
    auto erster = [&text](std::initializer_list<char> kandidaten) {
        for (char c : kandidaten)
            if (text.contains(QLatin1Char(c), Qt::CaseSensitive))
                return QString(QLatin1Char(c));
        return QString();
    };
    return erster({'G', 'M', 'H'}) + erster({'1', '2'}) + erster({'R', 'S', 'B'});
}

int UrneModell::FarbeZaehlen(const QString& code, QChar farbe) { return int(code.count(farbe)); }

// Works on codes too, since the kinds G, M and H are neither R nor S. Whatever names neither red
// nor black becomes blue.
std::uint32_t UrneModell::ZusatzFarbe(const QString& text)
{
    if (text.contains(QLatin1Char('R')))
        return 0xFF0000;
    if (text.contains(QLatin1Char('S')))
        return 0x000000;
    return 0x0000FF;
}

UrneModell::ZusatzSumme UrneModell::ZusatzBerechnen(const QString& zeilenCode, const QList<int>& haeufigkeit,
                                                    int wiederholungen) const
{
    ZusatzSumme summe;
    if (zeilenCode.size() != 3)
        return summe;
    const QChar art = zeilenCode.at(0);
    const int n = zeilenCode.at(1).digitValue();
    const QChar farbe = zeilenCode.at(2);
    // Index j means the same outcome in m_ergebnisse, haeufigkeit and m_wahrscheinlichkeit. For
    // H1R with two draws and two colours, RR has two reds and is skipped; RS, SR and SS are added,
    // 75 % if each has 25 %.
    for (int j = 0; j < anzErgebnisse(); ++j) {
        const int m = FarbeZaehlen(m_ergebnisse.at(j), farbe);
        const bool zaehlt = art == QLatin1Char('G') ? m == n : art == QLatin1Char('H') ? m <= n : m >= n;
        if (!zaehlt)
            continue;
        // Outcomes beyond the end of the list count as not drawn, so an empty list is allowed.
        const int h = j < haeufigkeit.size() ? haeufigkeit.at(j) : 0;
        summe.anzahl += h;
        // Without trials the share stays 0 instead of dividing by zero. The running sum is rounded
        // to single precision after each outcome, as is the calculated one.
        if (wiederholungen > 0)
            summe.simuliert = static_cast<float>(summe.simuliert + static_cast<long double>(h) / wiederholungen * 100);
        summe.berechnet = static_cast<float>(static_cast<long double>(summe.berechnet) + m_wahrscheinlichkeit.at(j));
    }
    return summe;
}

QString UrneModell::Ueberschrift(int wiederholungen) const
{
    static const char* const ziehungen[3] = {QT_TRANSLATE_NOOP("UrneModell", "Es wird eine Ziehungen durchgeführt."),
                                             QT_TRANSLATE_NOOP("UrneModell", "Es werden zwei Ziehungen durchgeführt."),
                                             QT_TRANSLATE_NOOP("UrneModell", "Es werden drei Ziehungen durchgeführt.")};
    static const char* const kugeln[3] = {QT_TRANSLATE_NOOP("UrneModell", "einer Kugel"),
                                          QT_TRANSLATE_NOOP("UrneModell", "zwei Kugeln"),
                                          QT_TRANSLATE_NOOP("UrneModell", "drei Kugeln")};
    // In range for the three-element arrays because the constructor keeps ziehungen within 1 … 3.
    const int z = m_werte.ziehungen - 1;
    const auto uebersetzt = [](const char* text) { return QCoreApplication::translate("UrneModell", text); };
    const QString inhalt =
        m_werte.farben == 3
            ? QCoreApplication::translate("UrneModell", "In einer Urne befinden sich %1 rote, %2 schwarze und %3 "
                                                        "blaue Kugeln.")
                  .arg(m_werte.rot)
                  .arg(m_werte.schwarz)
                  .arg(m_werte.blau)
            : QCoreApplication::translate("UrneModell", "In einer Urne befinden sich %1 rote und %2 schwarze Kugeln.")
                  .arg(m_werte.rot)
                  .arg(m_werte.schwarz);
    // The two texts fill %1 and %2 in one step, which leaves %3 for the number of trials.
    const QString vorgang =
        QCoreApplication::translate("UrneModell", "Eine Simulation führt den Vorgang des Ziehen von %1 %2 "
                                                  "Zurücklegen %3 mal durch.")
            .arg(uebersetzt(kugeln[z]),
                 m_werte.mitZuruecklegen ? QCoreApplication::translate("UrneModell", "mit")
                                         : QCoreApplication::translate("UrneModell", "ohne"))
            .arg(wiederholungen);
    return inhalt + QLatin1Char(' ') + uebersetzt(ziehungen[z]) + QLatin1Char(' ') + vorgang;
}

bool UrneModell::ausfuehrbar(const UrneWerte& w)
{
    if (w.mitZuruecklegen)
        return true;
    // Blue left over from a three-colour setting must not count: 1 red and 1 black ball with 10
    // blue and two colours make 2, too few for three draws.
    const int kugeln = w.rot + w.schwarz + (w.farben == 3 ? w.blau : 0);
    return kugeln >= w.ziehungen;
}

QString UrneModell::KugelnInWorten(const QString& code)
{
    QStringList worte;
    for (QChar c : code)
        worte << (c == QLatin1Char('R')   ? QCoreApplication::translate("UrneModell", "rot")
                  : c == QLatin1Char('S') ? QCoreApplication::translate("UrneModell", "schwarz")
                                          : QCoreApplication::translate("UrneModell", "blau"));
    return worte.join(QStringLiteral(", "));
}

// The number of trials changes nothing here, which is why tabelle() can pass 0.
Verteilung UrneModell::verteilung(int) const
{
    Verteilung d;
    // Each outcome takes its index as value and the next number as its row, and carries the
    // rounded percentage beside the extended chance from 0 to 1.
    for (int i = 0; i < anzErgebnisse(); ++i)
        d.werte.append({i, i + 1, -1, QString(), wahrscheinlichkeit(i), ExakteWahrscheinlichkeit(m_ergebnisse[i]),
                        Farbe::Schwarz, KugelnInWorten(m_ergebnisse[i])});
    // The row straight after the last outcome; eight outcomes put the sum in row 9.
    d.summenZeile = zeilenzahl();
    d.summenAnteilFarbe = FarbeBerechnet;
    d.tabelle.spaltenFarben = {Farbe::Schwarz, FarbeAnzahl, FarbeSimuliert, FarbeBerechnet};
    // Only the 29-row table needs the tighter rows to fit its 591-pixel box.
    d.tabelleAufbauen(QCoreApplication::translate("UrneModell", "Kugeln"), 15, eng() ? 5 : 10, eng() ? 20 : 26);
    return d;
}

UrneModell::Zusatztabelle UrneModell::zusatzTabelle(const QList<int>& haeufigkeit, int wiederholungen) const
{
    const QStringList kopf{QCoreApplication::translate("UrneModell", "Zusatzberechnungen"),
                           QCoreApplication::translate("UrneModell", "Anzahl"),
                           QCoreApplication::translate("UrneModell", "Simuliert"),
                           QCoreApplication::translate("UrneModell", "Berechnet")};
    const QStringList texte = zusatzZeilen();
    const QStringList codes = zusatzCodes();
    Zusatztabelle z;
    Tabellenlayout& t = z.layout;
    t.x = 10;
    t.y = 10;
    t.spaltenBreiten = {295, 90, 90, 90};
    t.zeilenHoehe = 26;
    // One row more for the header, which is all that remains with a single draw.
    t.zeilen = int(texte.size()) + 1;
    t.fett = false;
    t.textLinks(0, 0, kopf[0], Farbe::Schwarz, 10);
    for (int s = 1; s < kopf.size(); ++s)
        t.text(0, s, kopf[s]);
    z.zeilen << kopf;
    for (int i = 0; i < texte.size(); ++i) {
        // The colour comes from the code, so a translated row text does not change it.
        t.textLinks(i + 1, 0, texte[i], ZusatzFarbe(codes[i]), 10);
        const ZusatzSumme s = ZusatzBerechnen(codes[i], haeufigkeit, wiederholungen);
        z.zeilen << QStringList{texte[i], QString::number(s.anzahl), ProzentText(s.simuliert), ProzentText(s.berechnet)};
    }
    return z;
}
