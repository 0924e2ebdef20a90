// The coin, dice and urn windows open the hypothesis test for their current device:
// only they offer it, only for one coin, one die or one draw from two colours, the
// hypothesis dialog comes preset with that device, and closing the hypothesis
// window returns to the window that opened it.
#include "HypothesentestDlgU.h"
#include "HypothesentestU.h"
#include "MuenzenDlgU.h"
#include "Radiogruppe.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "UrneDlgU.h"
#include "WuerfelDlgU.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Sets a window's start values: the radio buttons of its groups by index, the urn's balls.
struct Einstellung {
    int muenzen = 1;    // coins thrown per trial
    int variante = 1;   // the dice experiment
    int ziehungen = 1;  // the urn's draws
    int farben = 2;
    int rot = 3, schwarz = 5;
};

void einstellen(StartwerteDlg* d, const Einstellung& e)
{
    if (auto* m = qobject_cast<TfrmMuenzenDlg*>(d))
        m->GrpMuenzen->knopf(e.muenzen - 1)->click();
    if (auto* w = qobject_cast<TfrmWuerfelDlg*>(d))
        w->GrpWuerfel->knopf(e.variante - 1)->click();
    if (auto* u = qobject_cast<TfrmUrneDlg*>(d)) {
        u->GrpZiehungen->knopf(e.ziehungen - 1)->click();
        u->GrpFarben->knopf(e.farben - 2)->click();
        u->ScrRot->setValue(e.rot);
        u->ScrSchwarz->setValue(e.schwarz);
    }
    d->edtAnzahl->setText(QStringLiteral("20"));
    d->scrFaktor->setValue(0);
    d->btnOk->click();
}

// The German mnemonics of the bar's visible items that occur more than once.
QString doppelteKuerzel(QMenuBar* b)
{
    QSet<QChar> gesehen;
    QStringList doppelt;
    for (QAction* a : b->actions()) {
        const QString t = a->text();
        const qsizetype i = QString(t).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(QLatin1Char('&'));
        if (!a->isVisible() || i < 0 || i + 1 >= t.size())
            continue;
        const QChar k = t.at(i + 1).toLower();
        if (gesehen.contains(k))
            doppelt << t;
        gesehen.insert(k);
    }
    return doppelt.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(Einstellung)

class TstHypothesenaufruf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void nurInDreiFenstern();
    void geraetVorgegeben_data();
    void geraetVorgegeben();
};

void TstHypothesenaufruf::initTestCase()
{
    ProgrammEinrichten();
    fensterTestEinrichten();
}

void TstHypothesenaufruf::init() { fensterTestZuruecksetzen(); }

// The program links the hypothesis test, so the hook is set; the item is made only
// where a window can have a device, with a German mnemonic no other item of the bar has.
void TstHypothesenaufruf::nurInDreiFenstern()
{
    QVERIFY(SimFenster::hypothese.oeffnen);
    const QStringList mitGeraet{QStringLiteral("muenzen"), QStringLiteral("wuerfel"), QStringLiteral("urne")};
    for (const Simulation& s : Simulationen()) {
        SimFenster& f = s.fenster();
        QCOMPARE(f.menHypothese != nullptr, mitGeraet.contains(s.name));
        if (f.menHypothese) {
            QCOMPARE(f.menHypothese->text(), QStringLiteral("&Hypothesentest"));
            QVERIFY2(doppelteKuerzel(f.menuBar()).isEmpty(), qPrintable(s.name + QLatin1String(": ")
                                                                         + doppelteKuerzel(f.menuBar())));
        }
    }
}

