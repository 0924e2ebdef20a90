#include "Malflaeche.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "StartU.h"
#include "Simulationshilfe.h"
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

#include <QRegularExpression>
#include <algorithm>

namespace {
// A screen reader's view of the program: atspi_tabellen.py --leser, its main loop
// running and listening to every event, its cache kept for its whole life.
class Leser {
public:
    Leser()
    {
        m_p.start(qEnvironmentVariable("KUBARIX_PYTHON"),
                  {qEnvironmentVariable("KUBARIX_ATSPI_SKRIPT"), QStringLiteral("--leser")});
        m_bereit = m_p.waitForStarted() && antwort().isEmpty() && m_p.state() == QProcess::Running;
    }
    ~Leser()
    {
        m_p.write("ende\n");
        m_p.closeWriteChannel();
        if (!m_p.waitForFinished(5000)) {
            m_p.kill();
            m_p.waitForFinished(1000);
        }
    }
    bool bereit() const { return m_bereit; }
    QString fehler() { return QString::fromUtf8(m_p.readAllStandardError()); }

    // One command and its answer; this process goes on answering the reader meanwhile.
    QJsonObject frage(const QString& befehl)
    {
        m_p.write((befehl + QLatin1Char('\n')).toUtf8());
        return antwort();
    }
    QJsonObject fenster(const QWidget* f)
    {
        return frage(QStringLiteral("fenster %1 %2").arg(QCoreApplication::applicationPid()).arg(f->windowTitle()));
    }
    // The notifications that appeared since "zaehlen", once `anzahl` have or the time is up.
    QStringList ansagen(int anzahl, int ms = 10000)
    {
        QElapsedTimer uhr;
        uhr.start();
        QStringList a;
        do {
            QTest::qWait(100);
            a = frage(QStringLiteral("bericht")).value(QStringLiteral("ansagen")).toVariant().toStringList();
        } while (a.size() < anzahl && uhr.elapsed() < ms);
        // Anything more that would follow.
        QTest::qWait(1000);
        return frage(QStringLiteral("bericht")).value(QStringLiteral("ansagen")).toVariant().toStringList();
    }

private:
    QJsonObject antwort()
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!m_p.canReadLine() && m_p.state() == QProcess::Running && uhr.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_p.waitForReadyRead(5);
        }
        return QJsonDocument::fromJson(m_p.readLine()).object();
    }

    QProcess m_p;
    bool m_bereit = false;
};

QList<QStringList> zeilenVon(const QJsonValue& v)
{
    QList<QStringList> zeilen;
    for (const QJsonValue& zeile : v.toArray())
        zeilen << zeile.toVariant().toStringList();
    return zeilen;
}

// A reader that has never seen the window before: its tables, read afresh.
QJsonObject frischGelesen(const QWidget* f)
{
    QProcess leser;
    leser.start(qEnvironmentVariable("KUBARIX_PYTHON"),
                {qEnvironmentVariable("KUBARIX_ATSPI_SKRIPT"), QString::number(QCoreApplication::applicationPid()),
                 f->windowTitle()});
    QElapsedTimer uhr;
    uhr.start();
    while (leser.state() != QProcess::NotRunning && uhr.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        leser.waitForFinished(5);
    }
    return QJsonDocument::fromJson(leser.readAllStandardOutput()).object();
}

// The tables as a reader gets them, each with its column headers as its first row
// where the program gives column headers (the rows are then the body's).
// The tables a reader read, as the spreadsheet writes them: the header row of the
// columns' headers, then the body; a table whose headers head its rows (the Galton
// board's, transposed) with each row's header in front of it. Tables without a body
// (not filled by this series) are left out.
QList<QList<QStringList>> tabellenGelesen(const QJsonObject& baum)
{
    QList<QList<QStringList>> gelesen;
    for (const QJsonValue& v : baum.value(QStringLiteral("tabellen")).toArray()) {
        const QJsonObject t = v.toObject();
        QList<QStringList> zeilen = zeilenVon(t.value(QStringLiteral("zeilen")));
        const QStringList kopf = zeilen.isEmpty() ? QStringList() : zeilen.takeFirst();
        const QStringList zeilenkoepfe = t.value(QStringLiteral("zeilenkoepfe")).toVariant().toStringList();
        if (zeilen.isEmpty())
            continue;
        const bool nachZeilen = kopf.join(QString()).isEmpty() && !zeilenkoepfe.join(QString()).isEmpty();
        if (nachZeilen) {
            for (int r = 0; r < zeilen.size(); ++r)
                zeilen[r].prepend(zeilenkoepfe.value(r));
        } else {
            zeilen.prepend(kopf);
        }
        gelesen << zeilen;
    }
    return gelesen;
}

