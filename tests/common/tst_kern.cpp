/*
 * Table-driven checks of number and CSV formatting, chart scales, input checks, random seeding and
 * the chi-square comparison, built on Qt Test. Where a slot has a partner ending in _data, Qt Test
 * calls the partner first to fill a table, then runs the slot once per row, and QFETCH reads the
 * columns back by name and type. Expected texts are written out literally, so a change of
 * rounding, separator or wording shows up as a failed row. The tests share process-wide state: the
 * interface language, Qt's default locale, the random source and the variable KUBARIX_SEED. A test
 * that changes one of these either sets it itself before relying on it or leaves a known value
 * behind.
 */
#include "Csv.h"
#include "Dateihilfe.h"
#include "Eingabe.h"
#include "Kennzahlen.h"
#include "Skala.h"
#include "Sprache.h"
#include "Vergleich.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <cmath>
#include <QtTest>

// Qt Test finds the tests through the meta object, so a new test must be declared under private
// slots to run at all. Slots run in the order of declaration; names ending in _data and cleanup()
// are not run as tests of their own.
class TstKern : public QObject {
    Q_OBJECT
private slots:
    void skalaSchritt_data();
    void skalaSchritt();
    void skalaRunden_data();
    void skalaRunden();
    void skalaMaxMitReserve_data();
    void skalaMaxMitReserve();
    void runden_data();
    void runden();
    void prozentText_data();
    void prozentText();
    void anteilWieProzent_data();
    void anteilWieProzent();
    void kennzahlText_data();
    void kennzahlText();
    void pruefeAnzahl_data();
    void pruefeAnzahl();
    void kennzahlen_data();
    void kennzahlen();
    void nurZiffern_data();
    void nurZiffern();
    void zufallWiederholbarUndImBereich();
    void startwertAusText_data();
    void startwertAusText();
    void startwertAusUmgebung_data();
    void startwertAusUmgebung();
    void vergleich_data();
    void vergleich();
    void vergleichTexte_data();
    void vergleichTexte();
    void vergleichAlsTabelle();
    void sprachformate_data();
    void sprachformate();
    void sprachkuerzel_data();
    void sprachkuerzel();
    void cleanup();
};

// Qt Test calls this after every test function and every data row, failed ones included. A failed
// QCOMPARE returns from its function at once, so resetting the language at the end of a test would
// not be enough; rows that expect a decimal comma rely on German being set again here.
void TstKern::cleanup() { SpracheSetzen(Sprache::Deutsch); }

// Numbers and CSV files follow the interface language, so that each opens in a
// spreadsheet of that language as it stands; German stays as it always was.
void TstKern::sprachformate_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("ist");
    QTest::addColumn<QString>("soll");
    const int de = int(Sprache::Deutsch), en = int(Sprache::Englisch);
    // The tag has two jobs: it completes the row name ("de Prozent") and it goes into the column
    // ist, by which sprachformate() picks the call to make. A tag that matches no branch there
    // ends in the last else, the CSV case with separators in the fields.
    const auto zeile = [](int sprache, const char* tag, const char* soll) {
        QTest::addRow("%s %s", sprache == int(Sprache::Deutsch) ? "de" : "en", tag) << sprache << QString::fromUtf8(tag)
                                                                                << QString::fromUtf8(soll);
    };
    zeile(de, "Prozent", "12,50%");
    zeile(en, "Prozent", "12.50%");
    zeile(de, "Anteil drei Stellen", "49,800%");
    zeile(en, "Anteil drei Stellen", "49.800%");
    zeile(de, "Dezimal", "0,498");
    zeile(en, "Dezimal", "0.498");
    zeile(de, "Kennzahl", "-2,42");
    zeile(en, "Kennzahl", "-2.42");
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows: "\xBFA" would be read as one escape with the A of Augen in it.
    zeile(de, "CSV", "\xEF\xBB\xBF" "Augen;Anzahl;Simuliert\r\n7;80;16,00%\r\n");
    zeile(en, "CSV", "\xEF\xBB\xBF" "Augen,Anzahl,Simuliert\r\n7,80,16.00%\r\n");
    // Only a field that holds the separator of the current language is quoted: German quotes a;b
    // and leaves a,b bare, English does the reverse. A quotation mark inside a field is doubled in
    // both, so x"y becomes "x""y".
    zeile(de, "CSV Trenner im Feld", "\xEF\xBB\xBF\"a;b\";a,b;\"x\"\"y\"\r\n");
    zeile(en, "CSV Trenner im Feld", "\xEF\xBB\xBF" "a;b,\"a,b\",\"x\"\"y\"\r\n");
}

void TstKern::sprachformate()
{
    QFETCH(int, sprache);
    QFETCH(QString, ist);
    QFETCH(QString, soll);
    // The language has to be set before the text is built, since none of the calls below takes it
    // as an argument.
    SpracheSetzen(Sprache(sprache));
    QString text;
    if (ist == QLatin1String("Prozent"))
        text = ProzentText(12.5L);
    else if (ist == QLatin1String("Anteil drei Stellen"))
        text = AnteilText(249, 500, 3);
    else if (ist == QLatin1String("Dezimal"))
        text = DezimalText(0.4983L, 3);
    else if (ist == QLatin1String("Kennzahl"))
        text = KennzahlText(-2.4152L);
    else if (ist == QLatin1String("CSV"))
        text = QString::fromUtf8(CsvText({{QStringLiteral("Augen"), QStringLiteral("Anzahl"), QStringLiteral("Simuliert")},
                                          {QStringLiteral("7"), QStringLiteral("80"), AnteilText(80, 500)}}));
    else
        text = QString::fromUtf8(CsvText({{QStringLiteral("a;b"), QStringLiteral("a,b"), QStringLiteral("x\"y")}}));
    QCOMPARE(text, soll);
}

