#pragma once
#include "Tabelle.h"
#include "UrneModell.h"
#include "VerteilungsFenster.h"

#include <QImage>
#include <QMap>

class QGroupBox;
class QLabel;

// The urn: the accepted urn in four boxes, the outcome table with every ordered
// outcome as a row of balls, and after a series with more than one draw the
// additional table of exactly / at least / at most so many balls of a colour.
class TfrmUrne : public VerteilungsFenster {
    Q_OBJECT
public:
    QList<QStringList> csvTabelle() const override;
    static TfrmUrne& instanz();
    TfrmUrne();

    StartwerteDlg& startwerteDialog() override;
    std::optional<Testgeraet> testgeraet() const override;

    QGroupBox* grpKugeln = nullptr;
    QLabel* pnlA = nullptr;
    QLabel* pnlB = nullptr;
    QLabel* pnlC = nullptr;
    QGroupBox* grpZiehung = nullptr;
    QLabel* lblZiehung = nullptr;
    QGroupBox* grpZuruecklegen = nullptr;
    QLabel* lblZuruecklegen = nullptr;
    Malflaeche* pntTab2 = nullptr;

    const UrneModell& modell() const { return m_modell; }
    // "mindestens ein Rot" first where more than one ball is drawn, then each outcome.
    QList<Sammelgroesse> sammelGroessen() const override;
    bool zusatzDa() const { return m_zusatzDa; }

    // The additional table of an urn after a series: grid, row texts, the three
    // sums of each row.
    static void ZusatzZeichnen(Leinwand& c, const UrneModell& m, const QList<int>& haeufigkeit, int wiederholungen);

protected:
    void vorbereiten() override;
    void nachDialog(bool angenommen) override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    Verteilung verteilungBilden() const override;
    int versuchZiehen() override;
    void tabelleErgaenzen(Leinwand& c) override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    bool drittesNachSerie() const override;
    void zusatzberechnung() override;
    void freigeben() override;

private:
    void pntTab2Paint(Leinwand& c);
    const QImage& kugelBild(QChar farbe, int seite, qreal verhaeltnis);

    UrneModell m_modell{UrneWerte{}};
    bool m_zusatzDa = false;
    QMap<QString, QImage> m_kugelBilder;
};
