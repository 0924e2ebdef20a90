#include "Csv.h"
#include "Eingabe.h"
#include "Kennzahlen.h"
#include "Skala.h"
#include "Sprache.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QTemporaryFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
    void sprachformate_data();
    void sprachformate();
    void sprachkuerzel_data();
    void sprachkuerzel();
    void cleanup();
};

void TstKern::cleanup() { SpracheSetzen(Sprache::Deutsch); }

// Numbers and CSV files follow the interface language, so that each opens in a
// spreadsheet of that language as it stands; German stays as it always was.
void TstKern::sprachformate_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("ist");
    QTest::addColumn<QString>("soll");
    const int de = int(Sprache::Deutsch), en = int(Sprache::Englisch);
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
    zeile(de, "CSV", "\xEF\xBB\xBF" "Augen;Anzahl;Simuliert\r\n7;80;16,00%\r\n");
    zeile(en, "CSV", "\xEF\xBB\xBF" "Augen,Anzahl,Simuliert\r\n7,80,16.00%\r\n");
    zeile(de, "CSV Trenner im Feld", "\xEF\xBB\xBF\"a;b\";a,b;\"x\"\"y\"\r\n");
    zeile(en, "CSV Trenner im Feld", "\xEF\xBB\xBF" "a;b,\"a,b\",\"x\"\"y\"\r\n");
}

void TstKern::sprachformate()
{
    QFETCH(int, sprache);
    QFETCH(QString, ist);
    QFETCH(QString, soll);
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

void TstKern::sprachkuerzel_data()
{
    QTest::addColumn<QString>("kuerzel");
    QTest::addColumn<int>("sprache"); // -1: none
    QTest::newRow("de") << "de" << int(Sprache::Deutsch);
    QTest::newRow("en") << "en" << int(Sprache::Englisch);
    QTest::newRow("leer") << "" << -1;
    QTest::newRow("EN") << "EN" << -1;
    QTest::newRow("en_US") << "en_US" << -1;
    QTest::newRow("fr") << "fr" << -1;
}

void TstKern::sprachkuerzel()
{
    QFETCH(QString, kuerzel);
    QFETCH(int, sprache);
    const std::optional<Sprache> s = SpracheAusKuerzel(kuerzel);
    QCOMPARE(s ? int(*s) : -1, sprache);
    if (s)
        QCOMPARE(SprachKuerzel(*s), kuerzel);
}

void TstKern::skalaSchritt_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("schritt");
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

void TstKern::prozentText_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("dezimalen");
    QTest::addColumn<QString>("text");
    QTest::newRow("1/6") << double(16.666666f) << 2 << "16,67%";
    QTest::newRow("1/216") << double(0.46296296f) << 2 << "0,46%";
    QTest::newRow("1/8") << double(12.5f) << 2 << "12,50%";
    QTest::newRow("Hälfte weg von null") << 0.125 << 2 << "0,13%";
    QTest::newRow("Hälfte 6,25") << 6.25 << 1 << "6,3%";
    QTest::newRow("hundert") << 100.0 << 2 << "100,00%";
    QTest::newRow("null") << 0.0 << 2 << "0,00%";
    QTest::newRow("drei Dezimalen") << 12.3456 << 3 << "12,346%";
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
    QTest::newRow("negative Null") << -0.001 << "0,00";
    QTest::newRow("5.0985355") << double(5.0985355f) << "5,10";
}