// A share is written without the detour through a long double; its digits must be
// the same as the long double's in every case, ties between two roundings included.
void TstKern::anteilWieProzent_data()
{
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<QList<int>>("anzahlen");
    QList<int> alle;
    // Counts from 0 up to and including 10000, so the shares run from 0 % to exactly 100 %.
    for (int a = 0; a <= 10000; ++a)
        alle << a;
    QTest::newRow("10000, alle") << 10000 << alle;
    // The first 38 entries are the counts 0 to 37, again up to a full share, but over a divisor
    // that gives periodic decimals.
    QTest::newRow("37, alle") << 37 << alle.mid(0, 38);
    // Odd eighths lie halfway between two whole percents: 1/8 is 12.5 % and 3/8 is 37.5 %. With 0
    // decimals they show which way a tie goes.
    QTest::newRow("8, Halbe") << 8 << QList<int>{1, 3, 5, 7};
    QList<int> gross;
    // The step is 8021947, which gives 250 counts from 0 to 1997464803. The value that ends the
    // loop, 2005486750, still fits an int; a larger bound or step has to keep that so.
    for (int a = 0; a < 2000000000; a += 7919 * 1013)
        gross << a;
    QTest::newRow("2147483647") << 2147483647 << gross;
    // 2000001 of 200000000 is 1,0000005 %: seven digits end on a tie.
    QTest::newRow("Gleichstand") << 200000000 << QList<int>{2000001, 6000003, 1, 199999999, 200000000};
    // Counts above the number of trials give shares over 100 %, such as 4 of 3 = 133.33 %. The
    // largest int times 100 no longer fits an int, so the row also needs wider arithmetic inside
    // AnteilText.
    QTest::newRow("mehr als geplant") << 3 << QList<int>{4, 300, 3000000, 2147483647};
    // Negative shares must keep sign and rounding in step with ProzentText. The smallest value is
    // the negated largest int, whose absolute value still fits an int.
    QTest::newRow("negativ") << 7 << QList<int>{-1, -7, -2147483647};
}

void TstKern::anteilWieProzent()
{
    QFETCH(int, wiederholungen);
    QFETCH(QList<int>, anzahlen);
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        SpracheSetzen(sprache);
        for (int a : std::as_const(anzahlen))
            for (int dezimalen = 0; dezimalen <= 3; ++dezimalen) {
                // The cast comes before the division; without it 1 / 8 would be an integer
                // division and give 0. The order, first divide and then times 100, is the
                // reference the digits are held to.
                const QString soll =
                    ProzentText(static_cast<long double>(a) / wiederholungen * 100, dezimalen);
                QCOMPARE(AnteilText(a, wiederholungen, dezimalen), soll);
            }
    }
}

void TstKern::sprachkuerzel_data()
{
    QTest::addColumn<QString>("kuerzel");
    QTest::addColumn<int>("sprache"); // -1: none
    QTest::newRow("de") << "de" << int(Sprache::Deutsch);
    QTest::newRow("en") << "en" << int(Sprache::Englisch);
    QTest::newRow("leer") << "" << -1;
    // The match is exact: capitals and a territory suffix give no language instead of falling back
    // to English.
    QTest::newRow("EN") << "EN" << -1;
    QTest::newRow("en_US") << "en_US" << -1;
    QTest::newRow("fr") << "fr" << -1;
}

void TstKern::sprachkuerzel()
{
    QFETCH(QString, kuerzel);
    QFETCH(int, sprache);
    const std::optional<Sprache> s = SpracheAusKuerzel(kuerzel);
    // A missing language becomes -1, so one comparison covers both the found and the refused
    // codes.
    QCOMPARE(s ? int(*s) : -1, sprache);
    // For a known code the way back must give the same text, which keeps the two functions inverse
    // to each other.
    if (s)
        QCOMPARE(SprachKuerzel(*s), kuerzel);
}

void TstKern::skalaSchritt_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("schritt");
    // The rows agree with a tenth of n, rounded up to a number with one leading digit: 101 gives
    // 10.1 and so 20, 5001 gives 500.1 and so 600, 9001 gives 900.1 and so 1000. The pairs 10/11,
    // 20/21, 100/101 and 1000/1001 sit on both sides of a jump. For n = 0 the step is 1, not 0.
    const int faelle[][2] = {{0, 1},    {10, 1},    {11, 2},     {20, 2},     {21, 3},      {90, 9},
                             {100, 10}, {101, 20},  {200, 20},   {201, 30},   {1000, 100},  {1001, 200},
                             {1700, 200}, {5001, 600}, {9001, 1000}, {10000, 1000}};
    for (const auto& f : faelle)
        QTest::addRow("%d", f[0]) << f[0] << f[1];
}

void TstKern::skalaSchritt()
{
    QFETCH(int, n);
    QFETCH(int, schritt);
    QCOMPARE(SkalaSchritt(n), schritt);
}

