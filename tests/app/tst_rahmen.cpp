#include "Meldung.h"
#include "Simulationshilfe.h"
#include "StartU.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

// What the frame does alike in every simulation window, over the program's list of
// simulations: leaving the start-values dialog, pause and ESC, closing during a series.
namespace {

enum Weg { Abbrechen, EscImFeld, Schliessfeld };

SimFenster& fenster(int nr) { return Simulationen()[nr].fenster(); }

// Accepts the dialog with as many trials as it allows up to `anzahl`, and no delay.
std::function<void(StartwerteDlg*)> annehmen(int anzahl)
{
    return [anzahl](StartwerteDlg* d) {
        d->edtAnzahl->setText(QString::number(erlaubt(d, anzahl)));
        d->scrFaktor->setValue(0);
        d->btnOk->click();
    };
}

// Runs f once `bedingung` holds, asked at every round of event processing, also
// inside a running or paused series; the timer goes with `wache`.
void sobald(QObject* wache, std::function<bool()> bedingung, std::function<void()> f)
{
    auto* t = new QTimer(wache);
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [t, bedingung, f] {
        if (!bedingung())
            return;
        t->stop();
        t->deleteLater();
        f();
    });
    t->start();
}

// Runs f after `runden` more rounds of event processing.
void nachRunden(QObject* wache, int runden, std::function<void()> f)
{
    auto rest = std::make_shared<int>(runden);
    sobald(wache, [rest] { return --*rest < 0; }, f);
}

// Once the window's counts stand still from one round to the next: paused (or ended).
std::function<bool()> stillstand(SimFenster* f)
{
    auto vorher = std::make_shared<QList<QStringList>>();
    auto erste = std::make_shared<bool>(true);
    return [f, vorher, erste] {
        const QList<QStringList> jetzt = f->csvTabelle();
        const bool gleich = !*erste && jetzt == *vorher;
        *erste = false;
        *vorher = jetzt;
        return gleich;
    };
}

// Which items of the whole menu bar show and can be chosen: 1 enabled, 0 disabled,
// - hidden; the pause item by its role, as its text changes.
QString menuestand(SimFenster* f)
{
    QStringList s;
    std::function<void(const QString&, const QList<QAction*>&)> durch = [&](const QString& pfad,
                                                                             const QList<QAction*>& aktionen) {
        for (QAction* a : aktionen) {
            if (a->isSeparator())
                continue;
            const QString wo = pfad + (a == f->Stoppen ? QStringLiteral("Stoppen") : QString(a->text()).remove(QLatin1Char('&')));
            s << wo + (!a->isVisible() ? QStringLiteral(" -") : a->isEnabled() ? QStringLiteral(" 1") : QStringLiteral(" 0"));
            if (a->menu())
                durch(wo + QLatin1Char('/'), a->menu()->actions());
        }
    };
    durch(QString(), f->menuBar()->actions());
    return s.join(QStringLiteral(", "));
}

} // namespace

class TstRahmen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dialogVerlassen_data();
    void dialogVerlassen();
    void pauseUndEsc_data();
    void pauseUndEsc();
    void schliessenWaehrendSerie_data();
    void schliessenWaehrendSerie();
};

void TstRahmen::initTestCase()
{
    ProgrammEinrichten();
    fensterTestEinrichten();
}

void TstRahmen::init() { fensterTestZuruecksetzen(); }

void TstRahmen::dialogVerlassen_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("weg");
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        QTest::addRow("%s, Abbrechen", qPrintable(Simulationen()[nr].name)) << nr << int(Abbrechen);
        QTest::addRow("%s, ESC im Feld", qPrintable(Simulationen()[nr].name)) << nr << int(EscImFeld);
        QTest::addRow("%s, Schließfeld", qPrintable(Simulationen()[nr].name)) << nr << int(Schliessfeld);
    }
}

// Every way out of the dialog but an accepted OK leaves the window without start
// values, showing its title; the delay chosen stays.
void TstRahmen::dialogVerlassen()
{
    QFETCH(int, nr);
    QFETCH(int, weg);
    bool escDurch = true, escAbgewiesen = false, startwerteOk = true, simulation = true;
    QString ueberschrift;
    oeffnen(
        nr,
        [&](StartwerteDlg* d) {
            escDurch = d->art().escDurch;
            // An invalid count: leaving checks nothing and shows no message. A dialog
            // that checks its field whenever it takes the focus would rightly complain
            // at its next showing, so it keeps a valid one.
            d->edtAnzahl->setText(d->art().pruefenBeiFokus ? d->art().standard : QStringLiteral("0"));
            d->scrFaktor->setValue(7);
            switch (weg) {
            case Abbrechen:
                d->btnAbbruch->click();
                break;
            case EscImFeld:
                d->edtAnzahl->setFocus();
                QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
                // Where the count field refuses ESC like any other key.
                escAbgewiesen = d->isVisible();
                if (escAbgewiesen)
                    d->btnAbbruch->click();
                break;
            case Schliessfeld:
                d->close();
                break;
            }
        },
        [&](SimFenster* f) {
            startwerteOk = f->zustand().StartwerteOk;
            simulation = f->Simulation->isEnabled();
            ueberschrift = f->lblOben->text();
        });
    QCOMPARE(escAbgewiesen, weg == EscImFeld && !escDurch);
    QVERIFY(!startwerteOk);
    QVERIFY(!simulation);
    const FensterArt& art = fenster(nr).art();
    QCOMPARE(ueberschrift, art.ueberschriftAbbruch.isEmpty() ? art.ueberschrift : art.ueberschriftAbbruch);
    QCOMPARE(fenster(nr).zustand().Faktor, 7);
    QVERIFY(Meldung::protokoll().isEmpty());
}

