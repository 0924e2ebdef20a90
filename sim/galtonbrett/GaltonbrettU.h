#pragma once
#include "GaltonbrettModell.h"
#include "SimFenster.h"

#include <QElapsedTimer>
#include <memory>

class QGroupBox;
class QLabel;
class Leinwand;
class Malflaeche;

// The Galton board: the pins and the ball painted on the window's own surface, the
// table of bins in a see-through paint box over the lower board. The ball moves
// without repainting the board: it is composed in a small block on a snapshot of
// the board, so each new block covers the last one and nothing trails behind.
class TfrmGaltonbrett : public SimFenster {
    Q_OBJECT
public:
    QList<QStringList> csvTabelle() const override { return m_modell.alsText(m_haeufigkeit, z.Wiederholungen); }
    QList<VergleichsWert> vergleichsWerte() const override { return m_modell.vergleichsWerte(m_haeufigkeit); }
    static TfrmGaltonbrett& instanz();
    TfrmGaltonbrett();

    StartwerteDlg& startwerteDialog() override;
    ~TfrmGaltonbrett() override;

    QGroupBox* grpAktuell = nullptr;
    QLabel* lblAktuell = nullptr;
    Malflaeche* pntTab = nullptr;

    int KugelX = 0, KugelY = 0; // top-left of the ball's block

    const GaltonbrettModell& modell() const { return m_modell; }
    // Balls per bin in the current or last series.
    const QList<int>& Haeufigkeit() const { return m_haeufigkeit; }

    // The window's surface, where board and ball are painted.
    Leinwand& brett();
    // Pins, a new snapshot of the board, the ball at its place.
    void BrettZeichnen();
    // The ball at (KugelX, KugelY) on the snapshot's block.
    void KugelZeichnen();
    // The block at (KugelX, KugelY) back to the snapshot.
    void KugelLoeschen();
    // Final counts and shares on white boxes, the ball at rest, the last ball's number.
    void EndWerte();

protected:
    void vorbereiten() override;
    void nachDialog(bool angenommen) override;
    void wertAnzeigenZeigen(bool an) override;
    QString beschreibung() const override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    void simulieren() override;
    void nachSerie() override;
    Kennzahlen kennzahlenBerechnen() const override;
    void freigeben() override;

private:
    void FormPaint(Leinwand& c);
    QString brettText() const;
    void pntTabPaint(Leinwand& c);
    void binSchreiben(Leinwand& c, const Tabellenlayout& t, int k, bool kasten);
    // The ball back at its place above the apex.
    void kugelInRuhe();
    // The ball's number as a reader hears it: at most every ZaehlerAbstandMs during a
    // series (one name change per ball floods the bus), always when `sofort`.
    void aktuellVorlesen(bool sofort);
    static constexpr int ZaehlerAbstandMs = 500;
    QElapsedTimer m_vorgelesen;

    GaltonbrettModell m_modell{GaltonbrettWerte{}};
    QList<int> m_haeufigkeit;
    // Exist while the window is open.
    std::unique_ptr<Leinwand> m_hintergrund, m_kugelBild;
    std::unique_ptr<Leinwand> m_imgK, m_imgS;
};