void TstKern::skalaRunden_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("ende");
    // The ends are 1, 2, 2.5 or 5 times a power of ten, and at least 10. A value that is already
    // such an end stays (25, 250, 10000), while one more moves on to the next: 26 gives 50 and 251
    // gives 500.
    const int faelle[][2] = {{0, 10},    {10, 10},   {11, 20},     {20, 20},     {21, 25},     {25, 25},
                             {26, 50},   {30, 50},   {60, 100},    {201, 250},   {250, 250},   {251, 500},
                             {3000, 5000}, {6000, 10000}, {10000, 10000}};
    for (const auto& f : faelle)
        QTest::addRow("%d", f[0]) << f[0] << f[1];
}

void TstKern::skalaRunden()
{
    QFETCH(int, m);
    QFETCH(int, ende);
    QCOMPARE(SkalaRunden(m), ende);
}

// The reserve is not one fixed percentage: in the worked rows 23.8 is 17 · 1.4, 60 is 50 · 1.2 and
// 183.7 is 167 · 1.1.
void TstKern::skalaMaxMitReserve_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("wiederholungen");
    QTest::addColumn<int>("skalaMax");
    // 100 throws of one die: N = 17, 23.8 → 24, step 3 → 50.
    QTest::newRow("100 Würfe") << 17 << 100 << 50;
    // 1000 throws: N = 167, 183.7 → 184, step 20 → 200.
    QTest::newRow("1000 Würfe") << 167 << 1000 << 200;
    // 10000 throws of three dice: N = 1250 → 2000.
    QTest::newRow("10000 drei Würfel") << 1250 << 10000 << 2000;
    // 10 throws: N = 2, 2.8 → 3 → step 1 → 10.
    QTest::newRow("10 Würfe") << 2 << 10 << 10;
    // One coin, 100 throws: N = 50, 60 → 100.
    QTest::newRow("eine Münze") << 50 << 100 << 100;
    // The rows named Grenze take counts at or just past 20, 50 and 200, so that a shifted limit
    // can show in the result.
    QTest::newRow("Grenze 20/21") << 21 << 1000 << 50;
    QTest::newRow("Grenze 50/51") << 51 << 1000 << 100;
    QTest::newRow("Grenze 200/201") << 201 << 10000 << 500;
    QTest::newRow("Grenze 200") << 200 << 10000 << 500;
}

void TstKern::skalaMaxMitReserve()
{
    QFETCH(int, n);
    QFETCH(int, wiederholungen);
    QFETCH(int, skalaMax);
    QCOMPARE(SkalaMaxMitReserve(n, wiederholungen), skalaMax);
}

// Ties go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where std::round would give 1 and 3.
// The halves used here are exact in binary, so they are real ties.
void TstKern::runden_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("ganz");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("33.5") << 33.5 << 34;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("23.8") << 23.8 << 24;
}

void TstKern::runden()
{
    QFETCH(double, x);
    QFETCH(int, ganz);
    QCOMPARE(Runden(x), ganz);
}

// Here ties go away from zero, unlike in runden_data(): 0.125 gives 0,13, where the even neighbour
// would be 0,12. The two rules must not be merged into one helper.
void TstKern::prozentText_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("dezimalen");
    QTest::addColumn<QString>("text");
    // The float literal is widened on purpose: it carries the error of single precision, and the
    // text must still be that of the exact fraction.
    QTest::newRow("1/6") << double(16.666666f) << 2 << "16,67%";
    QTest::newRow("1/216") << double(0.46296296f) << 2 << "0,46%";
    QTest::newRow("1/8") << double(12.5f) << 2 << "12,50%";
    QTest::newRow("Hälfte weg von null") << 0.125 << 2 << "0,13%";
    QTest::newRow("Hälfte 6,25") << 6.25 << 1 << "6,3%";
    QTest::newRow("hundert") << 100.0 << 2 << "100,00%";
    QTest::newRow("null") << 0.0 << 2 << "0,00%";
    QTest::newRow("drei Dezimalen") << 12.3456 << 3 << "12,346%";
    // The carry runs through all digits and adds a place before the comma.
    QTest::newRow("Übertrag") << 99.999 << 2 << "100,00%";
    QTest::newRow("sehr klein") << 0.0001 << 2 << "0,00%";
    QTest::newRow("halbe Einheit klein") << 0.005 << 2 << "0,01%";
    // Seven significant digits first: 1.0049999 becomes 1.005, then 1.01.
    QTest::newRow("sieben Stellen") << 1.00499999 << 2 << "1,01%";
}

void TstKern::prozentText()
{
    QFETCH(double, wert);
    QFETCH(int, dezimalen);
    QFETCH(QString, text);
    QCOMPARE(ProzentText(wert, dezimalen), text);
}

void TstKern::kennzahlText_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << 2.5 << "2,50";
    QTest::newRow("negativ") << -0.126 << "-0,13";
    // A value that rounds to zero loses its sign; -0,00 must not appear.
    QTest::newRow("negative Null") << -0.001 << "0,00";
    QTest::newRow("5.0985355") << double(5.0985355f) << "5,10";
}

void TstKern::kennzahlText()
{
    QFETCH(double, wert);
    QFETCH(QString, text);
    // Always a comma, whatever the locale.
    const QLocale vorher;
    // The C locale writes a decimal point, so a KennzahlText that took its format from the default
    // locale would give 2.50 here instead of 2,50.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(KennzahlText(wert), text);
    QLocale::setDefault(vorher);
}

