/*
 * Takes one snapshot of all the places, asks each place about each simulation and turns every "no"
 * into a readable message. ausDemBaum fills a Quellen from the real tree and program, orte turns
 * it into named yes/no questions, and luecken asks them. The questions depend only on that value
 * and the CSV folder it points to. So allesGenannt can demand an empty result for the real
 * snapshot, while lueckeGemeldet spoils one field of it and demands exactly the matching messages.
 */
#include "Befehlszeile.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "StartU.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every place beyond the build's list and app/Simulationen.cpp that must name each
// simulation is checked against them here, so that a new simulation that forgets
// one fails with the simulation and the place named.
namespace {

// What the program says about one simulation; a name only the build's list has
// comes without caption, title and help topic.
struct Angaben {
    QString name;
    // As in the menu, with the "&" that marks its access key.
    QString menue;
    QString titel;
    // 0 stands for no help topic; the check of the help index accepts only numbers above it.
    int hilfe = 0;
};

// The places, as read from the tree, the resources and the program.
struct Quellen {
    QStringList bau;         // KUBARIX_SIMULATIONEN in CMakeLists.txt
    QList<Angaben> liste;    // the rows of app/Simulationen.cpp
    QString csvOrdner;       // tests/app/csv
    QString hilfeIndex;      // the start window's help page
    QStringList hilfeSeiten; // every help page
    QString metainfo;        // the German lines of the AppStream metadata
    QString handbuch;        // the manual page
    QString hilfeText;       // kubarix --help
};

// One place to check: its name goes word for word into the message, and nennt answers whether the
// place names the given simulation.
struct Ort {
    QString name;
    std::function<bool(const Angaben&)> nennt;
};

// The order of the entries is the order of the messages, which the expected lists in
// lueckeGemeldet_data repeat. The lambdas hold copies of q, so the result stays usable after the
// argument is gone.
QList<Ort> orte(const Quellen& q)
{
    auto inListe = [q](const Angaben& a) {
        return std::any_of(q.liste.begin(), q.liste.end(), [&](const Angaben& b) { return b.name == a.name; });
    };
    // The help page is searched for the caption without its access key: "Galton&brett" becomes
    // "Galtonbrett". remove() changes the string in place, hence the copy.
    auto menue = [](const Angaben& a) { return QString(a.menue).remove(QLatin1Char('&')); };
    // Where a title is searched for, an empty one must be refused first: contains() is true for an
    // empty string, so a simulation known only to the build would seem to be named everywhere.
    return {
        {QStringLiteral("der Liste KUBARIX_SIMULATIONEN in CMakeLists.txt"),
         [q](const Angaben& a) { return q.bau.contains(a.name); }},
        {QStringLiteral("app/Simulationen.cpp"), inListe},
        {QStringLiteral("tests/app/csv (erwartete CSV-Datei <name>.csv)"),
         [q](const Angaben& a) { return QFile::exists(q.csvOrdner + QLatin1Char('/') + a.name + QStringLiteral(".csv")); }},
        {QStringLiteral("assets/hilfe/100.html (Menüpunkt mit Verweis auf die Hilfeseite)"),
         [q, menue](const Angaben& a) {
             return a.hilfe > 0 && q.hilfeIndex.contains(QStringLiteral("href=\"%1.html\"").arg(a.hilfe))
                    && q.hilfeIndex.contains(QStringLiteral("<span class=\"menue\">%1</span>").arg(menue(a)));
         }},
        {QStringLiteral("assets/hilfe (eigene Hilfeseite)"),
         [q](const Angaben& a) { return q.hilfeSeiten.contains(QStringLiteral("%1.html").arg(a.hilfe)); }},
        {QStringLiteral("packaging/de.kubarix.Kubarix.metainfo.xml.in (deutsche Beschreibung)"),
         [q](const Angaben& a) { return !a.titel.isEmpty() && q.metainfo.contains(a.titel); }},
        {QStringLiteral("packaging/kubarix.1.in (Handbuchseite)"),
         [q](const Angaben& a) { return !a.titel.isEmpty() && q.handbuch.contains(a.titel); }},
        {QStringLiteral("kubarix --help (app/Befehlszeile.cpp)"),
         [q](const Angaben& a) { return !a.titel.isEmpty() && q.hilfeText.contains(a.titel); }},
    };
}

// Every simulation of either list that a place does not name, one line each.
QStringList luecken(const Quellen& q)
{
    // Rows of the program's list come first with all their details; a name from the build is added
    // only if no row has it, so a simulation in both lists is not reported twice.
    QList<Angaben> alle = q.liste;
    for (const QString& n : q.bau)
        if (std::none_of(alle.begin(), alle.end(), [&](const Angaben& a) { return a.name == n; }))
            alle.append({n, {}, {}, 0});
    QStringList fehler;
    for (const Angaben& a : alle)
        for (const Ort& o : orte(q))
            if (!o.nennt(a))
                fehler << QStringLiteral("Simulation „%1“ fehlt in %2").arg(a.name, o.name);
    return fehler;
}

// An unreadable file gives an empty string, which allesGenannt checks for.
QString lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Quellen ausDemBaum()
{
    Quellen q;
    // One string with commas between the names; they are not trimmed, so a space would become part
    // of a name.
    q.bau = QStringLiteral(KUBARIX_SIMULATIONEN).split(QLatin1Char(','));
    for (const Simulation& s : Simulationen()) {
        const FensterArt& art = s.fenster().art();
        q.liste.append({s.name, s.menue, art.titel, art.hilfe});
    }
    q.csvOrdner = QStringLiteral(KUBARIX_CSV);
    q.hilfeIndex = lesen(QStringLiteral(":/hilfe/100.html"));
    q.hilfeSeiten = QDir(QStringLiteral(":/hilfe")).entryList({QStringLiteral("*.html")});
    // Filtered line by line: a title counts only if it stands on the same line as the language
    // attribute, and an English line that happens to contain it does not.
    for (const QString& zeile : lesen(QStringLiteral(KUBARIX_METAINFO)).split(QLatin1Char('\n')))
        if (zeile.contains(QStringLiteral("xml:lang=\"de\"")))
            q.metainfo += zeile + QLatin1Char('\n');
    // Titles may break across lines.
    q.metainfo = q.metainfo.simplified();
    // simplified() turns each line break and run of spaces into one space, so a title of several
    // words is found even where the text wraps.
    q.handbuch = lesen(QStringLiteral(KUBARIX_HANDBUCH)).simplified();
    q.hilfeText = BefehlszeileLesen({QStringLiteral("kubarix"), QStringLiteral("--help")}).text.simplified();
    return q;
}

// One value for each way lueckeGemeldet spoils the snapshot; passed through the test table as int.
enum Aenderung { NeuNurImBau, NurInDerListe, HilfeIndexOhneUrne, HilfeSeiteFehlt, MetainfoOhneGaltonbrett,
                 HandbuchOhneUrne, HilfeTextOhneRoulette, CsvDateiFehlt };

} // namespace

