#pragma once
#include <QCoreApplication>

#include "Verteilung.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

// The urn's start values, filled by the dialog and read by window and model.
struct UrneWerte {
    int ziehungen = 1; // 1 … 3
    int farben = 2;    // 2 … 3
    bool mitZuruecklegen = true;
    int rot = 10, schwarz = 10, blau = 10; // 1 … 50; blau is ignored with two colours
    bool operator==(const UrneWerte&) const = default;
};

// Balls drawn one after the other from red, black and blue balls ("R", "S", "B";
// this order fixes every list below). An outcome code is the letters in draw order.
class UrneModell {
public:
    // ziehungen and farben are held to their ranges; they shape the outcome list.
    explicit UrneModell(const UrneWerte& w);

    const UrneWerte& werte() const { return m_werte; }

    int anzErgebnisse() const { return int(m_ergebnisse.size()); } // farben ^ ziehungen
    // Every ordered outcome, lexicographic under R < S < B: RR, RS, SR, SS, …
    const QStringList& ergebnisse() const { return m_ergebnisse; }
    // Exact probability of ergebnisse()[i] (0-based) in percent, as stored.
    float wahrscheinlichkeit(int i) const { return m_wahrscheinlichkeit.at(i); }
    // Product of the draw-by-draw shares, each share and the product rounded to
    // single precision; without replacement each share sees the urn the earlier
    // draws left. An exhausted colour gives 0.
    float ErgebnisWahrscheinlichkeit(const QString& code) const;
    // The same in extended precision throughout, 0 … 1: the shares are not rounded
    // to single precision on the way.
    long double ExakteWahrscheinlichkeit(const QString& code) const;
    // Probability that the draws hold at least one red ball, 0 … 1.
    long double MindestensEinRot() const;
    int zeilenzahl() const { return anzErgebnisse() + 1; } // row index of the sum row
    int ergebnisIndex(const QString& code) const { return int(m_ergebnisse.indexOf(code)); }

    // One trial from the full urn, ball by ball: zufall(n) gives 0 … n − 1, the balls
    // being numbered red first, then black, then blue. An empty urn (only possible
    // when ausfuehrbar() is false) draws nothing, so the code comes out short.
    template <class Z>
    QString ziehen(Z&& zufall) const;
    QString ziehen() const; // with the program's random source

    // --- outcome table ---
    static constexpr std::uint32_t FarbeAnzahl = 0x679A34;
    static constexpr std::uint32_t FarbeSimuliert = 0x996699;
    static constexpr std::uint32_t FarbeBerechnet = 0x996633;
    static constexpr int RahmenRand = 2; // the table's paint box sits this far inside its frame

    // The outcome table's layout: four columns of 90 from x = 15; rows of 20 from
    // y = 5 only for the 29-row table, otherwise rows of 26 from y = 10.
    Tabellenlayout tabelle() const { return verteilung(0).tabelle; }

    struct Kugelplatz {
        QChar farbe;    // 'R', 'S' or 'B'
        int s = 8;      // 5 small, 8 large
        QPoint punkt;   // the point computed in the table
        QPoint ecke;    // the picture's top-left corner in the table's paint box
        int seite = 16; // picture side, 2 · s
    };
    // The balls of outcome row `zeile` (1 … anzErgebnisse) in draw order. The picture
    // sits s div 2 left of and above the point, in the frame's coordinates.
    QList<Kugelplatz> kugeln(int zeile) const;
    static QString KugelBildName(QChar farbe, int seite); // "kugel_rot_16", … (a picture name for Bilder::laden)

    // --- additional calculation (exactly / at least / at most) ---
    int anzZusatzZeilen() const { return (m_werte.ziehungen - 1) * m_werte.farben * 3; }
    // For n = 1 … ziehungen − 1, each kind, each colour: "Genau  1 x  Rot", …
    QStringList zusatzZeilen() const;
    // The same rows as codes ("G1R", …), whatever the language of their texts.
    QStringList zusatzCodes() const;
    // Kind "G"/"M"/"H", number "1"/"2", colour "R"/"S"/"B", read from a row text.
    static QString ZusatzCode(const QString& text);
    static int FarbeZaehlen(const QString& code, QChar farbe);
    // Text colour of a row: red, black or blue after the colour it names.
    static std::uint32_t ZusatzFarbe(const QString& text);
    struct ZusatzSumme {
        int anzahl = 0;
        float simuliert = 0;
        float berechnet = 0;
    };
    // Adds the outcome rows that have the property; haeufigkeit is per outcome (0-based).
    // Shares are of `wiederholungen`, also after an aborted series.
    ZusatzSumme ZusatzBerechnen(const QString& zeilenCode, const QList<int>& haeufigkeit, int wiederholungen) const;

    QString Ueberschrift(int wiederholungen) const;
    // An outcome in words, in draw order: "rot, schwarz".
    static QString KugelnInWorten(const QString& code);
    // The additional table as the window shows it and a spreadsheet reads it.
    struct Zusatztabelle {
        // A first column of 295 for the row texts, each in the colour it names, then
        // count, share and exact probability; rows of 26 from (10, 10).
        Tabellenlayout layout;
        QList<QStringList> zeilen; // the header, then per row its text, count, share and probability
    };
    Zusatztabelle zusatzTabelle(const QList<int>& haeufigkeit, int wiederholungen) const;
    // The outcome table of a series of this many trials (the balls are drawn beside it).
    Verteilung verteilung(int wiederholungen) const;

    // Without replacement the urn must hold at least as many balls as are drawn.
    static bool ausfuehrbar(const UrneWerte& w);

private:
    // Three draws of three colours: 27 outcomes, the longest table, drawn tighter.
    bool eng() const { return m_werte.ziehungen == 3 && m_werte.farben == 3; }

    UrneWerte m_werte;
    QStringList m_ergebnisse;
    QList<float> m_wahrscheinlichkeit;
};

inline QString MeldungZuWenigKugeln()
{
    return QCoreApplication::translate(
        "UrneModell", "Ohne Zurücklegen muss die Urne mindestens so viele Kugeln enthalten, wie gezogen werden.");
}

template <class Z>
QString UrneModell::ziehen(Z&& zufall) const
{
    int r = m_werte.rot, s = m_werte.schwarz, b = m_werte.farben == 3 ? m_werte.blau : 0;
    QString code;
    for (int k = 0; k < m_werte.ziehungen; ++k) {
        const int n = r + s + b;
        if (n <= 0)
            continue;
        const int z = zufall(n) + 1;
        int* vorrat;
        if (z <= r) {
            code += QLatin1Char('R');
            vorrat = &r;
        } else if (z <= r + s) {
            code += QLatin1Char('S');
            vorrat = &s;
        } else {
            code += QLatin1Char('B');
            vorrat = &b;
        }
        if (!m_werte.mitZuruecklegen)
            --*vorrat;
    }
    return code;
}
