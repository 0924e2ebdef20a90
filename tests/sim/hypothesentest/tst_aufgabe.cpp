/*
 * Checks the sealing of a probability under a word and the JSON task file that carries it, from
 * the raw sealing calls up to loading a path from disk. One sealed coin task is built before the
 * tests and kept as bytes in the fixture. Later tests write those bytes to disk, read them back,
 * or change one JSON field at a time to get files that must be refused. Loading and opening are
 * separate steps: a loaded task still holds its p sealed, and only a call with the word yields it.
 * Results come back as optionals, with a German sentence beside an empty task when loading fails.
 */
#include "Aufgabendatei.h"
#include "Verborgen.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// The hidden probability and the task file: a sealed p opens with its word alone,
// no byte written shows it or the word, and a file from elsewhere is refused with a
// sentence before anything is derived or read beyond it.

namespace {

// Bytes that are not a JSON object yield an empty object rather than an error, so pass only data
// known to parse.
QJsonObject alsObjekt(const QByteArray& daten) { return QJsonDocument::fromJson(daten).object(); }
QByteArray alsDaten(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// The forms in which p = 0,6 could be written.
const QList<QByteArray> SchreibweisenVon06{"0.6", "0,6", "3/5", "0.60", "60 %", "60%"};

} // namespace

// QtTest runs the private slots in order, initTestCase first. A slot whose name ends in _data
// fills the rows for the slot of the same name without that ending, so the two must be renamed
// together.
class TstAufgabe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void verbergenUndAufdecken();
    void ungeeigneteWoerter_data();
    void ungeeigneteWoerter();
    void dateiOhneKlartext();
    void wahrscheinlichkeitLesen_data();
    void wahrscheinlichkeitLesen();
    void schlechteDateien_data();
    void schlechteDateien();
    void dateiLaden_data();
    void dateiLaden();

private:
    // Written once in initTestCase and only read afterwards, which keeps the tests independent of
    // one another.
    QByteArray m_verborgen; // a valid sealed task file (a coin, p = 0,6, word "Zugspitze")
};

void TstAufgabe::initTestCase()
{
    Aufgabe a;
    // Device and text are set before sealing because the seal is bound to the task; changing them
    // afterwards would leave a p that the word no longer opens. If a check fails here, QtTest
    // skips the remaining tests, which need these bytes.
    a.geraet = Geraet::Muenze;
    a.text = QStringLiteral("Ist die Münze fair?");
    QVERIFY(AufgabeVerbergen(a, QStringLiteral("0,6"), QStringLiteral("Zugspitze")));
    m_verborgen = AufgabeAlsDaten(a);
}

