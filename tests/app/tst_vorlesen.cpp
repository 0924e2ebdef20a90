#include "GluecksradU.h"
#include "Hilfe.h"
#include "Leinwand.h"
#include "RouletteU.h"
#include "UrneU.h"
#include "Lauf.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "Tabellentexte.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "Tabellenmaler.h"
#include "VerteilungsFenster.h"
#include "Vorlesen.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusFrame>
#include <QTextBrowser>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QMenuBar>
#include <QScopeGuard>
#include <QtTest>

namespace {
// A table as the window shows it, put together from its headers and its body.
QList<QStringList> zellenVon(QAccessibleInterface* i)
{
    QAccessibleTableInterface* t = i->tableInterface();
    QList<QStringList> z;
    if (t->rowCount() == 0 || t->columnCount() == 0)
        return z;
    const bool quer = !t->cellAt(0, 0)->tableCellInterface()->rowHeaderCells().isEmpty();
    if (!quer) {
        QStringList kopf;
        for (int s = 0; s < t->columnCount(); ++s) {
            const QList<QAccessibleInterface*> k = t->cellAt(0, s)->tableCellInterface()->columnHeaderCells();
            kopf << (k.size() == 1 ? k[0]->text(QAccessible::Name) : QStringLiteral("?"));
        }
        z << kopf;
    }
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList zeile;
        if (quer)
            zeile << t->cellAt(r, 0)->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name);
        for (int s = 0; s < t->columnCount(); ++s)
            zeile << t->cellAt(r, s)->text(QAccessible::Name);
        z << zeile;
    }
    return z;
}

// The window's painted boxes of a role, and the tables inside them.
QList<QAccessibleInterface*> boxen(QWidget* fenster, QAccessible::Role rolle)
{
    QList<QAccessibleInterface*> l;
    for (Malflaeche* m : fenster->findChildren<Malflaeche*>())
        if (m->isVisible())
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m)) {
                if (i->role() == rolle)
                    l << i;
                else
                    for (int k = 0; k < i->childCount(); ++k)
                        if (i->child(k)->role() == rolle)
                            l << i->child(k);
            }
    return l;
}

// What the program tells a reader, as it tells it.
struct Gehoert {
    QAccessible::Event typ;
    QAccessibleInterface* zugang;
    QWidget* fenster; // the window of the object
    qint64 ms;
};
QList<Gehoert> g_meldungen;
QElapsedTimer g_uhr;

QWidget* fensterVon(QAccessibleInterface* i)
{
    for (; i; i = i->parent())
        if (i->object() && i->object()->isWidgetType())
            return static_cast<QWidget*>(i->object())->window();
    return nullptr;
}

void mitschreiben(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    g_meldungen.append({e->type(), i, fensterVon(i), g_uhr.elapsed()});
}

// Listens from construction to destruction.
struct Mithoeren {
    Mithoeren()
    {
        g_meldungen.clear();
        g_uhr.start();
        Vorlesen::mithoeren(&mitschreiben);
    }
    ~Mithoeren() { Vorlesen::mithoeren(nullptr); }
};

// What took the focus, as a reader heard it, in order.
QList<QAccessibleInterface*> fokussiert()
{
    QList<QAccessibleInterface*> l;
    for (const Gehoert& m : std::as_const(g_meldungen))
        if (m.typ == QAccessible::Focus)
            l << m.zugang;
    return l;
}

// The most of the given events within any one second.
int hoechstensJeSekunde(const QList<qint64>& zeiten)
{
    int meiste = 0;
    for (qsizetype a = 0, b = 0; b < zeiten.size(); ++b) {
        while (zeiten[b] - zeiten[a] >= 1000)
            ++a;
        meiste = qMax(meiste, int(b - a + 1));
    }
    return meiste;
}

bool istBox(QWidget* w) { return qobject_cast<Malflaeche*>(w) != nullptr; }

// Every control a key can reach, with what a screen reader calls it.
void allesBenannt(QWidget* fenster)
{
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(fenster))
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QVERIFY2(!i->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 in %2 hat keinen Namen")
                                .arg(QString::fromLatin1(w->metaObject()->className()), fenster->windowTitle())));
        QVERIFY(i->role() != QAccessible::NoRole && i->role() != QAccessible::Client);
        // Under X11 a list is named by its entry ("6"): what it is, a reader takes from
        // the caption it is labelled by.
        if (auto* liste = qobject_cast<QComboBox*>(w)) {
            const auto beschriftung = i->relations(QAccessible::Label);
            QVERIFY2(!beschriftung.isEmpty() && !beschriftung.first().first->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("%1 in %2").arg(liste->accessibleName(), fenster->windowTitle())));
        }
    }
    // Pictures and painted boxes say what they show.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!w->isVisibleTo(fenster) || !(qobject_cast<Malflaeche*>(w) || (l && !l->pixmap().isNull())))
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(i && !i->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("Bild %1 in %2 hat keinen Namen")
                                .arg(QString::fromLatin1(w->metaObject()->className()), fenster->windowTitle())));
    }
    for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(leiste);
        QVERIFY(i->childCount() > 0);
        for (int k = 0; k < i->childCount(); ++k)
            if (!i->child(k)->state().invisible && i->child(k)->role() == QAccessible::MenuItem)
                QVERIFY2(!i->child(k)->text(QAccessible::Name).isEmpty(), qPrintable(fenster->windowTitle()));
    }
}
} // namespace

