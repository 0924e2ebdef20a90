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
#include <algorithm>
#include <vector>

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmGrenzwert::tr("Gesetz der großen Zahlen");
    a.hilfe = 108;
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
    bis = qMin(bis, int(verlauf.size()));
    if (von > bis)
        return;
    std::vector<Leinwand::Fleck> flecken;
    flecken.reserve(bis - von + 1);
    for (int t = von; t <= bis; ++t) {
        const GrenzwertSerie::Punkt& p = verlauf[t - 1];
        flecken.push_back({m.punktX(t), p.y, GrenzwertModell::AusgangsFarbe(p.ausgang)});
    }
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.ellipsenSetzen(flecken, -2, -2, 2, 2);
}

// Axes, their ticks and labels, the dotted lines at the exact probabilities.
void GrafikZeichnen(Leinwand& c, const GrenzwertModell& m)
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
    beschriften(c, 75, 30, QStringLiteral("h(E)"));
    for (const M::Marke& marke : m.yMarken()) {
        c.bewegeZu(M::X0 - 4, marke.y);
        c.linieZu(M::X0 + 4, marke.y);
        beschriften(c, 25, marke.y, marke.text);
    }
    linienZeichnen(c, m);
}

// Each outcome's funnel as two thin lines in its colour, cut off at the graph's
// edges. Consecutive points are at most two pixels apart across, so holding an
// end that lies outside to the edge cuts a piece as clipping would.
void TrichterZeichnen(Leinwand& c, const GrenzwertModell& m)
{
    using M = GrenzwertModell;
    for (int i = 0; i < m.AnzAusgaenge(); ++i) {
        c.stift = {QColor::fromRgb(M::AusgangsFarbe(i)), 1, StiftStil::Durchgehend};
        for (int seite : {-1, 1}) {
            QPoint vorher(m.punktX(1), m.trichterY(i, 1, seite));
            for (int t = 2; t <= m.Versuchsanzahl(); ++t) {
                const QPoint p(m.punktX(t), m.trichterY(i, t, seite));
                if (p == vorher)
                    continue;
                const bool oben = p.y() < M::Y0 && vorher.y() < M::Y0;
                const bool unten = p.y() > M::AchseY && vorher.y() > M::AchseY;
                if (!oben && !unten) {
                    c.bewegeZu(vorher.x(), std::clamp(vorher.y(), int(M::Y0), int(M::AchseY)));
                    c.linieZu(p.x(), std::clamp(p.y(), int(M::Y0), int(M::AchseY)));
                }
                vorher = p;
            }
        }
    }
}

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
    AnzahlUndAnteilSchreiben(c, t, s.modell().SummenZeile(), {}, s.versuche(), s.modell().Versuchsanzahl());
}

// Checkpoint column q.
void KontrollspalteSchreiben(Leinwand& c, const Tabellenlayout& t, const GrenzwertSerie& s, int q)
{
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
    for (int q = 1; q <= s.erreicht(); ++q)
        KontrollspalteSchreiben(c, t, s, q);
}
} // namespace

TfrmGrenzwert& TfrmGrenzwert::instanz()
{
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
    Vorlesen::beschreiben(pntTab1, tr("Häufigkeitstabelle"));
    Vorlesen::beschreiben(pntTab2, tr("Tabelle der Kontrollpunkte"));
    Vorlesen::beschreiben(pntGraf, tr("Verlauf der relativen Häufigkeiten"), [this] { return grafText(); });
}

void TfrmGrenzwert::vorbereiten()
{
    TfrmGrenzwertDlg::instanz().auswahlZuruecksetzen();
    menTrichter->setChecked(false);
}

StartwerteDlg& TfrmGrenzwert::startwerteDialog() { return TfrmGrenzwertDlg::instanz(); }

void TfrmGrenzwert::nachDialog(bool angenommen)
{
    // Only accepted values make a model: a cancelled dialog may hold a count that
    // failed its check, or none at all.
    if (!angenommen)
        return;
    m_modell = GrenzwertModell(TfrmGrenzwertDlg::instanz().werte());
    m_serie = GrenzwertSerie(m_modell);
}

QString TfrmGrenzwert::beschreibung() const { return m_modell.Ueberschrift(); }

QString TfrmGrenzwert::grafText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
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
    if (menTrichter->isChecked())
        TrichterZeichnen(c, m_modell);
    if (z.ErgebnisDa)
        GrafikErgebnisse(c, m_serie);
}