// The right word opens, any other does not: a wrong one, one letter's case, the task
// text changed after sealing. The word composed or decomposed is the same word.
void TstAufgabe::verbergenUndAufdecken()
{
    // Context bound to the seal: it is not part of the word, yet opening needs exactly the same
    // bytes, as the check with "Würfel 5" shows.
    const QByteArray zusatz = "Würfel 6";
    const QString wort = QStringLiteral("Gr\u00fcnkohl");            // ü composed
    const QString zerlegt = QStringLiteral("Gru\u0308nkohl");         // u + combining diaeresis
    const auto g = Verborgen::verbergen(QStringLiteral("1/6"), wort, zusatz);
    // QVERIFY leaves the function on failure, so the dereferences of g below are reached only with
    // a value.
    QVERIFY(g);
    QCOMPARE(g->salz.size(), Verborgen::SalzBytes);
    QCOMPARE(g->nonce.size(), Verborgen::NonceBytes);
    QCOMPARE(g->geheimtext.size(), Verborgen::GeheimBytes);
    QCOMPARE(Verborgen::aufdecken(*g, wort, zusatz), std::optional<QString>(QStringLiteral("1/6")));
    QCOMPARE(Verborgen::aufdecken(*g, zerlegt, zusatz), std::optional<QString>(QStringLiteral("1/6")));
    // The word is neither case-folded nor trimmed: a small first letter or a trailing space makes
    // it a different word.
    QVERIFY(!Verborgen::aufdecken(*g, QStringLiteral("grünkohl"), zusatz));
    QVERIFY(!Verborgen::aufdecken(*g, QStringLiteral("Grünkohl "), zusatz));
    QVERIFY(!Verborgen::aufdecken(*g, QString(), zusatz));
    QVERIFY(!Verborgen::aufdecken(*g, wort, "Würfel 5"));
    // A second seal of the same value under the same word shares nothing.
    const auto h = Verborgen::verbergen(QStringLiteral("1/6"), wort, zusatz);
    QVERIFY(h);
    // Salt and nonce must be fresh for each seal; otherwise equal values under one word could be
    // recognised by equal bytes.
    QVERIFY(h->salz != g->salz && h->nonce != g->nonce && h->geheimtext != g->geheimtext);
    // A value of another length seals to as many bytes.
    const auto lang = Verborgen::verbergen(QStringLiteral("1234/9999"), wort, zusatz);
    QVERIFY(lang);
    QCOMPARE(lang->geheimtext.size(), g->geheimtext.size());
    // One flipped bit of the sealed bytes and the word no longer opens it.
    Verborgen::Geheimnis kaputt = *g;
    // XOR with 1 turns over the lowest bit of the fourth byte. The change is made in a copy, so g
    // stays intact for the next check.
    kaputt.geheimtext[3] = static_cast<char>(kaputt.geheimtext[3] ^ 1);
    QVERIFY(!Verborgen::aufdecken(kaputt, wort, zusatz));
    // A cost beyond the program's bounds is refused without deriving.
    Verborgen::Geheimnis teuer = *g;
    // 4 · 2^30 = 4294967296 bytes, which is 4 GiB. The ull suffix matters, since the shift would
    // overflow a 32-bit int.
    teuer.speicher = 4ull << 30;
    QVERIFY(!Verborgen::aufdecken(teuer, wort, zusatz));
}

void TstAufgabe::ungeeigneteWoerter_data()
{
    QTest::addColumn<QString>("wort");
    QTest::newRow("leer") << QString();
    QTest::newRow("drei Zeichen") << QStringLiteral("abc");
    // Six blanks are longer than the refused three letters, so length alone does not make a word
    // suitable.
    QTest::newRow("nur Leerzeichen") << QStringLiteral("      ");
    // Four code units, but three characters once u and the diaeresis are composed; the length has
    // to be judged on the composed form.
    QTest::newRow("drei Zeichen, eines zerlegt") << QStringLiteral("Gru\u0308");
}

// No built-in word and no trivial one: the teacher chooses a word of some length.
void TstAufgabe::ungeeigneteWoerter()
{
    QFETCH(QString, wort);
    QVERIFY(!Verborgen::WortGeeignet(wort));
    QVERIFY(!Verborgen::verbergen(QStringLiteral("0,6"), wort, {}));
    Aufgabe a;
    QVERIFY(!AufgabeVerbergen(a, QStringLiteral("0,6"), wort));
    // A refused word must leave the task without a sealed part, so a caller cannot go on to save a
    // half-finished one.
    QVERIFY(!a.verborgen);
}

// The file holds neither p nor the word in any form, reads back, and opens with the
// word; a wrong word leaves the file as it was.
void TstAufgabe::dateiOhneKlartext()
{
    for (const QByteArray& s : SchreibweisenVon06)
        QVERIFY2(!m_verborgen.contains(s), s.constData());
    QVERIFY(!m_verborgen.toLower().contains("zugspitze"));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("aufgabe.json"));
    {
        // The inner scope closes the file and so flushes it before AufgabeLaden reads the same
        // path.
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_verborgen);
    }
    const AufgabeGelesen g = AufgabeLaden(pfad);
    QVERIFY2(g.aufgabe, qPrintable(g.fehler));
    QCOMPARE(g.aufgabe->text, QStringLiteral("Ist die Münze fair?"));
    QVERIFY(!g.aufgabe->p);
    // The wrong word is tried first, so the success on the next line also shows that a failed
    // attempt leaves the loaded task usable. The value returns as the text that was typed, "0,6",
    // not as a reduced fraction.
    QVERIFY(!AufgabeAufdecken(*g.aufgabe, QStringLiteral("Watzmann")));
    QCOMPARE(AufgabeAufdecken(*g.aufgabe, QStringLiteral("Zugspitze")), std::optional<QString>(QStringLiteral("0,6")));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), m_verborgen);
    // Hidden entries are listed too, so a temporary or backup file left beside the task would fail
    // the test.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("aufgabe.json")});
    // A sealed p moved into a task for another device no longer opens.
    QJsonObject o = alsObjekt(m_verborgen);
    o.insert(QStringLiteral("geraet"), QStringLiteral("urne"));
    const AufgabeGelesen umgesetzt = AufgabeAusDaten(alsDaten(o));
    // The edited file still loads because its fields are well formed; the mismatch shows only when
    // the word is applied.
    QVERIFY(umgesetzt.aufgabe);
    QVERIFY(!AufgabeAufdecken(*umgesetzt.aufgabe, QStringLiteral("Zugspitze")));
}

