#include "GrenzwertU.h"

#include "Leinwand.h"
#include "GrenzwertDlgU.h"
#include "Lauf.h"
#include "Malflaeche.h"
#include "Vorlesen.h"
#include "Zahltext.h"
#include "Tabellenmaler.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <vector>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmGrenzwert::tr("Gesetz der großen Zahlen");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    a.speichern = TfrmGrenzwert::tr("&Speichern");
    a.drittes = DrittesMenue::Keines;
    a.dateiname = TfrmGrenzwert::tr("Große Zahlen");
    a.ueberschrift = TfrmGrenzwert::tr("Empirisches Gesetz der großen Zahlen");
    a.anzahl = {}; // the count stands in the count table
    return a;
}

void beschriften(Leinwand& c, int x, int y, const QString& text)
{
    TextZentriert(c, false, x, y, Qt::black, Qt::white, 12, true, Schriftart, text);
}

// Leaves the pen dotted. Whatever draws next has to set its own pen, as TrichterZeichnen and
// PunkteZeichnen do.
void linienZeichnen(Leinwand& c, const GrenzwertModell& m)
{
    c.stift = {Qt::black, 1, StiftStil::Punktiert};
    for (int y : m.LinienY()) {
        c.bewegeZu(46, y);
        c.linieZu(950, y);
    }
}

// The dots of trials von … bis (1-based) of a series.
void PunkteZeichnen(Leinwand& c, const GrenzwertSerie& s, int von, int bis)
{
    const GrenzwertModell& m = s.modell();
    const QList<GrenzwertSerie::Punkt>& verlauf = s.Verlauf();
    // Limits the range to the trials recorded. An empty series turns 1 … n into 1 … 0 and ends
    // here, before reserve could be given a negative count.
    bis = qMin(bis, int(verlauf.size()));
    if (von > bis)
        return;
    // The dots are collected first, so a repaint of a whole series hands them over in one call;
    // during a run the list holds just the newest dot.
    std::vector<Leinwand::Fleck> flecken;
    flecken.reserve(bis - von + 1);
    for (int t = von; t <= bis; ++t) {
        const GrenzwertSerie::Punkt& p = verlauf[t - 1];
        flecken.push_back({m.punktX(t), p.y, GrenzwertModell::AusgangsFarbe(p.ausgang)});
    }
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.ellipsenSetzen(flecken, -2, -2, 2, 2);
}

} // namespace

// Axes, their ticks and labels, the dotted lines at the exact probabilities.
void TfrmGrenzwert::GrafikZeichnen(Leinwand& c, const GrenzwertModell& m)
{
    using M = GrenzwertModell;
    c.stift = {Qt::black, 2, StiftStil::Durchgehend};
    c.bewegeZu(M::X0, M::AchseY);
    c.linieZu(M::AchseRechts, M::AchseY);
    c.bewegeZu(M::X0, M::Y0);
    c.linieZu(M::X0, M::AchseY);
    for (int k = 0; k <= M::Kontrollspalten; ++k) {
        const int x = M::X0 + M::MarkenAbstand * k;
        c.bewegeZu(x, M::AchseY - 3);
        c.linieZu(x, M::AchseY + 3);
        beschriften(c, x, M::AchseY + 15, m.xMarke(k));
    }
    beschriften(c, AchsenTitelX, AchsenTitelY, AchsenTitel);
    for (const M::Marke& marke : m.yMarken()) {
        c.bewegeZu(M::X0 - 4, marke.y);
        c.linieZu(M::X0 + 4, marke.y);
        beschriften(c, 25, marke.y, marke.text);
    }
    linienZeichnen(c, m);
}

QRect TfrmGrenzwert::AchsenTitelKasten(Leinwand& c)
{
    c.schrift = {Schriftart, 12, true, Qt::black};
    const QSize g = c.textGroesse(AchsenTitel);
    return QRect(AchsenTitelX - g.width() / 2, AchsenTitelY - g.height() / 2, g.width(), g.height());
}

