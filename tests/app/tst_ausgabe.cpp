/*
 * Checks what leaves the program: CSV text and files, the seed shown for a series, command-line
 * answers and their language, and the scale factor taken from the environment. Some tests call the
 * functions directly, some open a simulation's window through serieIn, and some start the built
 * program as a child process with a prepared environment. The window tests arm a timer for a
 * dialog before the call that opens it, because that call blocks while the dialog is open. The
 * fixed seed, the interface language and environment variables are shared across the process, so a
 * test that changes one must do so before the series it is meant for. Environment variables also
 * turn on two side jobs, saving pictures of the windows and rewriting the expected CSV files.
 */
#include "Befehlszeile.h"
#include "Csv.h"
#include "Dateihilfe.h"
#include "Export.h"
#include "KennzahlenDlgU.h"
#include "Meldung.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "Sprache.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "Radiogruppe.h"
#include "UrneDlgU.h"
#include "UrneU.h"
#include "Zufall.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell them apart has to ask for the file's existence itself.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class TstAusgabe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each row, even when a check ended the test early, so a seed fixed by one test
    // cannot steer the series of the next.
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
    void sprachwahl_data();
    void sprachwahl();
    void startwertFalschInDerUmgebung();
    void ohneBildschirm_data();
    void ohneBildschirm();
    void meldungInDerSprache_data();
    void meldungInDerSprache();
    void meldungImProgramm_data();
    void meldungImProgramm();
    void skalierungDerUmgebung_data();
    void skalierungDerUmgebung();
    void skalierungDerUmgebungImProgramm_data();
    void skalierungDerUmgebungImProgramm();
    void startwertEinmalGenannt();
};

// Pictures of the windows after a seeded series, for comparing two builds pixel by
// pixel (tools/bildvergleich.sh): KUBARIX_BILDER_AUSGABE names their folder, and
// KUBARIX_BILDER_SPRACHE=en takes them in English, whose CSV this test does not hold.
namespace {
// An unset variable gives an empty string, which the tests read as "take no pictures".
QString bilderOrdner() { return qEnvironmentVariable("KUBARIX_BILDER_AUSGABE"); }
// The language variable counts only together with the folder. Set alone it changes nothing, and
// the run still compares the CSV files.
bool bilderEnglisch() { return !bilderOrdner().isEmpty() && qEnvironmentVariable("KUBARIX_BILDER_SPRACHE") == "en"; }
} // namespace

void TstAusgabe::initTestCase()
{
    // The language is chosen before the program is set up and before a window exists, so the start
    // window and the later ones are built in it.
    if (bilderEnglisch())
        SpracheSetzen(Sprache::Englisch);
    ProgrammEinrichten();
    // The start window is built here only for its picture; grab() renders it without showing it. A
    // failed save makes Qt Test skip the test functions, so a wrong folder shows at once.
    if (!bilderOrdner().isEmpty()) {
        TfrmStart start;
        QVERIFY(start.grab().save(bilderOrdner() + QStringLiteral("/start.png")));
    }
}

void TstAusgabe::csvText_data()
{
    QTest::addColumn<QList<QStringList>>("zeilen");
    QTest::addColumn<QByteArray>("text");
    // The UTF-8 byte order mark, expected once at the beginning of the text and not per line. It
    // tells a spreadsheet that the umlauts are UTF-8.
    const QByteArray bom("\xEF\xBB\xBF");
    // The separator is a semicolon, so the decimal comma in 16,67% needs no quotes. Lines end in
    // CR LF, the last one too.
    QTest::newRow("Kopf und Zeile") << QList<QStringList>{{"Augen", "Anzahl"}, {"1", "16,67%"}}
                                    << bom + "Augen;Anzahl\r\n1;16,67%\r\n";
    // The literal is split after \xB6 because a hex escape takes as many hex digits as follow, and
    // the c of "chstens" would be read as one. The double spaces must survive.
    QTest::newRow("Umlaute in UTF-8") << QList<QStringList>{{"Höchstens  1 x  Rot"}}
                                      << bom + "H\xC3\xB6" "chstens  1 x  Rot\r\n";
    // A field with a separator or a quote is quoted as a whole and its inner quotes are doubled:
    // sagt "ja" becomes "sagt ""ja""". The plain x stays bare.
    QTest::newRow("Trennzeichen und Anführung im Feld")
        << QList<QStringList>{{"a;b", "sagt \"ja\"", "x"}} << bom + "\"a;b\";\"sagt \"\"ja\"\"\";x\r\n";
    // A row without cells becomes an empty line, not a line with an empty quoted field.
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
    QTest::addColumn<QString>("datei");
    // One row per entry of the list, so a new simulation is tested without a change here, but it
    // needs its own testdaten/ausgabe.csv. The simulation's name is also the row's name and can be
    // used to run it alone.
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString name = Simulationen()[nr].name;
        QTest::newRow(qPrintable(name)) << nr << QStringLiteral(KUBARIX_SIM "/%1/testdaten/ausgabe.csv").arg(name);
    }
}