class TstSimulationsliste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void allesGenannt();
    void lueckeGemeldet_data();
    void lueckeGemeldet();
};

void TstSimulationsliste::initTestCase() { ProgrammEinrichten(); }

void TstSimulationsliste::allesGenannt()
{
    const Quellen q = ausDemBaum();
    // Asked before the gaps, so that a file that could not be read shows up as such and not as a
    // gap for every simulation.
    QVERIFY(!q.hilfeIndex.isEmpty());
    QVERIFY(!q.metainfo.isEmpty());
    QVERIFY(!q.handbuch.isEmpty());
    const QStringList fehler = luecken(q);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // The start window's menu follows the build's order.
    QStringList namen;
    for (const Angaben& a : q.liste)
        namen << a.name;
    // luecken looks only at whether a name is present; this comparison also notices a different
    // order or a row entered twice.
    QCOMPARE(namen, q.bau);
}

void TstSimulationsliste::lueckeGemeldet_data()
{
    QTest::addColumn<int>("aenderung");
    QTest::addColumn<QStringList>("erwartet");
    // Must match the wording in luecken, and the places below the names in orte, letter for
    // letter.
    const QString fehlt = QStringLiteral("Simulation „%1“ fehlt in %2");
    const QString index = QStringLiteral("assets/hilfe/100.html (Menüpunkt mit Verweis auf die Hilfeseite)");
    // Only the build knows "lotto", so every place but the build's own list is reported.
    QTest::newRow("neu, nur im Bau")
        << int(NeuNurImBau)
        << QStringList{fehlt.arg("lotto", "app/Simulationen.cpp"),
                       fehlt.arg("lotto", "tests/app/csv (erwartete CSV-Datei <name>.csv)"), fehlt.arg("lotto", index),
                       fehlt.arg("lotto", "assets/hilfe (eigene Hilfeseite)"),
                       fehlt.arg("lotto", "packaging/de.kubarix.Kubarix.metainfo.xml.in (deutsche Beschreibung)"),
                       fehlt.arg("lotto", "packaging/kubarix.1.in (Handbuchseite)"),
                       fehlt.arg("lotto", "kubarix --help (app/Befehlszeile.cpp)")};
    QTest::newRow("Zeile, die im Bau fehlt")
        << int(NurInDerListe) << QStringList{fehlt.arg("urne", "der Liste KUBARIX_SIMULATIONEN in CMakeLists.txt")};
    QTest::newRow("Hilfeverzeichnis ohne die Urne") << int(HilfeIndexOhneUrne) << QStringList{fehlt.arg("urne", index)};
    QTest::newRow("keine Hilfeseite fürs Roulette")
        << int(HilfeSeiteFehlt) << QStringList{fehlt.arg("roulette", "assets/hilfe (eigene Hilfeseite)")};
    QTest::newRow("Metadaten ohne Galtonbrett")
        << int(MetainfoOhneGaltonbrett)
        << QStringList{fehlt.arg("galtonbrett", "packaging/de.kubarix.Kubarix.metainfo.xml.in (deutsche Beschreibung)")};
    QTest::newRow("Handbuchseite ohne Urne")
        << int(HandbuchOhneUrne) << QStringList{fehlt.arg("urne", "packaging/kubarix.1.in (Handbuchseite)")};
    QTest::newRow("--help ohne Roulette")
        << int(HilfeTextOhneRoulette) << QStringList{fehlt.arg("roulette", "kubarix --help (app/Befehlszeile.cpp)")};
    QTest::newRow("CSV-Datei der Münzen fehlt")
        << int(CsvDateiFehlt) << QStringList{fehlt.arg("muenzen", "tests/app/csv (erwartete CSV-Datei <name>.csv)")};
}