void TstKern::kennzahlText()
{
    QFETCH(double, wert);
    QFETCH(QString, text);
    // Always a comma, whatever the locale.
    const QLocale vorher;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(KennzahlText(wert), text);
    QLocale::setDefault(vorher);
}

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
    QTest::newRow("zu lang") << "99999999999" << int(AnzahlPruefung::AusserhalbBereich) << false << 0;
    QTest::newRow("Vorzeichen") << "-50" << int(AnzahlPruefung::AusserhalbBereich) << false << 0;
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
    if (gelesen)
        QCOMPARE(p.wert, wert);
}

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
    Kennzahlen k;
    k.Haeufigkeit(0, h0);
    k.Wahrscheinlichkeit(0, 0.5L);
    k.Haeufigkeit(1, h1);
    k.Wahrscheinlichkeit(1, 0.5L);
    k.Abschliessen(n);
    QCOMPARE(KennzahlText(k.Mittelwert), mittel);
    QCOMPARE(KennzahlText(k.EmpVarianz), varianz);
    QCOMPARE(KennzahlText(std::sqrt(static_cast<long double>(k.EmpVarianz))), abweichung);
    QCOMPARE(KennzahlText(k.Erwartungswert), QStringLiteral("0,50"));
    QCOMPARE(KennzahlText(k.Varianz), QStringLiteral("0,25"));
    QCOMPARE(KennzahlText(std::sqrt(static_cast<long double>(k.Varianz))), QStringLiteral("0,50"));
}

void TstKern::zufallWiederholbarUndImBereich()
{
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
    Zufall::saeen(7);
    for (int i = 0; i < 60000; ++i) {
        const int z = Zufall::zahl(6);
        QVERIFY(z >= 0 && z < 6);
        ++anzahl[z];
    }
    // Each value close to 10000 (far beyond 5 standard deviations would be a fault).
    for (int z : anzahl)
        QVERIFY2(qAbs(z - 10000) < 500, qPrintable(QString::number(z)));
    QCOMPARE(Zufall::zahl(1), 0);
    QCOMPARE(Zufall::zahl(0), 0);
    // The environment seeds every opening alike.
    qputenv("KUBARIX_SEED", "4711");
    Zufall::saeen();
    const QList<int> b = folge();
    Zufall::saeen();
    QCOMPARE(folge(), b);
}

void TstKern::startwertAusText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<quint64>("wert");
    QTest::newRow("0") << QByteArray("0") << true << quint64(0);
    QTest::newRow("2024") << QByteArray("2024") << true << quint64(2024);
    QTest::newRow("führende Nullen") << QByteArray("007") << true << quint64(7);
    QTest::newRow("größter Wert") << QByteArray("18446744073709551615") << true << quint64(18446744073709551615ULL);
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
    QTemporaryFile protokoll;
    QVERIFY(protokoll.open());
    std::fflush(stderr);
    const int stderrAlt = ::dup(2);
    ::dup2(protokoll.handle(), 2);
    // Opening a window says nothing: no series runs from that seed.
    Zufall::saeen();
    const std::uint64_t benutzt = Zufall::serieSaeen();
    const int erste = Zufall::zahl(1000000);
    std::fflush(stderr);
    ::dup2(stderrAlt, 2);
    ::close(stderrAlt);
    qputenv("KUBARIX_SEED", "4711");
    protokoll.seek(0);
    const QString ausgabe = QString::fromUtf8(protokoll.readAll());

    // The number named is the one the source runs from.
    Zufall::saeen(benutzt);
    QCOMPARE(Zufall::zahl(1000000), erste);
    if (!warnung) {
        QCOMPARE(ausgabe, QString());
        if (!text.isEmpty())
            QCOMPARE(quint64(benutzt), text.toULongLong());
        return;
    }
    QCOMPARE(ausgabe.count(QLatin1Char('\n')), 1);
    QVERIFY2(ausgabe.contains(QStringLiteral("KUBARIX_SEED=„%1“ ist kein gültiger Startwert").arg(QString::fromUtf8(text))),
             qPrintable(ausgabe));
    QVERIFY2(ausgabe.contains(QStringLiteral("diese Serie verwendet den Startwert %1 aus der Uhrzeit").arg(benutzt)),
             qPrintable(ausgabe));
#else
    QSKIP("needs file descriptors to catch standard error");
#endif
}

QTEST_GUILESS_MAIN(TstKern)
#include "tst_kern.moc"
