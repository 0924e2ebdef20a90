/*
 * Checks that every simulation known to the build or to the registry is also named in the help,
 * the packaging files, the manual page, the command line help and its own folder. ausDemBau()
 * reads all these places into one Quellen value, orte() turns that value into a list of named
 * predicates, and luecken() applies each predicate to each simulation and returns the gaps as
 * messages. One test expects no gaps in the real data; another spoils a copy in one place at a
 * time and expects exactly the matching messages. The remaining tests compare the windows and the
 * English translation with the descriptions.
 */
#include "Befehlszeile.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Sprache.h"
#include "StartU.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every place the build writes from the descriptions, and the files a simulation's
// folder must hold, checked against the registry: a simulation that one of them
// lacks fails with the simulation and the place named. (A description that lacks
// a piece stops the configuring already: tst_simulationsliste_beschreibung.)
namespace {

// What the registry says about one simulation; a name only the build's list has
// comes without the rest.
struct Angaben {
    // ausDemBau() fills these fields by position, so a new or moved field must be matched there.
    // luecken() sets the name alone.
    QString name;
    QString menue;
    QString titel;
    QString titelEn;
    QString imSatz;
    QString imSatzEn;
    QString stichwoerter;
    // 0 means that no description is known; gesetzt() tests for it.
    int hilfe = 0;
};

// The places, as the build wrote them and the program reads them.
struct Quellen {
    QStringList bau;         // KUBARIX_SIMULATIONEN in CMakeLists.txt
    QList<Angaben> liste;    // the registry
    QString simOrdner;       // sim/, with <name>/testdaten/ausgabe.csv
    QString hilfeIndex;      // the start window's help page, German
    QString hilfeIndexEn;    // and English
    QStringList hilfeSeiten; // every help page, "<n>.html" and "en/<n>.html"
    QString metainfo;        // the AppStream metadata
    QString handbuch;        // the manual page
    QString changelog;       // the package's changelog
    QString desktop;         // the desktop entry
    QString paket;           // the package's description
    QString hilfeText;       // kubarix --help
};

// The name is put straight after "fehlt in" in the message, hence the German dative. The predicate
// answers whether the place names the given simulation.
struct Ort {
    QString name;
    std::function<bool(const Angaben&)> nennt;
};

bool gesetzt(const Angaben& a) { return a.hilfe > 0; }

// The predicates capture q by value, so the list stays valid after the argument is gone;
// lueckeGemeldet_data() passes a temporary. The order here is the order of the messages for one
// simulation, which the expected lists depend on.
QList<Ort> orte(const Quellen& q)
{
    auto inListe = [q](const Angaben& a) {
        return std::any_of(q.liste.begin(), q.liste.end(), [&](const Angaben& b) { return b.name == a.name; });
    };
    // Both the menu caption and the link to the page must be there. For the urn with help page
    // 104, the link looked for is href="104.html".
    auto index = [](const QString& text, const QString& menue, int hilfe) {
        return text.contains(QStringLiteral("<span class=\"menue\">%1</span>").arg(menue))
               && text.contains(QStringLiteral("href=\"%1.html\"").arg(hilfe));
    };
    // Every text contains the empty string, so without the first condition a simulation with no
    // description would count as named everywhere.
    auto enthaelt = [](const QString& text, const QString& teil) { return !teil.isEmpty() && text.contains(teil); };
    return {
        {QStringLiteral("der Liste KUBARIX_SIMULATIONEN in CMakeLists.txt"),
         [q](const Angaben& a) { return q.bau.contains(a.name); }},
        {QStringLiteral("der Registrierung (Simulationsliste.cpp)"), inListe},
        {QStringLiteral("sim/<name>/testdaten/ausgabe.csv (erwartete CSV-Datei)"),
         [q](const Angaben& a) {
             return QFile::exists(QStringLiteral("%1/%2/testdaten/ausgabe.csv").arg(q.simOrdner, a.name));
         }},
        {QStringLiteral("dem Hilfe-Index :/hilfe/100.html (Menüpunkt mit Verweis auf die Hilfeseite)"),
         [q, index](const Angaben& a) { return gesetzt(a) && index(q.hilfeIndex, QString(a.menue).remove(u'&'), a.hilfe); }},
        {QStringLiteral("dem englischen Hilfe-Index :/hilfe/en/100.html"),
         [q, index](const Angaben& a) { return gesetzt(a) && index(q.hilfeIndexEn, a.titelEn, a.hilfe); }},
        {QStringLiteral("den Hilfeseiten (sim/<name>/hilfe/de.html und en.html)"),
         [q](const Angaben& a) {
             return q.hilfeSeiten.contains(QStringLiteral("%1.html").arg(a.hilfe))
                    && q.hilfeSeiten.contains(QStringLiteral("en/%1.html").arg(a.hilfe));
         }},
        {QStringLiteral("den AppStream-Metadaten"),
         [q, enthaelt](const Angaben& a) {
             // The German entry carries the language attribute and the English one is the plain
             // default. The tag before and the colon after make the title match as a whole entry,
             // not as a word somewhere in the text.
             return enthaelt(q.metainfo, QStringLiteral("<li xml:lang=\"de\">%1:").arg(a.titel))
                    && enthaelt(q.metainfo, QStringLiteral("<li>%1:").arg(a.titelEn));
         }},
        {QStringLiteral("der Handbuchseite"), [q, enthaelt](const Angaben& a) { return enthaelt(q.handbuch, a.imSatz); }},
        {QStringLiteral("dem Changelog"), [q, enthaelt](const Angaben& a) { return enthaelt(q.changelog, a.imSatz); }},
        {QStringLiteral("den Stichwörtern des Desktop-Eintrags"),
         [q](const Angaben& a) {
             // The semicolons on both sides keep a keyword from matching inside a longer one. They
             // also mean that the simulation's keywords must stand together, in the given order,
             // and not directly after "Keywords=".
             return !a.stichwoerter.isEmpty() && q.desktop.contains(QLatin1Char(';') + a.stichwoerter + QLatin1Char(';'));
         }},
        {QStringLiteral("der Paketbeschreibung"), [q, enthaelt](const Angaben& a) { return enthaelt(q.paket, a.imSatzEn); }},
        {QStringLiteral("kubarix --help"), [q, enthaelt](const Angaben& a) { return enthaelt(q.hilfeText, a.imSatz); }},
    };
}

// Every simulation of either list that a place does not name, one line each.
QStringList luecken(const Quellen& q)
{
    // Starts from the registry and adds the names that only the build's list has, so a simulation
    // missing on either side is still examined. An added entry has nothing but its name, and every
    // place that needs more reports it.
    QList<Angaben> alle = q.liste;
    for (const QString& n : q.bau)
        if (std::none_of(alle.begin(), alle.end(), [&](const Angaben& a) { return a.name == n; }))
            alle.append({n});
    QStringList fehler;
    for (const Angaben& a : alle)
        for (const Ort& o : orte(q))
            if (!o.nennt(a))
                fehler << QStringLiteral("Simulation „%1“ fehlt in %2").arg(a.name, o.name);
    return fehler;
}

// A file that can't be opened gives an empty string, the same as an empty file. The callers notice
// through their checks for empty texts or through the gaps that follow.
QString lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Quellen ausDemBau()
{
    Quellen q;
    // The build passes its list as one string literal with commas between the names.
    q.bau = QStringLiteral(KUBARIX_SIMULATIONEN).split(QLatin1Char(','));
    for (const Simulation& s : Simulationen()) {
        // Every registered simulation must have its description set, as the pointer is followed
        // without a test.
        const Simulationsangabe& g = *s.angabe;
        q.liste.append({s.name, s.menue, QString::fromUtf8(g.titel), QString::fromUtf8(g.titelEn),
                        QString::fromUtf8(g.imSatz), QString::fromUtf8(g.imSatzEn), QString::fromUtf8(g.stichwoerter),
                        g.hilfe});
    }
    q.simOrdner = QStringLiteral(KUBARIX_SIM);
    q.hilfeIndex = lesen(QStringLiteral(":/hilfe/100.html"));
    q.hilfeIndexEn = lesen(QStringLiteral(":/hilfe/en/100.html"));
    // entryList() returns bare file names, so the English pages get the prefix "en/" to stay
    // distinct from German pages with the same number.
    q.hilfeSeiten = QDir(QStringLiteral(":/hilfe")).entryList({QStringLiteral("*.html")});
    for (const QString& s : QDir(QStringLiteral(":/hilfe/en")).entryList({QStringLiteral("*.html")}))
        q.hilfeSeiten << QStringLiteral("en/") + s;
    // Texts may break across lines.
    q.metainfo = lesen(QStringLiteral(KUBARIX_PACKAGING "/de.kubarix.Kubarix.metainfo.xml"));
    // simplified() turns each run of white space, line breaks included, into one space, so that a
    // phrase wrapped in the file is still found. The metadata is left as it is, because its
    // entries are sought with their tags.
    q.handbuch = lesen(QStringLiteral(KUBARIX_PACKAGING "/kubarix.1")).simplified();
    q.changelog = lesen(QStringLiteral(KUBARIX_PACKAGING "/changelog")).simplified();
    // Localised lines such as "Keywords[de]=" don't match this prefix.
    for (const QString& zeile : lesen(QStringLiteral(KUBARIX_PACKAGING "/de.kubarix.Kubarix.desktop")).split(u'\n'))
        if (zeile.startsWith(QStringLiteral("Keywords=")))
            q.desktop = zeile;
    // Collects from the line that opens the description to the first one ending in a quote and a
    // closing bracket. Once something has been collected, the second condition takes in the lines
    // that follow.
    for (const QString& zeile : lesen(QStringLiteral(KUBARIX_CPACK)).split(u'\n'))
        if (zeile.startsWith(QStringLiteral("set(CPACK_PACKAGE_DESCRIPTION ")) || !q.paket.isEmpty()) {
            q.paket += zeile + u'\n';
            if (zeile.endsWith(QStringLiteral("\")")))
                break;
        }
    q.paket = q.paket.simplified();
    // The first element stands for the program's name, as in argv. The help comes back as text and
    // isn't read from a started process.
    q.hilfeText = BefehlszeileLesen({QStringLiteral("kubarix"), QStringLiteral("--help")}).text.simplified();
    return q;
}

// Each value names one way to spoil the data. lueckeGemeldet() needs a case for it and
// lueckeGemeldet_data() a row; without its case the data stays whole and the expected message
// doesn't appear.
enum Aenderung { NeuNurImBau, NurInDerRegistrierung, HilfeIndexOhneUrne, EnglischerIndexOhneMuenzen, HilfeSeiteFehlt,
                 MetainfoOhneGaltonbrett, HandbuchOhneUrne, HilfeTextOhneRoulette, DesktopOhneGluecksrad,
                 PaketOhneWuerfel, CsvDateiFehlt };

} // namespace