// The column gelesen is separate from the result: "9" and "1a0" are both AusserhalbBereich, but
// only the first was read as a number. Both limits, 10 and 10000, belong to the range.
void TstKern::pruefeAnzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<bool>("gelesen");
    QTest::addColumn<int>("wert");
    QTest::newRow("9") << "9" << int(AnzahlPruefung::AusserhalbBereich) << true << 9;
    QTest::newRow("10") << "10" << int(AnzahlPruefung::Gueltig) << true << 10;
    QTest::newRow("10000") << "10000" << int(AnzahlPruefung::Gueltig) << true << 10000;
    QTest::newRow("10001") << "10001" << int(AnzahlPruefung::AusserhalbBereich) << true << 10001;
    QTest::newRow("leer") << "" << int(AnzahlPruefung::Leer) << false << 0;
    QTest::newRow("0010") << "0010" << int(AnzahlPruefung::Gueltig) << true << 10;
    QTest::newRow("0") << "0" << int(AnzahlPruefung::AusserhalbBereich) << true << 0;
    QTest::newRow("Buchstaben") << "1a0" << int(AnzahlPruefung::AusserhalbBereich) << false << 0;
    // The number does not fit an int, so it counts as not read, unlike 10001, which is read and
    // merely too large.
    QTest::newRow("zu lang") << "99999999999" << int(AnzahlPruefung::AusserhalbBereich) << false << 0;
    QTest::newRow("Vorzeichen") << "-50" << int(AnzahlPruefung::AusserhalbBereich) << false << 0;
    // PruefeAnzahl does not strip spaces; NurZiffern, tested below, does.
    QTest::newRow("Leerzeichen") << " 50" << int(AnzahlPruefung::AusserhalbBereich) << false << 0;
}

void TstKern::pruefeAnzahl()
{
    QFETCH(QString, text);
    QFETCH(int, ergebnis);
    QFETCH(bool, gelesen);
    QFETCH(int, wert);
    const AnzahlPruefung p = PruefeAnzahl(text, 10, 10000);
    QCOMPARE(int(p.ergebnis), ergebnis);
    QCOMPARE(p.gelesen, gelesen);
    // Rows that were not read carry 0 in wert only to fill the column; the value is not checked
    // for them.
    if (gelesen)
        QCOMPARE(p.wert, wert);
}

// White space is dropped wherever it stands, the digits 0 to 9 are kept, and one other character
// refuses the whole text. Empty text is accepted and gives an empty string, which is not the same
// as no result.
void TstKern::nurZiffern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("ziffern");
    QTest::newRow("Ziffern") << "0123456789" << true << "0123456789";
    QTest::newRow("leer") << "" << true << "";
    QTest::newRow("Leerzeichen davor") << " 50" << true << "50";
    QTest::newRow("Tabulator und Zeilenende") << "\t50\r\n" << true << "50";
    QTest::newRow("geschütztes Leerzeichen") << QStringLiteral("1\u00A0000") << true << "1000";
    QTest::newRow("Buchstabe dazwischen") << "12a4" << false << "";
    QTest::newRow("Vorzeichen") << "+5" << false << "";
    QTest::newRow("Minus") << "-5" << false << "";
    QTest::newRow("Punkt") << "1.000" << false << "";
    // Unicode counts these as decimal digits, so a check with QChar::isDigit would let them
    // through; only ASCII digits are wanted.
    QTest::newRow("arabisch-indische Ziffern") << QStringLiteral("\u0663\u0660") << false << "";
    QTest::newRow("hochgestellte Zwei") << QStringLiteral("1\u00B2") << false << "";
}

void TstKern::nurZiffern()
{
    QFETCH(QString, text);
    QFETCH(bool, angenommen);
    QFETCH(QString, ziffern);
    const std::optional<QString> ergebnis = NurZiffern(text);
    QCOMPARE(ergebnis.has_value(), angenommen);
    if (angenommen)
        QCOMPARE(*ergebnis, ziffern);
}

void TstKern::kennzahlen_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("h1");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("mittel");
    QTest::addColumn<QString>("varianz");
    QTest::addColumn<QString>("abweichung");
    // One coin, 10 trials, 7 heads (x = 1).
    QTest::newRow("7 von 10") << 3 << 7 << 10 << "0,70" << "0,21" << "0,46";
    // Ended with ESC after 40 of 100, all heads: still divided by 100.
    QTest::newRow("40 von 100") << 0 << 40 << 100 << "0,40" << "0,24" << "0,49";
    // Every trial the same outcome: exactly no spread.
    QTest::newRow("alle gleich") << 0 << 10 << 10 << "1,00" << "0,00" << "0,00";
}

void TstKern::kennzahlen()
{
    QFETCH(int, h0);
    QFETCH(int, h1);
    QFETCH(int, n);
    QFETCH(QString, mittel);
    QFETCH(QString, varianz);
    QFETCH(QString, abweichung);
    // Counts and probabilities go in per outcome, then Abschliessen(n) gets the number of trials
    // to divide by, and only after that are the figures read.
    Kennzahlen k;
    k.Haeufigkeit(0, h0);
    k.Wahrscheinlichkeit(0, 0.5L);
    k.Haeufigkeit(1, h1);
    k.Wahrscheinlichkeit(1, 0.5L);
    k.Abschliessen(n);
    QCOMPARE(KennzahlText(k.Mittelwert), mittel);
    QCOMPARE(KennzahlText(k.EmpVarianz), varianz);
    QCOMPARE(KennzahlText(std::sqrt(static_cast<long double>(k.EmpVarianz))), abweichung);
    // The theoretical figures depend on the probabilities alone, so they are the same for every
    // row: 0 · 0.5 + 1 · 0.5 = 0.5 and 0.5 − 0.5² = 0.25.
    QCOMPARE(KennzahlText(k.Erwartungswert), QStringLiteral("0,50"));
    QCOMPARE(KennzahlText(k.Varianz), QStringLiteral("0,25"));
    QCOMPARE(KennzahlText(std::sqrt(static_cast<long double>(k.Varianz))), QStringLiteral("0,50"));
}