// The tables of a window as the spreadsheet holds them: one block of rows each.
QList<QList<QStringList>> bloecke(const QList<QStringList>& csv)
{
    QList<QList<QStringList>> b{{}};
    for (const QStringList& zeile : csv) {
        if (zeile.isEmpty() || (zeile.size() == 1 && zeile.first().isEmpty())) {
            if (!b.last().isEmpty())
                b.append(QList<QStringList>());
        } else {
            b.last() << zeile;
        }
    }
    if (b.last().isEmpty())
        b.removeLast();
    return b;
}

// Names and roles of what the window holds, as the program itself tells them now. A
// name two objects share (the urn's "Zusatzberechnung": menu item and table) is kept
// as NoRole: it tells no single object.
void rollenSammeln(QAccessibleInterface* i, QHash<QString, QAccessible::Role>& rollen, int tiefe = 0)
{
    if (!i || tiefe > 12)
        return;
    const QString name = i->text(QAccessible::Name);
    if (!name.isEmpty())
        rollen.insert(name, rollen.contains(name) && rollen.value(name) != i->role() ? QAccessible::NoRole : i->role());
    if (i->role() == QAccessible::Table)
        return;
    for (int k = 0; k < i->childCount(); ++k)
        rollenSammeln(i->child(k), rollen, tiefe + 1);
}

// The AT-SPI role names of the roles a painted box can have.
QString atspiRolle(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Chart:
        return QStringLiteral("chart");
    case QAccessible::Graphic:
        return QStringLiteral("image");
    default:
        return {};
    }
}

// The window's painted tables as the program itself exposes them.
// The tables of the window's boxes: a box that is a table, or the tables a box holds.
QList<QAccessibleTableInterface*> tabellenIn(QWidget* fenster)
{
    QList<QAccessibleTableInterface*> t;
    for (auto* box : fenster->findChildren<Malflaeche*>())
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box)) {
            if (i->role() == QAccessible::Table && i->tableInterface()) {
                t << i->tableInterface();
                continue;
            }
            for (int k = 0; k < i->childCount(); ++k)
                if (QAccessibleInterface* kind = i->child(k); kind && kind->tableInterface())
                    t << kind->tableInterface();
        }
    return t;
}

bool mitSpaltenkoepfen(QWidget* fenster)
{
    for (QAccessibleTableInterface* t : tabellenIn(fenster))
        if (QAccessibleInterface* zelle = t->cellAt(0, 0))
            if (QAccessibleTableCellInterface* z = zelle->tableCellInterface();
                z && !(z->columnHeaderCells().isEmpty() && z->rowHeaderCells().isEmpty()))
                return true;
    return false;
}

int meisteJeSekunde(QList<qint64> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    int meiste = 0;
    for (int i = 0, anfang = 0; i < zeiten.size(); ++i) {
        while (zeiten[anfang] <= zeiten[i] - 1000000000LL)
            ++anfang;
        meiste = std::max(meiste, i - anfang + 1);
    }
    return meiste;
}

// What the painted boxes report during a series, counted inside the program.
QHash<QObject*, QList<qint64>> s_boxMeldungen;
QElapsedTimer s_boxUhr;
void boxMeldungMerken(QAccessibleEvent* e)
{
    if (qobject_cast<Malflaeche*>(e->object()))
        s_boxMeldungen[e->object()] << s_boxUhr.nsecsElapsed();
}

// The objects that sent the most events of a kind within a second, for a message.
QString meiste(const QJsonObject& bericht)
{
    QList<QJsonObject> o;
    for (const QJsonValue& v : bericht.value(QStringLiteral("objekte")).toArray())
        o << v.toObject();
    std::sort(o.begin(), o.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("jeSekunde")).toInt() > b.value(QStringLiteral("jeSekunde")).toInt();
    });
    QStringList t;
    for (int i = 0; i < std::min<int>(8, o.size()); ++i)
        t << QStringLiteral("%1 „%2“ %3: %4 je Sekunde, %5 in allem")
                 .arg(o[i].value(QStringLiteral("rolle")).toString(),
                      o[i].value(QStringLiteral("name")).toString().left(40), o[i].value(QStringLiteral("art")).toString())
                 .arg(o[i].value(QStringLiteral("jeSekunde")).toInt())
                 .arg(o[i].value(QStringLiteral("anzahl")).toInt());
    return t.join(QStringLiteral("; "));
}

// The limits a reader is promised during a series: about ten changes of tables
// and summaries a second for a window, sixty for any one object.
constexpr int InhaltJeSekunde = 12;
constexpr int ObjektJeSekunde = 60;

} // namespace

