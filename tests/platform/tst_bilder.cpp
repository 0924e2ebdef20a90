/*
 * Checks how Bilder loads pictures and how it turns a QImage into raw bytes and back. The raw form
 * is a 16-byte head of four 32-bit numbers (width, height, format, bytes per line) followed by the
 * pixel lines. Round trips prove that nothing is lost; damaged heads and lengths must give a null
 * picture. The data functions feed their rows to the test function of the same name.
 */
#include "Bilder.h"

#include <QtTest>

namespace {
// The remainder binds tighter than the minus, so blue stays in range: x = 9 gives 255 - 270 % 256
// = 241. Alpha has no remainder, so keep hoehe at 8 or less; y = 8 would give 260.
QImage muster(QImage::Format format, int breite, int hoehe)
{
    QImage bild(breite, hoehe, format);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixelColor(x, y, QColor(40 * x % 256, 70 * y % 256, 255 - 30 * x % 256, 100 + 20 * y));
    return bild;
}
} // namespace

class TstBilder : public QObject {
    Q_OBJECT
private slots:
    // The raw start picture is exactly the decoded PNG, and only at ratio 1.
    void rohesStartbild()
    {
        const QImage roh = Bilder::roh(QStringLiteral("start_wuerfel"), 1);
        QVERIFY(!roh.isNull());
        QCOMPARE(roh, Bilder::laden(QStringLiteral("start_wuerfel"), 1));
        QVERIFY(Bilder::roh(QStringLiteral("start_wuerfel"), 2).isNull());
        QVERIFY(Bilder::roh(QStringLiteral("start_wuerfel"), 1.5).isNull());
        QVERIFY(Bilder::roh(QStringLiteral("urne_k1"), 1).isNull());
    }

    void hinUndZurueck_data()
    {
        QTest::addColumn<QImage>("bild");
        QTest::newRow("premultipliziert") << muster(QImage::Format_ARGB32_Premultiplied, 5, 3);
        QTest::newRow("rgb32") << muster(QImage::Format_RGB32, 7, 2);
        // QImage pads lines to 4 bytes: 3 grey pixels take 4 bytes here, and 5 pixels of RGB888
        // take 16 instead of 15.
        QTest::newRow("grau, Zeilen aufgefuellt") << muster(QImage::Format_Grayscale8, 3, 3);
        QTest::newRow("rgb888, Zeilen aufgefuellt") << muster(QImage::Format_RGB888, 5, 4);
    }
    void hinUndZurueck()
    {
        QFETCH(QImage, bild);
        // daten must outlive zurueck, which draws from its bytes.
        const QByteArray daten = Bilder::rohdaten(bild);
        const QImage zurueck = Bilder::ausRohdaten(reinterpret_cast<const uchar*>(daten.constData()), daten.size());
        QCOMPARE(zurueck, bild);
        QCOMPARE(zurueck.format(), bild.format());
        // Drawn from the given pixels, not from a copy.
        QCOMPARE(zurueck.constBits(), reinterpret_cast<const uchar*>(daten.constData()) + 16);

        // At an address QImage cannot read a word at a time, from a copy.
        QByteArray verschoben(daten.size() + 1, '\0');
        std::memcpy(verschoben.data() + 1, daten.constData(), daten.size());
        const auto* schief = reinterpret_cast<const uchar*>(verschoben.constData()) + 1;
        const QImage kopie = Bilder::ausRohdaten(schief, daten.size());
        QCOMPARE(kopie, bild);
        QVERIFY(kopie.constBits() != schief + 16);
    }

    void unbrauchbar_data()
    {
        QTest::addColumn<QByteArray>("daten");
        // 4 × 2 pixels of 4 bytes: 16 bytes of head plus two lines of 16, 48 in all.
        const QByteArray gut = Bilder::rohdaten(muster(QImage::Format_RGB32, 4, 2));
        // Overwrites numbered 32-bit head fields in a copy of gut; the pixel bytes stay as they
        // are.
        auto mitKopf = [&](std::initializer_list<std::pair<int, quint32>> felder) {
            QByteArray d = gut;
            for (auto [feld, wert] : felder)
                std::memcpy(d.data() + 4 * feld, &wert, 4);
            return d;
        };
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("nur ein Teil des Kopfes") << gut.left(10);
        QTest::newRow("nur der Kopf") << gut.left(16);
        QTest::newRow("eine Zeile fehlt") << gut.chopped(16);
        QTest::newRow("ein Byte zu viel") << gut + 'x';
        QTest::newRow("Breite 0") << mitKopf({{0, 0}});
        QTest::newRow("Hoehe 0") << mitKopf({{1, 0}});
        // Height times line length is 2^62, which would wrap to 0 in 32-bit arithmetic.
        QTest::newRow("riesig") << mitKopf({{0, 0x80000000u}, {1, 0x80000000u}, {3, 0x80000000u}});
        QTest::newRow("ungueltiges Format") << mitKopf({{2, QImage::Format_Invalid}});
        QTest::newRow("unbekanntes Format") << mitKopf({{2, 9999}});
        QTest::newRow("Format mit Farbtabelle") << mitKopf({{2, QImage::Format_Indexed8}});
        // 4 wide, 4 high with 8 bytes a line: the size adds up, the lines are too short.
        QTest::newRow("Zeile kuerzer als die Punkte") << mitKopf({{1, 4}, {3, 8}});
    }
    void unbrauchbar()
    {
        QFETCH(QByteArray, daten);
        QVERIFY(Bilder::ausRohdaten(reinterpret_cast<const uchar*>(daten.constData()), daten.size()).isNull());
    }

    void farbtabelleOhneRohform()
    {
        // The head has no room for a colour table, so such a picture has no raw form.
        QVERIFY(Bilder::rohdaten(QImage(4, 4, QImage::Format_Indexed8)).isEmpty());
        QVERIFY(Bilder::rohdaten(QImage()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstBilder)
#include "tst_bilder.moc"