namespace {

// One edge of the funnel through its points (logical, x growing), set column by
// column of device pixels `dicke` pixels thick: that many rows down from the edge
// where it runs flat, that many columns across where it runs steep. Flat or steep
// is told from the points two steps apart, not from one step's rounded pixels, so
// that a lone step of two rows in a flat stretch does not thicken it.
void randSetzen(QPainter& p, const QList<QPoint>& punkte, const std::function<int(int)>& px, int dicke,
                const QColor& farbe)
{
    for (qsizetype k = 1; k < punkte.size(); ++k) {
        const QPoint vor = punkte[qMax<qsizetype>(0, k - 2)], nach = punkte[qMin(k + 1, punkte.size() - 1)];
        const bool steil = qAbs(nach.y() - vor.y()) > qAbs(nach.x() - vor.x());
        const QPoint a(px(punkte[k - 1].x()), px(punkte[k - 1].y())), e(px(punkte[k].x()), px(punkte[k].y()));
        const auto zeile = [&](int x) { return a.y() + qRound(qreal(e.y() - a.y()) * (x - a.x()) / (e.x() - a.x())); };
        // The last piece ends on its last point's column.
        const int bis = k + 1 == punkte.size() ? e.x() : e.x() - 1;
        for (int x = a.x(); x <= bis; ++x) {
            const int y = zeile(x);
            const int weiter = x < e.x() ? zeile(x + 1) : y;
            if (!steil) {
                p.fillRect(x, y, 1, dicke, farbe);
            } else {
                // The rows it passes in this column, up to the next column's first.
                const int letzte = weiter == y ? y : weiter - (weiter > y ? 1 : -1);
                p.fillRect(QRect(QPoint(x, qMin(y, letzte)), QPoint(x + dicke - 1, qMax(y, letzte))), farbe);
            }
        }
    }
}

} // namespace

// Each band of the funnel as two lines, clipped to the plot area and kept clear of
// the axis's title, each line as thick as the canvas's one-pixel rule on whole
// device pixels (a logical pixel rounded). Set on a clear picture of the canvas's
// pixels and laid over it: the canvas cuts nothing off, and at a ratio such as 1.5
// its short pieces of a one-pixel pen come out one or two device pixels thick by
// turns, with gaps, where a wide pen's outline takes a pixel more at many steps.
void TfrmGrenzwert::TrichterZeichnen(Leinwand& c, const GrenzwertModell& m)
{
    const qreal v = c.bild().devicePixelRatio();
    // The first device pixel whose middle lies in logical pixel `logisch`, and the
    // device pixels whose middles lie in a logical rectangle: where the canvas's own
    // shapes at that place fill.
    const auto px = [v](int logisch) { return qCeil(logisch * v - 0.5); };
    const auto geraet = [&](const QRect& r) {
        return QRect(QPoint(px(r.left()), px(r.top())), QPoint(px(r.right() + 1) - 1, px(r.bottom() + 1) - 1));
    };
    QImage lage(c.bild().size(), QImage::Format_ARGB32_Premultiplied);
    lage.fill(Qt::transparent);
    {
        QPainter p(&lage);
        // The title's box and two pixels' room around it.
        p.setClipRegion(QRegion(geraet(m.Zeichenflaeche()))
                        - QRegion(geraet(AchsenTitelKasten(c).adjusted(-2, -2, 2, 2))));
        QList<QPoint> rand;
        rand.reserve(m.Versuchsanzahl());
        for (const GrenzwertModell::Trichterband& b : m.TrichterBaender()) {
            for (int seite : {-1, 1}) {
                // One point per column: from 900 trials on, several share one.
                rand.clear();
                for (int t = 1; t <= m.Versuchsanzahl(); ++t)
                    if (rand.isEmpty() || m.punktX(t) != rand.constLast().x())
                        rand << QPoint(m.punktX(t), m.trichterY(b.ausgang, t, seite));
                randSetzen(p, rand, px, qMax(1, qRound(v)), QColor::fromRgb(b.farbe));
            }
        }
    }
    lage.setDevicePixelRatio(v);
    c.bildZeichnen(0, 0, lage);
}