// A small series of every simulation, seeded, written as a spreadsheet reads it.
void TstAusgabe::csvDerSimulationen()
{
    QFETCH(int, nr);
    QFETCH(QString, datei);
    // Fixed before the window opens, so the draws, and with them the table, are the same on each
    // run. A change to the order in which a simulation draws its numbers changes the expected
    // file.
    Zufall::festerStartwertSetzen(7);
    QByteArray text;
    // The 20 is brought into the range the simulation's dialog accepts: with a minimum of 50 the
    // series would have 50 trials. The lambda fills text, which is compared after the window has
    // closed.
    serieIn(nr, 20, [&](SimFenster* f) {
        QVERIFY(f->csvAusgabe().size() > 2);
        QTemporaryDir ordner;
        // The name handed over ends in .txt while the file read back ends in .csv, so this also
        // checks that the export replaces the ending.
        QVERIFY(Export::csvSchreiben(f, f->csvAusgabe(), ordner.filePath(QStringLiteral("tabelle.txt")),
                                     QStringLiteral("x")));
        text = lesen(ordner.filePath(QStringLiteral("tabelle.csv")));
        // Runs only when pictures are wanted. The text for the comparison has already been read,
        // so the further series below cannot change it.
        if (!bilderOrdner().isEmpty()) {
            // Beside each picture the CSV file of what it shows.
            const auto ablegen = [&](const QString& name) {
                QVERIFY(f->grab().save(QStringLiteral("%1/%2.png").arg(bilderOrdner(), name)));
                QVERIFY(Export::csvSchreiben(f, f->csvAusgabe(), QStringLiteral("%1/%2.txt").arg(bilderOrdner(), name),
                                             QStringLiteral("x")));
            };
            // The files are named after the place in the list: simulation 3 gives 3.png and 3.csv,
            // and, where offered, 3_kennzahlen.png or 3_zusatz.png. Reordering the list therefore
            // renames the pictures.
            ablegen(QString::number(nr));
            // The key figures of the series, where the window offers them.
            if (f->art().drittes == DrittesMenue::Kennzahlen) {
                // Set only inside the dialog's handler, so it stays false both when the dialog
                // never appears and when its picture cannot be saved.
                bool gezeigt = false;
                beiModal<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* d) {
                    gezeigt = d->grab().save(QStringLiteral("%1/%2_kennzahlen.png").arg(bilderOrdner()).arg(nr));
                    d->accept();
                });
                // Has to come after beiModal: the click opens the dialog and returns once it is
                // closed, so a handler armed later would find nothing to answer.
                f->KennzahlenClick();
                QVERIFY(gezeigt);
            }
            // The urn's additional calculation, after a series of three draws of three colours.
            if (auto* urne = qobject_cast<TfrmUrne*>(f)) {
                beiModal<TfrmUrneDlg>([](TfrmUrneDlg* d) {
                    d->GrpZiehungen->knopf(2)->click();
                    d->GrpFarben->knopf(1)->click();
                    d->scrFaktor->setValue(0);
                    d->btnOk->click();
                });
                // The order matters: the first call opens the dialog that the handler answers, the
                // second runs a series with these values, and the third adds the calculation to
                // that series. The picture is taken after all three.
                urne->StartwerteClick();
                urne->SimulationClick();
                urne->DrittesClick();
                ablegen(QStringLiteral("%1_zusatz").arg(nr));
            }
        }
    });
    // Leaves before the expected file is touched. Otherwise an English run with KUBARIX_CSV_NEU
    // set would overwrite the German table.
    if (bilderEnglisch())
        return;
    // Being set is enough, whatever the value, so even KUBARIX_CSV_NEU=0 rewrites the file. The
    // comparison below then reads back what was just written, so the difference has to be judged
    // in version control.
    if (qEnvironmentVariableIsSet("KUBARIX_CSV_NEU")) {
        // f lives only in this block; its end closes the file and flushes it before it is read
        // again below.
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Asked for separately because lesen() returns an empty array for a missing file, and the
    // comparison would then show a difference instead of the cause.
    QVERIFY2(QFile::exists(datei), qPrintable(QStringLiteral("Die erwartete CSV-Datei %1 fehlt (KUBARIX_CSV_NEU=1 "
                                                             "schreibt sie).").arg(datei)));
    // Compared as strings so that a failure prints readable umlauts.
    QCOMPARE(QString::fromUtf8(text), QString::fromUtf8(lesen(datei)));
    // Tested on the raw bytes, because QString::fromUtf8 drops a leading byte order mark and the
    // comparison above would not notice its absence.
    QVERIFY(text.startsWith("\xEF\xBB\xBF"));
}

