#include "Export.h"
#include "Hilfe.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "VergleichDlgU.h"
#include "Zufall.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <cmath>

namespace {
// "-" hidden, "0" disabled, "1" enabled.
QString stand(const QAction* a)
{
    return !a->isVisible() ? QStringLiteral("-") : a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
}

void taste(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w->window()->windowHandle(), k, m);
}

void annehmen(StartwerteDlg* d, const QString& anzahl)
{
    d->edtAnzahl->setText(anzahl);
    d->scrFaktor->setValue(0);
    d->btnOk->click();
}
} // namespace

class TstVergleich : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProgrammEinrichten();
        fensterTestEinrichten();
    }
    void init() { fensterTestZuruecksetzen(); }
    void freigabe_data();
    void freigabe();
    void dialogNachEsc_data();
    void dialogNachEsc();
};

void TstVergleich::freigabe_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("anzahl");
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString& name = Simulationen()[nr].name;
        QTest::newRow(qPrintable(name)) << nr << QString::fromLatin1(name == QLatin1String("grenzwert") ? "2000" : "1000");
    }
}

// "&Vergleich" follows the third item: not before a series, hidden while it runs
// or pauses, offered after it (also one ended with ESC), gone with new start values.
void TstVergleich::freigabe()
{
    QFETCH(int, nr);
    QFETCH(QString, anzahl);
    QStringList staende;
    oeffnen(nr, [anzahl](StartwerteDlg* d) { annehmen(d, anzahl); }, [&](SimFenster* f) {
        staende << QStringLiteral("vorher ") + stand(f->menVergleich);
        // Running, then paused, then ended with ESC from the pause.
        QTimer wache;
        wache.setInterval(0);
        int schritt = 0;
        connect(&wache, &QTimer::timeout, [&] {
            if (f->versucheGetan() < 3)
                return;
            if (schritt == 0) {
                staende << QStringLiteral("läuft ") + stand(f->menVergleich);
                f->VergleichClick(); // ignored while a series runs
                f->StoppenClick();
            } else if (schritt == 1) {
                staende << QStringLiteral("pausiert ") + stand(f->menVergleich);
            } else if (schritt == 2) {
                wache.stop();
                taste(f, Qt::Key_Escape);
            }
            ++schritt;
        });
        wache.start();
        f->SimulationClick();
        QVERIFY(f->zustand().Abbruch);
        QVERIFY(f->versucheGetan() < anzahl.toInt());
        staende << QStringLiteral("nach ESC ") + stand(f->menVergleich);
        // Where the window has a third item, it is offered with the comparison.
        if (f->Drittes && f->Drittes->isEnabled())
            QVERIFY(f->menVergleich->isEnabled());
        // A whole series.
        f->SimulationClick();
        QVERIFY(!f->zustand().Abbruch);
        staende << QStringLiteral("nachher ") + stand(f->menVergleich);
        // New start values, accepted and then cancelled.
        beiModal<StartwerteDlg>([anzahl](StartwerteDlg* d) { annehmen(d, anzahl); });
        f->StartwerteClick();
        staende << QStringLiteral("neue Startwerte ") + stand(f->menVergleich);
        f->SimulationClick();
        beiModal<StartwerteDlg>([](StartwerteDlg* d) { d->reject(); });
        f->StartwerteClick();
        staende << QStringLiteral("abgebrochen ") + stand(f->menVergleich);
    });
    QCOMPARE(staende, (QStringList{"vorher 0", "läuft -", "pausiert -", "nach ESC 1", "nachher 1",
                                   "neue Startwerte 0", "abgebrochen 0"}));
}

void TstVergleich::dialogNachEsc_data() { freigabe_data(); }

// After a series ended with ESC: the comparison counts the trials done, its rows
// are the window's outcomes with their probabilities adding up to 1, and the
// dialog shows it, goes to the clipboard and to the CSV file, and has its help.
void TstVergleich::dialogNachEsc()
{
    QFETCH(int, nr);
    QFETCH(QString, anzahl);
    oeffnen(nr, [anzahl](StartwerteDlg* d) { annehmen(d, anzahl); }, [&](SimFenster* f) {
        QTimer wache;
        wache.setInterval(0);
        connect(&wache, &QTimer::timeout, [&] {
            if (f->versucheGetan() >= 40) {
                wache.stop();
                taste(f, Qt::Key_Escape);
            }
        });
        wache.start();
        f->SimulationClick();
        const int getan = f->versucheGetan();
        QVERIFY(getan >= 40 && getan < anzahl.toInt());

        const Vergleich v = f->vergleich();
        QCOMPARE(v.n, getan);
        QCOMPARE(v.unmoeglich, 0);
        QVERIFY2(std::abs(v.pSumme - 1) < 1e-12L, qPrintable(QString::number(double(v.pSumme), 'g', 17)));
        QVERIFY(v.pruefbar());
        int summe = 0;
        QStringList texte;
        for (const VergleichsZeile& z : v.zeilen) {
            summe += z.anzahl;
            QVERIFY(!z.text.isEmpty() && !texte.contains(z.text));
            texte << z.text;
        }
        QCOMPARE(summe, getan);
        QCOMPARE(f->csvAusgabe(), f->csvTabelle() + QList<QStringList>{{}} + v.alsText());

        QApplication::clipboard()->clear();
        QString titel, pText, n;
        int zeilen = 0, kontext = 0;
        QSize groesse;
        beiModal<TfrmVergleichDlg>([&](TfrmVergleichDlg* d) {
            titel = d->windowTitle();
            zeilen = d->tabelle->rowCount();
            n = d->tabelle->item(zeilen - 1, 1)->text();
            pText = d->lblP->text();
            groesse = d->size();
            taste(d, Qt::Key_C, Qt::ControlModifier);
            taste(d, Qt::Key_F1);
            kontext = Hilfe::offen() ? Hilfe::kontext() : 0;
            d->btnOk->click();
        });
        f->VergleichClick();
        QCOMPARE(titel, QStringLiteral("Vergleich mit der Theorie"));
        QCOMPARE(zeilen, v.zeilen.size() + 1);
        QCOMPARE(n, QString::number(getan));
        QCOMPARE(pText, v.pText());
        QCOMPARE(kontext, TfrmVergleichDlg::Hilfekontext);
        QVERIFY(!Hilfe::offen());
        QCOMPARE(QApplication::clipboard()->image().size(), groesse);
    });
}

QTEST_MAIN(TstVergleich)
#include "tst_vergleich.moc"
