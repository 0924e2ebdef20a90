#pragma once
#include "GrenzwertModell.h"
#include "SimFenster.h"

class Leinwand;

// The law of large numbers: after every trial a dot at the relative frequency of
// the outcome that occurred, the count table and the checkpoint table above.
class TfrmGrenzwert : public SimFenster {
    Q_OBJECT
public:
    QList<QStringList> csvTabelle() const override { return m_serie.alsText(); }
    QList<VergleichsWert> vergleichsWerte() const override { return m_serie.vergleichsWerte(); }
    static TfrmGrenzwert& instanz();
    TfrmGrenzwert();

    StartwerteDlg& startwerteDialog() override;

    Platte* pnlRahmen1 = nullptr;
    Malflaeche* pntTab1 = nullptr;
    Platte* pnlRahmen2 = nullptr;
    Malflaeche* pntTab2 = nullptr;
    Platte* pnlRahmen3 = nullptr;
    Malflaeche* pntGraf = nullptr;
    QAction* menTrichter = nullptr; // "&Trichter": the 1/√t funnel around each probability

    const GrenzwertModell& modell() const { return m_modell; }
    // The current or last series, as far as it ran.
    const GrenzwertSerie& serie() const { return m_serie; }

    // The graph without its dots: axes, ticks, labels, dotted lines; and the funnel
    // over it. Any canvas of the graph's size, at any pixel ratio.
    static void GrafikZeichnen(Leinwand& c, const GrenzwertModell& m);
    static void TrichterZeichnen(Leinwand& c, const GrenzwertModell& m);
    // The y-axis's title "h(E)", centred at (AchsenTitelX, AchsenTitelY), and where
    // the canvas draws it.
    static inline const QString AchsenTitel = QStringLiteral("h(E)");
    static constexpr int AchsenTitelX = 75, AchsenTitelY = 30;
    static QRect AchsenTitelKasten(Leinwand& c);

protected:
    void vorbereiten() override;
    void nachDialog(bool angenommen) override;
    QString beschreibung() const override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    void simulieren() override;

private:
    void pntTab1Paint(Leinwand& c);
    void pntTab2Paint(Leinwand& c);
    void pntGrafPaint(Leinwand& c);
    QString grafText() const;

    GrenzwertModell m_modell{GrenzwertWerte{}};
    GrenzwertSerie m_serie{m_modell};
};