// englischWieBeschrieben() switches the language of the whole process and sets it back to German
// at its end, because the other tests work with German texts.
class TstSimulationsliste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void allesGenannt();
    void lueckeGemeldet_data();
    void lueckeGemeldet();
    void fensterWieBeschrieben();
    void englischWieBeschrieben();
};

void TstSimulationsliste::initTestCase() { ProgrammEinrichten(); }

void TstSimulationsliste::allesGenannt()
{
    const Quellen q = ausDemBau();
    // Checked first, so that an unreadable file shows up as such and not as one gap per
    // simulation.
    QVERIFY(!q.hilfeIndex.isEmpty());
    QVERIFY(!q.hilfeIndexEn.isEmpty());
    QVERIFY(!q.metainfo.isEmpty());
    QVERIFY(!q.handbuch.isEmpty());
    QVERIFY(!q.paket.isEmpty());
    const QStringList fehler = luecken(q);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // The start window's menu follows the build's order.
    QStringList namen;
    for (const Angaben& a : q.liste)
        namen << a.name;
    // Comparing the lists as a whole also covers the order, which luecken() doesn't look at.
    QCOMPARE(namen, q.bau);
}

void TstSimulationsliste::lueckeGemeldet_data()
{
    QTest::addColumn<int>("aenderung");
    QTest::addColumn<QStringList>("erwartet");
    // Must keep the wording used in luecken(), since the messages are compared as complete
    // strings.
    const QString fehlt = QStringLiteral("Simulation „%1“ fehlt in %2");
    QStringList nurImBau;
    // Only the names of the places are needed, so empty sources will do. "lotto" will stand in the
    // build's list alone, which leaves the other eleven places to report it, in the order of
    // orte().
    for (const Ort& o : orte(Quellen{}))
        if (!o.name.startsWith(QStringLiteral("der Liste")))
            nurImBau << fehlt.arg("lotto", o.name);
    QTest::newRow("neu, nur im Bau") << int(NeuNurImBau) << nurImBau;
    QTest::newRow("Zeile, die im Bau fehlt")
        << int(NurInDerRegistrierung) << QStringList{fehlt.arg("urne", "der Liste KUBARIX_SIMULATIONEN in CMakeLists.txt")};
    QTest::newRow("Hilfe-Index ohne die Urne")
        << int(HilfeIndexOhneUrne)
        << QStringList{fehlt.arg("urne", "dem Hilfe-Index :/hilfe/100.html (Menüpunkt mit Verweis auf die Hilfeseite)")};
    QTest::newRow("englischer Index ohne Münzen")
        << int(EnglischerIndexOhneMuenzen) << QStringList{fehlt.arg("muenzen", "dem englischen Hilfe-Index :/hilfe/en/100.html")};
    QTest::newRow("keine englische Hilfeseite fürs Roulette")
        << int(HilfeSeiteFehlt) << QStringList{fehlt.arg("roulette", "den Hilfeseiten (sim/<name>/hilfe/de.html und en.html)")};
    QTest::newRow("Metadaten ohne Galtonbrett")
        << int(MetainfoOhneGaltonbrett) << QStringList{fehlt.arg("galtonbrett", "den AppStream-Metadaten")};
    QTest::newRow("Handbuchseite ohne Urne") << int(HandbuchOhneUrne) << QStringList{fehlt.arg("urne", "der Handbuchseite")};
    QTest::newRow("--help ohne Roulette") << int(HilfeTextOhneRoulette) << QStringList{fehlt.arg("roulette", "kubarix --help")};
    QTest::newRow("Desktop-Eintrag ohne Glücksrad")
        << int(DesktopOhneGluecksrad) << QStringList{fehlt.arg("gluecksrad", "den Stichwörtern des Desktop-Eintrags")};
    QTest::newRow("Paketbeschreibung ohne Würfel")
        << int(PaketOhneWuerfel) << QStringList{fehlt.arg("wuerfel", "der Paketbeschreibung")};
    QTest::newRow("CSV-Datei der Münzen fehlt")
        << int(CsvDateiFehlt) << QStringList{fehlt.arg("muenzen", "sim/<name>/testdaten/ausgabe.csv (erwartete CSV-Datei)")};
}