class TstVorlesen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProgrammEinrichten();
        Vorlesen::einrichten();
    }
    void cleanup() { Zufall::festerStartwertSetzen(std::nullopt); }
    void bedienelementeBenannt();
    void dialogeBenannt_data();
    void dialogeBenannt();
    void tabellenWieGezeigt_data();
    void tabellenWieGezeigt();
    void zellenAusTexten_data();
    void zellenAusTexten();
    void kennzahlenBenannt();
    void tastaturAllein();
    void rollenVonAnfang_data() { dialogeBenannt_data(); }
    void rollenVonAnfang();
    void rouletteTabellen();
    void zellenfokusPerTaste();
    void tabelleMitZusammenfassung();
    void meldungenGedrosselt_data() { dialogeBenannt_data(); }
    void meldungenGedrosselt();
    void mittenInDerSerieStimmig_data();
    void mittenInDerSerieStimmig();
    void namenWieAmSchirm();
    void hilfeAlsDialog();
};

void TstVorlesen::bedienelementeBenannt()
{
    TfrmStart start;
    start.show();
    allesBenannt(&start);
    // The painted start page: its title, and the rest of what it shows.
    QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(start.centralWidget());
    QCOMPARE(seite->text(QAccessible::Name), QStringLiteral("Wahrscheinlichkeitsrechnung"));
    QVERIFY(seite->text(QAccessible::Description).contains(QStringLiteral("Drei Würfel")));
    QVERIFY(seite->text(QAccessible::Description).contains(QStringLiteral("Version ")));
    start.hide();
    start.show();
    TfrmKennzahlenDlg::instanz().show();
    allesBenannt(&TfrmKennzahlenDlg::instanz());
    // The dialog is a shared instance that outlives this test, so it is hidden again here.
    TfrmKennzahlenDlg::instanz().hide();
}

void TstVorlesen::dialogeBenannt_data()
{
    QTest::addColumn<int>("nr");
    for (int nr = 0; nr < Simulationen().size(); ++nr)
        QTest::newRow(qPrintable(Simulationen()[nr].name)) << nr;
}

// Each simulation's dialog as it opens, and its window with a series shown.
void TstVorlesen::dialogeBenannt()
{
    QFETCH(int, nr);
    QString anzahl;
    bool dialogGeprueft = false;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [&](StartwerteDlg* d) {
            allesBenannt(d);
            // A field and a scroll bar read their group's caption, a scroll bar its value.
            QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(d->edtAnzahl);
            // The field reads its group's caption as the dialog shows it.
            QCOMPARE(feld->text(QAccessible::Name), d->grpWH->title().trimmed());
            QAccessibleInterface* balken = QAccessible::queryAccessibleInterface(d->scrFaktor);
            QCOMPARE(balken->role(), QAccessible::ScrollBar);
            QCOMPARE(balken->text(QAccessible::Name), QStringLiteral("Zeitverzögerung"));
            QVERIFY(balken->valueInterface());
            QCOMPARE(balken->valueInterface()->currentValue().toInt(), d->scrFaktor->value());
            dialogGeprueft = true;
            anzahl = QString::number(erlaubt(d, 20));
            d->edtAnzahl->setText(anzahl);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            allesBenannt(f);
            if (f->lblWH && f->lblWH->isVisibleTo(f)) {
                // The count box reads its caption with its value.
                QAccessibleInterface* wert = QAccessible::queryAccessibleInterface(f->lblWH);
                QCOMPARE(wert->text(QAccessible::Name), f->grpWH->title().trimmed() + QStringLiteral(": ") + anzahl);
            }
        });
    Simulationen()[nr].fenster().zeigenModal();
    QVERIFY(dialogGeprueft);
}

void TstVorlesen::tabellenWieGezeigt_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("tabellen");
    QTest::addColumn<int>("grafiken");
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString name = Simulationen()[nr].name;
        // Roulette's numbers and chances are two tables on its painted table; the
        // Ziegenproblem and the birthday window hold two tables in one box.
        const bool zwei = name == QLatin1String("roulette") || name == QLatin1String("grenzwert")
                          || name == QLatin1String("ziegenproblem") || name == QLatin1String("geburtstage");
        // The urn has its additional table where the others have their chart; roulette
        // and the Galton board are pictures with a summary.
        const bool bild = name == QLatin1String("urne") || name == QLatin1String("roulette")
                          || name == QLatin1String("galtonbrett");
        // The hypothesis test shows its distribution and its power curve as charts (its
        // set-up is a picture of the rule).
        const int grafiken = bild ? 0 : name == QLatin1String("hypothesentest") ? 2 : 1;
        QTest::newRow(qPrintable(name)) << nr << (zwei ? 2 : 1) << grafiken;
    }
}