void TstAufgabe::wahrscheinlichkeitLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("nenner");
    // Decimals become reduced fractions: 0,6 is 6/10 and so 3/5, while 1667/10000 has no common
    // factor and stays. In the rows marked false the two zeros are fillers that are not compared.
    QTest::newRow("Komma") << "0,6" << true << 3 << 5;
    QTest::newRow("Punkt") << "0.25" << true << 1 << 4;
    QTest::newRow("vier Stellen") << "0,1667" << true << 1667 << 10000;
    QTest::newRow("Bruch") << "1/6" << true << 1 << 6;
    QTest::newRow("Bruch gekürzt") << " 4 / 10 " << true << 2 << 5;
    // The value lies between 0 and 1 but has five decimals, one more than the accepted row above.
    QTest::newRow("fünf Stellen") << "0,16667" << false << 0 << 0;
    QTest::newRow("null") << "0,0" << false << 0 << 0;
    QTest::newRow("eins") << "1/1" << false << 0 << 0;
    QTest::newRow("über eins") << "7/5" << false << 0 << 0;
    QTest::newRow("Nenner null") << "1/0" << false << 0 << 0;
    QTest::newRow("Nenner zu groß") << "1/20000" << false << 0 << 0;
    QTest::newRow("Prozent") << "60%" << false << 0 << 0;
    QTest::newRow("negativ") << "-0,5" << false << 0 << 0;
    QTest::newRow("leer") << "" << false << 0 << 0;
}

void TstAufgabe::wahrscheinlichkeitLesen()
{
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(int, zaehler);
    QFETCH(int, nenner);
    const auto w = WahrscheinlichkeitLesen(text);
    QCOMPARE(bool(w), gueltig);
    if (w) {
        QCOMPARE(w->zaehler, zaehler);
        QCOMPARE(w->nenner, nenner);
        // The cast comes before the division; in int, 3 / 5 would be 0.
        QCOMPARE(w->wert, static_cast<long double>(zaehler) / nenner);
    }
}

