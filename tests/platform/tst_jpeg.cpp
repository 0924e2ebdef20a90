/*
 * Checks writing, reading and colour keying of pictures by Jpeg, partly by reading written files
 * back and partly by taking their bytes apart. initTestCase writes one real file and keeps its
 * bytes in m_gueltig, from which the damaged variants are cut, so it must run before
 * beschaedigt_data. Pixels are compared with a tolerance because JPEG loses detail. The failure
 * tests also demand a message that names the path, and that a failed write leaves the folder as it
 * was. Each test works in its own temporary folder, which vanishes with its QTemporaryDir.
 */
#include "Jpeg.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "Dateihilfe.h"

namespace {

// 16×8 greyscale JPEG (one component) made with cjpeg -grayscale: left half 40, right half 200.
const QByteArray grauJpeg = QByteArray::fromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb0043000101010101010101010101010101010101010101010101"
    "0101010101010101010101010101010101010101010101010101010101010101010101010101010101ffc0000b080008"
    "001001011100ffc4001f0000010501010101010100000000000000000102030405060708090a0bffc400b51000020103"
    "03020403050504040000017d01020300041105122131410613516107227114328191a1082342b1c11552d1f024336272"
    "82090a161718191a25262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475"
    "767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9"
    "cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffda0008010100003f00fe4febfd402bffd9");

// marker is the second byte of the marker, after the 0xFF. inhalt starts behind the two length
// bytes, so offsets into it are 4 less than from the start of the marker.
struct Segment {
    int marker;
    QByteArray inhalt;
};

// Header segments up to and including SOS; entropy data after it is skipped.
QList<Segment> kopfsegmente(const QByteArray& d)
{
    QList<Segment> liste;
    // Without the start marker the list stays empty, which the caller has to check before using
    // first() or last().
    if (d.size() < 2 || quint8(d[0]) != 0xFF || quint8(d[1]) != 0xD8)
        return liste;
    qsizetype pos = 2;
    while (pos + 4 <= d.size() && quint8(d[pos]) == 0xFF) {
        const int marker = quint8(d[pos + 1]);
        // The length counts its own two bytes but not the marker. With a first segment of length
        // 16 at position 2, the content is 14 bytes from position 6 and the next marker stands at
        // 2 + 2 + 16 = 20.
        const int laenge = (quint8(d[pos + 2]) << 8) | quint8(d[pos + 3]);
        liste.append({marker, d.mid(pos + 4, laenge - 2)});
        // What follows SOS is compressed data without lengths, so it cannot be walked in this way.
        if (marker == 0xDA)
            break;
        pos += 2 + laenge;
    }
    return liste;
}

// JPEG stores numbers with the high byte first: 0x01 0x2C is 300. The casts to quint8 keep bytes
// from 0x80 up from turning negative. Both i and i + 1 must lie inside d.
int wort(const QByteArray& d, int i)
{
    return (quint8(d[i]) << 8) | quint8(d[i + 1]);
}

// farben is ordered top left, top right, bottom left, bottom right: a comparison counts as 0 or 1,
// so the lower right quarter has index 1 * 2 + 1 = 3.
QImage viertel(int breite, int hoehe, const QColor (&farben)[4])
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, farben[(y >= hoehe / 2) * 2 + (x >= breite / 2)].rgb());
    return bild;
}

