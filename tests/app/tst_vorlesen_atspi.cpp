#include "Malflaeche.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "Tabellenmaler.h"
#include "Tabellentexte.h"
#include "Testhilfe.h"
#include "VerteilungsFenster.h"
#include "Vorlesen.h"
#include "Zufall.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QProcess>
#include <QtTest>

// The dice window after a series, read from outside through AT-SPI (run by
// vorlesen_atspi.sh under its own session bus and X server).
class TstVorlesenAtspi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")
            || qEnvironmentVariableIsEmpty("KUBARIX_ATSPI_SKRIPT"))
            QSKIP("Nur unter vorlesen_atspi.sh (X-Server, Sitzungsbus, AT-SPI)");
        ProgrammEinrichten();
    }
    void wuerfelTabelleWieAmSchirm();
    void meldungenHoechstensJeBild();
    void programmVorlesbar();
};

void TstVorlesenAtspi::wuerfelTabelleWieAmSchirm()
{
    // The bridge to AT-SPI connects in the background.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    Zufall::festerStartwertSetzen(7);
    bool geprueft = false;
    // What the screen shows, recorded as the table box draws it.
    auto* wuerfel = qobject_cast<VerteilungsFenster*>(&Simulationen().first().fenster());
    QVERIFY(wuerfel);
    wuerfel->pntTab->leinwand().setProtokoll(true);
    eineSerie<StartwerteDlg, SimFenster>([](StartwerteDlg*) { return QStringLiteral("300"); }, [&](SimFenster* f) {
        auto* v = qobject_cast<VerteilungsFenster*>(f);
        QVERIFY(v);
        // What the screen shows: the texts painted into the table box, and the
        // counts of the series as the table lays them out.
        const Tabellenlayout layout = v->verteilung().tabelle;
        QTRY_VERIFY(!GezeichneteTabellen(v->pntTab->leinwand()).isEmpty());
        const QList<QStringList> gemalt = texteInZellen(v->pntTab->leinwand(), layout);
        const QList<QStringList> gezaehlt = v->csvTabelle();
        QCOMPARE(gemalt, gezaehlt);

        QProcess leser;
        leser.start(qEnvironmentVariable("KUBARIX_PYTHON"),
                    {qEnvironmentVariable("KUBARIX_ATSPI_SKRIPT"), QString::number(QCoreApplication::applicationPid()),
                     f->windowTitle()});
        // The reader calls back into this process: keep answering until it is done.
        QTRY_VERIFY_WITH_TIMEOUT(leser.state() == QProcess::NotRunning, 120000);
        QVERIFY2(leser.exitStatus() == QProcess::NormalExit && leser.exitCode() == 0,
                 leser.readAllStandardError().constData());
        const QJsonObject baum = QJsonDocument::fromJson(leser.readAllStandardOutput()).object();
        const QJsonArray tabellen = baum.value(QStringLiteral("tabellen")).toArray();
        QCOMPARE(tabellen.size(), 1);
        const QJsonObject tabelle = tabellen.first().toObject();
        QCOMPARE(tabelle.value(QStringLiteral("name")).toString(), QStringLiteral("Häufigkeitstabelle"));
        QList<QStringList> gelesen;
        for (const QJsonValue& zeile : tabelle.value(QStringLiteral("zeilen")).toArray()) {
            QStringList z;
            for (const QJsonValue& zelle : zeile.toArray())
                z << zelle.toString();
            gelesen << z;
        }
        QCOMPARE(gelesen, gemalt);
        QStringList kopf;
        for (const QJsonValue& k : tabelle.value(QStringLiteral("kopf")).toArray())
            kopf << k.toString();
        QCOMPARE(kopf, gemalt.first());

        const QJsonArray grafiken = baum.value(QStringLiteral("grafiken")).toArray();
        QCOMPARE(grafiken.size(), 1);
        QCOMPARE(grafiken.first().toObject().value(QStringLiteral("beschreibung")).toString(),
                 Vorlesen::zusammenfassung(v->pntGraf));
        geprueft = true;
    });
    Simulationen()[0].fenster().zeigenModal();
    QVERIFY(geprueft);
}

namespace {
QList<qint64> s_tabellenMeldungen;
QElapsedTimer s_uhr;
QObject* s_beobachtet = nullptr;
void meldungMerken(QAccessibleEvent* e)
{
    if (e->type() == QAccessible::TableModelChanged && e->object() == s_beobachtet)
        s_tabellenMeldungen << s_uhr.nsecsElapsed();
}
} // namespace

// A series tells the reader that the table changed, but at most once per screen
// refresh, however fast it paints.
void TstVorlesenAtspi::meldungenHoechstensJeBild()
{
    Zufall::festerStartwertSetzen(7);
    s_uhr.start();
    s_tabellenMeldungen.clear();
    auto* fenster = qobject_cast<VerteilungsFenster*>(&Simulationen()[0].fenster());
    QVERIFY(fenster);
    s_beobachtet = fenster->pntTab;
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    QAccessible::installUpdateHandler(&meldungMerken);
    eineSerie<StartwerteDlg, SimFenster>([](StartwerteDlg*) { return QStringLiteral("3000"); }, [&](SimFenster*) {
        // The end of the series is reported as well.
        QTRY_VERIFY(s_tabellenMeldungen.size() >= 2);
    });
    Simulationen()[0].fenster().zeigenModal();
    QAccessible::installUpdateHandler(nullptr);
    for (int i = 1; i < s_tabellenMeldungen.size(); ++i)
        QVERIFY2(s_tabellenMeldungen[i] - s_tabellenMeldungen[i - 1] >= (Malflaeche::BildAbstandMs - 1) * 1000000LL,
                 qPrintable(QString::number(s_tabellenMeldungen[i] - s_tabellenMeldungen[i - 1])));
}

// The program itself, started as a user starts it: it connects to the session bus
// on a thread of its own while it builds the start window, and a reader must still
// find that window and what it shows.
void TstVorlesenAtspi::programmVorlesbar()
{
    QProcess programm;
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm.start(QStringLiteral(KUBARIX_PROGRAMM), {QStringLiteral("--sprache=de")});
    QVERIFY(programm.waitForStarted());
    QProcess leser;
    leser.start(qEnvironmentVariable("KUBARIX_PYTHON"),
                {qEnvironmentVariable("KUBARIX_ATSPI_SKRIPT"), QString::number(programm.processId()),
                 QStringLiteral("Simulationen zur Wahrscheinlichkeitsrechnung")});
    const bool fertig = leser.waitForFinished(120000);
    programm.terminate();
    if (!programm.waitForFinished(5000))
        programm.kill();
    QVERIFY(fertig);
    QVERIFY2(leser.exitStatus() == QProcess::NormalExit && leser.exitCode() == 0,
             leser.readAllStandardError().constData());
    const QJsonArray namen =
        QJsonDocument::fromJson(leser.readAllStandardOutput()).object().value(QStringLiteral("namen")).toArray();
    for (const QString& name : {QStringLiteral("Wahrscheinlichkeitsrechnung"), QStringLiteral("Beenden"),
                                QStringLiteral("Würfel"), QStringLiteral("Erklärung (F1)")})
        QVERIFY2(namen.contains(name), qPrintable(name + QStringLiteral(" fehlt in ")
                                                  + QString::fromUtf8(QJsonDocument(namen).toJson())));
}

QTEST_MAIN(TstVorlesenAtspi)
#include "tst_vorlesen_atspi.moc"