void TstAusgabe::csvFehlschlagLaesstAlteDatei()
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("Würfel.csv"));
    {
        // The inner block closes the file, so "alt" is on disk before the export tries to replace
        // it.
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    // With the row numbers from 0 to 1999 and "12,50%" the lines have 10 to 13 bytes, about 24,890
    // in total. That is far more than the 4096 given to the limit below, so the write breaks off
    // partway.
    QList<QStringList> gross;
    for (int i = 0; i < 2000; ++i)
        gross << QStringList{QString::number(i), QStringLiteral("12,50%")};
    // Emptied so that the count of one message below belongs to this export.
    Meldung::protokoll().clear();
    QWidget eltern;
    // Armed before the export, which reports its failure in a message box and would otherwise wait
    // there for an answer.
    beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
    bool ok;
    {
        // The limit lasts only to the end of this block, so it surrounds the export and nothing
        // else; the checks run after it.
        Groessengrenze g(4096);
        ok = Export::csvSchreiben(&eltern, gross, ziel, QStringLiteral("Würfel"));
    }
    QVERIFY(!ok);
    QCOMPARE(lesen(ziel), QByteArray("alt"));
    // One entry means that the old file is still there and that the failed attempt left no partial
    // file beside it.
    QCOMPARE(bestand(ordner.path()).size(), 1);
    QCOMPARE(Meldung::protokoll().size(), 1);
    QVERIFY2(Meldung::protokoll().first().contains(QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(Meldung::protokoll().first()));
}

// The seed shown for a series replays it when fixed.
void TstAusgabe::startwertWiederholtSerie()
{
    // A seed from the environment would decide the first series. It is taken away so that the
    // series finds a seed of its own, and remembered for later.
    const QByteArray umgebung = qgetenv("KUBARIX_SEED");
    qunsetenv("KUBARIX_SEED");
    QList<QStringList> erste, zweite;
    QString gezeigt, kennzahlen;
    // The first run records the table and the label while the window is open. 500 trials make it
    // very unlikely that two different seeds give the same table.
    serieIn(0, 500, [&](SimFenster* f) {
        erste = f->csvTabelle();
        gezeigt = f->lblStartwert->text();
    });
    // Read from the simulation's state after the window has closed, so the seed must outlive the
    // window. The label is then compared with this number and not with a copy of itself.
    const std::uint64_t startwert = Simulationen()[0].fenster().zustand().SerienStartwert.value_or(0);
    QCOMPARE(gezeigt, QStringLiteral("Startwert: %1").arg(startwert));
    Zufall::festerStartwertSetzen(startwert);
    serieIn(0, 500, [&](SimFenster* f) {
        zweite = f->csvTabelle();
        // QDialog is a wide type that other dialogs match too, so the handler is armed only here,
        // in the open window, when the start-values dialog has already been answered.
        beiModal<QDialog>([&](QDialog* d) {
            kennzahlen = TfrmKennzahlenDlg::instanz().lblStartwert->text();
            d->accept();
        });
        f->KennzahlenClick();
    });
    // Comes before the comparisons because a failing QCOMPARE leaves the function at once and
    // would skip it.
    qputenv("KUBARIX_SEED", umgebung);
    // Equal tables show that the seed alone determines the series. The next check shows that the
    // replay reports the same seed again.
    QCOMPARE(zweite, erste);
    QCOMPARE(Simulationen()[0].fenster().zustand().SerienStartwert.value_or(0), startwert);
    QCOMPARE(kennzahlen, QStringLiteral("Startwert der Serie:\n%1").arg(startwert));
}

void TstAusgabe::befehlszeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    // The action travels as an int, a type Qt Test can store in its table without registration;
    // the test casts back the same way.
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("enthaelt");
    // Zero means "not checked", so the rows without a seed use it. A row that expected seed 0
    // itself would test nothing here.
    QTest::addColumn<qulonglong>("startwert");
    QTest::newRow("nichts") << QStringList{} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("--help") << QStringList{"--help"} << int(Befehlszeile::HilfeZeigen) << "Aufruf: kubarix" << 0ull;
    QTest::newRow("-h") << QStringList{"-h"} << int(Befehlszeile::HilfeZeigen) << "--seed <Zahl>" << 0ull;
    QTest::newRow("--version") << QStringList{"--version"} << int(Befehlszeile::VersionZeigen) << "Kubarix 4.0"
                               << 0ull;
    QTest::newRow("--seed 42") << QStringList{"--seed", "42"} << int(Befehlszeile::Starten) << QString() << 42ull;
    // The largest unsigned 64-bit number, 2^64 - 1. Reading the seed through a signed type or a
    // double would lose it.
    QTest::newRow("--seed=18446744073709551615")
        << QStringList{"--seed=18446744073709551615"} << int(Befehlszeile::Starten) << QString()
        << 18446744073709551615ull;
    // The word after --seed is taken as its value even with a leading dash, so the complaint is
    // about the seed and not about an unknown option.
    QTest::newRow("--seed -5") << QStringList{"--seed", "-5"} << int(Befehlszeile::Fehler) << "kein gültiger Startwert"
                               << 0ull;
    // Only decimal digits count: 0x10 is refused, not read as 16.
    QTest::newRow("--seed 0x10") << QStringList{"--seed", "0x10"} << int(Befehlszeile::Fehler)
                                 << "kein gültiger Startwert" << 0ull;
    QTest::newRow("--seed ohne Zahl") << QStringList{"--seed"} << int(Befehlszeile::Fehler) << "fehlt die Zahl" << 0ull;
    // 0,9 lies just under the lower bound of 1. The message repeats the value with the comma as it
    // was typed.
    QTest::newRow("--skalierung 0,9") << QStringList{"--skalierung", "0,9"} << int(Befehlszeile::Fehler)
                                      << "„0,9“ ist kein gültiger Faktor für --skalierung" << 0ull;
    // Just above the upper bound of 3, which is itself allowed.
    QTest::newRow("--skalierung 3.01") << QStringList{"--skalierung", "3.01"} << int(Befehlszeile::Fehler)
                                       << "kein gültiger Faktor" << 0ull;
    // One comma may stand for the decimal point, but a second separator makes the value no number.
    QTest::newRow("--skalierung 1,5,0") << QStringList{"--skalierung", "1,5,0"} << int(Befehlszeile::Fehler)
                                        << "kein gültiger Faktor" << 0ull;
    // Comparisons with NaN are false, so a range test that only looks for values below 1 or above
    // 3 would let it pass.
    QTest::newRow("--skalierung nan") << QStringList{"--skalierung", "nan"} << int(Befehlszeile::Fehler)
                                      << "kein gültiger Faktor" << 0ull;
    QTest::newRow("--skalierung zwei") << QStringList{"--skalierung", "zwei"} << int(Befehlszeile::Fehler)
                                       << "kein gültiger Faktor" << 0ull;
    QTest::newRow("--skalierung ohne Faktor") << QStringList{"--skalierung"} << int(Befehlszeile::Fehler)
                                              << "bei --skalierung fehlt der Faktor" << 0ull;
    // The spelling with one dash is the same option, and the message names it in its usual form
    // with two.
    QTest::newRow("-skalierung ohne Faktor") << QStringList{"--seed", "1", "-skalierung"} << int(Befehlszeile::Fehler)
                                             << "bei --skalierung fehlt der Faktor" << 0ull;
    // Giving an option twice is a fault even when both values agree.
    QTest::newRow("--skalierung doppelt") << QStringList{"--skalierung", "2", "--skalierung", "2"}
                                          << int(Befehlszeile::Fehler) << "--skalierung ist mehrfach angegeben" << 0ull;
    QTest::newRow("--help nennt --skalierung") << QStringList{"--help"} << int(Befehlszeile::HilfeZeigen)
                                               << "--skalierung <Faktor>" << 0ull;
    // The message shows the name without its dashes, unlike the messages about Qt's own options,
    // which keep them.
    QTest::newRow("unbekannt") << QStringList{"--farbe"} << int(Befehlszeile::Fehler)
                               << "unbekannte Option „farbe“" << 0ull;
    QTest::newRow("--seed doppelt") << QStringList{"--seed", "1", "--seed", "2"} << int(Befehlszeile::Fehler)
                                    << "--seed ist mehrfach angegeben" << 0ull;
    // The two ways to write the value are mixed here, so a repetition has to be found across both.
    QTest::newRow("--seed zweimal gleich") << QStringList{"--seed=3", "--seed", "3"} << int(Befehlszeile::Fehler)
                                           << "--seed ist mehrfach angegeben" << 0ull;
    // --seed takes one word, so the 2 is left over and belongs to no option.
    QTest::newRow("Argument ohne Option") << QStringList{"--seed", "1", "2"} << int(Befehlszeile::Fehler)
                                          << "unerwartetes Argument „2“" << 0ull;
    QTest::newRow("Dateiname") << QStringList{"wuerfel.csv"} << int(Befehlszeile::Fehler)
                               << "unerwartetes Argument „wuerfel.csv“" << 0ull;
    // Qt's own options are left for Qt, in both spellings Qt reads.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen", "--seed", "5"} << int(Befehlszeile::Starten)
                               << QString() << 5ull;
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << int(Befehlszeile::Starten) << QString()
                                << 0ull;
    QTest::newRow("-display") << QStringList{"-display", ":0"} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("--display") << QStringList{"--display", ":1"} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("-style") << QStringList{"-style", "fusion"} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("--style=") << QStringList{"--style=fusion"} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << int(Befehlszeile::Starten) << QString() << 0ull;
    QTest::newRow("--reverse") << QStringList{"--reverse"} << int(Befehlszeile::Starten) << QString() << 0ull;
    // The values of Qt's options must be skipped correctly, otherwise "xcb" or ":0" would count as
    // a stray argument and the seed at the end would not be reached.
    QTest::newRow("mehrere Qt-Optionen")
        << QStringList{"-reverse", "-platform", "xcb", "-display", ":0", "-style", "fusion", "--seed", "9"}
        << int(Befehlszeile::Starten) << QString() << 9ull;
    QTest::newRow("-platform ohne Wert") << QStringList{"-platform"} << int(Befehlszeile::Fehler)
                                         << "bei „-platform“ fehlt der Wert" << 0ull;
    // Unlike -style, which is accepted with an equals sign above, -platform wants its value as a
    // separate word. The message says so and does not call the option unknown.
    QTest::newRow("-platform=") << QStringList{"-platform=offscreen"} << int(Befehlszeile::Fehler)
                                << "nicht nach „=“" << 0ull;
    QTest::newRow("-reverse=1") << QStringList{"-reverse=1"} << int(Befehlszeile::Fehler)
                                << "„-reverse“ nimmt keinen Wert an" << 0ull;
    QTest::newRow("--widgetcount=1") << QStringList{"--widgetcount=1"} << int(Befehlszeile::Fehler)
                                     << "„--widgetcount“ nimmt keinen Wert an" << 0ull;
    QTest::newRow("--help=x") << QStringList{"--help=x"} << int(Befehlszeile::Fehler)
                              << "„--help“ nimmt keinen Wert an" << 0ull;
    QTest::newRow("-v=1") << QStringList{"-v=1"} << int(Befehlszeile::Fehler) << "„-v“ nimmt keinen Wert an" << 0ull;
    // -reverse takes no value, so the word after it must not be swallowed as one.
    QTest::newRow("-reverse mit Argument") << QStringList{"-reverse", "links"} << int(Befehlszeile::Fehler)
                                           << "unerwartetes Argument „links“" << 0ull;
}