// A fixture made from the real places with one of them short of a simulation.
void TstSimulationsliste::lueckeGemeldet()
{
    QFETCH(int, aenderung);
    QFETCH(QStringList, erwartet);
    Quellen q = ausDemBau();
    // Declared outside the switch because the directory is deleted with this object, and luecken()
    // still reads from it at the end.
    QTemporaryDir ordner;
    switch (aenderung) {
    case NeuNurImBau:
        q.bau << QStringLiteral("lotto");
        break;
    case NurInDerRegistrierung:
        q.bau.removeAll(QStringLiteral("urne"));
        break;
    case HilfeIndexOhneUrne:
        // Empties the link but keeps the caption. The case for the English index does the reverse,
        // so between them both halves of the index test are shown to matter.
        q.hilfeIndex.replace(QStringLiteral("href=\"104.html\""), QStringLiteral("href=\"\""));
        break;
    case EnglischerIndexOhneMuenzen:
        q.hilfeIndexEn.remove(QStringLiteral("<span class=\"menue\">Coins</span>"));
        break;
    case HilfeSeiteFehlt:
        // The German page 105.html stays, which shows that one language alone isn't enough.
        q.hilfeSeiten.removeAll(QStringLiteral("en/105.html"));
        break;
    case MetainfoOhneGaltonbrett:
        q.metainfo.remove(QStringLiteral("Galtonbrett"));
        break;
    case HandbuchOhneUrne:
        // Removes the word throughout the page. This and the similar cases work as long as no
        // other simulation's phrase contains the word, or a second message would appear.
        q.handbuch.remove(QStringLiteral("Urne"));
        break;
    case HilfeTextOhneRoulette:
        q.hilfeText.remove(QStringLiteral("Roulette"));
        break;
    case DesktopOhneGluecksrad:
        // The semicolon goes with the word, so the neighbours remain properly separated:
        // ";A;Glücksrad;B;" becomes ";A;B;".
        q.desktop.remove(QStringLiteral("Glücksrad;"));
        break;
    case PaketOhneWuerfel:
        q.paket.remove(QStringLiteral("dice"));
        break;
    case CsvDateiFehlt:
        // Rebuilds the folder tree with the expected CSV file of every simulation except the
        // coins. Each subfolder of the source must hold such a file, or the copy fails. mkpath()
        // comes first because QFile::copy() doesn't create directories.
        for (const QString& n : QDir(q.simOrdner).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (n != QStringLiteral("muenzen")) {
                QVERIFY(QDir(ordner.path()).mkpath(n + QStringLiteral("/testdaten")));
                QVERIFY(QFile::copy(QStringLiteral("%1/%2/testdaten/ausgabe.csv").arg(q.simOrdner, n),
                                    ordner.filePath(n + QStringLiteral("/testdaten/ausgabe.csv"))));
            }
        q.simOrdner = ordner.path();
        break;
    }
    // Equality of the whole lists also rules out additional messages about places that weren't
    // touched.
    QCOMPARE(luecken(q), erwartet);
}

// The window shows the title, the help page and the menu caption the description gives.
void TstSimulationsliste::fensterWieBeschrieben()
{
    for (const Simulation& s : Simulationen()) {
        const FensterArt& art = s.fenster().art();
        QCOMPARE(art.titel, s.titelText());
        // The description's title is German, so this holds only while the program runs in German.
        QCOMPARE(art.titel, QString::fromUtf8(s.angabe->titel));
        QCOMPARE(art.hilfe, s.angabe->hilfe);
        // Exactly one ampersand means one shortcut letter. A literal one, written "&&", would
        // count as two and fail.
        QVERIFY2(s.menueText().count(u'&') == 1, s.angabe->name);
    }
}

// What the build wrote in English from the descriptions is what the translation
// says in the program.
void TstSimulationsliste::englischWieBeschrieben()
{
    // UebersetzungenLaden() has to follow each change of language, here and when going back to
    // German, for the texts to change with it.
    SpracheSetzen(Sprache::Englisch);
    UebersetzungenLaden();
    for (const Simulation& s : Simulationen()) {
        QCOMPARE(s.titelText(), QString::fromUtf8(s.angabe->titelEn));
        QCOMPARE(s.imSatzText(), QString::fromUtf8(s.angabe->imSatzEn));
    }
    const QString hilfe = BefehlszeileLesen({QStringLiteral("kubarix"), QStringLiteral("--help")}).text;
    // The list in running text ends "… and <the last one>."
    const QString letzte = QString::fromUtf8(Simulationen().last().angabe->imSatzEn);
    // The leading " and " and the final full stop tie the match to the end of the list, so the
    // phrase turning up elsewhere in the help isn't enough.
    QVERIFY2(hilfe.contains(QStringLiteral(" and ") + letzte + QLatin1Char('.')), qPrintable(hilfe));
    SpracheSetzen(Sprache::Deutsch);
    UebersetzungenLaden();
}

QTEST_MAIN(TstSimulationsliste)
#include "tst_simulationsliste.moc"
