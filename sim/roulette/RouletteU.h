#pragma once
#include "RouletteModell.h"
#include "SimFenster.h"

#include <QColor>
#include <functional>

class Leinwand;
class Malflaeche;
class QGroupBox;
class QLabel;

// Roulette: a painted table with the zero, the 36 numbers and the outside chances,
// beside empty boxes that a series fills spin by spin with the counts and relative
// frequencies of every number and of the twelve chances.
class TfrmRoulette : public SimFenster {
    Q_OBJECT
public:
    QList<QStringList> csvTabelle() const override { return m_modell.alsText(z.Wiederholungen); }
    QList<VergleichsWert> vergleichsWerte() const override { return m_modell.vergleichsWerte(); }
    // The spins counted: the roulette loop leaves Versuch alone.
    int versucheGetan() const override { return m_modell.gedreht(); }
    // The twelve chances ("Rot" first among them as on the table), then each number and their mean.
    QList<Sammelgroesse> sammelGroessen() const override;
    static TfrmRoulette& instanz();
    TfrmRoulette();

    StartwerteDlg& startwerteDialog() override;

    // Where the window puts its table in the paint box.
    static constexpr int Links = 60;
    static constexpr int Oben = 140;

    QGroupBox* grpDrehung = nullptr;
    QLabel* pnlDrehung = nullptr;
    Malflaeche* pnt = nullptr;

    const RouletteModell& modell() const { return m_modell; }

    // The table's drawing operations, all outlines black and 2 pixels wide, all
    // lettering bold Arial.
    static void Raute(Leinwand& c, int x, int y, int halbeBreite, int halbeHoehe, const QColor& farbe);
    static void Rechteck(Leinwand& c, int x, int y, int breite, int hoehe, const QColor& farbe);
    static void Feld(Leinwand& c, int x, int y, int breite, int hoehe, const QColor& schriftfarbe,
                     const QColor& farbe, int groesse, const QString& text);
    static void FeldOben(Leinwand& c, int x, int y, int breite, int hoehe, const QColor& schriftfarbe,
                         const QColor& farbe, int groesse, int textY, const QString& text);

    // The empty table at (links, oben); sets the model's Zellen and Werte, keeps its counts.
    static void TischZeichnen(Leinwand& c, RouletteModell& m, int links, int oben);
    // The twelve chances' counts and relative frequencies.
    static void ChancenSchreiben(Leinwand& c, const RouletteModell& m, int wiederholungen);
    // Number n's count and relative frequency in its value column.
    static void WertSchreiben(Leinwand& c, const RouletteModell& m, int n, int wiederholungen);
    // Every count of the last series into the empty table.
    static void ErgebnisseZeichnen(Leinwand& c, const RouletteModell& m, int wiederholungen);
    // One spin that gave z: its cell lit while `markiert` runs (the delay), then
    // counted, and every tally it changes written.
    static void Drehung(Leinwand& c, RouletteModell& m, int z, int wiederholungen,
                        const std::function<void()>& markiert);

protected:
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    void allesNeuZeichnen() override;
    void simulieren() override;
    Kennzahlen kennzahlenBerechnen() const override;

private:
    void pntPaint(Leinwand& c);
    QString tischText() const;

    RouletteModell m_modell;
};