void TstHypothesenaufruf::geraetVorgegeben_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<Einstellung>("einstellung");
    QTest::addColumn<int>("geraet"); // -1: not offered
    QTest::addColumn<int>("augenzahl");
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("nenner");

    const Einstellung e;
    Einstellung zwei = e;
    zwei.muenzen = 2;
    Einstellung summe = e;
    summe.variante = 2;
    Einstellung bisSechs = e;
    bisSechs.variante = 4;
    Einstellung urne = e;
    urne.rot = 7;
    urne.schwarz = 13;
    Einstellung zweiZiehungen = e;
    zweiZiehungen.ziehungen = 2;
    Einstellung dreiFarben = e;
    dreiFarben.farben = 3;
    QTest::newRow("eine Münze") << "muenzen" << e << 0 << 6 << 1 << 2;
    QTest::newRow("zwei Münzen") << "muenzen" << zwei << -1 << 0 << 0 << 0;
    QTest::newRow("ein Würfel") << "wuerfel" << e << 1 << 6 << 1 << 6;
    QTest::newRow("Augensumme") << "wuerfel" << summe << -1 << 0 << 0 << 0;
    QTest::newRow("bis zur Sechs") << "wuerfel" << bisSechs << -1 << 0 << 0 << 0;
    QTest::newRow("Urne 3 rot, 5 schwarz") << "urne" << e << 2 << 6 << 3 << 8;
    QTest::newRow("Urne 7 rot, 13 schwarz") << "urne" << urne << 2 << 6 << 7 << 20;
    QTest::newRow("Urne, zwei Ziehungen") << "urne" << zweiZiehungen << -1 << 0 << 0 << 0;
    QTest::newRow("Urne, drei Farben") << "urne" << dreiFarben << -1 << 0 << 0 << 0;
}

void TstHypothesenaufruf::geraetVorgegeben()
{
    QFETCH(QString, fenster);
    QFETCH(Einstellung, einstellung);
    QFETCH(int, geraet);
    QFETCH(int, augenzahl);
    QFETCH(int, zaehler);
    QFETCH(int, nenner);

    bool angeboten = false, vorSerieAn = false, waehrendSerieSichtbar = true, aufrufendesVerborgen = false;
    bool zurueck = false, startSichtbar = true;
    int gezeigtesGeraet = -1, gezeigteAugenzahl = 0;
    QString pText, p0Text;
    long double p = 0;
    SimFenster* aufrufer = nullptr;
    oeffnen(nummer(fenster), [&](StartwerteDlg* d) { einstellen(d, einstellung); }, [&](SimFenster* f) {
        aufrufer = f;
        angeboten = f->menHypothese->isEnabled();
        if (!angeboten)
            return;
        // Hidden during a series, offered again after it.
        spaeter(0, [&, f] { waehrendSerieSichtbar = f->menHypothese->isVisible(); });
        f->SimulationClick();
        vorSerieAn = f->menHypothese->isEnabled() && f->menHypothese->isVisible();

        dialogDannFenster<TfrmHypothesentestDlg, TfrmHypothesentest>(
            [&](TfrmHypothesentestDlg* d) {
                gezeigtesGeraet = d->GrpGeraet->itemIndex();
                gezeigteAugenzahl = d->cmbAugenzahl->currentIndex() + 1;
                pText = d->edtP->text();
                p0Text = d->edtP0->text();
                d->scrFaktor->setValue(0);
                d->btnOk->click();
            },
            [&](TfrmHypothesentest* h) {
                p = h->modell().werte().p.wert;
                aufrufendesVerborgen = !f->isVisible();
                h->close();
            });
        f->menHypothese->trigger();
        // The call is queued: it returns once the hypothesis window has closed.
        QTRY_VERIFY_WITH_TIMEOUT(gezeigtesGeraet >= 0 && f->isVisible(), 10000);
        QTRY_COMPARE(QApplication::activeModalWidget(), f);
        zurueck = true;
        startSichtbar = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != f && !qobject_cast<QMenu*>(w))
                startSichtbar = true;
    });
    QVERIFY(aufrufer);
    QCOMPARE(angeboten, geraet >= 0);
    if (geraet < 0)
        return;
    QVERIFY(vorSerieAn);
    QVERIFY(!waehrendSerieSichtbar);
    QCOMPARE(gezeigtesGeraet, geraet);
    if (geraet == 1)
        QCOMPARE(gezeigteAugenzahl, augenzahl);
    QCOMPARE(p0Text, pText);
    // What the dialog shows is read back exactly, and the window runs with that p.
    QCOMPARE(double(p), double(zaehler) / nenner);
    QVERIFY(aufrufendesVerborgen);
    QVERIFY(zurueck);
    QVERIFY(!startSichtbar);
}

QTEST_MAIN(TstHypothesenaufruf)
#include "tst_hypothesenaufruf.moc"