void TstKern::zufallWiederholbarUndImBereich()
{
    // Draws 200 values and so moves the shared source on. Two calls give the same list only if the
    // source is seeded alike before each of them.
    auto folge = [] {
        QList<int> z;
        for (int i = 0; i < 200; ++i)
            z.append(Zufall::zahl(6));
        return z;
    };
    Zufall::saeen(99);
    const QList<int> a = folge();
    Zufall::saeen(99);
    QCOMPARE(folge(), a);
    int anzahl[6] = {};
    // With a fixed seed the counts are the same on every run, so the limit below cannot fail by
    // chance now and then. For 60000 draws one standard deviation is √(60000 · 1/6 · 5/6) ≈ 91,
    // which puts 500 at about 5.5 of them.
    Zufall::saeen(7);
    for (int i = 0; i < 60000; ++i) {
        const int z = Zufall::zahl(6);
        QVERIFY(z >= 0 && z < 6);
        ++anzahl[z];
    }
    // Each value close to 10000 (far beyond 5 standard deviations would be a fault).
    for (int z : anzahl)
        QVERIFY2(qAbs(z - 10000) < 500, qPrintable(QString::number(z)));
    // A range of one value leaves only 0, and an empty range gives 0 as well.
    QCOMPARE(Zufall::zahl(1), 0);
    QCOMPARE(Zufall::zahl(0), 0);
    // The environment seeds every opening alike.
    qputenv("KUBARIX_SEED", "4711");
    // Without an argument the seed comes from KUBARIX_SEED. The variable stays set for the rest of
    // the process.
    Zufall::saeen();
    const QList<int> b = folge();
    Zufall::saeen();
    QCOMPARE(folge(), b);
}

// The text must consist of decimal digits from start to end and fit 64 bits without a sign. Signs,
// spaces, exponents and a hexadecimal prefix are refused, and nothing is cut off to rescue a
// number: 42abc is not 42.
void TstKern::startwertAusText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<quint64>("wert");
    QTest::newRow("0") << QByteArray("0") << true << quint64(0);
    QTest::newRow("2024") << QByteArray("2024") << true << quint64(2024);
    QTest::newRow("führende Nullen") << QByteArray("007") << true << quint64(7);
    QTest::newRow("größter Wert") << QByteArray("18446744073709551615") << true << quint64(18446744073709551615ULL);
    // This is 2^64; arithmetic that wraps round would turn it into a valid looking 0.
    QTest::newRow("eins zu groß") << QByteArray("18446744073709551616") << false << quint64(0);
    QTest::newRow("viel zu groß") << QByteArray("99999999999999999999999") << false << quint64(0);
    QTest::newRow("leer") << QByteArray("") << false << quint64(0);
    QTest::newRow("Buchstaben") << QByteArray("abc") << false << quint64(0);
    QTest::newRow("Zahl mit Rest") << QByteArray("42abc") << false << quint64(0);
    QTest::newRow("sechzehnerbasiert") << QByteArray("0x10") << false << quint64(0);
    QTest::newRow("negativ") << QByteArray("-5") << false << quint64(0);
    QTest::newRow("Pluszeichen") << QByteArray("+5") << false << quint64(0);
    QTest::newRow("Leerzeichen davor") << QByteArray(" 5") << false << quint64(0);
    QTest::newRow("Leerzeichen danach") << QByteArray("5 ") << false << quint64(0);
    QTest::newRow("Exponent") << QByteArray("1e3") << false << quint64(0);
}

void TstKern::startwertAusText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, gueltig);
    QFETCH(quint64, wert);
    // The view points into text without copying it, with the size given explicitly; text has to
    // outlive the call.
    const auto ergebnis = Zufall::startwertAusText(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(ergebnis.has_value(), gueltig);
    if (gueltig)
        QCOMPARE(quint64(*ergebnis), wert);
}

void TstKern::startwertAusUmgebung_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("warnung");
    QTest::newRow("Zahl") << QByteArray("2024") << false;
    // An empty variable counts as no wish for a seed, so it stays silent, although
    // startwertAusText() refuses the same empty text.
    QTest::newRow("gesetzt, aber leer") << QByteArray("") << false;
    QTest::newRow("Buchstaben") << QByteArray("abc") << true;
    QTest::newRow("Zahl mit Rest") << QByteArray("42abc") << true;
    QTest::newRow("sechzehnerbasiert") << QByteArray("0x10") << true;
    QTest::newRow("negativ") << QByteArray("-5") << true;
    QTest::newRow("zu groß") << QByteArray("18446744073709551616") << true;
}