// After a seeded series, every painted table reads cell by cell as the window shows
// it (its spreadsheet export holds the same rows), and every chart has its summary.
void TstVorlesen::tabellenWieGezeigt()
{
    QFETCH(int, nr);
    QFETCH(int, tabellen);
    QFETCH(int, grafiken);
    Zufall::festerStartwertSetzen(7);
    bool geprueft = false;
    serieIn(nr, 200, [&](SimFenster* f) {
        QTRY_VERIFY(boxen(f, QAccessible::Table).size() == tabellen);
        const QList<QStringList> csv = f->csvTabelle();
        for (QAccessibleInterface* t : boxen(f, QAccessible::Table)) {
            const QList<QStringList> zellen = zellenVon(t);
            QVERIFY(zellen.size() >= 2);
            for (const QStringList& zeile : zellen)
                QVERIFY2(csv.contains(zeile), qPrintable(zeile.join(QLatin1Char('|'))));
            QAccessibleTableInterface* ti = t->tableInterface();
            // The body's rows, and the headers beside them (a row or a column of them).
            const int koepfe = zellen.size() == ti->rowCount() ? ti->rowCount() : ti->columnCount();
            QCOMPARE(t->childCount(), koepfe + ti->rowCount() * ti->columnCount());
            QAccessibleInterface* zelle = ti->cellAt(1, 1);
            QCOMPARE(zelle->role(), QAccessible::Cell);
            QVERIFY(zelle->tableCellInterface());
            QCOMPARE(zelle->tableCellInterface()->rowIndex(), 1);
            QCOMPARE(zelle->parent(), t);
            QCOMPARE(t->child(t->indexOfChild(zelle)), zelle);
            QVERIFY(t->rect().contains(zelle->rect()));
            QVERIFY(!zelle->state().invisible);
            QVERIFY(!t->text(QAccessible::Name).isEmpty());
        }
        const QList<QAccessibleInterface*> charts = boxen(f, QAccessible::Chart);
        QCOMPARE(charts.size(), grafiken);
        for (QAccessibleInterface* c : charts) {
            QVERIFY(!c->text(QAccessible::Name).isEmpty());
            QVERIFY2(c->text(QAccessible::Description).contains(AnteilText(0, 1).right(1)),
                     qPrintable(c->text(QAccessible::Description)));
        }
        geprueft = true;
    });
    QVERIFY(geprueft);
}

void TstVorlesen::zellenAusTexten_data()
{
    QTest::addColumn<bool>("transponiert");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("Zeilen") << false << false;
    QTest::newRow("transponiert") << true << false;
    QTest::newRow("Leinwand seither gelöscht") << false << true;
}

// Cells from what the painter drew: a value written over a fixed text, a value
// written twice (the last one shows), a left-aligned text, texts outside the table.
void TstVorlesen::zellenAusTexten()
{
    QFETCH(bool, transponiert);
    QFETCH(bool, geloescht);
    Leinwand c(QSize(400, 200));
    // The cells are rebuilt from what was drawn, so logging is switched on and the record attached
    // before the first text is painted.
    c.setProtokoll(true);
    const TabellenAufzeichnung aufzeichnung(c);
    Tabellenlayout t = Tabellenlayout::gleichmaessig(20, 10, 3, 3, 25, 90, true);
    t.transponiert = transponiert;
    t.text(0, 0, QStringLiteral("Augen"));
    t.text(0, 1, QStringLiteral("Anzahl"));
    t.textLinks(1, 0, QStringLiteral("1"), Farbe::Schwarz, 5);
    t.text(2, 0, QStringLiteral("Summe"));
    t.text(2, 1, QStringLiteral("0"));
    // This text belongs to no cell and must not turn up in the result.
    TextZentriert(c, false, 200, 150, Qt::black, Qt::white, 12, true, Schriftart, QStringLiteral("unten"));
    TabelleZeichnen(c, t);
    ZelleSchreiben(c, t, 1, 1, Farbe::Schwarz, QStringLiteral("7"));
    // Same cell as the line before: "12" has to replace "7", not stand beside it.
    ZelleSchreiben(c, t, 1, 1, Farbe::Schwarz, QStringLiteral("12"));
    // Untransposed, this overwrites the fixed "0" at row 2, column 1. Transposed, it lands at row
    // 1, column 2, and the "0" stays.
    ZelleSchreiben(c, t, 2, 1, Farbe::Schwarz, QStringLiteral("100,00%"));
    if (geloescht)
        c.loeschen(Qt::white);
    bool gezeigt = false;
    // value(0) gives a default layout if no table was recorded, where an index would read past the
    // end of the list.
    const QList<QStringList> z = texteInZellen(c, GezeichneteTabellen(c).value(0), &gezeigt);
    QCOMPARE(gezeigt, !geloescht);
    // The painters' own record of the cells agrees with what the texts show.
    QCOMPARE(aufzeichnung.tabellen().size(), 1);
    // The record keeps the table after the canvas was erased, but must report it as no longer
    // shown.
    QCOMPARE(aufzeichnung.gezeigt(aufzeichnung.tabellen()[0]), !geloescht);
    if (!geloescht)
        QCOMPARE(aufzeichnung.tabellen()[0].zellen, z);
    if (geloescht) {
        // The layout survives the erasing and the texts do not: three rows of three empty strings.
        QCOMPARE(z, QList<QStringList>(3, QStringList(3)));
        return;
    }
    // transponiert only turns the entries of ZelleSchreiben: (1, 1) is the same cell.
    QCOMPARE(z, (QList<QStringList>{{"Augen", "Anzahl", ""},
                                    {"1", "12", transponiert ? "100,00%" : ""},
                                    {"Summe", transponiert ? "0" : "100,00%", ""}}));
}

