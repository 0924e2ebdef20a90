/*
 * Exercises SammelFenster, which collects many series of a simulated statistic and compares the
 * simulated shares with the exact distribution. A test builds the window directly, runs a
 * collection through sammelnMit(), then reads the results back through the window's row lists,
 * tables, histogram data or CSV table. The collection blocks its caller but keeps serving events,
 * so tests that pause or stop it arm a timer before starting it. The texts compared are German,
 * except in englisch(), which runs only when KUBARIX_TEST_ENGLISCH is set. The last test reaches
 * the window through the menu of every simulation instead of constructing it.
 */
#include "Hilfe.h"
#include "Malflaeche.h"
#include "SammelFenster.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "StartU.h"
#include "Sprache.h"
#include "Vorlesen.h"

#include "Csv.h"
#include "Zahltext.h"

#include <QAccessible>
#include <QMenuBar>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <cmath>

namespace {
SammelFenster* offenesSammelFenster() { return qobject_cast<SammelFenster*>(QApplication::activeModalWidget()); }

// With this list the window's combo box holds the count of sixes at index 10, their relative
// frequency at 11 and the mean of the outcomes at 12. The tests pass these indexes to
// sammelnMit(), so a change in the entries' order shifts what they collect.
QList<Sammelgroesse> wuerfel() { return Sammelgroesse::ausErgebnissen({{"1", 1.0L / 6}, {"2", 1.0L / 6}, {"3", 1.0L / 6},
                                                                       {"4", 1.0L / 6}, {"5", 1.0L / 6}, {"6", 1.0L / 6}}); }

// The window's own texts: labels, buttons, entries, table headers and cells.
QStringList texte(const SammelFenster& f)
{
    // Mnemonic ampersands are taken out of labels and buttons, so that a search finds a caption
    // wherever its shortcut letter sits.
    QStringList t{f.windowTitle()};
    for (const QLabel* l : f.findChildren<QLabel*>())
        t << QString(l->text()).remove(QLatin1Char('&'));
    for (const QPushButton* b : f.findChildren<QPushButton*>())
        t << QString(b->text()).remove(QLatin1Char('&'));
    for (int i = 0; i < f.cmbGroesse->count(); ++i)
        t << f.cmbGroesse->itemText(i);
    // A column without a header item gives a null pointer and is skipped.
    for (const QTableWidget* tab : f.findChildren<QTableWidget*>())
        for (int c = 0; c < tab->columnCount(); ++c)
            if (tab->horizontalHeaderItem(c))
                t << tab->horizontalHeaderItem(c)->text();
    // The CSV rows bring in the captions without a colon, such as "Versuche je Serie (n)", while
    // the labels carry them with one.
    for (const QStringList& z : f.csvTabelle())
        t << z;
    // The histogram is painted, so its words can't be found through child widgets; the summary for
    // screen readers stands in for them.
    t << Vorlesen::zusammenfassung(f.pntHistogramm);
    return t;
}

// Returns only when the collection is complete or has been ended. The result is the number of
// series really collected, so a value below serien means an early stop. The spin boxes clamp n and
// serien to their ranges, and the maximum of 100000 series fits an int.
int sammelnMit(SammelFenster& f, int groesse, int n, int serien)
{
    f.cmbGroesse->setCurrentIndex(groesse);
    f.spnN->setValue(n);
    f.spnSerien->setValue(serien);
    f.sammeln();
    return int(f.sammlung()->serien());
}
} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase() once and init() before
// each test function or data row. menuepunkt_data() supplies the rows for menuepunkt().
class TstSammeln : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The language is chosen before ProgrammEinrichten(), and nothing here switches it
        // afterwards.
        if (qEnvironmentVariableIsSet("KUBARIX_TEST_ENGLISCH"))
            SpracheSetzen(Sprache::Englisch);
        ProgrammEinrichten();
        fensterTestEinrichten();
    }
    void init() { fensterTestZuruecksetzen(); }
    void nUndNGetrennt();
    void sammelnWieVerteilung();
    void graueUmrissNachZweiterSammlung();
    void escBeendet();
    void pause();
    void csv();
    void englisch();
    void hilfe();
    void vorlesen();
    void menuepunkt_data();
    void menuepunkt();
};