void TstAusgabe::befehlszeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, aktion);
    QFETCH(QString, enthaelt);
    QFETCH(qulonglong, startwert);
    // The text for --version contains the application's version, which the test program would not
    // have by itself.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.0"));
    // The parser expects the program's name as the first element, as in argv, so it is put in
    // front here and left out of the table.
    const Befehlszeile b = BefehlszeileLesen(QStringList{"kubarix"} + argumente);
    QCOMPARE(int(b.aktion), aktion);
    // An empty expectation is contained in any text, so the rows without one pass here whatever
    // the text is.
    QVERIFY2(b.text.contains(enthaelt), qPrintable(b.text));
    if (startwert)
        QCOMPARE(b.startwert.value_or(0), startwert);
    // Faults carry the program's name in front, as is usual for messages on a terminal.
    if (b.aktion == Befehlszeile::Fehler)
        QVERIFY2(b.text.startsWith(QLatin1String("kubarix: ")), qPrintable(b.text));
}

void TstAusgabe::skalierung_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<double>("skalierung");
    QTest::newRow("2") << QStringList{"--skalierung", "2"} << 2.0;
    QTest::newRow("1,5 mit Komma") << QStringList{"--skalierung", "1,5"} << 1.5;
    QTest::newRow("1.25 mit Punkt") << QStringList{"--skalierung=1.25"} << 1.25;
    QTest::newRow("-skalierung mit einem Strich") << QStringList{"-skalierung", "1.75"} << 1.75;
    QTest::newRow("untere Grenze 1") << QStringList{"--skalierung", "1"} << 1.0;
    // The bounds 1 and 3 belong to the range. The factor also has to be found between options that
    // are meant for Qt.
    QTest::newRow("obere Grenze 3, neben Qt-Optionen")
        << QStringList{"-platform", "offscreen", "--skalierung", "3,0", "-reverse"} << 3.0;
}

