// What the frame does the same way in every simulation window, and where a
// window keeps to its own rule: the boxes that show the accepted start values and
// the seed in the menu bar's corner.
#include "GlobalU.h"
#include "Meldung.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "StartU.h"
#include "StartwerteDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Accepts the dialog as it stands, without a delay.
void annehmen(StartwerteDlg* d)
{
    d->scrFaktor->setValue(0);
    d->btnOk->click();
}

// The titles of the value boxes the window shows, in their order.
QString sichtbareKaesten(SimFenster* f)
{
    QStringList t;
    for (QGroupBox* g : f->flaeche()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        if (g->isVisibleTo(f))
            t << g->title().trimmed();
    return t.join(QStringLiteral(" | "));
}

} // namespace

class TstFensterrahmen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void wertkaesten_data();
    void wertkaesten();
    void startwertInDerLeiste();
};

void TstFensterrahmen::initTestCase()
{
    ProgrammEinrichten();
    fensterTestEinrichten();
}

void TstFensterrahmen::init() { fensterTestZuruecksetzen(); }

void TstFensterrahmen::wertkaesten_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("ausgang");
    QTest::addColumn<QString>("kaesten");

    const QString wh = QStringLiteral("Anzahl der Wiederholungen");
    const QHash<QString, QString> angenommen{
        {QStringLiteral("wuerfel"), wh},
        {QStringLiteral("muenzen"), wh + QStringLiteral(" | Wahrscheinlichkeit für Wappen")},
        {QStringLiteral("gluecksrad"), wh + QStringLiteral(" | Winkel der Sektoren")},
        {QStringLiteral("urne"), QStringLiteral("Versuche | Anzahl der Kugeln | Ziehungen | Zurücklegen")},
        {QStringLiteral("roulette"), wh + QStringLiteral(" | Aktuelle Drehung")},
        {QStringLiteral("galtonbrett"), wh + QStringLiteral(" | Aktueller Versuch")},
        {QStringLiteral("grenzwert"), QString()},
        {QStringLiteral("ziegenproblem"), wh},
        {QStringLiteral("geburtstage"), wh},
        {QStringLiteral("sammelbilder"), wh},
    };
    // After a series, the dialog aborted: dice, coins and roulette keep their boxes
    // with the last values, as do the three classic problems; the wheel, the urn and the
    // Galton board hide theirs.
    const QStringList behalten{QStringLiteral("wuerfel"), QStringLiteral("muenzen"), QStringLiteral("roulette"),
                               QStringLiteral("ziegenproblem"), QStringLiteral("geburtstage"),
                               QStringLiteral("sammelbilder")};
    // A row for every simulation of the registry; one without its boxes here fails.
    for (const Simulation& s : Simulationen()) {
        const QString& fenster = s.name;
        const QString kaesten = angenommen.value(fenster, QStringLiteral("(in tst_fensterrahmen nicht eingetragen)"));
        QTest::addRow("%s, angenommen", qPrintable(fenster)) << fenster << "angenommen" << kaesten;
        QTest::addRow("%s, abgebrochen nach einer Serie", qPrintable(fenster))
            << fenster << "abgebrochen" << (behalten.contains(fenster) ? kaesten : QString());
        QTest::addRow("%s, abgebrochen beim Öffnen", qPrintable(fenster)) << fenster << "gleich abgebrochen" << QString();
    }
}

void TstFensterrahmen::wertkaesten()
{
    QFETCH(QString, fenster);
    QFETCH(QString, ausgang);
    QFETCH(QString, kaesten);

    QString gezeigt = QStringLiteral("(nicht gelesen)");
    if (ausgang == QStringLiteral("gleich abgebrochen")) {
        oeffnen(nummer(fenster), [](StartwerteDlg* d) { d->btnAbbruch->click(); },
                [&](SimFenster* f) { gezeigt = sichtbareKaesten(f); });
    } else {
        oeffnen(nummer(fenster), annehmen, [&](SimFenster* f) {
            f->SimulationClick();
            // Other settings first, as a user who then thinks better of them.
            beiModal<StartwerteDlg>([&](StartwerteDlg* d) {
                if (ausgang == QStringLiteral("angenommen"))
                    annehmen(d);
                else
                    d->btnAbbruch->click();
            });
            f->StartwerteClick();
            gezeigt = sichtbareKaesten(f);
        });
    }
    QCOMPARE(gezeigt, kaesten);
}

// The corner of the menu bar shows the whole seed during the first series after the
// window opens, not a sliver of the empty label it had before.
void TstFensterrahmen::startwertInDerLeiste()
{
    QString text;
    int breite = -1, noetig = 0, rechts = 0, leiste = 0;
    bool sichtbar = false;
    oeffnen(nummer(QStringLiteral("wuerfel")),
            [](StartwerteDlg* d) {
                d->edtAnzahl->setText(QStringLiteral("10000"));
                d->scrFaktor->setValue(1);
                d->btnOk->click();
            },
            [&](SimFenster* f) {
                spaeter(0, [&, f] {
                    QLabel* l = f->lblStartwert;
                    text = l->text();
                    breite = l->width();
                    noetig = l->sizeHint().width();
                    rechts = l->geometry().right();
                    leiste = f->menuBar()->width();
                    sichtbar = l->isVisible();
                    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
                });
                f->SimulationClick();
            });
    QVERIFY2(text.startsWith(QStringLiteral("Startwert: ")), qPrintable(text));
    QCOMPARE(text, QStringLiteral("Startwert: %1").arg(Simulationen()[nummer(QStringLiteral("wuerfel"))].fenster().zustand().SerienStartwert.value_or(0)));
    QVERIFY(sichtbar);
    QVERIFY2(breite >= noetig, qPrintable(QStringLiteral("%1 of %2 pixels").arg(breite).arg(noetig)));
    QVERIFY(rechts < leiste);
}

QTEST_MAIN(TstFensterrahmen)
#include "tst_fensterrahmen.moc"