// n (trials per series) and N (number of series) are never named alike, and no
// text uses a word that could mean either.
void TstSammeln::nUndNGetrennt()
{
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    QCOMPARE(f.spnN->minimum(), 10);
    QCOMPARE(f.spnN->maximum(), 10000);
    QCOMPARE(f.spnSerien->minimum(), 10);
    QCOMPARE(f.spnSerien->maximum(), 100000);
    // A short collection is enough: it fills the results, so their texts are searched along with
    // the captions.
    sammelnMit(f, 10, 100, 50);
    const QStringList t = texte(f);
    QVERIFY(t.contains(QStringLiteral("Versuche je Serie (n):")));
    QVERIFY(t.contains(QStringLiteral("Anzahl der Serien (N):")));
    QVERIFY(t.contains(QStringLiteral("Versuche je Serie (n)")));
    QVERIFY(t.contains(QStringLiteral("Anzahl der Serien (N)")));
    for (const QString& s : t) {
        QVERIFY2(!s.contains(QStringLiteral("Wiederholung")) && !s.contains(QStringLiteral("Anzahl der Versuche")), qPrintable(s));
        // Wherever "(n)" or "(N)" stands, it stands in its own label.
        if (s.contains(QStringLiteral("(n)")))
            QVERIFY2(s.startsWith(QStringLiteral("Versuche je Serie (n)")), qPrintable(s));
        // The search is case-sensitive, which is what tells "(N)" from "(n)". Testing the start of
        // the text lets the label's trailing colon pass.
        if (s.contains(QStringLiteral("(N)")))
            QVERIFY2(s.startsWith(QStringLiteral("Anzahl der Serien (N)")), qPrintable(s));
    }
}

// The sixes in 100 throws over 20 000 series: tables, bands and figures agree with
// B(100, 1/6) and with each other.
void TstSammeln::sammelnWieVerteilung()
{
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    QCOMPARE(f.cmbGroesse->itemText(10), QStringLiteral("Anzahl: „6“"));
    QCOMPARE(f.cmbGroesse->itemText(12), QStringLiteral("Mittelwert: Ergebnisse"));
    // The full 20000 shows that the collection ran to its end, which the sum over the classes
    // below relies on.
    QCOMPARE(sammelnMit(f, 10, 100, 20000), 20000);
    // Row 0 holds the column headers, so there is one row more than in the table widget and the
    // loop starts at 1. Each series falls into exactly one class, hence the counts must add up to
    // N.
    const QList<QStringList> klassen = f.klassenZeilen();
    QCOMPARE(klassen.size() - 1, f.tabKlassen->rowCount());
    long long summe = 0;
    for (int i = 1; i < klassen.size(); ++i)
        summe += klassen[i][1].toLongLong();
    QCOMPARE(summe, 20000);
    QCOMPARE(f.tabKlassen->item(0, 1)->text(), klassen[1][1]);
    // μ ± 2σ = 9,21 … 24,12: the bands' rows, the exact share from the binomial sum.
    const QList<QStringList> b = f.bandZeilen();
    // Row 0 is the header here too, which puts the band of two sigma at index 2. Its columns are
    // band, values, rule, simulated and exact; 95,45% is the normal distribution's share within
    // two sigma.
    QCOMPARE(b.size(), 7);
    QCOMPARE(b[2][0], QStringLiteral("μ ± 2σ"));
    QCOMPARE(b[2][1], QStringLiteral("10 bis 24"));
    QCOMPARE(b[2][2], QStringLiteral("95,45%"));
    long double exakt = 0;
    // Sums the binomial probabilities for 10 to 24 sixes, the whole numbers inside the band.
    // lgamma(m + 1) is the logarithm of m!, so the binomial coefficient and the powers are added
    // as logarithms and only the finished term goes through exp().
    for (int k = 10; k <= 24; ++k)
        exakt += std::exp(std::lgamma(101.0L) - std::lgamma(k + 1.0L) - std::lgamma(101.0L - k) + k * std::log(1.0L / 6)
                          + (100 - k) * std::log(5.0L / 6));
    QCOMPARE(b[2][4], ProzentText(exakt * 100));
    // Turns a German percentage back into a share: "95,45%" becomes 95.45 and then 0.9545.
    const double simuliert = QString(b[2][3]).remove('%').replace(',', '.').toDouble() / 100;
    // For a share near 0.95 the standard error over 20000 series is about 0.0015, so the tolerance
    // of 0.01 leaves more than six standard errors for chance.
    QVERIFY(std::fabs(simuliert - double(exakt)) < 0.01);
    const QList<QStringList> k = f.kennzahlenZeilen();
    QCOMPARE(k[0][1], QStringLiteral("B(100; 0,1667)"));
    QCOMPARE(k[1][1], QStringLiteral("16,67"));
    // The limits equal 1/6 ± 1.96 · √(1/6 · 5/6 / 100), that is 0.1667 ± 0.0730.
    QCOMPARE(k[5][1], QStringLiteral("0,0936 bis 0,2397"));
    // The histogram's bars in the picture: its summary names the statistic and both figures.
    QVERIFY(Vorlesen::zusammenfassung(f.pntHistogramm).contains(QStringLiteral("exakt μ = 16,67")));
}

