/*
 * Runs the birthday simulation in its window and shows it as two tables, a chart and a calendar.
 * An accepted dialog builds a new model; for a trial, versuchZiehen draws a group into m_gruppe
 * and sorts it into shared or all different, and versuchGezaehlt then uses the same group for the
 * finer count by number of shared days. The base class holds the counts of the first kind,
 * m_geteilt those of the second. The painting methods rebuild the picture from these counts, and
 * the text methods tell the same results in words.
 */
#include "GeburtstageU.h"

#include "GeburtstageDlgU.h"
#include "Geburtstagsbild.h"
#include "Malflaeche.h"
#include "Tabellenmaler.h"
#include "Vorlesen.h"
#include "Zahltext.h"

namespace {
FensterArt fensterArt()
{
    FensterArt a;
    a.titel = TfrmGeburtstage::tr("Geburtstage");
    a.hilfe = KUBARIX_HILFESEITE;
    a.speichern = TfrmGeburtstage::tr("&Speichern");
    a.drittes = DrittesMenue::Keines;
    a.dateiname = TfrmGeburtstage::tr("Geburtstage", "Dateiname");
    a.ueberschrift = TfrmGeburtstage::tr("Geburtstagsproblem");
    return a;
}
} // namespace

TfrmGeburtstage& TfrmGeburtstage::instanz()
{
    static TfrmGeburtstage* f = new TfrmGeburtstage;
    return *f;
}

TfrmGeburtstage::TfrmGeburtstage() : VerteilungsFenster(fensterArt(), {{8, 128, 480, 580}, {500, 388, 510, 320}})
{
    // The calendar ends at y = 378, 10 pixels above the second rectangle given to the base class,
    // which has the same left edge and width. Moving one means moving the other.
    pntKalender = weisseMalflaeche({500, 128, 510, 250}, pnlKalender);
    pntKalender->setMalen([this](Leinwand& c) {
        if (z.StartwerteOk)
            Geburtstagsbild::kalenderZeichnen(c, m_gruppe, m_modell.tage());
    });
    // Both tables in one box.
    zweiTabellenVorlesen(tr("Tabellen der Gruppen"), tr("Gemeinsamer Geburtstag"), tr("Tage, die zwei oder mehr teilen"));
    Vorlesen::beschreiben(pntKalender, Vorlesen::Art::Bild, tr("Kalender der Gruppe"), [this] { return kalenderText(); });
}

StartwerteDlg& TfrmGeburtstage::startwerteDialog() { return TfrmGeburtstageDlg::instanz(); }

void TfrmGeburtstage::nachDialog(bool angenommen)
{
    if (!angenommen)
        return;
    // The table layout and the length of m_geteilt both follow from the model's classes, which
    // change with the group size, so they are renewed together with the model. A cancelled dialog
    // leaves all of them as they were.
    m_modell = GeburtstagsModell(TfrmGeburtstageDlg::instanz().werte());
    m_geteiltTabelle = m_modell.geteilteTabelle();
    m_gruppe.clear();
    m_geteilt = QList<int>(m_modell.geteilteKlassen().size(), 0);
}

QString TfrmGeburtstage::beschreibung() const { return m_modell.Ueberschrift(z.Wiederholungen); }

Verteilung TfrmGeburtstage::verteilungBilden() const { return m_modell.verteilung(z.Wiederholungen); }

void TfrmGeburtstage::allesNeuZeichnen()
{
    VerteilungsFenster::allesNeuZeichnen();
    pntKalender->neuZeichnen();
}

void TfrmGeburtstage::vorSerie()
{
    m_gruppe.clear();
    // One zero per class, because the class number is the index. Without the reset versuchGezaehlt
    // would go on adding to the counts of the previous series.
    m_geteilt = QList<int>(m_modell.geteilteKlassen().size(), 0);
    VerteilungsFenster::vorSerie();
}

int TfrmGeburtstage::versuchZiehen()
{
    // The group is kept in a member because versuchGezaehlt and the calendar need the same
    // birthdays again. It has to be drawn before either of them looks at it.
    m_gruppe = m_modell.Gruppe();
    return GeburtstagsModell::geteilteTage(m_gruppe, m_modell.tage()) > 0 ? GeburtstagsModell::Gemeinsam
                                                                            : GeburtstagsModell::Verschieden;
}

void TfrmGeburtstage::versuchGezaehlt(int, int)
{
    // The model's classes cover zero up to half the group size without a gap, so a group drawn
    // from this model finds its class; the test below keeps a -1 from being used as an index.
    const int klasse = m_modell.klasseVon(GeburtstagsModell::geteilteTage(m_gruppe, m_modell.tage()));
    if (klasse >= 0)
        ++m_geteilt[klasse];
    Geburtstagsbild::gruppeEintragen(pntTab->leinwand(), &pntGraf->leinwand(), m_geteiltTabelle,
                                     klasse, m_geteilt.value(klasse), m_haeufigkeit.value(GeburtstagsModell::Gemeinsam),
                                     z.Versuch, z.Wiederholungen);
    // kalenderText tests the same delay factor to explain why the calendar shows no groups, so the
    // two conditions must stay in step.
    if (z.Faktor > 0)
        Geburtstagsbild::kalenderZeichnen(pntKalender->leinwand(), m_gruppe, m_modell.tage());
}

