#include "Befehlszeile.h"
#include "Csv.h"
#include "Dateihilfe.h"
#include "Export.h"
#include "GlobalU.h"
#include "KennzahlenDlgU.h"
#include "Meldung.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "Testhilfe.h"
#include "Zufall.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Opens simulation nr of the start menu, accepts its dialog with `anzahl` trials
// and no delay, runs one series and hands the window to f.
void serieIn(int nr, const QString& anzahl, const std::function<void(SimFenster*)>& f)
{
    SimFenster& fenster = Simulationen()[nr].fenster();
    eineSerie<StartwerteDlg, SimFenster>([anzahl](StartwerteDlg*) { return anzahl; }, f);
    fenster.zeigenModal();
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstAusgabe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ProgrammEinrichten(); }
    void cleanup() { Zufall::festerStartwertSetzen(std::nullopt); }
    void csvText_data();
    void csvText();
    void csvDerSimulationen_data();
    void csvDerSimulationen();
    void csvFehlschlagLaesstAlteDatei();
    void startwertWiederholtSerie();
    void befehlszeile_data();
    void befehlszeile();
    void skalierung_data();
    void skalierung();
    void versionOhneBildschirm();
};

void TstAusgabe::csvText_data()
{
    QTest::addColumn<QList<QStringList>>("zeilen");
    QTest::addColumn<QByteArray>("text");
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("Kopf und Zeile") << QList<QStringList>{{"Augen", "Anzahl"}, {"1", "16,67%"}}
                                    << bom + "Augen;Anzahl\r\n1;16,67%\r\n";
    QTest::newRow("Umlaute in UTF-8") << QList<QStringList>{{"Höchstens  1 x  Rot"}}
                                      << bom + "H\xC3\xB6" "chstens  1 x  Rot\r\n";
    QTest::newRow("Trennzeichen und Anführung im Feld")
        << QList<QStringList>{{"a;b", "sagt \"ja\"", "x"}} << bom + "\"a;b\";\"sagt \"\"ja\"\"\";x\r\n";
    QTest::newRow("Leerzeile zwischen Tabellen") << QList<QStringList>{{"a"}, {}, {"b"}} << bom + "a\r\n\r\nb\r\n";
}

void TstAusgabe::csvText()
{
    QFETCH(QList<QStringList>, zeilen);
    QFETCH(QByteArray, text);
    QCOMPARE(CsvText(zeilen), text);
}

void TstAusgabe::csvDerSimulationen_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("datei");
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString name = QString(Simulationen()[nr].menue).remove(QLatin1Char('&'));
        const bool grenzwert = name.contains(QStringLiteral("Zahlen"));
        QTest::newRow(qPrintable(name)) << nr << QString(grenzwert ? "500" : "20")
                                        << QStringLiteral(KUBARIX_CSV "/%1.csv").arg(nr);
    }
}

// A small series of every simulation, seeded, written as a spreadsheet reads it.
void TstAusgabe::csvDerSimulationen()
{
    QFETCH(int, nr);
    QFETCH(QString, anzahl);
    QFETCH(QString, datei);
    Zufall::festerStartwertSetzen(7);
    QByteArray text;
    serieIn(nr, anzahl, [&](SimFenster* f) {
        QVERIFY(f->csvTabelle().size() > 2);
        QTemporaryDir ordner;
        QVERIFY(Export::csvSchreiben(f, f->csvTabelle(), ordner.filePath(QStringLiteral("tabelle.txt")),
                                     QStringLiteral("x")));
        text = lesen(ordner.filePath(QStringLiteral("tabelle.csv")));
        // Pictures of the windows after a seeded series, for comparing two builds
        // pixel by pixel (compare -metric AE).
        const QString bilder = qEnvironmentVariable("KUBARIX_BILDER_AUSGABE");
        if (!bilder.isEmpty())
            QVERIFY(f->grab().save(QStringLiteral("%1/%2.png").arg(bilder).arg(nr)));
    });
    if (qEnvironmentVariableIsSet("KUBARIX_CSV_NEU")) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QCOMPARE(QString::fromUtf8(text), QString::fromUtf8(lesen(datei)));
    QVERIFY(text.startsWith("\xEF\xBB\xBF"));
}

