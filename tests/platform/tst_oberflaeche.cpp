#include "Startmessung.h"
#include "Stil.h"

#include <QApplication>
#include <QStyle>
#include <QtTest>

// The small pieces of the platform layer that the start-up leans on.
class TstOberflaeche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StilEinrichten(); }
    void nachErstemBildEinmal();
    void ueberlaufPfeil_data();
    void ueberlaufPfeil();
};

namespace {
struct Zaehler : QWidget {
    int bilder = 0;
    void paintEvent(QPaintEvent*) override { ++bilder; }
};
} // namespace

// Deferred work runs after the widget's first paint has finished, and only once.
void TstOberflaeche::nachErstemBildEinmal()
{
    Zaehler w;
    w.resize(200, 100);
    int laeufe = 0;
    bool gemalt = false;
    NachErstemBild(&w, [&] {
        ++laeufe;
        gemalt = w.bilder >= 1;
    });
    QCoreApplication::processEvents();
    QCOMPARE(laeufe, 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(laeufe, 1);
    QVERIFY(gemalt);
    w.repaint();
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    QCOMPARE(laeufe, 1);
}

void TstOberflaeche::ueberlaufPfeil_data()
{
    QTest::addColumn<int>("bild");
    QTest::newRow("waagerecht") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("senkrecht") << int(QStyle::SP_ToolBarVerticalExtensionButton);
}

// The menu bar's overflow button still shows an arrow, drawn in the button's text
// colour on a clear ground.
void TstOberflaeche::ueberlaufPfeil()
{
    QFETCH(int, bild);
    const QIcon symbol = QApplication::style()->standardIcon(QStyle::StandardPixmap(bild));
    const QImage b = symbol.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(b.size(), QSize(16, 16));
    QCOMPARE(qAlpha(b.pixel(0, 0)), 0);
    const QRgb text = QApplication::palette().color(QPalette::ButtonText).rgb();
    int deckend = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(b.pixel(x, y)) == 255) {
                ++deckend;
                QCOMPARE(b.pixel(x, y), text);
            }
    QVERIFY(deckend >= 6);
    // Other pictures still come from the platform's style.
    QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

QTEST_MAIN(TstOberflaeche)
#include "tst_oberflaeche.moc"