// Run by vorlesen_atspi.sh under its own session bus and X server. Rows that need
// what the painted boxes expose to readers check first, inside the program, that
// it is there, and skip naming what is missing where it is not.
class TstVorlesenAtspi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")
            || qEnvironmentVariableIsEmpty("KUBARIX_ATSPI_SKRIPT"))
            QSKIP("Nur unter vorlesen_atspi.sh (X-Server, Sitzungsbus, AT-SPI)");
        ProgrammEinrichten();
        fensterTestEinrichten();
    }
    void init()
    {
        fensterTestZuruecksetzen();
        // The bridge to AT-SPI connects in the background.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }
    void wieEinLeserSieht_data();
    void wieEinLeserSieht();
    void wuerfelTabelleWieAmSchirm();
    void meldungenHoechstensJeBild();
    void serieEinmalAngesagt();
    void anhaltenUndEscAngesagt();
    void ereignisseGedrosselt_data();
    void ereignisseGedrosselt();
    void programmVorlesbar();
    void spaeterGestarteterLeser();
};

void TstVorlesenAtspi::wieEinLeserSieht_data()
{
    QTest::addColumn<int>("nr");
    for (int nr = 0; nr < Simulationen().size(); ++nr)
        QTest::newRow(qPrintable(Simulationen()[nr].name)) << nr;
}

// A reader that met the window when it first showed (before its start values) and
// keeps what it read then must, after a series, still see every box in the role
// the program gives it now, the tables as the spreadsheet has them, and their
// column headers. Run first, while every window is new.
void TstVorlesenAtspi::wieEinLeserSieht()
{
    QFETCH(int, nr);
    Leser leser;
    QVERIFY2(leser.bereit(), qPrintable(leser.fehler()));
    Zufall::festerStartwertSetzen(7);
    SimFenster& fenster = Simulationen()[nr].fenster();
    QHash<QString, QAccessible::Role> vorher, nachher;
    QJsonObject zuerst, danach, frisch;
    QList<QStringList> csv;
    bool koepfe = false;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [&](StartwerteDlg* d) {
            zuerst = leser.fenster(&fenster);
            rollenSammeln(QAccessible::queryAccessibleInterface(&fenster), vorher);
            d->edtAnzahl->setText(QString::number(erlaubt(d, 300)));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            f->SimulationClick();
            danach = leser.fenster(f);
            frisch = frischGelesen(f);
            rollenSammeln(QAccessible::queryAccessibleInterface(f), nachher);
            csv = f->csvTabelle();
            koepfe = mitSpaltenkoepfen(f);
        });
    fenster.zeigenModal();
    for (const QJsonObject& baum : {zuerst, danach})
        QVERIFY2(!baum.isEmpty() && !baum.contains(QStringLiteral("fehler")),
                 qPrintable(baum.value(QStringLiteral("fehler")).toString() + leser.fehler()));

    // Tables: rows and columns as in the spreadsheet, for a reader new to the window.
    const bool rouletteOhneTabellen =
        Simulationen()[nr].name == QLatin1String("roulette") && tabellenIn(&fenster).isEmpty();
    // Every table read is one of the spreadsheet's blocks (a window may write more:
    // the hypothesis test's set-up), and a window with tables has them read.
    const QList<QList<QStringList>> gelesen = tabellenGelesen(frisch);
    const QList<QList<QStringList>> bloeckeDerCsv = bloecke(csv);
    if (!rouletteOhneTabellen) {
        QCOMPARE(gelesen.isEmpty(), tabellenIn(&fenster).isEmpty());
        for (const QList<QStringList>& t : gelesen)
            QVERIFY2(bloeckeDerCsv.contains(t), qPrintable(t.value(0).join(QLatin1Char('|'))));
    }

    // Roles: what the reader keeps from the first showing is what the program says now.
    bool rollenWechseln = false;
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        if (nachher.contains(it.key()) && nachher.value(it.key()) != it.value() && !atspiRolle(it.value()).isEmpty())
            rollenWechseln = true;
    if (!rollenWechseln) {
        for (const QJsonValue& v : danach.value(QStringLiteral("rollen")).toArray()) {
            const QJsonObject o = v.toObject();
            const QString name = o.value(QStringLiteral("name")).toString();
            const QString soll = atspiRolle(nachher.value(name, QAccessible::NoRole));
            const QString ist = o.value(QStringLiteral("rolle")).toString();
            if (!soll.isEmpty())
                QVERIFY2(ist == soll, qPrintable(name + QStringLiteral(": ") + ist + QStringLiteral(" statt ") + soll));
        }
        // And so it reads the tables as a new reader does.
        QCOMPARE(tabellenGelesen(danach), gelesen);
    }

    QVERIFY2(!rollenWechseln, "a box changed its role between its first showing and the series' end");
    QVERIFY2(!rouletteOhneTabellen, "roulette's numbers and chances are no tables");
    QVERIFY2(koepfe || tabellenIn(&fenster).isEmpty(), "the tables' cells have no headers");
}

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