// A seed that is no seed is said on standard error, with the seed the series really uses.
void TstKern::startwertAusUmgebung()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, text);
    QFETCH(bool, warnung);
    qputenv("KUBARIX_SEED", text);
    // The capture starts before both seeding calls. The check for exactly one line break further
    // down therefore also shows that saeen() itself wrote nothing.
    Fehlerausgabe fehler;
    // If nothing were captured, ausgabe would be empty and the rows that expect silence would pass
    // without having tested anything.
    QVERIFY(fehler.faengt());
    // Opening a window says nothing: no series runs from that seed.
    Zufall::saeen();
    const std::uint64_t benutzt = Zufall::serieSaeen();
    const int erste = Zufall::zahl(1000000);
    const QString ausgabe = fehler.text();
    // The seed goes back to the usual value before the first comparison, since a failed one leaves
    // the function at once.
    qputenv("KUBARIX_SEED", "4711");

    // The number named is the one the source runs from.
    Zufall::saeen(benutzt);
    QCOMPARE(Zufall::zahl(1000000), erste);
    if (!warnung) {
        QCOMPARE(ausgabe, QString());
        // With an empty variable the seed does not come from the text, so there is no number to
        // compare it with.
        if (!text.isEmpty())
            QCOMPARE(quint64(benutzt), text.toULongLong());
        return;
    }
    QCOMPARE(ausgabe.count(QLatin1Char('\n')), 1);
    // The message must quote the refused text as it was set. The German wording holds because
    // cleanup() leaves German set after the preceding row.
    QVERIFY2(ausgabe.contains(QStringLiteral("KUBARIX_SEED=„%1“ ist kein gültiger Startwert").arg(QString::fromUtf8(text))),
             qPrintable(ausgabe));
    QVERIFY2(ausgabe.contains(QStringLiteral("diese Serie verwendet den Startwert %1 aus der Uhrzeit").arg(benutzt)),
             qPrintable(ausgabe));
#else
    QSKIP("needs file descriptors to catch standard error");
#endif
}

// Makes the list usable as a column type in addColumn and QFETCH, which pass values through Qt's
// meta types. It stands outside the unnamed namespace and ahead of its first use in
// vergleich_data().
Q_DECLARE_METATYPE(QList<long double>)

namespace {
// Labels the outcomes 0, 1, 2 and so on. The length of p decides: value(i) gives 0 where anzahl is
// shorter, and counts past the end of p are ignored.
QList<VergleichsWert> werteAus(const QList<long double>& p, const QList<int>& anzahl)
{
    QList<VergleichsWert> w;
    for (int i = 0; i < p.size(); ++i)
        w << VergleichsWert{QString::number(i), p[i], anzahl.value(i)};
    return w;
}

QList<long double> gleich(int n)
{
    return QList<long double>(n, 1.0L / n);
}

// Gives n + 1 probabilities, for 0 to n heads with a fair coin.
QList<long double> binomial(int n)
{
    QList<long double> p;
    long double c = 1;
    for (int k = 0; k <= n; ++k) {
        p << c / std::pow(2.0L, n);
        // Steps from one binomial coefficient to the next, for n = 10: 1, 10, 45, 120. Multiplying
        // before dividing keeps each step a whole number: 10 · 9 / 2 = 45.
        c = c * (n - k) / (k + 1);
    }
    return p;
}
} // namespace