void TstAusgabe::csvFehlschlagLaesstAlteDatei()
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("Würfel.csv"));
    {
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    QList<QStringList> gross;
    for (int i = 0; i < 2000; ++i)
        gross << QStringList{QString::number(i), QStringLiteral("12,50%")};
    Meldung::protokoll().clear();
    QWidget eltern;
    beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
    bool ok;
    {
        Groessengrenze g(4096);
        ok = Export::csvSchreiben(&eltern, gross, ziel, QStringLiteral("Würfel"));
    }
    QVERIFY(!ok);
    QCOMPARE(lesen(ziel), QByteArray("alt"));
    QCOMPARE(bestand(ordner.path()).size(), 1);
    QCOMPARE(Meldung::protokoll().size(), 1);
    QVERIFY2(Meldung::protokoll().first().contains(QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(Meldung::protokoll().first()));
}

// The seed shown for a series replays it when fixed.
void TstAusgabe::startwertWiederholtSerie()
{
    const QByteArray umgebung = qgetenv("KUBARIX_SEED");
    qunsetenv("KUBARIX_SEED");
    QList<QStringList> erste, zweite;
    QString gezeigt, kennzahlen;
    serieIn(0, QStringLiteral("500"), [&](SimFenster* f) {
        erste = f->csvTabelle();
        gezeigt = f->lblStartwert->text();
    });
    const std::uint64_t startwert = SerienStartwert.value_or(0);
    QCOMPARE(gezeigt, QStringLiteral("Startwert: %1").arg(startwert));
    Zufall::festerStartwertSetzen(startwert);
    serieIn(0, QStringLiteral("500"), [&](SimFenster* f) {
        zweite = f->csvTabelle();
        beiModal<QDialog>([&](QDialog* d) {
            kennzahlen = TfrmKennzahlenDlg::instanz().lblStartwert->text();
            d->accept();
        });
        f->KennzahlenClick();
    });
    qputenv("KUBARIX_SEED", umgebung);
    QCOMPARE(zweite, erste);
    QCOMPARE(SerienStartwert.value_or(0), startwert);
    QCOMPARE(kennzahlen, QStringLiteral("Startwert der Serie:\n%1").arg(startwert));
}

void TstAusgabe::befehlszeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("enthaelt");
    QTest::addColumn<qulonglong>("startwert");
    QTest::newRow("nichts") << QStringList{} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("--help") << QStringList{"--help"} << int(Befehlszeile::HilfeZeigen) << "Aufruf: kubarix" << 0ull;
    QTest::newRow("-h") << QStringList{"-h"} << int(Befehlszeile::HilfeZeigen) << "--seed <Zahl>" << 0ull;
    QTest::newRow("--version") << QStringList{"--version"} << int(Befehlszeile::VersionZeigen) << "Kubarix 4.0"
                               << 0ull;
    QTest::newRow("--seed 42") << QStringList{"--seed", "42"} << int(Befehlszeile::Starten) << QString() << 42ull;
    QTest::newRow("--seed=18446744073709551615")
        << QStringList{"--seed=18446744073709551615"} << int(Befehlszeile::Starten) << QString()
        << 18446744073709551615ull;
    QTest::newRow("--seed -5") << QStringList{"--seed", "-5"} << int(Befehlszeile::Fehler) << "kein gültiger Startwert"
                               << 0ull;
    QTest::newRow("--seed 0x10") << QStringList{"--seed", "0x10"} << int(Befehlszeile::Fehler)
                                 << "kein gültiger Startwert" << 0ull;
    QTest::newRow("--seed ohne Zahl") << QStringList{"--seed"} << int(Befehlszeile::Fehler) << "fehlt die Zahl" << 0ull;
    QTest::newRow("--skalierung 0,9") << QStringList{"--skalierung", "0,9"} << int(Befehlszeile::Fehler)
                                      << "„0,9“ ist kein gültiger Faktor für --skalierung" << 0ull;
    QTest::newRow("--skalierung 3.01") << QStringList{"--skalierung", "3.01"} << int(Befehlszeile::Fehler)
                                       << "kein gültiger Faktor" << 0ull;
    QTest::newRow("--skalierung 1,5,0") << QStringList{"--skalierung", "1,5,0"} << int(Befehlszeile::Fehler)
                                        << "kein gültiger Faktor" << 0ull;
    QTest::newRow("--skalierung nan") << QStringList{"--skalierung", "nan"} << int(Befehlszeile::Fehler)
                                      << "kein gültiger Faktor" << 0ull;
    QTest::newRow("--skalierung zwei") << QStringList{"--skalierung", "zwei"} << int(Befehlszeile::Fehler)
                                       << "kein gültiger Faktor" << 0ull;
    QTest::newRow("--skalierung ohne Faktor") << QStringList{"--skalierung"} << int(Befehlszeile::Fehler)
                                              << "fehlt der Faktor" << 0ull;
    QTest::newRow("--help nennt --skalierung") << QStringList{"--help"} << int(Befehlszeile::HilfeZeigen)
                                               << "--skalierung <Faktor>" << 0ull;
    QTest::newRow("unbekannt") << QStringList{"--farbe"} << int(Befehlszeile::Fehler)
                               << "unbekannte Option „farbe“" << 0ull;
}