// Each bad file is refused with its own sentence.
void TstAufgabe::schlechteDateien_data()
{
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<QString>("meldung");
    // Each row built from this object departs from a file that loads, so the expected sentence can
    // be traced to the one change made.
    const QJsonObject gut = alsObjekt(m_verborgen);
    const auto mit = [&](const QString& name, const QJsonValue& wert) {
        QJsonObject o = gut;
        o.insert(name, wert);
        return alsDaten(o);
    };
    const auto ohne = [&](const QString& name) {
        QJsonObject o = gut;
        o.remove(name);
        return alsDaten(o);
    };
    const auto verborgenMit = [&](const QString& name, const QJsonValue& wert) {
        // toObject returns a copy, so the edited inner object has to be inserted into the outer
        // one again. An undefined value means that the field is removed.
        QJsonObject v = gut.value(QStringLiteral("verborgen")).toObject();
        if (wert.isUndefined())
            v.remove(name);
        else
            v.insert(name, wert);
        QJsonObject o = gut;
        o.insert(QStringLiteral("verborgen"), v);
        return alsDaten(o);
    };
    QJsonObject offenUndVerborgen = gut;
    offenUndVerborgen.insert(QStringLiteral("p"), QStringLiteral("0,5"));
    // Has neither form of p until one is inserted further down. Rows store serialised bytes, so
    // later changes to this object do not reach rows already added.
    QJsonObject offen = gut;
    offen.remove(QStringLiteral("verborgen"));

    QTest::newRow("leer") << QByteArray() << "kein gültiges JSON-Objekt";
    QTest::newRow("kein JSON") << QByteArray("[Aufgabe]\np=0,6\n") << "kein gültiges JSON-Objekt";
    QTest::newRow("abgeschnitten") << m_verborgen.left(m_verborgen.size() / 2) << "kein gültiges JSON-Objekt";
    QTest::newRow("Liste") << QByteArray("[1, 2]") << "kein gültiges JSON-Objekt";
    QTest::newRow("andere Kennung") << mit("kubarix", "gluecksrad") << "keine Aufgabendatei für den Hypothesentest";
    QTest::newRow("ohne Kennung") << ohne("kubarix") << "keine Aufgabendatei für den Hypothesentest";
    // A whole number other than 1 is reported as a version of its own, whereas text or a fraction
    // counts as an invalid entry.
    QTest::newRow("Version 2") << mit("version", 2) << "hat die Version 2";
    QTest::newRow("Version als Text") << mit("version", "1") << "„version“ fehlt oder ist ungültig";
    QTest::newRow("Version 1,5") << mit("version", 1.5) << "„version“ fehlt oder ist ungültig";
    QTest::newRow("unbekannter Eintrag") << mit("datei", "/etc/passwd") << "„datei“ ist unbekannt";
    QTest::newRow("unbekanntes Gerät") << mit("geraet", "roulette") << "Gerät fehlt oder ist unbekannt";
    QTest::newRow("ohne Gerät") << ohne("geraet") << "Gerät fehlt oder ist unbekannt";
    QTest::newRow("Augenzahl bei der Münze") << mit("augenzahl", 6) << "Augenzahl gehört nur zum Würfel";
    QJsonObject wuerfel = offen;
    wuerfel.insert(QStringLiteral("geraet"), QStringLiteral("wuerfel"));
    wuerfel.insert(QStringLiteral("p"), QStringLiteral("1/6"));
    // Device and p are valid for a die here, which leaves the 7 as the only reason for refusal.
    wuerfel.insert(QStringLiteral("augenzahl"), 7);
    QTest::newRow("Augenzahl 7") << alsDaten(wuerfel) << "zwischen 1 und 6";
    QTest::newRow("Aufgabe als Zahl") << mit("aufgabe", 3) << "„aufgabe“ fehlt oder ist ungültig";
    QTest::newRow("Aufgabe mit Steuerzeichen") << mit("aufgabe", QStringLiteral("a\u001b[2Jb"))
                                               << "„aufgabe“ fehlt oder ist ungültig";
    // U+202E reverses the display of what follows, so the stored "6,0" would appear as "0,6".
    QTest::newRow("Aufgabe mit Richtungsumkehr") << mit("aufgabe", QStringLiteral("p = \u202e6,0"))
                                                 << "„aufgabe“ fehlt oder ist ungültig";
    QTest::newRow("Aufgabe zu lang") << mit("aufgabe", QString(2001, QLatin1Char('x'))) << "zu lang";
    QTest::newRow("p offen und verborgen") << alsDaten(offenUndVerborgen) << "entweder offen";
    QTest::newRow("weder noch") << ohne("verborgen") << "entweder offen";
    offen.insert(QStringLiteral("p"), QStringLiteral("1,2"));
    QTest::newRow("p offen über 1") << alsDaten(offen) << "p ist ungültig";
    // The number is in range, but p has to be a string such as "0,6".
    offen.insert(QStringLiteral("p"), 0.6);
    QTest::newRow("p als Zahl") << alsDaten(offen) << "p ist ungültig";
    QTest::newRow("verborgen kein Objekt") << mit("verborgen", "geheim") << "unvollständig oder beschädigt";
    QTest::newRow("anderes Verfahren") << verborgenMit("verfahren", "md5") << "unvollständig oder beschädigt";
    QTest::newRow("ohne Salz") << verborgenMit("salz", QJsonValue::Undefined) << "unvollständig oder beschädigt";
    // Valid Base64, but it decodes to only three bytes; the next row fails on the alphabet
    // instead, and the one after it on 64 decoded bytes.
    QTest::newRow("Salz zu kurz") << verborgenMit("salz", "AAAA") << "unvollständig oder beschädigt";
    QTest::newRow("Nonce kein Base64") << verborgenMit("nonce", "!!!!") << "unvollständig oder beschädigt";
    QTest::newRow("Geheimtext zu lang")
        << verborgenMit("geheim", QString::fromLatin1(QByteArray(64, 'a').toBase64())) << "unvollständig oder beschädigt";
    QTest::newRow("zusätzliches Feld") << verborgenMit("wort", "Zugspitze") << "unvollständig oder beschädigt";
    // 2^32 bytes, written as a double, which holds it exactly. Excessive cost has its own
    // sentence, while a negative count below is treated as damage.
    QTest::newRow("4 GiB Speicher") << verborgenMit("speicher", 4294967296.0) << "Aufwand";
    QTest::newRow("100 Durchläufe") << verborgenMit("durchlaeufe", 100) << "Aufwand";
    QTest::newRow("Durchläufe negativ") << verborgenMit("durchlaeufe", -2) << "unvollständig oder beschädigt";
    // JSON allows trailing blanks, so the content would still parse and only the size is wrong.
    QTest::newRow("zu groß") << m_verborgen + QByteArray(AufgabeHoechstGroesse, ' ') << "zu groß";
}