void TstAusgabe::skalierung()
{
    QFETCH(QStringList, argumente);
    QFETCH(double, skalierung);
    const Befehlszeile b = BefehlszeileLesen(QStringList{"kubarix"} + argumente);
    // Checked first, so that a refused line fails as such and not as a missing factor.
    QCOMPARE(int(b.aktion), int(Befehlszeile::Starten));
    // A missing factor becomes 0, which no row expects.
    QCOMPARE(b.skalierung.value_or(0), skalierung);
}

// A wrong KUBARIX_SEED is named with the seed that the series then shows and replays.
void TstAusgabe::startwertFalschInDerUmgebung()
{
#ifdef Q_OS_UNIX
    const QByteArray umgebung = qgetenv("KUBARIX_SEED");
    qputenv("KUBARIX_SEED", "abc");
    QString gezeigt, warnung;
    {
        // Catches standard error for as long as it lives, so the text has to be fetched before the
        // block ends. The checks come after it, so that their own output is not caught.
        Fehlerausgabe fehler;
        serieIn(0, 500, [&](SimFenster* f) { gezeigt = f->lblStartwert->text(); });
        warnung = fehler.text();
    }
    qputenv("KUBARIX_SEED", umgebung);
    QVERIFY2(gezeigt.startsWith(QLatin1String("Startwert: ")), qPrintable(gezeigt));
    // Cuts off "Startwert: ", which is 11 characters long: "Startwert: 123" leaves "123".
    const QString startwert = gezeigt.mid(11);
    QCOMPARE(warnung.count(QStringLiteral("KUBARIX_SEED=„abc“ ist kein gültiger Startwert")), 1);
    // The warning must name the same seed as the window; otherwise a user could not replay the
    // series from it.
    QVERIFY2(warnung.contains(QStringLiteral("diese Serie verwendet den Startwert %1 aus der Uhrzeit").arg(startwert)),
             qPrintable(warnung + QStringLiteral(" / ") + gezeigt));
#else
    QSKIP("needs file descriptors to catch standard error");
#endif
}

void TstAusgabe::ohneBildschirm_data()
{
    QTest::addColumn<QStringList>("argumente");
    // The exit codes tell the cases apart: 0 for an answered question, 2 for a faulty command
    // line, 1 when the line is fine but the program cannot start.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Kubarix 4.0\n" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Aufruf: kubarix [Optionen]" << QString();
    QTest::newRow("falscher Startwert") << QStringList{"--seed", "abc"} << 2 << QString()
                                        << "„abc“ ist kein gültiger Startwert";
    // Arguments beyond ASCII come back as they were typed.
    QTest::newRow("Umlaut") << QStringList{"--seed", "zwölf"} << 2 << QString() << "„zwölf“";
    QTest::newRow("Start") << QStringList{} << 1 << QString()
                           << "kubarix: Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
                              "gesetzt).";
    // A platform that does not exist must end in the program's own message and exit code 1, not in
    // the abort Qt performs when it finds no platform.
    QTest::newRow("-platform gibt es nicht") << QStringList{"-platform", "gibtesnicht"} << 1 << QString()
                                             << "die Qt-Plattform „gibtesnicht“ ließ sich nicht starten";
}

// Without any display --help and --version answer, and a start says why it fails.
void TstAusgabe::ohneBildschirm()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A test run often has this variable set to "offscreen". Inherited by the child it would let
    // the program start and stay open until the wait below runs out.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KUBARIX_PROGRAMM), argumente);
    QVERIFY(p.waitForFinished(20000));
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash; an abort inside Qt shows up
    // here.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    QVERIFY2(aus.startsWith(ausgabe), qPrintable(aus));
    QVERIFY2(err.contains(fehler), qPrintable(err));
    // Qt's own English words stay out of it.
    QVERIFY2(!err.contains(QLatin1String("platform plugin")) && !err.contains(QLatin1String("qt.qpa")), qPrintable(err));
    // A successful answer leaves standard error empty. The contains() above cannot show that,
    // because an empty expectation matches any text.
    if (code == 0)
        QCOMPARE(err, QString());
}