// Pixels near a colour edge are smeared by chroma subsampling, so only pixels
// whose neighbourhood is uniform in the expected picture are compared.
void vergleicheFlaechen(const QImage& gelesen, const QImage& erwartet, int toleranz)
{
    // With a margin of 3, a colour edge at x = 32 takes the pixels 29 to 34 out of the comparison;
    // 28 and 35 are compared again.
    const int rand = 3;
    for (int y = 0; y < erwartet.height(); ++y) {
        for (int x = 0; x < erwartet.width(); ++x) {
            const QRgb soll = erwartet.pixel(x, y);
            bool gleichmaessig = true;
            for (int dy = -rand; dy <= rand && gleichmaessig; ++dy)
                for (int dx = -rand; dx <= rand && gleichmaessig; ++dx) {
                    // Clamped to the picture, so pixels at the border are compared too and a
                    // picture of 1×1 still has one pixel to check.
                    const QPoint n(qBound(0, x + dx, erwartet.width() - 1),
                                   qBound(0, y + dy, erwartet.height() - 1));
                    gleichmaessig = erwartet.pixel(n) == soll;
                }
            if (!gleichmaessig)
                continue;
            const QRgb ist = gelesen.pixel(x, y);
            const bool nah = qAbs(qRed(ist) - qRed(soll)) <= toleranz
                             && qAbs(qGreen(ist) - qGreen(soll)) <= toleranz
                             && qAbs(qBlue(ist) - qBlue(soll)) <= toleranz;
            // QFAIL stops at the first wrong pixel. It returns only from this function, but the
            // running test is marked as failed.
            if (!nah)
                QFAIL(qPrintable(QStringLiteral("Bildpunkt (%1,%2): %3 statt %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(ist).name(), QColor(soll).name())));
        }
    }
}

// Empty when the file cannot be opened; the callers notice it by the size or the ending they
// expect.
QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstJpeg : public QObject {
    Q_OBJECT

    QByteArray m_gueltig; // a real JPEG of ours, the base for the damaged variants

private slots:
    void initTestCase();
    void rundreise_data();
    void rundreise();
    void dateiaufbau_data();
    void dateiaufbau();
    void graustufen();
    void beschaedigt_data();
    void beschaedigt();
    void lesenDateiFehler_data();
    void lesenDateiFehler();
    void schreibenScheitert_data();
    void schreibenScheitert();
    void transparenz_data();
    void transparenz();
};

void TstJpeg::initTestCase()
{
    // A picture with much change gives plenty of compressed data to cut and damage. The largest
    // value is 63 * 4 = 252, so no channel overflows.
    QImage verlauf(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            verlauf.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath("verlauf.jpg");
    QString fehler;
    QVERIFY2(Jpeg::schreiben(verlauf, pfad, &fehler), qPrintable(fehler));
    m_gueltig = dateiInhalt(pfad);
    // The damaged variants only mean something if the undamaged bytes are long enough and can be
    // read.
    QVERIFY(m_gueltig.size() > 1000);
    QVERIFY(!Jpeg::lesen(m_gueltig).isNull());
}

void TstJpeg::rundreise_data()
{
    QTest::addColumn<QImage>("bild");
    QTest::addColumn<QImage>("erwartet");

    // The smallest picture, far below one 8×8 block, so the block has to be filled up when writing
    // and cut down when reading.
    QImage eins(1, 1, QImage::Format_RGB32);
    eins.fill(QColor(230, 120, 20));
    QTest::newRow("1×1") << eins << eins;

    QImage ungerade(17, 9, QImage::Format_RGB32);
    ungerade.fill(QColor(20, 140, 150));
    QTest::newRow("17×9, kein Vielfaches der Blockgröße") << ungerade << ungerade;

    const QColor bunt[4] = {QColor(200, 30, 30), QColor(30, 170, 40), QColor(40, 50, 210), QColor(128, 128, 128)};
    const QImage vier = viertel(64, 48, bunt);
    QTest::newRow("64×48, vier Farben") << vier << vier;
    // The halves meet at 73 = 9 * 8 + 1, so unlike in the picture before, the colour edges run
    // through the middle of blocks.
    const QImage gross = viertel(146, 146, bunt);
    QTest::newRow("146×146, vier Farben") << gross << gross;

    // No alpha in JPEG: transparent parts come out as if painted on white.
    QImage alpha(32, 32, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            alpha.setPixel(x, y, qRgba(255, 0, 0, 128));
    // Red with alpha 128 on white leaves 255 - 128 = 127 of green and blue. Upper and lower
    // colours are the same, so the quarters form a white left and a light red right half.
    const QColor weissRot[4] = {Qt::white, QColor(255, 127, 127), Qt::white, QColor(255, 127, 127)};
    QTest::newRow("durchsichtig wird weiß") << alpha << viertel(32, 32, weissRot);
    // All its pixels, not a quarter of them at logical size.
    QImage alphaDicht = alpha;
    // The ratio halves the logical size to 16×16 while 32×32 pixels remain; the written file must
    // have the latter.
    alphaDicht.setDevicePixelRatio(2);
    QTest::newRow("durchsichtig, dichter Schirm") << alphaDicht << viertel(32, 32, weissRot);
}

void TstJpeg::rundreise()
{
    QFETCH(QImage, bild);
    QFETCH(QImage, erwartet);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath("bild.jpg");
    // An older file at the target must be replaced completely.
    {
        // Much longer than the new picture, so bytes left over at the end would show. The block
        // closes the file before Jpeg writes to the same path.
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(100000, 'x'));
    }

    QString fehler;
    QVERIFY2(Jpeg::schreiben(bild, pfad, &fehler), qPrintable(fehler));
    // Also proves that no temporary file is left beside the target.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"bild.jpg"});

    const QImage gelesen = Jpeg::lesenDatei(pfad, &fehler);
    QVERIFY2(!gelesen.isNull(), qPrintable(fehler));
    QCOMPARE(gelesen.format(), QImage::Format_RGB32);
    QCOMPARE(gelesen.size(), bild.size());
    // Even at the highest quality the conversion of colours rounds, so a few steps per channel are
    // allowed.
    vergleicheFlaechen(gelesen, erwartet, 4);
}

void TstJpeg::dateiaufbau_data()
{
    QTest::addColumn<QImage>("bild");

    // Width and height differ, so swapped values in the frame header would be noticed. The four
    // formats must all lead to the same kind of file, the grey one and the one with a palette
    // included.
    QImage rgb(37, 21, QImage::Format_RGB32);
    rgb.fill(QColor(10, 200, 90));
    QTest::newRow("RGB32") << rgb;
    QTest::newRow("ARGB32") << rgb.convertToFormat(QImage::Format_ARGB32);
    QTest::newRow("Graustufen") << rgb.convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("Farbpalette") << rgb.convertToFormat(QImage::Format_Indexed8);
}

void TstJpeg::dateiaufbau()
{
    QFETCH(QImage, bild);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath("aufbau.jpg");
    QString fehler;
    QVERIFY2(Jpeg::schreiben(bild, pfad, &fehler), qPrintable(fehler));
    const QByteArray d = dateiInhalt(pfad);
    // A complete file ends with the end marker.
    QVERIFY(d.endsWith("\xFF\xD9"));

    const QList<Segment> segmente = kopfsegmente(d);
    QVERIFY(!segmente.isEmpty());
    QCOMPARE(segmente.last().marker, 0xDA);

    // JFIF header with 96 dots per inch.
    const Segment& app0 = segmente.first();
    QCOMPARE(app0.marker, 0xE0);
    // The length is given because the name includes its closing zero byte, at which a plain
    // literal would end.
    QVERIFY(app0.inhalt.startsWith(QByteArray("JFIF\0", 5)));
    // Behind the five bytes of the name and two of the version comes the unit, 1 for dots per
    // inch, then the horizontal and the vertical density with two bytes each.
    QCOMPARE(int(quint8(app0.inhalt[7])), 1);
    QCOMPARE(wort(app0.inhalt, 8), 96);
    QCOMPARE(wort(app0.inhalt, 10), 96);

    // Exactly one frame, baseline sequential, three components, right size.
    int baseline = 0;
    for (const Segment& s : segmente) {
        // 0xC0 to 0xCF start a frame, except for 0xC4 (Huffman tables), 0xC8 (reserved) and 0xCC
        // (arithmetic coding). Of the frame types only 0xC0 is baseline.
        if (s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8 && s.marker != 0xCC) {
            QCOMPARE(s.marker, 0xC0);
            ++baseline;
            // The frame header holds the bits per sample at 0, the height at 1, the width at 3 and
            // the number of components at 5. Height comes before width.
            QCOMPARE(int(quint8(s.inhalt[0])), 8);
            QCOMPARE(wort(s.inhalt, 1), bild.height());
            QCOMPARE(wort(s.inhalt, 3), bild.width());
            QCOMPARE(int(quint8(s.inhalt[5])), 3);
        }
    }
    QCOMPARE(baseline, 1);

    // Quality 100 with baseline tables means every quantiser is 1.
    int tabellen = 0;
    for (const Segment& s : segmente) {
        if (s.marker != 0xDB)
            continue;
        // One segment may hold several tables. Each is one byte of precision and number plus 64
        // values; the upper half of that byte must be 0 for one-byte values, and the step of 65
        // relies on it.
        for (qsizetype i = 0; i < s.inhalt.size(); i += 65) {
            QCOMPARE(int(quint8(s.inhalt[i])) >> 4, 0);
            const QByteArray werte = s.inhalt.mid(i + 1, 64);
            QCOMPARE(werte, QByteArray(64, '\x01'));
            ++tabellen;
        }
    }
    // One table for brightness and one for colour, whether they share a segment or not.
    QCOMPARE(tabellen, 2);
}

void TstJpeg::graustufen()
{
    QString fehler;
    // A file with one component must still arrive as RGB32, with the grey value in all three
    // channels.
    const QImage bild = Jpeg::lesen(grauJpeg, &fehler);
    QVERIFY2(!bild.isNull(), qPrintable(fehler));
    QCOMPARE(bild.format(), QImage::Format_RGB32);
    QCOMPARE(bild.size(), QSize(16, 8));
    // Each half fills exactly one 8×8 block of a single grey, so nothing is smeared and the values
    // can be compared exactly.
    QCOMPARE(bild.pixel(2, 4), qRgb(40, 40, 40));
    QCOMPARE(bild.pixel(13, 4), qRgb(200, 200, 200));
}

void TstJpeg::beschaedigt_data()
{
    QTest::addColumn<QByteArray>("daten");

    // Both positions serve as base for the damage below. The data function runs after
    // initTestCase, so m_gueltig is filled by now.
    const qsizetype sos = m_gueltig.indexOf("\xFF\xDA");
    QVERIFY(sos > 0);
    const qsizetype sof = m_gueltig.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);

    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&puffer, "PNG");
    }
    QByteArray ohneBreite = m_gueltig;
    // Counted from the 0xFF of the frame marker: two bytes marker, two length, one precision, two
    // height. So the width is at 7 and 8 and the number of components at 9.
    ohneBreite[sof + 7] = 0;
    ohneBreite[sof + 8] = 0;
    QByteArray ohneKomponenten = m_gueltig;
    ohneKomponenten[sof + 9] = 0;
    QByteArray markerImBild = m_gueltig;
    // Puts an end marker a third of the way into the scan, so the picture data stops early
    // although the file keeps its full length.
    markerImBild[sos + (m_gueltig.size() - sos) / 3] = '\xFF';
    markerImBild[sos + (m_gueltig.size() - sos) / 3 + 1] = '\xD9';

    QTest::newRow("leer") << QByteArray();
    QTest::newRow("Text") << QByteArray("Dies ist kein Bild.");
    QTest::newRow("PNG") << png;
    QTest::newRow("nur Anfangsmarke") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("Kopf ohne Bilddaten") << m_gueltig.left(sos);
    QTest::newRow("nach der Hälfte abgeschnitten") << m_gueltig.left(m_gueltig.size() / 2);
    // The SOS segment takes 14 bytes for three components (marker 2, length field value 12), so
    // only 6 bytes of picture data remain.
    QTest::newRow("kurz nach Beginn der Bilddaten abgeschnitten") << m_gueltig.left(sos + 20);
    QTest::newRow("Breite 0") << ohneBreite;
    QTest::newRow("keine Farbkomponenten") << ohneKomponenten;
    QTest::newRow("Endmarke mitten in den Bilddaten") << markerImBild;
}

void TstJpeg::beschaedigt()
{
    QFETCH(QByteArray, daten);
    QString fehler;
    const QImage bild = Jpeg::lesen(daten, &fehler);
    // libjpeg by itself only warns about picture data that ends too soon and fills up the rest.
    // The reader must give no picture at all then, rather than half of one.
    QVERIFY(bild.isNull());
    QVERIFY(!fehler.isEmpty());
    // Also without an error text wanted.
    QVERIFY(Jpeg::lesen(daten).isNull());
}

void TstJpeg::lesenDateiFehler_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("alsOrdner");

    QTest::newRow("fehlt") << "fehlt.jpg" << QByteArray() << false;
    QTest::newRow("kein JPEG") << "text.jpg" << QByteArray("nur Text") << false;
    QTest::newRow("Ordner") << "ordner.jpg" << QByteArray() << true;
}