void TfrmGeburtstage::tabelleErgaenzen(Leinwand& c)
{
    // The heading fits into the 34 pixels that geteilteTabelle leaves free between the two tables.
    TextLinks(c, 17, m_geteiltTabelle.y - 14, tr("Tage, die zwei oder mehr teilen"), true, 10, Qt::black);
    TabelleZeichnen(c, m_geteiltTabelle);
    // No chart surface is passed here: grafikMalen restores the chart on its own, while
    // versuchGezaehlt updates table and chart in one call.
    if (z.ErgebnisDa)
        for (int k = 0; k < m_geteilt.size(); ++k)
            Geburtstagsbild::gruppeEintragen(c, nullptr, m_geteiltTabelle, k, m_geteilt[k], 0,
                                             z.Versuch, z.Wiederholungen);
}

void TfrmGeburtstage::grafikMalen(Leinwand& c)
{
    // The curve depends on the model alone and can be drawn before any series. The simulated share
    // needs a result and is measured against z.Versuch, the groups counted so far, not the number
    // planned.
    Geburtstagsbild::kurveZeichnen(c, m_modell.gruppe(), m_modell.tage());
    if (z.ErgebnisDa)
        Geburtstagsbild::anteilZeichnen(c, m_haeufigkeit.value(GeburtstagsModell::Gemeinsam), z.Versuch);
}

QString TfrmGeburtstage::grafikText() const
{
    if (!z.StartwerteOk)
        return tr("Noch keine Startwerte.");
    // The sentence is left without its full stop, since either the stop or the simulated part
    // follows. With no group counted yet there is no share to give.
    const QString exakt = tr("Berechnete Wahrscheinlichkeit eines gemeinsamen Geburtstags bei %1 Personen: %2")
                              .arg(m_modell.gruppe())
                              .arg(ProzentText(m_modell.ExaktMindestensZwei() * 100));
    if (!z.ErgebnisDa || z.Versuch == 0)
        return exakt + QStringLiteral(".");
    return exakt + tr("; simuliert in %1 von %2 Gruppen: %3.")
                       .arg(m_haeufigkeit.value(GeburtstagsModell::Gemeinsam))
                       .arg(z.Versuch)
                       .arg(AnteilText(m_haeufigkeit.value(GeburtstagsModell::Gemeinsam), z.Versuch));
}

QString TfrmGeburtstage::kalenderText() const
{
    if (!z.ErgebnisDa || z.Versuch == 0)
        return {};
    const int gemeinsam = m_haeufigkeit.value(GeburtstagsModell::Gemeinsam);
    const QString bisher = tr("Bisher %1 von %2 Gruppen mit gemeinsamem Geburtstag, %3.")
                               .arg(gemeinsam)
                               .arg(z.Versuch)
                               .arg(AnteilText(gemeinsam, z.Versuch));
    // Without a delay the year shows no group (too fast to follow), and says so
    // without changing: the tables and the chart tell the counts.
    if (m_gruppe.isEmpty() || z.Faktor == 0)
        return tr("Der Kalender zeigt die Gruppen nur mit Zeitverzögerung.");
    return tr("Letzte Gruppe: %1 Personen, %2 Tage geteilt.")
               .arg(m_gruppe.size())
               .arg(GeburtstagsModell::geteilteTage(m_gruppe, m_modell.tage()))
        + QLatin1Char(' ') + bisher;
}

QList<QStringList> TfrmGeburtstage::csvTabelle() const
{
    QList<QStringList> zeilen = VerteilungsFenster::csvTabelle();
    zeilen << QStringList{};
    const Tabellenlayout t = m_modell.geteilteTabelle();
    QMap<QPair<int, int>, QString> werte;
    for (int k = 0; k < m_geteilt.size(); ++k) {
        // Keys are row and column. Row 0 is the header, so class k goes to row k + 1; columns 0
        // and 3 already hold the texts set by geteilteTabelle.
        werte[{k + 1, 1}] = QString::number(m_geteilt[k]);
        werte[{k + 1, 2}] = AnteilText(m_geteilt[k], z.Wiederholungen);
    }
    werte[{t.zeilen - 1, 1}] = QString::number(z.Versuch);
    // Shares in this table refer to the planned number of groups, so a series with 300 of 1000
    // groups has 300 of 1000 in its sum row, not the whole.
    werte[{t.zeilen - 1, 2}] = AnteilText(z.Versuch, z.Wiederholungen);
    zeilen << t.alsText(werte);
    return zeilen;
}

QList<VergleichsWert> TfrmGeburtstage::vergleichsWerte() const
{
    if (!z.ErgebnisDa)
        return {};
    QList<VergleichsWert> v;
    const auto& klassen = m_modell.geteilteKlassen();
    // The probability of an outer class already includes the rare values folded into it, just as
    // klasseVon counts such groups there, so p and count describe the same event.
    for (int k = 0; k < klassen.size(); ++k)
        v << VergleichsWert{klassen[k].text, klassen[k].p, m_geteilt.value(k)};
    return v;
}

QList<Sammelgroesse> TfrmGeburtstage::sammelGroessen() const
{
    // This chance is taken from the model directly because the classes need not show it: zero
    // shared days can be folded into a wider class such as "≤ 3".
    QList<Sammelgroesse> liste{
        Sammelgroesse::anzahl(tr("Gruppen mit gemeinsamem Geburtstag"), double(m_modell.ExaktMindestensZwei()))};
    return liste << VerteilungsFenster::sammelGroessen();
}