// The interface language comes from the locale as Qt reads it (LC_ALL before
// LC_MESSAGES before LANG), or from --sprache; help and errors already speak it.
void TstAusgabe::sprachwahl_data()
{
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("ende");
    QTest::addColumn<QString>("ausgabe"); // beginning of stdout, or part of stderr when ende is 2
    const QString de = QStringLiteral("Aufruf: kubarix [Optionen]");
    const QString en = QStringLiteral("Usage: kubarix [options]");
    const QStringList hilfe{QStringLiteral("--help")};
    QTest::newRow("LANG=de_DE") << QStringList{"LANG=de_DE.UTF-8"} << hilfe << 0 << de;
    QTest::newRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << hilfe << 0 << en;
    QTest::newRow("LANG=en_GB") << QStringList{"LANG=en_GB.UTF-8"} << hilfe << 0 << en;
    // A language without a translation falls back to German, as does the C locale in the next row.
    QTest::newRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << hilfe << 0 << de;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << hilfe << 0 << de;
    // LANG alone would give German here, so the English answer proves that LC_ALL comes first.
    QTest::newRow("LC_ALL vor LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"} << hilfe << 0 << en;
    QTest::newRow("LC_MESSAGES vor LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << hilfe << 0
                                          << en;
    QTest::newRow("--sprache en") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--sprache", "en", "--help"} << 0
                                  << en;
    QTest::newRow("--sprache=de") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--sprache=de", "--help"} << 0
                                  << de;
    // A refused language cannot choose the language of its own message; the locale does, which is
    // why the next row gets the same fault in English.
    QTest::newRow("--sprache fr") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--sprache", "fr"} << 2
                                  << QStringLiteral("„fr“ ist keine Sprache für --sprache (erlaubt sind de und en)");
    QTest::newRow("--sprache fr englisch") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--sprache", "fr"} << 2
                                           << QStringLiteral("\"fr\" is not a language for --sprache");
    QTest::newRow("--sprache ohne Wert") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--sprache"} << 2
                                         << QStringLiteral("bei --sprache fehlt die Sprache");
    QTest::newRow("--skalierung 4 englisch") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--skalierung", "4"} << 2
                                             << QStringLiteral("\"4\" is not a valid factor for --skalierung");
    QTest::newRow("--skalierung ohne Wert englisch") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--skalierung"}
                                                     << 2 << QStringLiteral("--skalierung needs a factor.");
    QTest::newRow("--seed abc englisch") << QStringList{"LANG=de_DE.UTF-8"}
                                         << QStringList{"--sprache", "en", "--seed", "abc"} << 2
                                         << QStringLiteral("\"abc\" is not a valid seed for --seed");
}

void TstAusgabe::sprachwahl()
{
    QFETCH(QStringList, umgebung);
    QFETCH(QStringList, argumente);
    QFETCH(int, ende);
    QFETCH(QString, ausgabe);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variables that could influence the language are removed first, so that only those of the
    // row count. Without the display variables a faulty row cannot open a window.
    for (const char* n : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(n));
    // Splits at the first equals sign: "LANG=de_DE.UTF-8" becomes the name "LANG" and the value
    // "de_DE.UTF-8".
    for (const QString& e : umgebung)
        env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KUBARIX_PROGRAMM), argumente);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), ende);
    // Answers go to standard output and faults to standard error, so the expected exit code also
    // decides which stream is read.
    const QString aus = QString::fromUtf8(ende == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
    if (ende == 0)
        QVERIFY2(aus.startsWith(ausgabe), qPrintable(aus));
    else
        QVERIFY2(aus.contains(ausgabe), qPrintable(aus));
}

namespace {
// A text of the command line in English, as the translation file has it.
QString englisch(const char* quelle)
{
    // Loaded once and asked directly, never installed in the application, so the tests can look up
    // English texts while the interface stays in its current language.
    static QTranslator t;
    static const bool geladen = t.load(QStringLiteral(":/i18n/kubarix_en.qm"));
    // The lookup needs the context and the exact German source text; a single changed character in
    // the program's text finds nothing here.
    const QString text = geladen ? t.translate("Befehlszeile", quelle) : QString();
    // A missing translation becomes a text the program never prints. Returning the German source
    // could let a test pass although the English text is missing.
    return text.isEmpty() ? QStringLiteral("<keine Übersetzung für: %1>").arg(QString::fromUtf8(quelle)) : text;
}

// Serves both as the key for the English usage line and as the expected text in the German rows,
// so it must match the program's source text exactly.
const char* const aufrufDe
    = "Aufruf: kubarix [--seed Zahl] [--sprache de|en] [--skalierung Faktor] – mehr mit „kubarix --help“.";

// "kubarix: grund" and the usage line, as every fault ends.
QString fehlerEn(const QString& grund) { return QStringLiteral("kubarix: %1\n%2\n").arg(grund, englisch(aufrufDe)); }
} // namespace

// With --sprache en anywhere on the line every fault is told in English, and each
// ends with the usage line.
void TstAusgabe::meldungInDerSprache_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    // The placeholder is filled after the lookup, because %1 is part of the text under which the
    // translation is stored.
    QTest::newRow("--seed doppelt") << QStringList{"--sprache", "en", "--seed", "1", "--seed", "2"}
                                    << fehlerEn(englisch("--%1 ist mehrfach angegeben.").arg("seed"));
    // The fault stands before the language option, so the line has to be searched for the language
    // before a message is worded.
    QTest::newRow("unbekannte Option vor --sprache")
        << QStringList{"--farbe", "--sprache", "en"} << fehlerEn(englisch("unbekannte Option „%1“.").arg("farbe"));
    QTest::newRow("Argument ohne Option") << QStringList{"--sprache=en", "2"}
                                          << fehlerEn(englisch("unerwartetes Argument „%1“.").arg("2"));
    QTest::newRow("--seed ohne Zahl") << QStringList{"-sprache", "en", "--seed"}
                                      << fehlerEn(englisch("bei --seed fehlt die Zahl."));
    QTest::newRow("--help=x") << QStringList{"--help=x", "--sprache", "en"}
                              << fehlerEn(englisch("„%1“ nimmt keinen Wert an.").arg("--help"));
    QTest::newRow("-platform=xcb")
        << QStringList{"-platform=xcb", "-sprache=en"}
        << fehlerEn(englisch("bei „-%1“ folgt der Wert nach einem Leerzeichen, nicht nach „=“.").arg("platform"));
    // This source text already contains "kubarix: " and the line break, so fehlerEn() would add
    // both a second time; only the usage line is appended.
    QTest::newRow("--seed abc")
        << QStringList{"--sprache", "en", "--seed", "abc"}
        << englisch("kubarix: „%1“ ist kein gültiger Startwert für --seed (erlaubt ist eine ganze Zahl von 0 bis "
                    "18446744073709551615).\n")
                   .arg("abc")
               + englisch(aufrufDe) + "\n";
    QTest::newRow("--skalierung 4")
        << QStringList{"--skalierung", "4", "--sprache", "en"}
        << englisch("kubarix: „%1“ ist kein gültiger Faktor für --skalierung (erlaubt ist eine Zahl von 1 bis 3, etwa "
                    "1,5).\n")
                   .arg("4")
               + englisch(aufrufDe) + "\n";
    // The system's language where the line decides nothing (it is German here).
    QTest::newRow("deutsch") << QStringList{"--seed", "1", "--seed", "2"}
                             << QStringLiteral("kubarix: --seed ist mehrfach angegeben.\n%1\n").arg(aufrufDe);
    QTest::newRow("--sprache fr mit Aufruf")
        << QStringList{"--sprache", "fr"}
        << QStringLiteral("kubarix: „fr“ ist keine Sprache für --sprache (erlaubt sind de und en).\n%1\n").arg(aufrufDe);
    // Two languages contradict each other, so neither is used and the message comes in the
    // system's language.
    QTest::newRow("zwei Sprachen") << QStringList{"--sprache", "en", "--sprache", "de"}
                                   << QStringLiteral("kubarix: --sprache ist mehrfach angegeben.\n%1\n").arg(aufrufDe);
    // After a bare "--" the words are plain arguments. So --sprache sets no language here and is
    // itself the first unexpected argument.
    QTest::newRow("nach -- zählt nichts")
        << QStringList{"--", "--sprache", "en"}
        << QStringLiteral("kubarix: unerwartetes Argument „--sprache“.\n%1\n").arg(aufrufDe);
    // What a terminal would obey is shown, not sent; a long value is cut.
    QTest::newRow("Steuerzeichen") << QStringList{"--seed", "1\x1b[2J\n"}
                                   << QStringLiteral("kubarix: „1\\x1B[2J\\n“ ist kein gültiger Startwert für --seed "
                                                     "(erlaubt ist eine ganze Zahl von 0 bis "
                                                     "18446744073709551615).\n%1\n")
                                          .arg(aufrufDe);
    // Of the 100,000 characters 60 remain, followed by an ellipsis, so that the reason and the
    // usage line stay visible in a terminal.
    QTest::newRow("langes Argument") << QStringList{"--seed", "1", QString(100000, QLatin1Char('x'))}
                                     << QStringLiteral("kubarix: unerwartetes Argument „%1…“.\n%2\n")
                                            .arg(QString(60, QLatin1Char('x')), aufrufDe);
}