// A second collection with four times n: the first stays as a grey outline, half as wide.
void TstSammeln::graueUmrissNachZweiterSammlung()
{
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    sammelnMit(f, 11, 100, 5000);
    QVERIFY(f.histogramm().vorige.isEmpty());
    sammelnMit(f, 11, 400, 5000);
    const Histogrammdaten d = f.histogramm();
    QCOMPARE(d.vorigeN, 100);
    QVERIFY(!d.vorige.isEmpty());
    // The sigma of a relative frequency is √(p(1 − p)/n): 0.0373 for n = 100 and 0.0186 for n =
    // 400, a ratio of 2.
    QCOMPARE(f.vorige()->verteilung().sigma() / f.sammlung()->verteilung().sigma(), 2.0L);
    // Both outlines enclose the same area: shares per class width.
    long double flaeche = 0, vorigeFlaeche = 0;
    for (const auto& s : d.saeulen)
        flaeche += s.simuliert;
    // The earlier shares are stored as heights per present class width, so each is multiplied by
    // its own width over the present one. An old class twice as wide with a share of 0.2 stands at
    // 0.1, and 0.1 · 2 gives the 0.2 back.
    for (const auto& s : d.vorige)
        vorigeFlaeche += s.simuliert * (s.bis - s.von) / (d.saeulen.first().bis - d.saeulen.first().von);
    QVERIFY(std::fabs(double(flaeche - vorigeFlaeche)) < 1e-9);
    // And it is painted: grey pixels in the plot.
    f.pntHistogramm->neuZeichnen();
    const QImage bild = f.pntHistogramm->leinwand().bild();
    int grau = 0;
    // Only pixels of exactly this grey count, so a changed outline colour has to be changed here
    // as well.
    for (int y = 40; y < 300; ++y)
        for (int x = 58; x < 600; ++x)
            grau += bild.pixelColor(x, y) == QColor(0x90, 0x90, 0x90) ? 1 : 0;
    QVERIFY(grau > 50);
    // Another statistic: no outline.
    sammelnMit(f, 10, 400, 100);
    QVERIFY(f.histogramm().vorige.isEmpty());
}

