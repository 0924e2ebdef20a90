#include "GaltonbrettU.h"

#include "Bilder.h"
#include "GaltonbrettDlgU.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "Tabellenmaler.h"
#include "Vorlesen.h"
#include "Zahltext.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>

namespace {
using M = GaltonbrettModell;

FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmGaltonbrett::tr("Galtonbrett");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmGaltonbrett::tr("&Speichern");
    a.drittes = DrittesMenue::Kennzahlen;
    a.dateiname = TfrmGaltonbrett::tr("Galtonbrett", "Dateiname");
    a.ueberschrift = TfrmGaltonbrett::tr("Galtonbrett–Simulation");
    a.ueberschriftAbbruch = TfrmGaltonbrett::tr("Galtonbrett–Simulationen");
    a.faktor = 1;
    a.client = {1016, 722};
    return a;
}

// One pin: a dot with a 3-pixel rim in the canvas's pen colour.
void Stift(Leinwand& c, QPoint p, int radius, const QColor& farbe)
{
    c.pinsel.stil = PinselStil::Voll;
    c.pinsel.farbe = farbe;
    c.stift.breite = 3;
    // The radius is that of the outline's centre line, so the 3-pixel rim reaches beyond it. The
    // pen width goes back to 1 for whatever is drawn next.
    c.ellipse(p.x() - radius, p.y() - radius, p.x() + radius, p.y() + radius);
    c.stift.breite = 1;
}

// The ball (black outside its disc) or its mask (black on the disc, white outside)
// from the ball picture for the board's pixel ratio, 16 × 16 logical pixels, so that
// ball, mask and snapshot are combined pixel for pixel.
std::unique_ptr<Leinwand> kugelBild(const QImage& kugel, bool maske)
{
    const qreal v = kugel.devicePixelRatio();
    // This format keeps colour and alpha unmultiplied, so a rim pixel made opaque below keeps its
    // full colour.
    const QImage k = kugel.convertToFormat(QImage::Format_ARGB32);
    QImage b(k.size(), QImage::Format_RGB32);
    b.setDevicePixelRatio(v);
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x) {
            const QRgb p = k.pixel(x, y);
            const bool auf = qAlpha(p) >= 128; // a scaled picture's rim is part clear
            // Ball and mask must share this threshold. A rim pixel with alpha 100 counts as
            // outside in both, black in the ball and white in the mask, and so leaves the
            // background alone.
            b.setPixel(x, y, maske ? (auf ? 0xFF000000u : 0xFFFFFFFFu) : (auf ? p | 0xFF000000u : 0xFF000000u));
        }
    auto l = std::make_unique<Leinwand>(QSize(M::KugelSeite, M::KugelSeite), v);
    l->bildZeichnen(0, 0, b);
    return l;
}
} // namespace

TfrmGaltonbrett& TfrmGaltonbrett::instanz()
{
    static TfrmGaltonbrett* f = new TfrmGaltonbrett;
    return *f;
}

TfrmGaltonbrett::TfrmGaltonbrett() : SimFenster(fensterArt())
{
    QWidget* c = flaeche();
    fensterMalflaeche()->setMalen([this](Leinwand& l) { FormPaint(l); });

    grpAktuell = new QGroupBox(tr(" Aktueller Versuch "), c);
    grpAktuell->setGeometry(5, 58, 330, 50);
    lblAktuell = wertEtikett(grpAktuell, {2, 21, 326, 27}, QStringLiteral("0"));
    // A label with a name of its own sends no event when its text changes: the name
    // follows the text at a reader's pace.
    aktuellVorlesen(true);
    grpAktuell->hide();

    // Over the lower board: everything outside the table's white box shows the pins.
    pntTab = new Malflaeche(c);
    pntTab->setDurchsichtig(true);
    pntTab->setGeometry(M::TabelleX, M::TabelleY, 1005, 609);
    pntTab->setMalen([this](Leinwand& l) { pntTabPaint(l); });
    Vorlesen::beschreiben(pntTab, Vorlesen::Art::Tabelle, tr("Häufigkeitstabelle"));
    Vorlesen::beschreiben(fensterMalflaeche(), Vorlesen::Art::Bild, tr("Galtonbrett"), [this] { return brettText(); });

}

TfrmGaltonbrett::~TfrmGaltonbrett() = default;

Leinwand& TfrmGaltonbrett::brett() { return fensterMalflaeche()->leinwand(); }

void TfrmGaltonbrett::vorbereiten()
{
    // Recentres the model on the real width of the table box, where 1005 gives an apex at 552.
    // This precedes kugelInRuhe(), which derives the ball's place from that centre.
    m_modell = GaltonbrettModell(m_modell.werte(), M::MitteFuer(pntTab->width()));
    kugelInRuhe();
    m_hintergrund = std::make_unique<Leinwand>();
    m_kugelBild = std::make_unique<Leinwand>();
}