// References from the closed forms of the chi-squared survival function (even
// degrees: e^(−x/2) Σ (x/2)^k / k!; odd: erfc plus a finite sum), computed in
// Python with exact fractions for χ², not by this code.
void TstKern::vergleich_data()
{
    QTest::addColumn<QList<long double>>("p");
    QTest::addColumn<QList<int>>("anzahl");
    QTest::addColumn<int>("n");
    // Outcomes with probability 0 get no row, and df is one less than zeilen throughout the table.
    // The column wenig is true for an expected count of 4 and false for one of 5.
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<double>("chi");
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("pWert");
    QTest::addColumn<bool>("wenig");
    QTest::addColumn<int>("unmoeglich");

    QList<long double> sechser;
    for (int k = 1; k <= 18; ++k)
        sechser << std::pow(5.0L / 6, k - 1) / 6;
    // The last entry takes the rest, no six in 18 throws. Without it the sum would fall short of 1
    // by (5/6)^18, about 0.04, and the check of pSumme would fail.
    sechser << std::pow(5.0L / 6, 18);
    QList<long double> zwei;
    // Two dice: 1/36 for the sum 2, rising to 6/36 for 7 and back to 1/36 for 12.
    for (int s = 2; s <= 12; ++s)
        zwei << (6 - std::abs(s - 7)) / 36.0L;

    // Ten of each are expected: (25 + 4 + 1 + 4 + 0 + 100) / 10 = 13.4.
    QTest::newRow("fairer Würfel 5 8 9 8 10 20")
        << gleich(6) << QList<int>{5, 8, 9, 8, 10, 20} << 60 << 6 << 13.4 << 5 << 0.019905220334774376 << false << 0;
    QTest::newRow("Münze 50 zu 50") << gleich(2) << QList<int>{50, 50} << 100 << 2 << 0.0 << 1 << 1.0 << false << 0;
    QTest::newRow("zwei Würfel, Augensummen")
        << zwei << QList<int>{3, 5, 8, 10, 14, 17, 15, 11, 8, 6, 3} << 100 << 11 << 0.362 << 10 << 0.9999986073303142
        << true << 0;
    QTest::newRow("bis zum ersten Sechser, >18 als Rest")
        << sechser << QList<int>{18, 14, 12, 9, 8, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1, 1, 0, 1, 9} << 100 << 19
        << 9.793088401442802 << 18 << 0.9384507077454314 << true << 0;
    QTest::newRow("zehn Münzen") << binomial(10) << QList<int>{0, 2, 5, 12, 20, 25, 19, 11, 4, 2, 0} << 100 << 11
                                 << 2.6397460317460317 << 10 << 0.9886790527189041 << true << 0;
    QTest::newRow("Glücksrad 120 100 80 60")
        << QList<long double>{120 / 360.0L, 100 / 360.0L, 80 / 360.0L, 60 / 360.0L} << QList<int>{170, 140, 100, 90}
        << 500 << 4 << 1.72 << 3 << 0.6324965302163577 << false << 0;
    // With 1000/37 expected per number, χ² is 1000² / (1000/37) − 1000 = 36000; p is far too small
    // for a double and is given as 0.
    QTest::newRow("Roulette, eine Zahl 1000-mal")
        << gleich(37) << (QList<int>{1000} + QList<int>(36, 0)) << 1000 << 37 << 36000.0 << 36 << 0.0 << false << 0;
    // 2 red, 3 black, two draws without replacement: RR 1/10, RS, SR, SS 3/10 each.
    QTest::newRow("Urne, zweimal ohne Zurücklegen")
        << QList<long double>{0.1L, 0.3L, 0.3L, 0.3L} << QList<int>{12, 25, 33, 30} << 100 << 4
        << 1.5333333333333334 << 3 << 0.6745986568123938 << false << 0;
    QTest::newRow("Galtonbrett, zehn Reihen")
        << binomial(10) << QList<int>{1, 12, 40, 125, 200, 250, 210, 120, 50, 14, 2} << 1024 << 11
        << 4.811507936507937 << 10 << 0.9034084301276187 << true << 0;
    // Here n is the number of throws made, not the number planned: 7/6 expected per face, so χ² =
    // 11 · 6/7 − 7 ≈ 2.43.
    QTest::newRow("mit ESC abgebrochen nach 7 von 600")
        << gleich(6) << QList<int>{2, 1, 0, 1, 2, 1} << 7 << 6 << 2.4285714285714284 << 5 << 0.7872118138839402
        << true << 0;
    QTest::newRow("Sektor von 0° fällt weg") << QList<long double>{0.5L, 0.5L, 0} << QList<int>{3, 5, 0} << 8 << 2
                                             << 0.5 << 1 << 0.4795001221869535 << true << 0;
    // The hit on the impossible outcome does not enter χ², which is (1 + 0) / 4 = 0.25 from the
    // two others; it is reported in unmoeglich instead.
    QTest::newRow("Zählung bei p = 0 ist ein Modellfehler")
        << QList<long double>{0.5L, 0.5L, 0} << QList<int>{3, 4, 1} << 8 << 2 << 0.25 << 1 << 0.6170750774519738
        << true << 1;
    QTest::newRow("nur ein mögliches Ergebnis") << QList<long double>{1, 0} << QList<int>{5, 0} << 5 << 1 << 0.0 << 0
                                                << 1.0 << false << 0;
    // With no trials the expected counts are 0, and the result must be χ² = 0 and p = 1 rather
    // than a division of 0 by 0.
    QTest::newRow("noch kein Versuch") << gleich(2) << QList<int>{0, 0} << 0 << 2 << 0.0 << 1 << 1.0 << true << 0;
}

void TstKern::vergleich()
{
    QFETCH(QList<long double>, p);
    QFETCH(QList<int>, anzahl);
    QFETCH(int, n);
    QFETCH(int, zeilen);
    QFETCH(double, chi);
    QFETCH(int, df);
    QFETCH(double, pWert);
    QFETCH(bool, wenig);
    QFETCH(int, unmoeglich);
    const Vergleich v = VergleichBerechnen(werteAus(p, anzahl), n);
    QCOMPARE(v.zeilen.size(), zeilen);
    QCOMPARE(v.freiheitsgrade, df);
    QCOMPARE(v.wenigErwartet, wenig);
    QCOMPARE(v.unmoeglich, unmoeglich);
    QVERIFY(std::abs(v.pSumme - 1) < 1e-15L);
    // Relative error, or the absolute one where the expected value is 0 and a division would be
    // impossible.
    const auto relativ = [](long double ist, long double soll) {
        return soll == 0 ? std::abs(ist) : std::abs(ist - soll) / std::abs(soll);
    };
    QVERIFY2(relativ(v.chiQuadrat, chi) < 1e-9L, qPrintable(QString::number(double(v.chiQuadrat), 'g', 17)));
    // For an expected p of practically 0 the value itself must vanish; the absolute fallback in
    // relativ would already be content with 1e-7.
    QVERIFY2(pWert < 1e-300 ? v.pWert < 1e-300 : relativ(v.pWert, pWert) < 1e-6L,
             qPrintable(QString::number(v.pWert, 'g', 17)));
    // Expected counts add up to the trials on the possible outcomes.
    long double erwartet = 0;
    for (const VergleichsZeile& z : v.zeilen) {
        QVERIFY(n == 0 || z.erwartet > 0);
        erwartet += z.erwartet;
    }
    QVERIFY(std::abs(erwartet - n) < 1e-9L);
}