// The key-figures dialog reads its six figures with their names, Greek letters in words.
void TstVorlesen::kennzahlenBenannt()
{
    Zufall::festerStartwertSetzen(7);
    QString haeufigkeit, wahrscheinlichkeit;
    serieIn(0, 200, [&](SimFenster* f) {
        // Registered before KennzahlenClick, which blocks until the dialog is closed. The
        // descriptions are copied out here and checked afterwards, and accept() lets the call
        // return.
        beiModal<QDialog>([&](QDialog* d) {
            TfrmKennzahlenDlg& k = TfrmKennzahlenDlg::instanz();
            haeufigkeit = QAccessible::queryAccessibleInterface(k.pntH)->text(QAccessible::Description);
            wahrscheinlichkeit = QAccessible::queryAccessibleInterface(k.pntW)->text(QAccessible::Description);
            QCOMPARE(QAccessible::queryAccessibleInterface(k.pntH)->text(QAccessible::Name),
                     QStringLiteral("Häufigkeitsverteilung"));
            d->accept();
        });
        f->KennzahlenClick();
    });
    // A figure has an optional minus sign, a decimal comma and exactly two decimals: "3,50" fits,
    // "3.5" does not. One arg() call fills all three %1 of a pattern, and the anchors rule out
    // extra text before or after.
    const QString zahl = QStringLiteral("(-?\\d+,\\d\\d)");
    QVERIFY2(QRegularExpression(QStringLiteral("^Mittelwert \\(x quer\\): %1; Empirische Varianz \\(s Quadrat\\): %1; "
                                               "Empirische Standardabweichung \\(s\\): %1$").arg(zahl))
                 .match(haeufigkeit).hasMatch(),
             qPrintable(haeufigkeit));
    QVERIFY2(QRegularExpression(QStringLiteral("^Erwartungswert \\(my\\): %1; Varianz \\(Sigma Quadrat\\): %1; "
                                               "Standardabweichung \\(Sigma\\): %1$").arg(zahl))
                 .match(wahrscheinlichkeit).hasMatch(),
             qPrintable(wahrscheinlichkeit));
}

// Keys alone reach what has no mnemonic: Alt opens the menu bar, so a series can be
// paused by key (then ended with ESC) and the window closed by "Schließen".
void TstVorlesen::tastaturAllein()
{
    Zufall::festerStartwertSetzen(7);
    Mithoeren hoeren;
    bool angehalten = false, beendet = false;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [](StartwerteDlg* d) {
            d->edtAnzahl->setText(QStringLiteral("10000"));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            QWindow* w = f->windowHandle();
            int schritt = 0;
            QTimer takt;
            takt.setInterval(5);
            connect(&takt, &QTimer::timeout, f, [&] {
                if (!f->serieLaeuft())
                    return;
                if (schritt == 0) {
                    // "Schließen" stays first during a series; the pause item is next.
                    QTest::keyClick(w, Qt::Key_Alt);
                    QTest::keyClick(w, Qt::Key_Right);
                    QTest::keyClick(w, Qt::Key_Return);
                    schritt = 1;
                } else if (f->Stoppen->text() == QString::fromUtf8(Lauf::TextFortsetzen)) {
                    angehalten = true;
                    QTest::keyClick(w, Qt::Key_Escape);
                    takt.stop();
                }
            });
            takt.start();
            f->SimulationClick();
            QVERIFY(angehalten);
            QVERIFY(f->zustand().Abbruch);
            QVERIFY(f->zustand().Versuch < 10000);
            QTest::keyClick(w, Qt::Key_Alt);
            QTest::keyClick(w, Qt::Key_Return);
            QTRY_VERIFY(!f->isVisible());
            beendet = true;
        });
    Simulationen()[0].fenster().zeigenModal();
    QVERIFY(beendet);
    // The pause item's new name reached the reader.
    bool umbenannt = false;
    for (const Gehoert& m : std::as_const(g_meldungen))
        if (m.typ == QAccessible::NameChanged && m.zugang && m.zugang->role() == QAccessible::MenuItem)
            umbenannt |= m.zugang->text(QAccessible::Name).remove(QLatin1Char('&'))
                         == QString::fromUtf8(Lauf::TextFortsetzen).remove(QLatin1Char('&'));
    QVERIFY(umbenannt);
}