void TstJpeg::lesenDateiFehler()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, alsOrdner);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(name);
    // Three cases: a folder by that name, a file with the given content, or, with empty inhalt,
    // nothing at all at the path.
    if (alsOrdner) {
        QVERIFY(QDir(ordner.path()).mkdir(name));
    } else if (!inhalt.isEmpty()) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QString fehler;
    QVERIFY(Jpeg::lesenDatei(pfad, &fehler).isNull());
    // The message must name the path in the notation of the platform.
    QVERIFY2(fehler.contains(QDir::toNativeSeparators(pfad)), qPrintable(fehler));
}

void TstJpeg::schreibenScheitert_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QImage>("bild");
    QTest::addColumn<qint64>("groessengrenze"); // 0: none
    QTest::addColumn<QString>("grund");         // empty: any reason

    QImage klein(20, 20, QImage::Format_RGB32);
    klein.fill(Qt::darkGreen);
    // The targets refer to what schreibenScheitert sets up in its folder: "ordner" with a file in
    // it, and the picture "vorhanden.jpg".
    QTest::newRow("Ziel ist ein Ordner") << "ordner" << klein << qint64(0)
                                         << QStringLiteral("An dieser Stelle steht ein Ordner.");
    QTest::newRow("Elternpfad ist eine Datei") << "vorhanden.jpg/neu.jpg" << klein << qint64(0)
                                               << QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    QTest::newRow("Ordner fehlt") << "fehlt/neu.jpg" << klein << qint64(0) << QStringLiteral("Der Ordner existiert nicht.");
    // libjpeg refuses more than 65500 pixels per side.
    QImage zuBreit(65501, 1, QImage::Format_RGB32);
    zuBreit.fill(Qt::red);
    // The target exists already, so these rows also show that a refused picture does not cost the
    // old file.
    QTest::newRow("zu breit für JPEG") << "vorhanden.jpg" << zuBreit << qint64(0) << QString();
    QTest::newRow("kein Bild") << "vorhanden.jpg" << QImage() << qint64(0) << QStringLiteral("kein Bild vorhanden");