void TstAusgabe::meldungInDerSprache()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Befehlszeile b = BefehlszeileLesen(QStringList{"kubarix"} + argumente);
    QCOMPARE(int(b.aktion), int(Befehlszeile::Fehler));
    // The whole text is compared, so a missing usage line or an additional line break is noticed
    // as well.
    QCOMPARE(b.text, meldung);
}

// The program itself prints them so, with no display and no application object,
// and says in English that it found no display.
void TstAusgabe::meldungImProgramm_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::newRow("--seed doppelt") << "de_DE.UTF-8" << QStringList{"--sprache", "en", "--seed", "1", "--seed", "2"}
                                    << 2;
    QTest::newRow("-platform=xcb") << "de_DE.UTF-8" << QStringList{"-platform=xcb", "--sprache", "en"} << 2;
    QTest::newRow("unbekannt, LANG=en") << "en_US.UTF-8" << QStringList{"--farbe"} << 2;
    // This line is correct, so the program gets as far as looking for a display, and the language
    // option must still apply to that later message.
    QTest::newRow("keine Anzeige, --sprache en") << "de_DE.UTF-8" << QStringList{"--sprache", "en"} << 1;
    QTest::newRow("keine Anzeige, LANG=en") << "en_US.UTF-8" << QStringList{} << 1;
}

void TstAusgabe::meldungImProgramm()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QString erwartet;
    if (code == 2) {
        // Parsing the same line in this process gives the expected text, which is English as long
        // as the line itself contains --sprache en.
        erwartet = BefehlszeileLesen(QStringList{"kubarix"} + argumente).text;
        // Here the English comes from the child's LANG, which this process does not share, so the
        // text parsed above does not apply and is built from the translation. The option name is
        // fixed: another English row with exit code 2 would need its own text.
        if (lang.startsWith(QLatin1String("en")))
            erwartet = fehlerEn(englisch("unbekannte Option „%1“.").arg("farbe"));
    } else {
        // The message is put together from two translations, because the reason inserted for %1 is
        // a text of its own.
        erwartet = englisch("kubarix: Keine grafische Anzeige gefunden (%1). Kubarix braucht eine grafische Oberfläche "
                            "(X11 oder Wayland); ohne sie antworten nur „kubarix --help“ und „kubarix --version“.\n")
                       .arg(englisch("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"));
    }
    // The expected text is computed, so it is checked itself: German words in it would mean that a
    // translation is missing, and two equal German texts must not pass.
    QVERIFY2(!erwartet.contains(QLatin1String("Aufruf")) && !erwartet.contains(QLatin1String("Anzeige")),
             qPrintable(erwartet));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(n));
    env.insert(QStringLiteral("LANG"), lang);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KUBARIX_PROGRAMM), argumente);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), code);
    // Compared in full, so an additional line from Qt on standard error fails the test too.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), erwartet);
}

void TstAusgabe::skalierungDerUmgebung_data()
{
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<double>("faktor"); // 0: ignored with a message
    // An empty value counts as not set: it gives no factor, but no message either.
    QTest::newRow("leer") << QByteArray() << 0.0;
    QTest::newRow("1.5") << QByteArray("1.5") << 1.5;
    QTest::newRow("2,5 mit Komma") << QByteArray("2,5") << 2.5;
    QTest::newRow("1") << QByteArray("1") << 1.0;
    QTest::newRow("3") << QByteArray("3") << 3.0;
    // Zero, negative, non-finite and out-of-range values are refused alike. The last one carries a
    // terminal control sequence, which the message must not pass on raw.
    for (const char* falsch : {"0", "-1", "nan", "inf", "100", "0.5", "3.01", "zwei", "1\x1b[2J"})
        QTest::newRow(falsch) << QByteArray(falsch) << 0.0;
}