// A box keeps its role from the window's opening through a series (a reader keeps
// the role it read first): a table is a table while still empty. No box takes the
// focus when the window opens or after a series.
void TstVorlesen::rollenVonAnfang()
{
    QFETCH(int, nr);
    SimFenster& fenster = Simulationen()[nr].fenster();
    QList<std::pair<Malflaeche*, QAccessible::Role>> rollen;
    int leereTabellen = 0;
    bool geprueft = false;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [&](StartwerteDlg* d) {
            for (Malflaeche* m : fenster.findChildren<Malflaeche*>()) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m);
                rollen.append({m, i->role()});
                if (i->role() == QAccessible::Table) {
                    QVERIFY(i->tableInterface());
                    leereTabellen += i->tableInterface()->rowCount() == 0 ? 1 : 0;
                }
            }
            QVERIFY(!istBox(fenster.focusWidget()));
            d->edtAnzahl->setText(QString::number(erlaubt(d, 200)));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            f->SimulationClick();
            int tabellen = 0;
            for (const auto& [m, rolle] : rollen) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m);
                QCOMPARE(i->role(), rolle);
                tabellen += rolle == QAccessible::Table ? 1 : 0;
            }
            // Before the start values every table was empty.
            QCOMPARE(leereTabellen, tabellen);
            QVERIFY(!istBox(f->focusWidget()));
            QVERIFY(!istBox(QApplication::focusWidget()));
            geprueft = true;
        });
    fenster.zeigenModal();
    QVERIFY(geprueft);
    // The start page is a picture.
    TfrmStart start;
    QCOMPARE(QAccessible::queryAccessibleInterface(start.centralWidget())->role(), QAccessible::Graphic);
}