void TstKern::vergleichTexte_data()
{
    QTest::addColumn<QList<int>>("anzahl");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("chi");
    QTest::addColumn<QString>("pText");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("hinweis");
    // The sentence is of the simulated share: "etwa" where it is a share, exact
    // words where every series ties (χ² = 0, a single throw) or none comes near.
    QTest::newRow("fairer Würfel") << QList<int>{5, 8, 9, 8, 10, 20} << 60 << "13,40" << "0,0199"
                                   << "in etwa 1,9\u00A0% aller Serien von 60 Versuchen vor." << "";
    QTest::newRow("genau getroffen") << QList<int>{10, 10, 10, 10, 10, 10} << 60 << "0,00" << "1,0000"
                                     << "in allen 10\u00A0000 simulierten Serien von 60 Versuchen vor." << "";
    // The text is only a beginning, because the share comes from simulated series and its further
    // digits are not fixed here.
    QTest::newRow("unter einem Prozent") << QList<int>{0, 10, 10, 10, 10, 20} << 60 << "20,00" << "0,0012"
                                         << "in etwa 0,1" << "";
    // A p that would be shown as 0,0000 is given as a bound instead, so it does not read as
    // impossible.
    QTest::newRow("kleinster Wert") << QList<int>{60, 0, 0, 0, 0, 0} << 60 << "300,00" << "< 0,0001"
                                    << "in keiner der 10\u00A0000 simulierten Serien von 60 Versuchen vor" << "";
    // Any single throw gives χ² = 1 / (1/6) − 1 = 5, so every simulated series ties and the share
    // is total, while the approximation says 0,4159. That gap is what the hint about reliability
    // is for.
    QTest::newRow("ein Versuch") << QList<int>{1, 0, 0, 0, 0, 0} << 1 << "5,00" << "0,4159"
                                 << "in allen 10\u00A0000 simulierten Serien von einem Versuch vor." << "nicht zuverlässig";
}

void TstKern::vergleichTexte()
{
    QFETCH(QList<int>, anzahl);
    QFETCH(int, n);
    QFETCH(QString, chi);
    QFETCH(QString, pText);
    QFETCH(QString, satz);
    QFETCH(QString, hinweis);
    const Vergleich v = VergleichBerechnen(werteAus(gleich(6), anzahl), n);
    QCOMPARE(v.chiText(), chi);
    QCOMPARE(v.pText(), pText);
    QVERIFY2(v.satz().startsWith(QStringLiteral("Eine mindestens so große Abweichung ")), qPrintable(v.satz()));
    QVERIFY2(v.satz().contains(satz), qPrintable(v.satz()));
    // An empty column demands that there is no hint at all; contains() with an empty string would
    // be true for any text.
    if (hinweis.isEmpty())
        QVERIFY(v.hinweise().isEmpty());
    else
        QVERIFY(v.hinweise().join(' ').contains(hinweis));
}

// The table a spreadsheet gets: title, header, rows, sum row, degrees of freedom,
// χ², the simulated share and its series, the approximation and the sentence,
// every number with the decimal comma.
void TstKern::vergleichAlsTabelle()
{
    // The seventh outcome has probability 0 and no hits, so it must leave no trace: the table has
    // six outcome rows, and there are 5 degrees of freedom.
    const Vergleich v = VergleichBerechnen(
        {{"1", 1.0L / 6, 5}, {"2", 1.0L / 6, 8}, {"3", 1.0L / 6, 9}, {"4", 1.0L / 6, 8}, {"5", 1.0L / 6, 10},
         {"6", 1.0L / 6, 20}, {"unmöglich", 0, 0}},
        60);
    const QList<QStringList> t = v.alsText();
    QCOMPARE(t.size(), 1 + 1 + 6 + 1 + 6);
    QCOMPARE(t[0], QStringList{"Vergleich mit der Theorie"});
    QCOMPARE(t[1], (QStringList{"Ergebnis", "Anzahl H", "Erwartet n·p", "Beitrag (H − n·p)²/(n·p)"}));
    // The contribution is (5 − 10)² / 10 = 2.5.
    QCOMPARE(t[2], (QStringList{"1", "5", "10,00", "2,50"}));
    QCOMPARE(t[7], (QStringList{"6", "20", "10,00", "10,00"}));
    QCOMPARE(t[8], (QStringList{"Summe", "60", "60", "13,40"}));
    QCOMPARE(t[9], (QStringList{"Freiheitsgrade", "5"}));
    QCOMPARE(t[10], (QStringList{"χ²", "13,40"}));
    // The share is simulated, so the cell is compared with the object's own text; only its
    // beginning is fixed, close to the approximation of 0,0199.
    QCOMPARE(t[11], (QStringList{"Anteil der simulierten Serien mit mindestens so großem χ²", v.anteilText()}));
    QVERIFY(v.anteilText().startsWith("0,01"));
    // The cell holds the bare number, whereas the sentence groups the same 10000 with a no-break
    // space.
    QCOMPARE(t[12], (QStringList{"Simulierte Serien", "10000"}));
    QCOMPARE(t[13], (QStringList{"Näherung (χ²-Verteilung)", "0,0199"}));
    QCOMPARE(t[14], (QStringList{"In Worten", v.satz()}));
    // The dialog's rows: the outcomes and the sum row, the same texts.
    QCOMPARE(v.zeilenText(), t.mid(2, 7));
}

// Starts the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT that is defined in a .cpp needs its generated code in the same
// translation unit.
QTEST_GUILESS_MAIN(TstKern)
#include "tst_kern.moc"