void TstAufgabe::schlechteDateien()
{
    QFETCH(QByteArray, daten);
    QFETCH(QString, meldung);
    const AufgabeGelesen g = AufgabeAusDaten(daten);
    QVERIFY(!g.aufgabe);
    // Compares a fragment, so the wording around it may change without touching the rows.
    QVERIFY2(g.fehler.contains(meldung), qPrintable(g.fehler));
}

// Only a regular file of bounded size is read; a link is followed to what it names.
void TstAufgabe::dateiLaden_data()
{
    QTest::addColumn<QString>("ziel"); // relative to a scratch folder unless absolute
    QTest::addColumn<QString>("meldung");
    QTest::newRow("fehlt") << "fehlt.json" << "nicht gefunden";
    QTest::newRow("Ordner") << "." << "keine gewöhnliche Datei";
    // This device delivers bytes without end, so a loader that read until the end of the file
    // would not return.
    QTest::newRow("Gerät") << "/dev/zero" << "keine gewöhnliche Datei";
    QTest::newRow("Verweis auf ein Gerät") << "verweis" << "keine gewöhnliche Datei";
    QTest::newRow("zu groß") << "gross.json" << "zu groß";
    // An empty message marks the row that must load.
    QTest::newRow("gut") << "gut.json" << "";
}

void TstAufgabe::dateiLaden()
{
    QFETCH(QString, ziel);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    // The first argument is the target and the second the link's own path. Link and files are
    // created anew for each row, whichever one it uses.
    QFile::link(QStringLiteral("/dev/zero"), ordner.filePath(QStringLiteral("verweis")));
    {
        QFile gross(ordner.filePath(QStringLiteral("gross.json")));
        QVERIFY(gross.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused.
        gross.write(QByteArray(AufgabeHoechstGroesse + 1, ' '));
        QFile gut(ordner.filePath(QStringLiteral("gut.json")));
        QVERIFY(gut.open(QIODevice::WriteOnly));
        gut.write(m_verborgen);
    }
    const QString pfad = ziel.startsWith(QLatin1Char('/')) ? ziel : ordner.filePath(ziel);
    const AufgabeGelesen g = AufgabeLaden(pfad);
    if (meldung.isEmpty()) {
        QVERIFY2(g.aufgabe, qPrintable(g.fehler));
    } else {
        QVERIFY(!g.aufgabe);
        QVERIFY2(g.fehler.contains(meldung), qPrintable(g.fehler));
    }
}

// Runs without a GUI application, so no display is needed. The moc file included below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstAufgabe)
#include "tst_aufgabe.moc"