// Roulette's tallies read as the spreadsheet has them, every number included, and its
// summary names the number drawn last.
void TstVorlesen::rouletteTabellen()
{
    const int nr = nummer(QStringLiteral("roulette"));
    // The numbers a fresh series draws from this seed, drawn again without a window.
    Zufall::festerStartwertSetzen(11);
    Zufall::saeen(11);
    int letzte = -1;
    for (int i = 0; i < 20; ++i)
        letzte = RouletteModell::drehen();
    Zufall::festerStartwertSetzen(11);
    bool geprueft = false;
    serieIn(nr, 20, [&](SimFenster* f) {
        const QList<QAccessibleInterface*> tabellen = boxen(f, QAccessible::Table);
        QCOMPARE(tabellen.size(), 2);
        const QList<QStringList> csv = f->csvTabelle();
        const qsizetype leer = csv.indexOf(QStringList());
        QCOMPARE(zellenVon(tabellen[0]), csv.mid(0, leer));
        QCOMPARE(zellenVon(tabellen[1]), csv.mid(leer + 1));
        QAccessibleTableInterface* zahlen = tabellen[0]->tableInterface();
        QCOMPARE(zahlen->rowCount(), RouletteModell::Zahlen);
        QCOMPARE(tabellen[1]->tableInterface()->rowCount(), int(AnzahlChancen));
        int nie = 0;
        for (int n = 0; n < RouletteModell::Zahlen; ++n) {
            QCOMPARE(zahlen->cellAt(n, 0)->text(QAccessible::Name), QString::number(n));
            nie += zahlen->cellAt(n, 1)->text(QAccessible::Name) == QLatin1String("0") ? 1 : 0;
        }
        QVERIFY(nie > 0); // 20 spins leave numbers undrawn, and those are read too
        // Every cell has a place of its own inside the picture: a reader takes two
        // cells of one name and one place for the same and says nothing between them.
        const QRect bild = QAccessible::queryAccessibleInterface(static_cast<TfrmRoulette*>(f)->pnt)->rect();
        QSet<std::pair<int, int>> orte;
        int zellen = 0;
        for (QAccessibleInterface* tabelle : tabellen) {
            QAccessibleTableInterface* ti = tabelle->tableInterface();
            for (int r = 0; r < ti->rowCount(); ++r)
                for (int c = 0; c < ti->columnCount(); ++c, ++zellen) {
                    const QRect ort = ti->cellAt(r, c)->rect();
                    QVERIFY2(bild.contains(ort) && !ort.isEmpty(), qPrintable(QStringLiteral("%1/%2").arg(r).arg(c)));
                    orte.insert({ort.x(), ort.y()});
                }
        }
        QCOMPARE(orte.size(), zellen);
        const QString text = Vorlesen::zusammenfassung(static_cast<TfrmRoulette*>(f)->pnt);
        QVERIFY2(text.contains(QStringLiteral("zuletzt %1;").arg(letzte)), qPrintable(text));

        // Keys walk the two tables one after the other; entering the box reads its summary first.
        QApplication::setActiveWindow(f);
        QTRY_VERIFY(f->isActiveWindow());
        Mithoeren hoeren;
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(static_cast<TfrmRoulette*>(f)->pnt->hasFocus());
        QVERIFY(fokussiert().isEmpty());
        QAccessibleTableInterface* chancen = tabellen[1]->tableInterface();
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        QCOMPARE(fokussiert().value(0), zahlen->cellAt(0, 0));
        QTest::keyClick(f->windowHandle(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(fokussiert().last(), chancen->cellAt(chancen->rowCount() - 1, chancen->columnCount() - 1));
        QVERIFY(fokussiert().last()->state().focused);
        QTest::keyClick(f->windowHandle(), Qt::Key_PageUp);
        QTest::keyClick(f->windowHandle(), Qt::Key_Up);
        QCOMPARE(fokussiert().last(), zahlen->cellAt(zahlen->rowCount() - 1, zahlen->columnCount() - 1));
        f->setFocus();
        geprueft = true;
    });
    QVERIFY(geprueft);
}

// Tab reaches the table; arrow keys move a cell focus that the reader hears with the
// cell's place; the focus frame shows only while the table has the focus.
void TstVorlesen::zellenfokusPerTaste()
{
    Zufall::festerStartwertSetzen(7);
    bool geprueft = false;
    serieIn(0, 200, [&](SimFenster* f) {
        auto* v = qobject_cast<VerteilungsFenster*>(f);
        QVERIFY(v);
        QApplication::setActiveWindow(f);
        QTRY_VERIFY(f->isActiveWindow());
        QVERIFY(!istBox(QApplication::focusWidget()));
        const QImage vorher = f->grab().toImage();
        Mithoeren hoeren;
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(v->pntTab->hasFocus());
        auto* rahmen = v->pntTab->findChild<QFocusFrame*>();
        QVERIFY(rahmen && rahmen->isVisible());
        QVERIFY(f->grab().toImage() != vorher);
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(v->pntTab);
        QAccessibleTableInterface* t = tabelle->tableInterface();
        auto zuletztFokussiert = [] { return fokussiert().value(fokussiert().size() - 1); };
        // Entering the table announces its first cell.
        QTRY_COMPARE(zuletztFokussiert(), t->cellAt(0, 0));
        // Qt tells a reader of the box's focus as the last step of setFocus; the cell's
        // focus comes after it, or the reader stays on the table (it keeps the last).
        f->setFocus();
        g_meldungen.clear();
        v->pntTab->setFocus(Qt::TabFocusReason);
        QCOMPARE(zuletztFokussiert(), nullptr);
        QTRY_COMPARE(zuletztFokussiert(), t->cellAt(0, 0));
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        QTest::keyClick(f->windowHandle(), Qt::Key_Right);
        QAccessibleInterface* zelle = zuletztFokussiert();
        QCOMPARE(zelle, t->cellAt(1, 1));
        QVERIFY(zelle->state().focused);
        QVERIFY(!t->cellAt(0, 0)->state().focused);
        const QString kopf = zelle->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name);
        QCOMPARE(zelle->text(QAccessible::Description), QStringLiteral("Zeile 2, Spalte %1").arg(kopf));
        // The frame follows the cell.
        QVERIFY(rahmen->isVisible());
        QTest::keyClick(f->windowHandle(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(zuletztFokussiert(), t->cellAt(t->rowCount() - 1, t->columnCount() - 1));
        // Arrows at the edge stay on the last cell.
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        QCOMPARE(zuletztFokussiert(), t->cellAt(t->rowCount() - 1, t->columnCount() - 1));
        // The chart, the next stop, is read as a text.
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(v->pntGraf->hasFocus());
        QVERIFY(!rahmen->isVisible());
        QAccessibleInterface* grafik = QAccessible::queryAccessibleInterface(v->pntGraf);
        QVERIFY(grafik->textInterface());
        QCOMPARE(grafik->textInterface()->text(0, grafik->textInterface()->characterCount()),
                 Vorlesen::zusammenfassung(v->pntGraf));
        // Without the focus the window looks as before.
        f->setFocus();
        QTRY_VERIFY(!v->pntGraf->hasFocus());
        QCOMPARE(f->grab().toImage(), vorher);
        geprueft = true;
    });
    QVERIFY(geprueft);
}

// A table that tells more than its cells (the wheel drawn beside them) lets the reader
// say that first: entering it announces no cell, the first key the one it stands on.
void TstVorlesen::tabelleMitZusammenfassung()
{
    Zufall::festerStartwertSetzen(7);
    bool geprueft = false;
    serieIn(nummer(QStringLiteral("gluecksrad")), 20, [&](SimFenster* f) {
        auto* v = qobject_cast<VerteilungsFenster*>(f);
        QVERIFY(v && !Vorlesen::zusammenfassung(v->pntTab).isEmpty());
        QApplication::setActiveWindow(f);
        QTRY_VERIFY(f->isActiveWindow());
        Mithoeren hoeren;
        v->pntTab->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        QVERIFY(fokussiert().isEmpty());
        QAccessibleTableInterface* t = QAccessible::queryAccessibleInterface(v->pntTab)->tableInterface();
        QVERIFY(!t->cellAt(0, 0)->state().focused);
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        QCOMPARE(fokussiert(), QList<QAccessibleInterface*>{t->cellAt(0, 0)});
        QVERIFY(t->cellAt(0, 0)->state().focused);
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        QCOMPARE(fokussiert().last(), t->cellAt(1, 0));
        f->setFocus();
        geprueft = true;
    });
    QVERIFY(geprueft);
}

// During a long series a window's tables and summaries tell the reader about ten
// changes a second, none of its objects more than sixty.
void TstVorlesen::meldungenGedrosselt()
{
    QFETCH(int, nr);
    SimFenster& fenster = Simulationen()[nr].fenster();
    std::unique_ptr<Mithoeren> hoeren;
    bool geprueft = false;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [&](StartwerteDlg* d) {
            for (Malflaeche* m : fenster.findChildren<Malflaeche*>())
                QAccessible::queryAccessibleInterface(m);
            d->edtAnzahl->setText(QString::number(erlaubt(d, 10000)));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            hoeren = std::make_unique<Mithoeren>();
            f->SimulationClick();
            QTest::qWait(1000); // the last changes are still to come, a few ticks of the pace apart
            geprueft = true;
        });
    fenster.zeigenModal();
    hoeren.reset();
    QVERIFY(geprueft);
    QList<qint64> fensterZeiten;
    QHash<QAccessibleInterface*, QList<qint64>> jeObjekt;
    for (const Gehoert& m : std::as_const(g_meldungen)) {
        jeObjekt[m.zugang] << m.ms;
        const bool tabelleOderText = m.typ == QAccessible::TableModelChanged || m.typ == QAccessible::DescriptionChanged
                                     || m.typ == QAccessible::TextUpdated;
        if (tabelleOderText && m.fenster == &fenster)
            fensterZeiten << m.ms;
    }
    QVERIFY2(hoechstensJeSekunde(fensterZeiten) <= 11, qPrintable(QString::number(hoechstensJeSekunde(fensterZeiten))));
    for (auto it = jeObjekt.cbegin(); it != jeObjekt.cend(); ++it)
        QVERIFY2(hoechstensJeSekunde(it.value()) <= 60,
                 qPrintable(QStringLiteral("%1: %2").arg(it.key() ? it.key()->text(QAccessible::Name) : QString())
                                .arg(hoechstensJeSekunde(it.value()))));
    // The series' end was told.
    QVERIFY(!fensterZeiten.isEmpty());
}

void TstVorlesen::mittenInDerSerieStimmig_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("faktor");
    QTest::newRow("ohne Verzögerung") << 10000 << 0;
    QTest::newRow("mit Verzögerung") << 300 << 1;
}

// A reader reads a table cell by cell, one call at a time, while the series goes on:
// what it reads between two announcements is one moment, the sum row with its cells.
void TstVorlesen::mittenInDerSerieStimmig()
{
    QFETCH(int, anzahl);
    QFETCH(int, faktor);
    Zufall::festerStartwertSetzen(7);
    int gelesen = 0, mitWerten = 0;
    bool geprueft = false;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [&](StartwerteDlg* d) {
            d->edtAnzahl->setText(QString::number(anzahl));
            d->scrFaktor->setValue(faktor);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            auto* v = qobject_cast<VerteilungsFenster*>(f);
            QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(v->pntTab);
            Mithoeren hoeren;
            int zeile = 0;
            qsizetype seit = 0;
            QList<int> anzahlen;
            QTimer takt;
            QObject::connect(&takt, &QTimer::timeout, [&] {
                if (!f->serieLaeuft())
                    return;
                // A table announced anew is read from its start.
                bool neu = false;
                for (qsizetype k = seit; k < g_meldungen.size(); ++k)
                    neu |= g_meldungen[k].typ == QAccessible::TableModelChanged;
                seit = g_meldungen.size();
                QAccessibleTableInterface* t = tabelle->tableInterface();
                if (t->rowCount() < 2)
                    return;
                if (neu || zeile >= t->rowCount()) {
                    zeile = 0;
                    anzahlen.clear();
                }
                anzahlen << t->cellAt(zeile, 1)->text(QAccessible::Name).toInt();
                if (++zeile < t->rowCount())
                    return;
                const int summe = std::accumulate(anzahlen.cbegin(), anzahlen.cend() - 1, 0);
                QCOMPARE(summe, anzahlen.last());
                ++gelesen;
                mitWerten += summe > 0 ? 1 : 0;
            });
            takt.start(0);
            f->SimulationClick();
            geprueft = true;
        });
    Simulationen()[0].fenster().zeigenModal();
    QVERIFY(geprueft);
    QVERIFY2(mitWerten > 0, qPrintable(QStringLiteral("%1 gelesen").arg(gelesen)));
}