// ESC has two meanings: during a collection it ends only the collection, keeping the window open
// and the series gathered so far ready for export; with none running it closes the window.
void TstSammeln::escBeendet()
{
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Pressed at the first breath the collection takes, 16 ms in.
    QTimer::singleShot(0, &f, [&f] { QTest::keyClick(f.windowHandle(), Qt::Key_Escape); });
    // Both spin boxes are at their maximum, so that plenty of work is left when the key arrives.
    // The timer had to be armed first, because this call doesn't return until the collection ends.
    const int gesammelt = sammelnMit(f, 12, 10000, 100000);
    QVERIFY(gesammelt > 0 && gesammelt < 100000);
    QVERIFY(f.isVisible());
    QVERIFY(f.btnCsv->isEnabled());
    // Then ESC closes the window.
    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

// "Pause" holds the collection where it is, "Weiter" goes on; ESC from the pause ends it.
void TstSammeln::pause()
{
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Starting at -1 makes the later checks fail if the callbacks never ran.
    long long beiPause = -1, spaeter = -1;
    QString knopf;
    // The callback runs inside sammelnMit(), while the collection serves events. Capturing locals
    // by reference works because the ESC sent by the inner timer is what lets that call return.
    QTimer::singleShot(0, &f, [&] {
        f.btnPause->click();
        beiPause = f.sammlung()->serien();
        knopf = f.btnPause->text();
        // A collection still at work would raise the count within these 50 ms, so equal counts
        // show that it stands still.
        QTimer::singleShot(50, &f, [&] {
            spaeter = f.sammlung()->serien();
            QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
        });
    });
    const int gesammelt = sammelnMit(f, 12, 10000, 100000);
    QCOMPARE(knopf, QStringLiteral("&Weiter"));
    QVERIFY(beiPause > 0);
    QCOMPARE(spaeter, beiPause);
    // Ending from the pause adds no further series and drops none.
    QCOMPARE(gesammelt, int(beiPause));
    QCOMPARE(f.btnPause->text(), QStringLiteral("Pa&use"));
    QVERIFY(!f.btnPause->isEnabled());
}

void TstSammeln::csv()
{
    // A single count statistic yields two entries, the count at index 0 and the relative frequency
    // at 1, the one collected here.
    SammelFenster f(QStringLiteral("Münzen"), {Sammelgroesse::anzahl("Kopf", 0.5)}, 10, nullptr);
    sammelnMit(f, 1, 10, 100);
    const QList<QStringList> z = f.csvTabelle();
    QCOMPARE(z[0], (QStringList{"Simulation", "Münzen"}));
    QCOMPARE(z[1], (QStringList{"Statistik", "Relative Häufigkeit: Kopf"}));
    QCOMPARE(z[2], (QStringList{"Versuche je Serie (n)", "10"}));
    QCOMPARE(z[3], (QStringList{"Anzahl der Serien (N)", "100"}));
    QCOMPARE(z[4][0], QStringLiteral("Startwert"));
    QCOMPARE(z[5], (QStringList{"Verteilung", "B(10; 0,5000), geteilt durch n"}));
    const int baender = int(z.indexOf(QStringList{"Band", "Werte", "Regel", "Simuliert", "Exakt"}));
    QVERIFY(baender > 0);
    // For n = 10 and p = 0.5, μ ± σ is 0.5 ± 0.158, or 0.342 to 0.658. The attainable tenths
    // inside are 0.4 to 0.6.
    QCOMPARE(z[baender + 1][1], QStringLiteral("0,4 bis 0,6"));
    const int klassen = int(z.indexOf(QStringList{"Klasse", "Anzahl der Serien", "Simuliert", "Exakt"}));
    // The classes are the last block of the table: one for each of the eleven values 0, 0.1 … 1.
    // The value 0.5 is the sixth, hence the offset of 6 from the header.
    QCOMPARE(z.size() - klassen - 1, 11);
    QCOMPARE(z[klassen + 6][0], QStringLiteral("0,5"));
    QCOMPARE(z[klassen + 6][3], QStringLiteral("24,61%")); // C(10, 5) / 1024
}

// F1 shows the window's own page, in both languages.
void TstSammeln::hilfe()
{
    QVERIFY(QFile::exists(QStringLiteral(":/hilfe/113.html")));
    QVERIFY(QFile::exists(QStringLiteral(":/hilfe/en/113.html")));
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(f.windowHandle(), Qt::Key_F1);
    QVERIFY(Hilfe::offen());
    QCOMPARE(Hilfe::kontext(), SammelFenster::Hilfekontext);
    // The help window is closed again so that it isn't still open when the next test starts.
    Hilfe::schliessen();
}

// A screen reader finds the classes as a table and the histogram with its summary.
void TstSammeln::vorlesen()
{
    SammelFenster f(QStringLiteral("Würfel"), wuerfel(), 100, nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    sammelnMit(f, 10, 100, 1000);
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(f.tabKlassen);
    QVERIFY(tabelle);
    QCOMPARE(tabelle->role(), QAccessible::Table);
    QCOMPARE(tabelle->text(QAccessible::Name), QStringLiteral("Klassen der gesammelten Serien"));
    QVERIFY(tabelle->tableInterface());
    QCOMPARE(tabelle->tableInterface()->rowCount(), f.klassenZeilen().size() - 1);
    QAccessibleInterface* histogramm = QAccessible::queryAccessibleInterface(f.pntHistogramm);
    QVERIFY(histogramm);
    QCOMPARE(histogramm->text(QAccessible::Name), QStringLiteral("Histogramm der gesammelten Serien"));
    // The summary may be offered as description or as value; joining them accepts either.
    const QString z = histogramm->text(QAccessible::Description) + histogramm->text(QAccessible::Value);
    QVERIFY2(z.contains(QStringLiteral("von 1000 Serien zu je 100 Versuchen")), qPrintable(z));
}

// Run by tst_sammeln_englisch: the same window in English, n and N kept apart there too,
// and its CSV with the English separators.
void TstSammeln::englisch()
{
    if (!qEnvironmentVariableIsSet("KUBARIX_TEST_ENGLISCH"))
        QSKIP("only in English (tst_sammeln_englisch)");
    SammelFenster f(QStringLiteral("Dice"), wuerfel(), 10, nullptr);
    sammelnMit(f, 11, 10, 100);
    const QStringList t = texte(f);
    QVERIFY2(t.contains(QStringLiteral("Trials per series (n):")), qPrintable(t.join(" | ")));
    QVERIFY(t.contains(QStringLiteral("Number of series (N):")));
    // "Serie " has a trailing space because the English "Series" begins with the same letters.
    for (const QString& s : t)
        for (const char* deutsch : {"Anzahl", "Serie ", "Serien", "Versuch", "Häufigkeit", "Klasse", "exakt", " bis "})
            QVERIFY2(!s.contains(QLatin1String(deutsch)), qPrintable(s));
    QCOMPARE(f.cmbGroesse->itemText(11), QStringLiteral("Relative frequency: “6”"));
    const QString csv = QString::fromUtf8(CsvText(f.csvTabelle()));
    QVERIFY(csv.contains(QStringLiteral("Trials per series (n),10\r\n")));
    QVERIFY(csv.contains(QStringLiteral("Number of series (N),100\r\n")));
    // For n = 10, μ ± 2σ is 0.167 ± 0.236. Values below 0 can't occur, which leaves 0.0 to 0.4.
    QVERIFY2(csv.contains(QStringLiteral("\r\nμ ± 2σ,0.0 to 0.4,95.45%,")), qPrintable(csv));
}

// One row per registered simulation. Those without an entry in the map must start their list with
// the count of a quoted outcome; the texts are prefixes, which is why the one for "sammelbilder"
// stops before its number.
void TstSammeln::menuepunkt_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("erstes"); // the start of the list's first entry; empty: an outcome's count
    const QMap<QString, QString> eigene{{"wuerfel", "Anzahl: Sechser"},
                                        {"roulette", "Anzahl: Rot"},
                                        {"ziegenproblem", "Anzahl: Gewinne durch Wechseln"},
                                        {"geburtstage", "Anzahl: Gruppen mit gemeinsamem Geburtstag"},
                                        {"sammelbilder", "Anzahl: Alben mit mehr als "}};
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString name = Simulationen()[nr].name;
        QTest::newRow(qPrintable(name)) << nr << eigene.value(name, QStringLiteral("Anzahl: „"));
    }
}