void TstAusgabe::befehlszeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, aktion);
    QFETCH(QString, enthaelt);
    QFETCH(qulonglong, startwert);
    QCoreApplication::setApplicationVersion(QStringLiteral("4.0"));
    const Befehlszeile b = BefehlszeileLesen(QStringList{"kubarix"} + argumente);
    QCOMPARE(int(b.aktion), aktion);
    QVERIFY2(b.text.contains(enthaelt), qPrintable(b.text));
    if (startwert)
        QCOMPARE(b.startwert.value_or(0), startwert);
}

void TstAusgabe::skalierung_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<double>("faktor");
    QTest::newRow("2") << QStringList{"--skalierung", "2"} << 2.0;
    QTest::newRow("1,5 mit Komma") << QStringList{"--skalierung", "1,5"} << 1.5;
    QTest::newRow("1.25 mit Punkt") << QStringList{"--skalierung=1.25"} << 1.25;
    QTest::newRow("untere Grenze 1") << QStringList{"--skalierung", "1"} << 1.0;
    QTest::newRow("obere Grenze 3, zuletzt gilt") << QStringList{"--skalierung", "2", "--skalierung", "3,0"} << 3.0;
}

void TstAusgabe::skalierung()
{
    QFETCH(QStringList, argumente);
    QFETCH(double, faktor);
    const Befehlszeile b = BefehlszeileLesen(QStringList{"kubarix"} + argumente);
    QCOMPARE(int(b.aktion), int(Befehlszeile::Starten));
    QCOMPARE(b.skalierung.value_or(0), faktor);
}

// --help and --version answer on a terminal without any display.
void TstAusgabe::versionOhneBildschirm()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KUBARIX_PROGRAMM), {QStringLiteral("--version")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), QByteArray("Kubarix 4.0\n"));
    p.start(QStringLiteral(KUBARIX_PROGRAMM), {QStringLiteral("--seed"), QStringLiteral("abc")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("„abc“ ist kein gültiger Startwert")));
    // Arguments beyond ASCII come back as they were typed.
    p.start(QStringLiteral(KUBARIX_PROGRAMM), {QStringLiteral("--seed"), QStringLiteral("zwölf")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("„zwölf“")));
}

QTEST_MAIN(TstAusgabe)
#include "tst_ausgabe.moc"
