#include "GlobalU.h"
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
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QMenuBar>
#include <QtTest>

namespace {
QList<QStringList> zellenVon(QAccessibleInterface* i)
{
    QAccessibleTableInterface* t = i->tableInterface();
    QList<QStringList> z;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList zeile;
        for (int s = 0; s < t->columnCount(); ++s)
            zeile << t->cellAt(r, s)->text(QAccessible::Name);
        z << zeile;
    }
    return z;
}

QList<QAccessibleInterface*> boxen(QWidget* fenster, QAccessible::Role rolle)
{
    QList<QAccessibleInterface*> l;
    for (Malflaeche* m : fenster->findChildren<Malflaeche*>())
        if (m->isVisible())
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m); i && i->role() == rolle)
                l << i;
    return l;
}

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
            QCOMPARE(feld->text(QAccessible::Name), QStringLiteral("Anzahl der Wiederholungen"));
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
        // Roulette's tallies stand on its painted table, read as one summary.
        const int tabellen = name == QLatin1String("roulette") ? 0 : name == QLatin1String("grenzwert") ? 2 : 1;
        // The urn has its additional table where the others have their chart; the
        // birthday window shows its group's year beside its chart.
        const int grafiken = name == QLatin1String("urne") ? 0 : name == QLatin1String("geburtstage") ? 2 : 1;
        QTest::newRow(qPrintable(name)) << nr << tabellen << grafiken;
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
            QCOMPARE(t->childCount(), ti->rowCount() * ti->columnCount());
            QAccessibleInterface* zelle = ti->cellAt(1, 1);
            QCOMPARE(zelle->role(), QAccessible::Cell);
            QCOMPARE(zelle->parent(), t);
            QCOMPARE(t->indexOfChild(zelle), ti->columnCount() + 1);
            QVERIFY(t->rect().contains(zelle->rect()));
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
    c.setProtokoll(true);
    const TabellenAufzeichnung aufzeichnung(c);
    Tabellenlayout t = Tabellenlayout::gleichmaessig(20, 10, 3, 3, 25, 90, true);
    t.transponiert = transponiert;
    t.text(0, 0, QStringLiteral("Augen"));
    t.text(0, 1, QStringLiteral("Anzahl"));
    t.textLinks(1, 0, QStringLiteral("1"), Farbe::Schwarz, 5);
    t.text(2, 0, QStringLiteral("Summe"));
    t.text(2, 1, QStringLiteral("0"));
    TextZentriert(c, false, 200, 150, Qt::black, Qt::white, 12, true, Schriftart, QStringLiteral("unten"));
    TabelleZeichnen(c, t);
    ZelleSchreiben(c, t, 1, 1, Farbe::Schwarz, QStringLiteral("7"));
    ZelleSchreiben(c, t, 1, 1, Farbe::Schwarz, QStringLiteral("12"));
    ZelleSchreiben(c, t, 2, 1, Farbe::Schwarz, QStringLiteral("100,00%"));
    if (geloescht)
        c.loeschen(Qt::white);
    bool gezeigt = false;
    const QList<QStringList> z = texteInZellen(c, GezeichneteTabellen(c).value(0), &gezeigt);
    QCOMPARE(gezeigt, !geloescht);
    // The painters' own record of the cells agrees with what the texts show.
    QCOMPARE(aufzeichnung.tabellen().size(), 1);
    QCOMPARE(aufzeichnung.gezeigt(aufzeichnung.tabellen()[0]), !geloescht);
    if (!geloescht)
        QCOMPARE(aufzeichnung.tabellen()[0].zellen, z);
    if (geloescht) {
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
}

QTEST_MAIN(TstVorlesen)
#include "tst_vorlesen.moc"