// What the reader names is what the screen shows.
void TstVorlesen::namenWieAmSchirm()
{
    Zufall::festerStartwertSetzen(7);
    // The urn's ball counts name their colour.
    serieIn(nummer(QStringLiteral("urne")), 20, [&](SimFenster* f) {
        auto* u = static_cast<TfrmUrne*>(f);
        QCOMPARE(QAccessible::queryAccessibleInterface(u->pnlA)->text(QAccessible::Name), "Rot: " + u->pnlA->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(u->pnlB)->text(QAccessible::Name),
                 "Schwarz: " + u->pnlB->text());
    });
    // A two-sector wheel's unused panels say nothing.
    serieIn(nummer(QStringLiteral("gluecksrad")), 20, [&](SimFenster* f) {
        auto* g = static_cast<TfrmGluecksrad*>(f);
        int still = 0;
        for (QLabel* l : g->pnl) {
            const QString name = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
            QCOMPARE(name.isEmpty(), l->isHidden());
            still += l->isHidden() ? 1 : 0;
        }
        QCOMPARE(still, 2);
    });
    // The seed in the menu bar's corner is in the tree, read as shown and not focusable.
    QAccessibleInterface* zelle = nullptr;
    serieIn(0, 20, [&](SimFenster* f) {
        QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(f->menuBar());
        QAccessibleInterface* startwert = nullptr;
        for (int k = 0; k < leiste->childCount(); ++k)
            if (leiste->child(k)->object() == f->lblStartwert)
                startwert = leiste->child(k);
        QVERIFY(startwert);
        QCOMPARE(startwert->parent(), leiste);
        QCOMPARE(leiste->indexOfChild(startwert), leiste->childCount() - 1);
        QCOMPARE(startwert->text(QAccessible::Name), f->lblStartwert->text().simplified());
        QVERIFY(!startwert->state().focusable);
        zelle = boxen(f, QAccessible::Table).value(0)->tableInterface()->cellAt(0, 0);
        QVERIFY(!zelle->state().invisible);
        // The key figures' seed is not focusable either.
        beiModal<QDialog>([&](QDialog* d) {
            TfrmKennzahlenDlg& k = TfrmKennzahlenDlg::instanz();
            QVERIFY(!QAccessible::queryAccessibleInterface(k.lblStartwert)->state().focusable);
            QVERIFY(k.lblStartwert->text().contains(QLatin1String("7")));
            d->accept();
        });
        f->KennzahlenClick();
    });
    // A closed window's cells are not showing.
    QVERIFY(zelle->state().invisible);
}

// The help is a dialog with a document to read and buttons that Tab reaches.
void TstVorlesen::hilfeAlsDialog()
{
    Hilfe::zeigen(100);
    QWidget* hilfe = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("kubarixHilfe"))
            hilfe = w;
    QVERIFY(hilfe && hilfe->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(hilfe)->role(), QAccessible::Dialog);
    auto* text = hilfe->findChild<QTextBrowser*>();
    QAccessibleInterface* dokument = QAccessible::queryAccessibleInterface(text);
    QVERIFY(dokument->textInterface() && dokument->textInterface()->characterCount() > 0);
    QStringList knoepfe;
    for (QPushButton* k : hilfe->findChildren<QPushButton*>()) {
        QVERIFY(k->focusPolicy() & Qt::TabFocus);
        knoepfe << QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name);
    }
    QCOMPARE(knoepfe.size(), 3);
    QVERIFY2(knoepfe.join(QLatin1Char('|')).contains(QStringLiteral("Übersicht|Schließen")), qPrintable(knoepfe.join('|')));
    Hilfe::schliessen();
}

QTEST_MAIN(TstVorlesen)
#include "tst_vorlesen.moc"
