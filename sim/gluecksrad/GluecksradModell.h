#pragma once
#include <QCoreApplication>
#include "Kennzahlen.h"
#include "Sektoren.h"
#include "Verteilung.h"

#include <QList>
#include <QString>

// The wheel's start values: its number of sectors and their angles.
using GluecksradWerte = Sektorrad;

// A wheel of 2, 3 or 4 sectors with whole-degree angles; one spin per trial.
class GluecksradModell {
public:
    explicit GluecksradModell(const GluecksradWerte& rad) : m_rad(rad) {}

    const GluecksradWerte& werte() const { return m_rad; }
    int anzahl() const { return m_rad.anzahl; }

    // One spin: one draw of 0 … 359, and the sector it stopped in.
    int Dreh() const;
    // Probability of sector j in percent, as stored (single precision).
    float Wahrscheinlichkeit(int j) const;
    // Expected count of the most likely sector, rounded up in most cases.
    int erwartetMax(int wiederholungen) const;
    Kennzahlen KennzahlenBerechnen(const QList<int>& haeufigkeit, int wiederholungen) const;
    QString Ueberschrift(int wiederholungen) const;
    Verteilung verteilung(int wiederholungen) const;

    // Moving the scroll bar of sector j (1 … 3) to p. The angle is kept when p is 0
    // or 360, and when the chosen angles would leave nothing for the last sector (then
    // `meldung` asks for the message).
    struct Aenderung {
        int winkel;
        bool meldung;
    };
    static Aenderung WinkelAendern(const Winkelsatz& winkel, int j, int p);

private:
    GluecksradWerte m_rad;
};

inline QString MeldungWinkelsumme()
{
    return QCoreApplication::translate("GluecksradModell", "Die Winkelsumme ist größer als 360 Grad.");
}
