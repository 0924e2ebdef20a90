/*
 * Runs the window that buys pictures until the album is full. An accepted start dialog replaces
 * m_modell, vorSerie empties sums and album, and versuchZiehen draws one trial, adds its purchases
 * to the sums and returns only the class. kennzahlenBerechnen needs those sums because a class no
 * longer tells the single value. The delayed drawing, tabelleErgaenzen and ergaenzungText share
 * m_folge, so it must always fit the current model.
 */
#include "SammelbilderU.h"

#include "Albumbild.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "SammelbilderDlgU.h"

#include <QThread>
#include <cmath>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmSammelbilder::tr("Sammelbilder");
    a.hilfe = KUBARIX_HILFESEITE;
    a.speichern = TfrmSammelbilder::tr("&Speichern");
    a.dateiname = TfrmSammelbilder::tr("Sammelbilder", "Dateiname");
    a.ueberschrift = TfrmSammelbilder::tr("Sammelbilderproblem");
    return a;
}

// Below the table of 21 rows of 20 pixels.
const QRect AlbumPlatz(17, 440, 360, 130);
} // namespace

TfrmSammelbilder& TfrmSammelbilder::instanz()
{
    static TfrmSammelbilder* f = new TfrmSammelbilder;
    return *f;
}

TfrmSammelbilder::TfrmSammelbilder() : VerteilungsFenster(fensterArt(), {}) {}

StartwerteDlg& TfrmSammelbilder::startwerteDialog() { return TfrmSammelbilderDlg::instanz(); }

void TfrmSammelbilder::nachDialog(bool angenommen)
{
    if (!angenommen)
        return;
    // The purchases in m_folge belong to the old number of pictures, so they go together with the
    // old model.
    m_modell = SammelbilderModell(TfrmSammelbilderDlg::instanz().werte());
    m_folge.clear();
    m_gezeigt = 0;
}

QString TfrmSammelbilder::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmSammelbilder::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

void TfrmSammelbilder::vorSerie()
{
    m_folge.clear();
    m_gezeigt = 0;
    m_summe = m_quadratSumme = 0;
    VerteilungsFenster::vorSerie();
}

int TfrmSammelbilder::versuchZiehen()
{
    const int t = m_modell.Versuch(z.Faktor > 0 ? &m_folge : nullptr);
    m_summe += t;
    // Widened before multiplying: from t = 46341 on the square no longer fits a 32-bit int.
    m_quadratSumme += static_cast<long double>(t) * t;
    if (z.Faktor > 0) {
        // Each purchase watched: the album on the screen before the loop sleeps.
        Leinwand& c = pntTab->leinwand();
        for (m_gezeigt = 1; m_gezeigt <= m_folge.size(); ++m_gezeigt) {
            AlbumZeichnen(c, AlbumPlatz, m_modell.bilder(), m_folge, m_gezeigt);
            pntTab->jetztZeigen(AlbumPlatz);
            // A quarter of the delay factor in milliseconds, but at least 1: 200 gives 50, while 3
            // would give 0.
            QThread::msleep(static_cast<unsigned long>(std::max(1, z.Faktor / 4)));
            Lauf::zwischendurch(z);
        }
        // The loop leaves the counter one past the last purchase; tabelleErgaenzen needs the true
        // count.
        m_gezeigt = int(m_folge.size());
    }
    return m_modell.klasse(t);
}

Kennzahlen TfrmSammelbilder::kennzahlenBerechnen() const
{
    return m_modell.KennzahlenBerechnen(m_summe, m_quadratSumme, z.Versuch);
}

void TfrmSammelbilder::tabelleErgaenzen(Leinwand& c)
{
    if (!m_folge.isEmpty())
        AlbumZeichnen(c, AlbumPlatz, m_modell.bilder(), m_folge, m_gezeigt);
}

QString TfrmSammelbilder::ergaenzungText() const
{
    if (m_folge.isEmpty())
        return {};
    return tr("Album des letzten Versuchs: alle %1 Bilder nach %2 Käufen.").arg(m_modell.bilder()).arg(m_folge.size());
}

QList<Sammelgroesse> TfrmSammelbilder::sammelGroessen() const
{
    // Text and probability use the same rounded limit: six pictures give E(T) = 14.7, so the row
    // counts T > 15 against Rest(15).
    const int grenze = int(std::lround(double(m_modell.Erwartungswert())));
    QList<Sammelgroesse> liste{Sammelgroesse::anzahl(tr("Alben mit mehr als %1 Käufen").arg(grenze),
                                                     double(m_modell.Rest(grenze)))};
    return liste << VerteilungsFenster::sammelGroessen();
}