void TfrmGaltonbrett::freigeben()
{
    // From here on FormPaint(), pntTabPaint(), KugelZeichnen() and KugelLoeschen() return early,
    // so a late repaint does no harm.
    m_hintergrund.reset();
    m_kugelBild.reset();
}

StartwerteDlg& TfrmGaltonbrett::startwerteDialog() { return TfrmGaltonbrettDlg::instanz(); }

void TfrmGaltonbrett::nachDialog(bool angenommen)
{
    wertAnzeigenZeigen(false);
    if (!angenommen)
        return;
    // Keeps the centre found in vorbereiten() and takes only the row count from the dialog.
    m_modell = GaltonbrettModell(TfrmGaltonbrettDlg::instanz().werte(), m_modell.mitte());
    // One bin more than rows, ten rows giving eleven. simulieren() indexes this list directly, so
    // its size must follow the model.
    m_haeufigkeit = QList<int>(m_modell.faecher(), 0);
    kugelInRuhe();
}

void TfrmGaltonbrett::kugelInRuhe()
{
    KugelX = m_modell.ruheplatz().x();
    KugelY = m_modell.ruheplatz().y();
}

void TfrmGaltonbrett::wertAnzeigenZeigen(bool an)
{
    SimFenster::wertAnzeigenZeigen(an);
    grpAktuell->setVisible(an);
    if (an) {
        lblAktuell->setText(QStringLiteral("0"));
        aktuellVorlesen(true);
    }
}

void TfrmGaltonbrett::aktuellVorlesen(bool sofort)
{
    if (!sofort && m_vorgelesen.isValid() && m_vorgelesen.elapsed() < ZaehlerAbstandMs)
        return;
    const QString name = tr("Aktueller Versuch: %1").arg(lblAktuell->text());
    if (name != lblAktuell->accessibleName())
        lblAktuell->setAccessibleName(name);
    m_vorgelesen.start();
}

QString TfrmGaltonbrett::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

void TfrmGaltonbrett::allesNeuZeichnen()
{
    fensterMalflaeche()->neuZeichnen();
    pntTab->neuZeichnen();
}

void TfrmGaltonbrett::FormPaint(Leinwand&)
{
    if (z.StartwerteOk && m_hintergrund)
        BrettZeichnen();
}

void TfrmGaltonbrett::BrettZeichnen()
{
    Leinwand& c = brett();
    c.stift.farbe = Qt::black;
    c.stift.stil = StiftStil::Durchgehend;
    for (const QPoint& p : m_modell.stifte())
        Stift(c, p, M::StiftRadius, Qt::black);
    if (!m_hintergrund)
        return;
    // The snapshot before the ball: the ball's background wherever it goes.
    const qreal v = c.bild().devicePixelRatio();
    // A resized window, a screen with another pixel ratio or the first painting all require new
    // buffers. Ball and mask are made for the same ratio as the board so that their pixels match.
    if (m_hintergrund->groesse() != c.groesse() || m_hintergrund->bild().devicePixelRatio() != v || !m_imgK) {
        m_hintergrund->neueGroesse(c.groesse(), v);
        m_kugelBild->neueGroesse(QSize(M::Block, M::Block), v);
        const QImage kugel = Bilder::laden(QStringLiteral("galton_kugel"), v);
        m_imgK = kugelBild(kugel, false);
        m_imgS = kugelBild(kugel, true);
    }
    const QRect alles(QPoint(0, 0), c.groesse());
    // The order is pins, snapshot, ball. A ball drawn earlier would become part of the snapshot
    // and reappear wherever it is restored.
    m_hintergrund->kopieren(alles, c, alles);
    KugelZeichnen();
}

void TfrmGaltonbrett::KugelZeichnen()
{
    if (!m_hintergrund || m_hintergrund->groesse().isEmpty() || !m_imgK)
        return;
    const QRect block(0, 0, M::Block, M::Block);
    const QRect kugel(M::KugelRand, M::KugelRand, M::KugelSeite, M::KugelSeite);
    const QRect bild(0, 0, M::KugelSeite, M::KugelSeite);
    // The mask blackens the disc, the ball's colours then fill it; black around
    // the ball leaves the background as it was.
    m_kugelBild->kopieren(block, *m_hintergrund, QRect(KugelX, KugelY, M::Block, M::Block));
    // On the disc the mask is 0, so background AND 0 gives 0, and 0 XOR red gives red. Outside,
    // background AND white keeps the background, and XOR with black changes nothing.
    m_kugelBild->kopieren(kugel, *m_imgS, bild, Rasterop::Und);
    m_kugelBild->kopieren(kugel, *m_imgK, bild, Rasterop::Xor);
    // The finished block goes to the board in one copy, which also wipes the previous ball. A step
    // is at most 4 pixels and the ball has at least 4 pixels of margin in its block, so after a
    // move of 4 to the right the new block still covers the whole old disc.
    brett().kopieren(QRect(KugelX, KugelY, M::Block, M::Block), *m_kugelBild, block);
}