#ifdef Q_OS_UNIX
    // Noise compresses badly, so the file outgrows the limit halfway through.
    QImage rauschen(200, 200, QImage::Format_RGB32);
    // A fixed start value gives the same noise in every run. The multiplication wraps at 2^32,
    // which is well defined for unsigned numbers.
    quint32 z = 12345;
    for (int y = 0; y < rauschen.height(); ++y)
        for (int x = 0; x < rauschen.width(); ++x) {
            z = z * 1664525u + 1013904223u;
            // Drops the lowest 8 bits, which repeat after few steps in such a generator. The top
            // byte becomes 0, which RGB32 ignores.
            rauschen.setPixel(x, y, z >> 8);
        }
    // 4096 bytes are far too few for 40000 pixels of noise. Once an old file is at stake, once a
    // new one must not remain as a fragment.
    QTest::newRow("Platte voll beim Überschreiben") << "vorhanden.jpg" << rauschen << qint64(4096)
                                                    << QStringLiteral("Die Datei ist zu groß für den Datenträger.");
    QTest::newRow("Platte voll, neue Datei") << "neu.jpg" << rauschen << qint64(4096)
                                             << QStringLiteral("Die Datei ist zu groß für den Datenträger.");
#endif
}

void TstJpeg::schreibenScheitert()
{
    QFETCH(QString, ziel);
    QFETCH(QImage, bild);
    QFETCH(qint64, groessengrenze);
    QFETCH(QString, grund);
    // Permissions do not stop root, so failure is forced by the shape of the path.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QDir dir(ordner.path());
    QVERIFY(dir.mkdir("ordner"));
    {
        QFile f(dir.filePath("ordner/drin.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("unberührt");
    }
    QImage altesBild(8, 8, QImage::Format_RGB32);
    altesBild.fill(Qt::blue);
    QVERIFY(Jpeg::schreiben(altesBild, dir.filePath("vorhanden.jpg")));
    // Taken after the setup and before the failing call. The comparison at the end demands that
    // nothing was changed, added or lost.
    const QMap<QString, QByteArray> vorher = bestand(ordner.path());

    const QString pfad = dir.filePath(ziel);
    QString fehler;
    bool ok = false;
    if (groessengrenze > 0) {
#ifdef Q_OS_UNIX
        // Exists only while the picture is written and is destroyed before the checks below.
        const Groessengrenze grenze{rlim_t(groessengrenze)};
        ok = Jpeg::schreiben(bild, pfad, &fehler);
#endif
    } else {
        ok = Jpeg::schreiben(bild, pfad, &fehler);
    }
    QVERIFY(!ok);

    // The path is searched together with its quotation marks, so a longer path that merely
    // contains it does not match.
    const QString anfang = QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad));
    QVERIFY2(fehler.contains(anfang), qPrintable(fehler));
    // The reason follows the colon and must not be empty.
    const qsizetype doppelpunkt = fehler.indexOf(QLatin1String(": "), fehler.indexOf(anfang));
    // Adding 2 skips the colon and the space. The search began at the quoted path, so an earlier
    // colon in the message cannot be mistaken for this one.
    QVERIFY2(doppelpunkt > 0 && fehler.mid(doppelpunkt + 2).trimmed().size() > 2, qPrintable(fehler));
    if (!grund.isEmpty())
        QCOMPARE(fehler.mid(doppelpunkt + 2), grund);
    QCOMPARE(bestand(ordner.path()), vorher);
}

