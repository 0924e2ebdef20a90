#include "Aufgabendatei.h"
#include "HypothesentestDlgU.h"
#include "HypothesentestU.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Testhilfe.h"
#include "Vorlesen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

// The window as a teacher and a pupil use it: the teacher hides p = 0,6 for a
// coin, the pupil tests p = 0,5 two-sided at 5 % with n = 100 and 1000 tests, and
// nothing the window shows, reads out or writes holds p until the word reveals it.

namespace {
using Dlg = TfrmHypothesentestDlg;
using Fenster = TfrmHypothesentest;

// 0,6 in any spelling the window could use, not as a part of another number.
const QRegularExpression VerborgenesP(QStringLiteral("(?<![0-9])0[,.]60*(?![0-9])|3/5|60[,.]0*\\s?%"));

std::function<void(Dlg*)> verbergen(const QString& p, const QString& wort, const QString& tests)
{
    return [=](Dlg* d) {
        d->edtP->setText(p);
        d->chkVerbergen->setChecked(!wort.isEmpty());
        d->edtWort->setText(wort);
        d->edtP0->setText(QStringLiteral("0,5"));
        d->edtN->setText(QStringLiteral("100"));
        d->cmbAlpha->setCurrentIndex(1);
        d->edtAnzahl->setText(tests);
        d->scrFaktor->setValue(0);
        d->btnOk->click();
    };
}

QList<Malflaeche*> boxen(Fenster* f) { return {f->pntEinstellung, f->pntBilanz, f->pntVerteilung, f->pntGuete}; }

// Everything the window shows, reads out and writes, as one text.
QString allesSichtbare(Fenster* f)
{
    QStringList t{f->windowTitle(), f->lblOben->text(), Dlg::instanz().edtP->text()};
    for (Malflaeche* m : boxen(f)) {
        for (const auto& e : m->leinwand().texte())
            t << e.text;
        t << Vorlesen::zusammenfassung(m) << m->toolTip();
    }
    for (const QStringList& zeile : f->csvAusgabe())
        t << zeile.join(QLatin1Char(';'));
    return t.join(QLatin1Char('\n'));
}
} // namespace

class TstHypothesentestFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fensterTestEinrichten(); }
    void init() { fensterTestZuruecksetzen(); }
    void verborgenBisZumAufloesen();
    void aufgabeSpeichernUndOeffnen();
};

void TstHypothesentestFenster::verborgenBisZumAufloesen()
{
    bool geprueft = false;
    dialogDannFenster<Dlg, Fenster>(verbergen(QStringLiteral("0,6"), QStringLiteral("Zugspitze"), QStringLiteral("1000")),
                                    [&](Fenster* f) {
        for (Malflaeche* m : boxen(f))
            m->leinwand().setProtokoll(true);
        f->SimulationClick();
        QCOMPARE(f->bilanz().tests, 1000);
        const QString vorher = allesSichtbare(f);
        QVERIFY2(!vorher.contains(VerborgenesP), qPrintable(vorher));
        QVERIFY(vorher.contains(QStringLiteral("H₀ wird abgelehnt, wenn X ≤ 39 oder X ≥ 61.")));
        QVERIFY(vorher.contains(QStringLiteral("0,0352")));
        QVERIFY(f->menAufloesen->isEnabled());
        QVERIFY(!Dlg::instanz().edtP->isEnabled());
        // Neither the comparison nor a collection of series, which would show p.
        QVERIFY(f->vergleichsWerte().isEmpty());
        QVERIFY(!f->menSammeln->isEnabled());
        // A wrong word changes nothing.
        QVERIFY(!f->aufloesen(QStringLiteral("Watzmann")));
        QVERIFY(!allesSichtbare(f).contains(VerborgenesP));
        QVERIFY(f->aufloesen(QStringLiteral("Zugspitze")));
        const QString nachher = allesSichtbare(f);
        QVERIFY(nachher.contains(QStringLiteral("p = 0,6")));
        QVERIFY(nachher.contains(QStringLiteral("Fehler 2. Art")));
        QVERIFY(!f->menAufloesen->isEnabled());
        QVERIFY(f->menSammeln->isEnabled());
        // The tests' errors of the second kind lie near β.
        const long double beta = f->modell().fehlerExakt();
        QVERIFY(std::fabs(double(f->bilanz().fehler) / 1000 - double(beta)) < 4 * std::sqrt(double(beta * (1 - beta)) / 1000));
        geprueft = true;
    });
    Fenster::instanz().zeigenModal();
    QVERIFY(geprueft);
    QVERIFY(Meldung::protokoll().isEmpty());
}

// A hidden task saved and opened again: the file holds no p; the right word opens
// it, a wrong one is refused with a message, a bad file too.
void TstHypothesentestFenster::aufgabeSpeichernUndOeffnen()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("aufgabe.json"));
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.json"));
    {
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"kubarix\": \"hypothesentest\", \"version\": 1, \"geraet\": \"roulette\", \"p\": \"0,6\"}");
    }
    bool geprueft = false;
    dialogDannFenster<Dlg, Fenster>(verbergen(QStringLiteral("3/5"), QStringLiteral("Zugspitze"), QStringLiteral("10")),
                                    [&](Fenster* f) {
        QVERIFY(Dlg::instanz().verborgen());
        // The sealed p is bound to the task text: a new text takes the word.
        QVERIFY(!Dlg::instanz().aufgabeTextSetzen(QStringLiteral("Ist die Münze fair?"), QStringLiteral("Watzmann")));
        QVERIFY(Dlg::instanz().aufgabe().text.isEmpty());
        QVERIFY(Dlg::instanz().aufgabeTextSetzen(QStringLiteral("Ist die Münze fair?"), QStringLiteral("Zugspitze")));
        QCOMPARE(AufgabeAufdecken(Dlg::instanz().aufgabe(), QStringLiteral("Zugspitze")),
                 std::optional<QString>(QStringLiteral("3/5")));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(AufgabeAlsDaten(Dlg::instanz().aufgabe()));
        datei.close();
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(!QString::fromUtf8(datei.readAll()).contains(VerborgenesP));
        QVERIFY(f->aufloesen(QStringLiteral("Zugspitze")));
        QVERIFY(!Dlg::instanz().verborgen());

        beiModal<QMessageBox>([](QMessageBox* b) { b->accept(); });
        QVERIFY(!f->aufgabeOeffnen(pfad, QStringLiteral("Watzmann")));
        QCOMPARE(Meldung::protokoll().size(), 1);
        beiModal<QMessageBox>([](QMessageBox* b) { b->accept(); });
        QVERIFY(!f->aufgabeOeffnen(kaputt, QStringLiteral("Zugspitze")));
        QCOMPARE(Meldung::protokoll().size(), 2);
        QVERIFY(Meldung::protokoll().last().contains(QStringLiteral("Gerät")));
        QVERIFY(!Dlg::instanz().verborgen());

        QVERIFY(f->aufgabeOeffnen(pfad, QStringLiteral("Zugspitze")));
        QVERIFY(Dlg::instanz().verborgen());
        QVERIFY(Dlg::instanz().edtP->text().isEmpty());
        QCOMPARE(Dlg::instanz().werte().p.wert, 0.6L);
        QCOMPARE(Dlg::instanz().aufgabe().text, QStringLiteral("Ist die Münze fair?"));
        QVERIFY(f->aufloesen(QStringLiteral("Zugspitze")));
        geprueft = true;
    });
    Fenster::instanz().zeigenModal();
    QVERIFY(geprueft);
}

QTEST_MAIN(TstHypothesentestFenster)
#include "tst_hypothesentestfenster.moc"