void TfrmGaltonbrett::KugelLoeschen()
{
    if (!m_hintergrund || m_hintergrund->groesse().isEmpty())
        return;
    const QRect r(KugelX, KugelY, M::Block, M::Block);
    // Needed before a jump wider than the block's margin, which the next block would not cover.
    brett().kopieren(r, *m_hintergrund, r);
}

void TfrmGaltonbrett::binSchreiben(Leinwand& c, const Tabellenlayout& t, int k, bool kasten)
{
    AnzahlUndAnteilSchreiben(c, t, M::eintrag(k), {M::Anzahl, M::Simuliert, M::FarbeAnzahl, M::FarbeSimuliert},
                             m_haeufigkeit.value(k), z.Wiederholungen, kasten);
}

void TfrmGaltonbrett::pntTabPaint(Leinwand& c)
{
    if (!z.StartwerteOk || !m_hintergrund)
        return;
    const Tabellenlayout t = m_modell.tabelle();
    c.pinsel.stil = PinselStil::Voll;
    c.pinsel.farbe = Qt::white;
    // The paint box is see-through, so without this white ground the pins would show between the
    // numbers. Rules and labels follow, then the counts, which need no box of their own on the
    // fresh ground.
    c.rechteckFuellen(t.x, t.y, t.x + t.breite(), t.y + t.hoehe());
    TabelleZeichnen(c, t);
    for (int k = 0; k <= m_modell.reihen(); ++k)
        binSchreiben(c, t, k, false);
}

QString TfrmGaltonbrett::brettText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    // German has no plural forms of its own here: the singular is written out.
    QStringList teile{m_modell.reihen() == 1 ? tr("Galtonbrett mit einer Reihe")
                                             : tr("Galtonbrett mit %n Reihen", nullptr, m_modell.reihen())};
    int gefallen = 0;
    for (int h : m_haeufigkeit)
        gefallen += h;
    teile << tr("%1 von %2 Kugeln gefallen").arg(gefallen).arg(z.Wiederholungen);
    for (int k = 0; k < m_modell.faecher(); ++k) {
        const int h = m_haeufigkeit.value(k);
        teile << tr("Fach %1: %n Kugeln, %2", nullptr, h).arg(k).arg(AnteilText(h, z.Wiederholungen));
    }
    return teile.join(QStringLiteral("; "));
}

void TfrmGaltonbrett::vorSerie()
{
    // Bins the new series has not reached yet must not show the last series' counts.
    m_haeufigkeit = QList<int>(m_modell.faecher(), 0);
    // Comes after the reset because painting the table reads the counts.
    allesNeuZeichnen();
}

void TfrmGaltonbrett::simulieren()
{
    Leinwand& tab = pntTab->leinwand();
    const Tabellenlayout t = m_modell.tabelle();

    Lauf::Serie serie;
    serie.versuch = [&](int ball) {
        const GaltonbrettModell::Kugelweg weg = m_modell.fallen();
        for (int i = 0; i < weg.plaetze.size(); ++i) {
            const QRect vorher(KugelX, KugelY, M::Block, M::Block);
            KugelX = weg.plaetze[i].x();
            KugelY = weg.plaetze[i].y();
            KugelZeichnen();
            // With a delay every step is watched: the ball must be on screen where it
            // is while the loop sleeps. Without one the screen follows at its own pace.
            if (z.Faktor > 0)
                fensterMalflaeche()->jetztZeigen(vorher.united(QRect(KugelX, KugelY, M::Block, M::Block)));
            Lauf::warten(z);
            if (M::reiheFertig(i)) {
                KugelZeichnen();
                Lauf::zwischendurch(z);
            }
        }
        KugelLoeschen();
        kugelInRuhe();
        ++m_haeufigkeit[weg.fach];
        // Between balls the ball waits above the apex, the table shows the new count.
        KugelZeichnen();
        binSchreiben(tab, t, weg.fach, true);
        lblAktuell->setText(QString::number(ball));
        aktuellVorlesen(false);
    };
    serie.inPause = [this] { KugelZeichnen(); };
    Lauf::serie(z, z.Wiederholungen, serie);
    fensterMalflaeche()->sofortZeigen();
    pntTab->sofortZeigen();
}

void TfrmGaltonbrett::nachSerie() { EndWerte(); }

void TfrmGaltonbrett::EndWerte()
{
    Leinwand& tab = pntTab->leinwand();
    const Tabellenlayout t = m_modell.tabelle();
    for (int k = 0; k <= m_modell.reihen(); ++k)
        binSchreiben(tab, t, k, true);
    KugelZeichnen();
    lblAktuell->setText(QString::number(z.Versuch));
    aktuellVorlesen(true);
}

Kennzahlen TfrmGaltonbrett::kennzahlenBerechnen() const
{
    return m_modell.KennzahlenBerechnen(m_haeufigkeit, z.Wiederholungen);
}