// The tolerance holds for each channel on its own and includes its limit: for 255 and tolerance 3,
// 252 still matches and 251 does not. One channel too far off is enough to keep the pixel.
void TstJpeg::transparenz_data()
{
    QTest::addColumn<QRgb>("farbe");
    QTest::addColumn<int>("toleranz");
    QTest::addColumn<QRgb>("punkt");
    QTest::addColumn<bool>("durchsichtig");

    QTest::newRow("Weiß genau, Toleranz 0") << qRgb(255, 255, 255) << 0 << qRgb(255, 255, 255) << true;
    QTest::newRow("eins daneben, Toleranz 0") << qRgb(255, 255, 255) << 0 << qRgb(254, 255, 255) << false;
    QTest::newRow("alle Kanäle am Rand") << qRgb(255, 255, 255) << 3 << qRgb(252, 252, 252) << true;
    QTest::newRow("Rot zu weit") << qRgb(255, 255, 255) << 3 << qRgb(251, 255, 255) << false;
    QTest::newRow("Grün zu weit") << qRgb(255, 255, 255) << 3 << qRgb(255, 251, 255) << false;
    QTest::newRow("Blau zu weit") << qRgb(255, 255, 255) << 3 << qRgb(255, 255, 251) << false;
    // Differs by 1, 0 and 2, all within 2; in the next row blue is 51 away.
    QTest::newRow("hellgelber Grund") << qRgb(255, 255, 204) << 2 << qRgb(254, 255, 206) << true;
    QTest::newRow("Weiß auf hellgelbem Grund") << qRgb(255, 255, 204) << 2 << qRgb(255, 255, 255) << false;
    // Red is 5 below and green 5 above, so the distance must count in both directions.
    QTest::newRow("darüber und darunter") << qRgb(128, 128, 128) << 5 << qRgb(123, 133, 128) << true;
    QTest::newRow("eins zu dunkel") << qRgb(128, 128, 128) << 5 << qRgb(122, 128, 128) << false;
}

void TstJpeg::transparenz()
{
    QFETCH(QRgb, farbe);
    QFETCH(int, toleranz);
    QFETCH(QRgb, punkt);
    QFETCH(bool, durchsichtig);

    // Must stay outside the tolerance around each farbe in the table, or the surrounding pixels
    // would turn transparent as well.
    const QRgb anders = qRgb(20, 60, 100);
    QImage bild(3, 2, QImage::Format_RGB32);
    bild.fill(anders);
    bild.setPixel(1, 1, punkt);

    const QImage ergebnis = Jpeg::farbeTransparent(bild, farbe, toleranz);
    QCOMPARE(ergebnis.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(ergebnis.size(), bild.size());
    // A match becomes fully transparent with all channels 0. An opaque pixel keeps its exact
    // value, since premultiplying with alpha 255 changes nothing.
    QCOMPARE(ergebnis.pixel(1, 1), durchsichtig ? qRgba(0, 0, 0, 0) : punkt);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                QCOMPARE(ergebnis.pixel(x, y), anders);
}

// QImage works without a window system, so the plain core application is enough.
QTEST_GUILESS_MAIN(TstJpeg)
#include "tst_jpeg.moc"