// QT_SCALE_FACTOR is held to the range of --skalierung; anything else is named
// (escaped) and ignored.
void TstAusgabe::skalierungDerUmgebung()
{
    QFETCH(QByteArray, wert);
    QFETCH(double, faktor);
    // Starts with a value no row expects. If the function left f untouched for an ignored value,
    // the 42 would remain and the comparison with 0 would fail.
    std::optional<double> f = 42.0;
    const QString meldung = SkalierungDerUmgebung(wert, &f);
    QCOMPARE(f.value_or(0), faktor);
    // Accepted factors and the empty value must be silent; the checks below are for the refused
    // values.
    if (faktor != 0 || wert.isEmpty()) {
        QCOMPARE(meldung, QString());
        return;
    }
    // The expected text is built from the raw value with its escape character written out, so "1",
    // ESC, "[2J" is looked for as 1\x1B[2J.
    QVERIFY2(meldung.startsWith(QStringLiteral("kubarix: QT_SCALE_FACTOR=„%1“ wird nicht beachtet")
                                    .arg(QString::fromLatin1(wert).replace(QLatin1Char('\x1b'), QLatin1String("\\x1B")))),
             qPrintable(meldung));
    QVERIFY(meldung.endsWith(QLatin1Char('\n')));
}

void TstAusgabe::skalierungDerUmgebungImProgramm_data()
{
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("gemeldet");
    QTest::newRow("0") << QByteArray("0") << QStringList{} << true;
    QTest::newRow("nan, englisch") << QByteArray("nan") << QStringList{"--sprache", "en"} << true;
    QTest::newRow("100") << QByteArray("100") << QStringList{} << true;
    // A valid factor with a decimal comma has to start the program without a message.
    QTest::newRow("1,5") << QByteArray("1,5") << QStringList{} << false;
    // --skalierung decides over the environment.
    QTest::newRow("-1 mit --skalierung") << QByteArray("-1") << QStringList{"--skalierung", "2"} << false;
}

// The program starts at its normal size instead of an invisible window, and says so.
void TstAusgabe::skalierungDerUmgebungImProgramm()
{
    QFETCH(QByteArray, wert);
    QFETCH(QStringList, argumente);
    QFETCH(bool, gemeldet);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the program really start and paint on a machine without a screen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(wert));
    env.insert(QStringLiteral("KUBARIX_STARTMESSUNG"), QStringLiteral("1")); // ends after the start window's first paint
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KUBARIX_PROGRAMM), argumente);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    std::optional<double> f;
    // The expected message is worded here in the language the child uses. The old language is set
    // again before the checks, because a failing one would leave the function and keep the wrong
    // language for later tests.
    const Sprache vorher = AktuelleSprache();
    SpracheSetzen(argumente.contains(QLatin1String("en")) ? Sprache::Englisch : Sprache::Deutsch);
    const QString meldung = SkalierungDerUmgebung(wert, &f);
    SpracheSetzen(vorher);
    // An empty message is contained in any output, hence the second condition. For 1,5 the message
    // is empty and the result false; for -1 with --skalierung it has a text, but the program does
    // not print it, so the result is false as well.
    QCOMPARE(err.contains(meldung) && !meldung.isEmpty(), gemeldet);
    // The fixed text with "nan" fits the one English row of the table; a further English row with
    // another value would need its own text.
    if (argumente.contains(QLatin1String("en")))
        QVERIFY2(err.contains(QLatin1String("QT_SCALE_FACTOR=\"nan\" ")), qPrintable(err));
    // A sane peak: a factor of 100 would want gigabytes at the first paint.
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    // Takes the number between the label and the end of its line: "erstes-bild speicher-kb 81234"
    // gives 81234. If the label is missing, the section is empty and becomes 0, which the check
    // below refuses.
    const qint64 kb = aus.section(QLatin1String("erstes-bild speicher-kb "), 1).section(QLatin1Char('\n'), 0, 0).toLongLong();
    QVERIFY2(kb > 0 && kb < 500000, qPrintable(aus));
}

// A wrong KUBARIX_SEED is named at the first series only, shown cut and escaped.
void TstAusgabe::startwertEinmalGenannt()
{
#ifdef Q_OS_UNIX
    const QByteArray umgebung = qgetenv("KUBARIX_SEED");
    // A sequence that would change a terminal's title, followed by 100,000 digits: one value that
    // tests both the escaping and the cutting.
    const QByteArray lang = "\x1b]0;Titel\x07" + QByteArray(100000, '7');
    qputenv("KUBARIX_SEED", lang);
    QString warnung;
    {
        Fehlerausgabe fehler;
        // Two series inside one capture, so that a repeated warning would be counted.
        serieIn(0, 10, [](SimFenster*) {});
        serieIn(0, 10, [](SimFenster*) {});
        warnung = fehler.text();
    }
    qputenv("KUBARIX_SEED", umgebung);
    QCOMPARE(warnung.count(QStringLiteral("KUBARIX_SEED=")), 1);
    // The cut counts the escaped text: \x1B, ]0;Titel and \x07 take 4 + 8 + 4 = 16 characters, and
    // 24 sevens fill it up to 40.
    QVERIFY2(warnung.contains(QStringLiteral("KUBARIX_SEED=„\\x1B]0;Titel\\x07") + QString(24, QLatin1Char('7'))
                              + QStringLiteral("…“ ist kein gültiger Startwert")),
             qPrintable(warnung));
    // The raw control characters must not appear anywhere in the output, not even outside the
    // quoted value.
    QVERIFY2(!warnung.contains(QLatin1Char('\x1b')) && !warnung.contains(QLatin1Char('\x07')), qPrintable(warnung));
    // Limits the whole output, so the long value cannot slip in at another place; on failure only
    // its first 600 characters are printed.
    QVERIFY2(warnung.size() < 500, qPrintable(warnung.left(600)));
#else
    QSKIP("needs file descriptors to catch standard error");
#endif
}

// Creates the application object before the tests run, which the windows need. The class with
// Q_OBJECT is defined in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TstAusgabe)
#include "tst_ausgabe.moc"