// What a reader finds of the running program's start window (the names in its
// tree); the program is ended either way.
bool startfensterLesen(QProcess& programm, QJsonArray* namen, QString* fehler)
{
    QProcess leser;
    leser.start(qEnvironmentVariable("KUBARIX_PYTHON"),
                {qEnvironmentVariable("KUBARIX_ATSPI_SKRIPT"), QString::number(programm.processId()),
                 QStringLiteral("Simulationen zur Wahrscheinlichkeitsrechnung")});
    const bool fertig = leser.waitForFinished(120000);
    programm.terminate();
    if (!programm.waitForFinished(5000))
        programm.kill();
    if (!fertig || leser.exitStatus() != QProcess::NormalExit || leser.exitCode() != 0) {
        *fehler = fertig ? QString::fromUtf8(leser.readAllStandardError()) : QStringLiteral("Der Leser kam nicht zum Ende.");
        return false;
    }
    *namen = QJsonDocument::fromJson(leser.readAllStandardOutput()).object().value(QStringLiteral("namen")).toArray();
    return true;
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
    QJsonArray namen;
    QString fehler;
    QVERIFY2(startfensterLesen(programm, &namen, &fehler), qPrintable(fehler));
    for (const QString& name : {QStringLiteral("Wahrscheinlichkeitsrechnung"), QStringLiteral("Beenden"),
                                QStringLiteral("Würfel"), QStringLiteral("Erklärung (F1)")})
        QVERIFY2(namen.contains(name), qPrintable(name + QStringLiteral(" fehlt in ")
                                                  + QString::fromUtf8(QJsonDocument(namen).toJson())));
}


// The end of a series is told to the reader once, whatever has the focus.
void TstVorlesenAtspi::serieEinmalAngesagt()
{
    Leser leser;
    QVERIFY2(leser.bereit(), qPrintable(leser.fehler()));
    leser.frage(QStringLiteral("zaehlen"));
    Zufall::festerStartwertSetzen(7);
    QStringList ansagen;
    serieIn(0, 100, [&](SimFenster*) { ansagen = leser.ansagen(1); });
    QVERIFY2(ansagen == QStringList{QStringLiteral("Serie beendet: 100 Versuche")}, qPrintable(ansagen.join(u'|')));
}

// Pause, going on and ESC are told once each, with the trials done so far.
void TstVorlesenAtspi::anhaltenUndEscAngesagt()
{
    Leser leser;
    QVERIFY2(leser.bereit(), qPrintable(leser.fehler()));
    leser.frage(QStringLiteral("zaehlen"));
    Zufall::festerStartwertSetzen(7);
    const int nr = nummer(QStringLiteral("galtonbrett"));
    int angehalten = -1, getan = -1;
    QStringList ansagen;
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [](StartwerteDlg* d) {
            d->edtAnzahl->setText(QString::number(erlaubt(d, 10000)));
            // Slow enough for a pause to be told before the series goes on.
            d->scrFaktor->setValue(1);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            // Paused after the first balls, on a second later, ESC a second after that.
            auto* takt = new QTimer(f);
            takt->setInterval(2);
            QObject::connect(takt, &QTimer::timeout, f, [&, f, takt, uhr = QElapsedTimer(), schritt = 0]() mutable {
                if (schritt == 0 && f->versucheGetan() >= 5) {
                    f->StoppenClick();
                    angehalten = f->versucheGetan();
                    uhr.start();
                    ++schritt;
                } else if (schritt == 1 && uhr.elapsed() >= 1000) {
                    f->StoppenClick();
                    uhr.start();
                    ++schritt;
                } else if (schritt == 2 && uhr.elapsed() >= 1000) {
                    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
                    takt->stop();
                }
            });
            takt->start();
            f->SimulationClick();
            delete takt;
            getan = f->versucheGetan();
            ansagen = leser.ansagen(3);
        });
    Simulationen()[nr].fenster().zeigenModal();
    QVERIFY2(angehalten > 0 && getan > angehalten && getan < 10000,
             qPrintable(QStringLiteral("%1 %2").arg(angehalten).arg(getan)));
    const QStringList soll{QStringLiteral("Serie angehalten: %1 von 10000 Versuchen").arg(angehalten),
                           QStringLiteral("Serie fortgesetzt"),
                           QStringLiteral("Serie abgebrochen: %1 von 10000 Versuchen").arg(getan)};
    QVERIFY2(ansagen == soll, qPrintable(ansagen.join(u'|')));
}