// In every simulation window after "Vergleich", offered as soon as start values are
// set, and opening the window for them with n from the start values.
void TstSammeln::menuepunkt()
{
    QFETCH(int, nr);
    QFETCH(QString, erstes);
    QString ergebnis, liste;
    oeffnen(nr, [](StartwerteDlg* d) {
        d->edtAnzahl->setText(QString::number(erlaubt(d, 50)));
        d->btnOk->click();
    }, [&](SimFenster* f) {
        const QList<QAction*> leiste = f->menuBar()->actions();
        QCOMPARE(leiste.indexOf(f->menSammeln), leiste.indexOf(f->menVergleich) + 1);
        QCOMPARE(f->menSammeln->text(), QStringLiteral("Serien sa&mmeln"));
        QVERIFY(f->menSammeln->isEnabled());
        QVERIFY(!f->menVergleich->isEnabled());
        // SammelnClick() opens a modal window and returns only after it closes, so the work inside
        // it is queued beforehand.
        QTimer::singleShot(0, [&] {
            SammelFenster* s = offenesSammelFenster();
            QVERIFY(s);
            QVERIFY(s->groessen().size() >= 2);
            liste = s->cmbGroesse->itemText(0);
            // The spin box starts at 10, so a smaller number from the start values, say 1, is
            // raised to 10.
            QCOMPARE(s->spnN->value(), std::max(10, f->zustand().Wiederholungen));
            sammelnMit(*s, 0, s->spnN->value(), 200);
            // value() gives an empty string if there is no such row, which the check after
            // oeffnen() reports. Both texts are copied out before the window closes.
            ergebnis = s->klassenZeilen().value(1).value(0);
            s->close();
        });
        f->SammelnClick();
    });
    QVERIFY(!ergebnis.isEmpty());
    QVERIFY2(liste.startsWith(erstes), qPrintable(liste));
}

// Supplies main() with a QApplication. The moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TstSammeln)
#include "tst_sammeln.moc"