namespace {

// The dots of the trials done, over the dotted lines.
void GrafikErgebnisse(Leinwand& c, const GrenzwertSerie& s)
{
    PunkteZeichnen(c, s, 1, s.versuche());
}

// Row of outcome i in the count table.
void ZaehlZeileSchreiben(Leinwand& c, const Tabellenlayout& t, const GrenzwertSerie& s, int i)
{
    const Farbwert f = GrenzwertModell::AusgangsFarbe(i);
    AnzahlUndAnteilSchreiben(c, t, i + 1, {1, 2, f, f}, s.Haeufigkeit().value(i), s.modell().Versuchsanzahl());
}

// The count table's sum row after the trials done.
void SummeSchreiben(Leinwand& c, const Tabellenlayout& t, const GrenzwertSerie& s)
{
    // Gets the trials done as the count but the planned number as the total, like the outcome
    // rows, so the sum row is on the same footing as the rows above it.
    AnzahlUndAnteilSchreiben(c, t, s.modell().SummenZeile(), {}, s.versuche(), s.modell().Versuchsanzahl());
}

// Checkpoint column q.
void KontrollspalteSchreiben(Leinwand& c, const Tabellenlayout& t, const GrenzwertSerie& s, int q)
{
    // Outcome i stands in row i + 1, the same row it has in the count table.
    for (int i = 0; i < s.modell().AnzAusgaenge(); ++i)
        ZelleSchreiben(c, t, i + 1, q, GrenzwertModell::AusgangsFarbe(i),
                       GrenzwertModell::KontrollText(s.Zwischenwert(i, q)));
}

void Tabelle1Ergebnisse(Leinwand& c, const Tabellenlayout& t, const GrenzwertSerie& s)
{
    for (int i = 0; i < s.modell().AnzAusgaenge(); ++i)
        ZaehlZeileSchreiben(c, t, s, i);
    SummeSchreiben(c, t, s);
}

void Tabelle2Ergebnisse(Leinwand& c, const Tabellenlayout& t, const GrenzwertSerie& s)
{
    // Stops at the last checkpoint reached, so the columns of a series still running or ended
    // early stay empty.
    for (int q = 1; q <= s.erreicht(); ++q)
        KontrollspalteSchreiben(c, t, s, q);
}
} // namespace

TfrmGrenzwert& TfrmGrenzwert::instanz()
{
    // Created on the first call and held by a plain pointer, so no static destructor touches a
    // widget after the application object has gone.
    static TfrmGrenzwert* f = new TfrmGrenzwert;
    return *f;
}

TfrmGrenzwert::TfrmGrenzwert() : SimFenster(fensterArt())
{
    pntTab1 = weisseMalflaeche({5, 70, 300, 220}, pnlRahmen1);
    pntTab2 = weisseMalflaeche({320, 70, 690, 220}, pnlRahmen2);
    pntGraf = weisseMalflaeche({5, 310, 1004, 400}, pnlRahmen3);
    pntTab1->setMalen([this](Leinwand& l) { pntTab1Paint(l); });
    pntTab2->setMalen([this](Leinwand& l) { pntTab2Paint(l); });
    pntGraf->setMalen([this](Leinwand& l) { pntGrafPaint(l); });
    // Beside the picture's other settings; off whenever the window opens.
    menTrichter = Formular->addAction(tr("&Trichter"));
    menTrichter->setCheckable(true);
    connect(menTrichter, &QAction::toggled, this, [this] { pntGraf->neuZeichnen(); });
    Vorlesen::beschreiben(pntTab1, Vorlesen::Art::Tabelle, tr("Häufigkeitstabelle"));
    Vorlesen::beschreiben(pntTab2, Vorlesen::Art::Tabelle, tr("Tabelle der Kontrollpunkte"));
    Vorlesen::beschreiben(pntGraf, Vorlesen::Art::Diagramm, tr("Verlauf der relativen Häufigkeiten"), [this] { return grafText(); });
}

void TfrmGrenzwert::vorbereiten()
{
    TfrmGrenzwertDlg::instanz().auswahlZuruecksetzen();
    // If the funnel was on, this emits toggled and thereby repaints the graph.
    menTrichter->setChecked(false);
}

StartwerteDlg& TfrmGrenzwert::startwerteDialog() { return TfrmGrenzwertDlg::instanz(); }