void TstVorlesenAtspi::ereignisseGedrosselt_data()
{
    QTest::addColumn<int>("nr");
    for (int nr = 0; nr < Simulationen().size(); ++nr)
        QTest::newRow(qPrintable(Simulationen()[nr].name)) << nr;
}

// One series of (nearly) 10,000 trials without delay in window nr: `davor` runs in
// the window before it, `danach` after it.
void langeSerie(int nr, const std::function<void(SimFenster*)>& davor, const std::function<void(SimFenster*)>& danach)
{
    Zufall::festerStartwertSetzen(7);
    dialogDannFenster<StartwerteDlg, SimFenster>(
        [](StartwerteDlg* d) {
            d->edtAnzahl->setText(QString::number(erlaubt(d, 10000)));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [&](SimFenster* f) {
            davor(f);
            f->SimulationClick();
            danach(f);
        });
    Simulationen()[nr].fenster().zeigenModal();
}

// During a long series the reader is told of changes at a pace it can follow: no
// object sends more than ObjektJeSekunde events of a kind within any second, and
// the window's tables and summaries together no more than InhaltJeSekunde. Whether
// the boxes keep to it inside the program is measured first, on the same series.
void TstVorlesenAtspi::ereignisseGedrosselt()
{
    QFETCH(int, nr);
    s_boxMeldungen.clear();
    s_boxUhr.start();
    QAccessible::installUpdateHandler(&boxMeldungMerken);
    langeSerie(nr, [](SimFenster*) {}, [](SimFenster*) {});
    QAccessible::installUpdateHandler(nullptr);
    QList<qint64> alle;
    bool gedrosselt = true;
    for (const QList<qint64>& z : std::as_const(s_boxMeldungen)) {
        gedrosselt = gedrosselt && meisteJeSekunde(z) <= ObjektJeSekunde;
        alle << z;
    }
    gedrosselt = gedrosselt && meisteJeSekunde(alle) <= InhaltJeSekunde;

    Leser leser;
    QVERIFY2(leser.bereit(), qPrintable(leser.fehler()));
    QVERIFY2(gedrosselt, qPrintable(QStringLiteral("the boxes told a reader of %1 changes in one second")
                                        .arg(meisteJeSekunde(alle))));
    QJsonObject bericht;
    langeSerie(
        nr,
        [&](SimFenster* f) {
            // A reader that follows the window knows it before the series.
            leser.fenster(f);
            leser.frage(QStringLiteral("zaehlen"));
        },
        [&](SimFenster*) {
            QTest::qWait(500);
            bericht = leser.frage(QStringLiteral("bericht"));
        });
    QVERIFY(bericht.contains(QStringLiteral("objekte")));
    for (const QJsonValue& v : bericht.value(QStringLiteral("objekte")).toArray()) {
        const QJsonObject o = v.toObject();
        QVERIFY2(o.value(QStringLiteral("jeSekunde")).toInt() <= ObjektJeSekunde, qPrintable(meiste(bericht)));
    }
    const int inhalt = bericht.value(QStringLiteral("inhaltJeSekunde")).toInt();
    QVERIFY2(inhalt <= InhaltJeSekunde, qPrintable(QString::number(inhalt) + QLatin1Char(' ') + meiste(bericht)));
}

// A reader started after the program: the desktop's accessibility status says no
// reader is on while the program starts, and the reader switches it on later, as
// Orca does. The program must then be on the accessibility bus with its window.
void TstVorlesenAtspi::spaeterGestarteterLeser()
{
    const auto status = [](bool an) {
        return QProcess::execute(QStringLiteral("dbus-send"),
                                 {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                  QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                  QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                                  QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
                                  QStringLiteral("variant:boolean:%1").arg(an ? "true" : "false")});
    };
    QCOMPARE(status(false), 0);
    QProcess programm;
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(KUBARIX_PROGRAMM), {QStringLiteral("--sprache=de")});
    QVERIFY(programm.waitForStarted());
    QTest::qWait(3000);
    QCOMPARE(status(true), 0);
    QJsonArray namen;
    QString fehler;
    QVERIFY2(startfensterLesen(programm, &namen, &fehler), qPrintable(fehler));
    QVERIFY(namen.contains(QStringLiteral("Würfel")));
}

QTEST_MAIN(TstVorlesenAtspi)
#include "tst_vorlesen_atspi.moc"