void TstRahmen::pauseUndEsc_data()
{
    QTest::addColumn<int>("nr");
    for (int nr = 0; nr < Simulationen().size(); ++nr)
        QTest::newRow(qPrintable(Simulationen()[nr].name)) << nr;
}

// The pause item stops the series between two trials with the menus as while
// running; ESC in the pause ends it there with the menus as after a whole series;
// the next series starts running and runs to its end.
void TstRahmen::pauseUndEsc()
{
    QFETCH(int, nr);
    QObject wache;
    QString textImHalt, menueDanach, menueLaufend, menueImHalt, menueNachEsc, menueNachSerie;
    QList<QStringList> imHalt, nachHalt, danach;
    bool abbruch = false, laeuftNachEsc = true, naechsteLaeuft = false, abbruchNachSerie = true;
    int versuch = 0, wiederholungen = 0, versuchNachSerie = 0;
    oeffnen(nr, annehmen(10000), [&](SimFenster* f) {
        wiederholungen = f->zustand().Wiederholungen;
        sobald(&wache, [f] { return f->serieLaeuft(); }, [&, f] {
            menueLaufend = menuestand(f);
            f->Stoppen->trigger();
            textImHalt = f->Stoppen->text();
            sobald(&wache, stillstand(f), [&, f] {
                imHalt = f->csvTabelle();
                menueImHalt = menuestand(f);
                nachRunden(&wache, 3, [&, f] {
                    nachHalt = f->csvTabelle();
                    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
                });
            });
        });
        f->SimulationClick();
        abbruch = f->zustand().Abbruch;
        laeuftNachEsc = f->zustand().Laeuft;
        versuch = f->zustand().Versuch;
        danach = f->csvTabelle();
        menueDanach = QStringLiteral("%1%2").arg(f->Simulation->isVisible()).arg(f->Stoppen->isVisible());
        menueNachEsc = menuestand(f);

        sobald(&wache, [f] { return f->serieLaeuft(); }, [&, f] { naechsteLaeuft = f->zustand().Laeuft; });
        f->SimulationClick();
        abbruchNachSerie = f->zustand().Abbruch;
        versuchNachSerie = f->zustand().Versuch;
        menueNachSerie = menuestand(f);
    });
    QCOMPARE(textImHalt, QString::fromUtf8(Lauf::TextFortsetzen));
    QVERIFY(!menueLaufend.isEmpty());
    QCOMPARE(menueImHalt, menueLaufend);
    QVERIFY(!imHalt.isEmpty());
    QCOMPARE(nachHalt, imHalt);
    QCOMPARE(danach, imHalt);
    QVERIFY(abbruch);
    QVERIFY(!laeuftNachEsc);
    QVERIFY2(versuch < wiederholungen, qPrintable(QStringLiteral("%1 von %2").arg(versuch).arg(wiederholungen)));
    QCOMPARE(menueDanach, QStringLiteral("10"));
    QVERIFY(naechsteLaeuft);
    QVERIFY(!abbruchNachSerie);
    if (versuch > 0) // a window that counts its trials (roulette does not)
        QCOMPARE(versuchNachSerie, wiederholungen);
    QCOMPARE(menueNachEsc, menueNachSerie);
}

void TstRahmen::schliessenWaehrendSerie_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("angehalten");
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        QTest::addRow("%s, laufend", qPrintable(Simulationen()[nr].name)) << nr << false;
        QTest::addRow("%s, angehalten", qPrintable(Simulationen()[nr].name)) << nr << true;
    }
}

// Closing the window during a series waits for the series: a running one to its
// end, a paused one until ESC ends it.
void TstRahmen::schliessenWaehrendSerie()
{
    QFETCH(int, nr);
    QFETCH(bool, angehalten);
    QObject wache;
    bool offenBeimSchliessen = false, offenDanach = false, abbruch = !angehalten;
    oeffnen(nr, annehmen(angehalten ? 10000 : 2000), [&](SimFenster* f) {
        sobald(&wache, [f] { return f->serieLaeuft(); }, [&, f] {
            if (angehalten)
                f->Stoppen->trigger();
            f->close();
            offenBeimSchliessen = f->isVisible();
            auto tabelle = std::make_shared<QList<QStringList>>(f->csvTabelle());
            // Running: once the series has gone on; paused: some rounds later.
            auto weiter = angehalten ? std::function<bool()>([rest = std::make_shared<int>(3)] { return --*rest < 0; })
                                     : std::function<bool()>([f, tabelle] { return f->csvTabelle() != *tabelle; });
            sobald(&wache, weiter, [&, f] {
                offenDanach = f->isVisible() && f->serieLaeuft();
                if (angehalten)
                    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
            });
        });
        f->SimulationClick();
        abbruch = f->zustand().Abbruch;
        QVERIFY(!f->isVisible());
    });
    QVERIFY(offenBeimSchliessen);
    QVERIFY(offenDanach);
    QVERIFY(!fenster(nr).isVisible());
    // Not ended by ESC: the series ran through all its trials.
    QCOMPARE(abbruch, angehalten);
}

QTEST_MAIN(TstRahmen)
#include "tst_rahmen.moc"