void TfrmGrenzwert::nachDialog(bool angenommen)
{
    // Only accepted values make a model: a cancelled dialog may hold a count that
    // failed its check, or none at all.
    if (!angenommen)
        return;
    // The model is replaced first, because the new, empty series is built from it.
    m_modell = GrenzwertModell(TfrmGrenzwertDlg::instanz().werte());
    m_serie = GrenzwertSerie(m_modell);
}

QString TfrmGrenzwert::beschreibung() const { return m_modell.Ueberschrift(); }

QString TfrmGrenzwert::grafText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    // Shares here are of the trials done, not of those planned as in the tables: 3 hits after 10
    // of 100 trials are passed as 3 of 10. The return at 0 also protects constLast, which needs a
    // non-empty list.
    const int t = m_serie.versuche();
    if (t == 0)
        return tr("Noch keine Serie.");
    // The last dot, and where every outcome stands after it.
    const int letzter = m_serie.Verlauf().constLast().ausgang;
    QStringList teile{tr("Versuch %1 von %2: %3, relative Häufigkeit %4")
                          .arg(t)
                          .arg(m_modell.Versuchsanzahl())
                          .arg(m_modell.AusgangsName(letzter))
                          .arg(AnteilText(m_serie.Haeufigkeit().value(letzter), t))};
    for (int i = 0; i < m_modell.AnzAusgaenge(); ++i)
        teile << tr("%1: %2 (Wahrscheinlichkeit %3)")
                     .arg(m_modell.AusgangsName(i), AnteilText(m_serie.Haeufigkeit().value(i), t),
                          ProzentText(100 * m_modell.Wahrscheinlichkeit(i)));
    return teile.join(QStringLiteral("; "));
}

void TfrmGrenzwert::allesNeuZeichnen()
{
    pntTab1->neuZeichnen();
    pntTab2->neuZeichnen();
    pntGraf->neuZeichnen();
}

void TfrmGrenzwert::vorSerie()
{
    // The old series is emptied before the repaint is requested, so the paint handlers find no
    // trials and the earlier dots and counts disappear.
    m_serie = GrenzwertSerie(m_modell);
    z.Versuch = 0;
    allesNeuZeichnen();
}

void TfrmGrenzwert::simulieren()
{
    Leinwand& tab1 = pntTab1->leinwand();
    Leinwand& tab2 = pntTab2->leinwand();
    Leinwand& graf = pntGraf->leinwand();
    const Tabellenlayout zaehl = m_modell.ZaehlTabelle();
    const Tabellenlayout kontroll = m_modell.KontrollTabelle();

    Lauf::Serie serie;
    serie.versuch = [&](int t) {
        const int i = m_modell.ziehen();
        m_serie.zaehlen(i);
        PunkteZeichnen(graf, m_serie, t, t);
        ZaehlZeileSchreiben(tab1, zaehl, m_serie, i);
        SummeSchreiben(tab1, zaehl, m_serie);
        Lauf::warten(z);
        if (const int q = m_serie.kontrollspalte())
            KontrollspalteSchreiben(tab2, kontroll, m_serie, q);
    };
    Lauf::serie(z, m_modell.Versuchsanzahl(), serie);
    pntTab1->sofortZeigen();
    pntTab2->sofortZeigen();
    pntGraf->sofortZeigen();
}

void TfrmGrenzwert::pntTab1Paint(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    const Tabellenlayout t = m_modell.ZaehlTabelle();
    TabelleZeichnen(c, t);
    if (z.ErgebnisDa)
        Tabelle1Ergebnisse(c, t, m_serie);
}

void TfrmGrenzwert::pntTab2Paint(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    const Tabellenlayout t = m_modell.KontrollTabelle();
    TabelleZeichnen(c, t);
    if (z.ErgebnisDa)
        Tabelle2Ergebnisse(c, t, m_serie);
}

void TfrmGrenzwert::pntGrafPaint(Leinwand& c)
{
    if (!z.StartwerteOk)
        return;
    GrafikZeichnen(c, m_modell);
    // The funnel goes over the axes and under the dots, so the results stay visible where they
    // overlap.
    if (menTrichter->isChecked())
        TrichterZeichnen(c, m_modell);
    if (z.ErgebnisDa)
        GrafikErgebnisse(c, m_serie);
}