// A fixture made from the real places with one of them short of a simulation.
void TstSimulationsliste::lueckeGemeldet()
{
    QFETCH(int, aenderung);
    QFETCH(QStringList, erwartet);
    // Starts from the real state, so a real gap would also turn up here and fail the row.
    Quellen q = ausDemBaum();
    // Must outlive the call of luecken, which looks for the CSV files on disk; the folder is
    // deleted when the test function ends.
    QTemporaryDir ordner;
    switch (aenderung) {
    case NeuNurImBau:
        q.bau << QStringLiteral("lotto");
        break;
    case NurInDerListe:
        q.bau.removeAll(QStringLiteral("urne"));
        break;
    case HilfeIndexOhneUrne:
        // Only the link goes; the caption stays, which shows that the caption alone is not enough.
        q.hilfeIndex.replace(QStringLiteral("href=\"104.html\""), QStringLiteral("href=\"\""));
        break;
    case HilfeSeiteFehlt:
        q.hilfeSeiten.removeAll(QStringLiteral("105.html"));
        break;
    case MetainfoOhneGaltonbrett:
        // Removes every occurrence, as a single one left would still satisfy the check.
        q.metainfo.remove(QStringLiteral("Galtonbrett"));
        break;
    case HandbuchOhneUrne:
        q.handbuch.remove(QStringLiteral("Urne"));
        break;
    case HilfeTextOhneRoulette:
        q.hilfeText.remove(QStringLiteral("Roulette"));
        break;
    case CsvDateiFehlt:
        // Copies all files but one to a temporary folder, leaving the source tree untouched.
        for (const QString& n : QDir(q.csvOrdner).entryList({QStringLiteral("*.csv")}))
            if (n != QStringLiteral("muenzen.csv"))
                QVERIFY(QFile::copy(q.csvOrdner + QLatin1Char('/') + n, ordner.filePath(n)));
        q.csvOrdner = ordner.path();
        break;
    }
    // Compares the whole list, so an additional message fails the row just as a missing one does.
    QCOMPARE(luecken(q), erwartet);
}

QTEST_MAIN(TstSimulationsliste)
#include "tst_simulationsliste.moc"
