/*
 * Qt Test cases that pin down, pixel by pixel, how a Leinwand canvas draws. Some read single
 * pixels back from small canvases, others set up a second picture by a reference route, either
 * plain QPainter calls or the canvas's simpler functions, and demand that both images are equal.
 * Table-driven cases get their rows from the function of the same name ending in _data. The
 * shaped-text cache is reached through static functions, so it outlives each canvas, and what one
 * case draws can still be in it when the next one runs.
 */
#include "Leinwand.h"

#include <QPainter>
#include <QtTest>

// Qt Test calls the private slots in the order declared here and runs a slot once per row of its
// _data function. A new case therefore needs a declaration in this list, and its _data partner
// must carry exactly the same name plus the suffix.
class TstLeinwand : public QObject {
    Q_OBJECT
private slots:
    void rechteckOhneRechteUndUntereKante();
    void kreisausschnitt_data();
    void kreisausschnitt();
    void gleicheRadialenMalenNichts();
    void xorZweimalStelltHer();
    void blockKopieren_data();
    void blockKopieren();
    void durchsichtigBleibtKlar();
    void punktierterStift();
    void schriftGroesseIn96Dpi_data();
    void schriftGroesseIn96Dpi();
    void ursprungVerschiebt();
    void ellipsenWieEllipse_data();
    void ellipsenWieEllipse();
    void durchMalerWieInsBild_data();
    void durchMalerWieInsBild();
    void textWieDrawText_data();
    void textWieDrawText();
    void zahlenAusGlyphen_data();
    void zahlenAusGlyphen();
    void vieleckWieMaler_data();
    void vieleckWieMaler();
    void textCacheBegrenzt();
    void textProtokollBegrenzt();
};

void TstLeinwand::rechteckOhneRechteUndUntereKante()
{
    Leinwand c(QSize(20, 20));
    c.pinsel.farbe = Qt::red;
    // Left and top belong to the rectangle, right and bottom do not: 5, 5, 10, 8 sets columns 5 to
    // 9 and rows 5 to 7. The four reads below sit on both sides of that limit, and the white ones
    // also rely on a new canvas starting out white.
    c.rechteckFuellen(5, 5, 10, 8);
    QCOMPARE(c.pixel(5, 5), QColor(Qt::red));
    QCOMPARE(c.pixel(9, 7), QColor(Qt::red));
    QCOMPARE(c.pixel(10, 7), QColor(Qt::white));
    QCOMPARE(c.pixel(9, 8), QColor(Qt::white));
    // An empty or inverted rectangle paints nothing.
    c.rechteckFuellen(12, 12, 12, 15);
    // If the corners were swapped into order, this would fill columns and rows 13 and 14, which is
    // why (14, 14) is read afterwards.
    c.rechteckFuellen(15, 15, 13, 13);
    QCOMPARE(c.pixel(12, 12), QColor(Qt::white));
    QCOMPARE(c.pixel(14, 14), QColor(Qt::white));
}

void TstLeinwand::kreisausschnitt_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QPoint>("innen");
    QTest::addColumn<QPoint>("aussen");
    // Angles counter-clockwise from 3 o'clock; y grows downwards.
    QTest::newRow("erstes Viertel") << 0 << 90 << QPoint(70, 30) << QPoint(70, 70);
    // The points are judged from the centre (50, 50): (30, 30) lies up and to the left, so between
    // 90 and 180 degrees, while (70, 30) belongs to the first quarter.
    QTest::newRow("zweites Viertel") << 90 << 180 << QPoint(30, 30) << QPoint(70, 30);
    // The end angle is smaller than the start, so the sweep has to run on through 0: from 300 up
    // to 60 is 120 degrees, with 3 o'clock inside.
    QTest::newRow("über 0 Grad hinweg") << 300 << 60 << QPoint(80, 50) << QPoint(20, 50);
    // A sweep of 320 degrees leaves a gap of 40 around 3 o'clock, where (80, 50) lies. Mixing up
    // start and end would fill just that gap.
    QTest::newRow("fast voll") << 20 << 340 << QPoint(20, 50) << QPoint(80, 50);
}

void TstLeinwand::kreisausschnitt()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QPoint, innen);
    QFETCH(QPoint, aussen);
    Leinwand c(QSize(101, 101));
    c.pinsel.farbe = Qt::blue;
    c.stift.stil = StiftStil::Keiner;
    // Gives a point 200 pixels from the centre, far outside the circle, because the radials count
    // by direction and need not end on the edge. The sine is subtracted since y grows downwards: 0
    // degrees gives (250, 50), 90 degrees gives (50, -150).
    auto punkt = [](int grad) {
        const double b = grad * M_PI / 180;
        return QPoint(50 + qRound(200 * std::cos(b)), 50 - qRound(200 * std::sin(b)));
    };
    const QPoint a = punkt(von), b = punkt(bis);
    // With right and bottom excluded, the box 10 to 91 covers pixels 10 to 90, which puts the
    // centre exactly on (50, 50).
    c.kreisausschnitt(10, 10, 91, 91, a.x(), a.y(), b.x(), b.y());
    QCOMPARE(c.pixel(innen.x(), innen.y()), QColor(Qt::blue));
    QCOMPARE(c.pixel(aussen.x(), aussen.y()), QColor(Qt::white));
}

void TstLeinwand::gleicheRadialenMalenNichts()
{
    // A pie of 0 degrees must not become a whole circle over its neighbours.
    Leinwand c(QSize(101, 101));
    c.pinsel.farbe = Qt::blue;
    // Both radials point to 3 o'clock. The pixels read are the centre and two points well inside
    // the circle, so a full disc would show at all three.
    c.kreisausschnitt(10, 10, 91, 91, 250, 50, 250, 50);
    for (QPoint p : {QPoint(50, 50), QPoint(30, 30), QPoint(70, 70)})
        QCOMPARE(c.pixel(p.x(), p.y()), QColor(Qt::white));
}

void TstLeinwand::xorZweimalStelltHer()
{
    Leinwand ziel(QSize(10, 10)), quelle(QSize(10, 10));
    ziel.loeschen(QColor(10, 200, 30));
    quelle.loeschen(QColor(255, 0, 128));
    ziel.kopieren(QRect(0, 0, 10, 10), quelle, QRect(0, 0, 10, 10), Rasterop::Xor);
    // Works per channel: 10 ^ 255 is 245, 200 ^ 0 stays 200 and 30 ^ 128 is 158. Applying the same
    // source again gives back 10, 200, 30.
    QCOMPARE(ziel.pixel(3, 3), QColor(10 ^ 255, 200, 30 ^ 128));
    ziel.kopieren(QRect(0, 0, 10, 10), quelle, QRect(0, 0, 10, 10), Rasterop::Xor);
    QCOMPARE(ziel.pixel(3, 3), QColor(10, 200, 30));
    // Needs the target as the second Xor restored it; the And then leaves 10, 0, 0.
    ziel.kopieren(QRect(0, 0, 10, 10), quelle, QRect(0, 0, 10, 10), Rasterop::Und);
    QCOMPARE(ziel.pixel(3, 3), QColor(10 & 255, 0, 30 & 128));
}

void TstLeinwand::blockKopieren_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QColor>("erwartet"); // at a copied pixel over the target's grey
    QTest::newRow("Kopieren") << int(Rasterop::Kopieren) << QColor(200, 40, 10);
    // Worked out, And gives 64, 32, 0 here and Xor in the next row 172, 76, 110. All three
    // operations thus expect different colours, and none of them the target's grey.
    QTest::newRow("Und") << int(Rasterop::Und) << QColor(200 & 100, 40 & 100, 10 & 100);
    QTest::newRow("Xor") << int(Rasterop::Xor) << QColor(200 ^ 100, 40 ^ 100, 10 ^ 100);
}

void TstLeinwand::blockKopieren()
{
    // A block out of the middle of one canvas into another whose origin is moved:
    // pixel for pixel, nothing beside the block touched, the picture stays opaque.
    QFETCH(int, op);
    QFETCH(QColor, erwartet);
    Leinwand quelle(QSize(30, 30)), ziel(QSize(40, 40));
    quelle.loeschen(Qt::black);
    quelle.pinsel.farbe = QColor(200, 40, 10);
    // Fills exactly the block that is copied later, columns 12 to 21 and rows 4 to 11. Reading the
    // source even one pixel off would bring in black.
    quelle.rechteckFuellen(12, 4, 22, 12);
    ziel.loeschen(QColor(100, 100, 100));
    ziel.setUrsprung(QPoint(3, 2));
    // The target rectangle follows the target's origin, so (5, 6) lands on (8, 8) and the block
    // covers columns 8 to 17 and rows 8 to 15. The source rectangle is given in the source's own
    // coordinates, whose origin was not moved.
    ziel.kopieren(QRect(5, 6, 10, 8), quelle, QRect(12, 4, 10, 8), Rasterop(op));
    // Back to zero so that the reads below name surface pixels: the first and last of the block,
    // then neighbours to the left, right and below.
    ziel.setUrsprung(QPoint());
    QCOMPARE(ziel.pixel(8, 8), erwartet);
    QCOMPARE(ziel.pixel(17, 15), erwartet);
    QCOMPARE(ziel.pixel(8, 8).alpha(), 255);
    QCOMPARE(ziel.pixel(7, 8), QColor(100, 100, 100));
    QCOMPARE(ziel.pixel(18, 15), QColor(100, 100, 100));
    QCOMPARE(ziel.pixel(17, 16), QColor(100, 100, 100));
}

void TstLeinwand::durchsichtigBleibtKlar()
{
    Leinwand c;
    c.neueGroesse(QSize(10, 10), 1.0, true);
    c.loeschen(Qt::transparent);
    c.pinsel.farbe = Qt::white;
    c.rechteckFuellen(2, 2, 5, 5);
    // The fill covers 2 to 4 in both directions, so (3, 3) is painted and (6, 6) keeps what
    // loeschen left. There the alpha is compared, since a transparent pixel's colour says nothing.
    QCOMPARE(c.pixel(3, 3), QColor(Qt::white));
    QCOMPARE(c.pixel(6, 6).alpha(), 0);
}

void TstLeinwand::punktierterStift()
{
    Leinwand c(QSize(40, 5));
    c.stift.stil = StiftStil::Punktiert;
    c.bewegeZu(0, 2);
    c.linieZu(39, 2);
    int an = 0, wechsel = 0;
    for (int x = 0; x < 40; ++x) {
        const bool dunkel = c.pixel(x, 2) == QColor(Qt::black);
        an += dunkel;
        if (x > 0 && dunkel != (c.pixel(x - 1, 2) == QColor(Qt::black)))
            ++wechsel;
    }
    // Strict alternation over 40 pixels makes 20 dark ones; the margin leaves room for how the
    // ends of the line are treated.
    QVERIFY2(an >= 18 && an <= 22, qPrintable(QString::number(an)));
    // The count alone would also accept longer dashes: two on, two off gives 20 dark pixels too,
    // but about 19 changes instead of 39.
    QVERIFY(wechsel >= 30);
}

void TstLeinwand::schriftGroesseIn96Dpi_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("pixel");
    // Points become pixels by 96/72: 9 gives exactly 12, while 11 gives 14.67 and 14 gives 18.67,
    // which must be rounded to 15 and 19 rather than cut off.
    QTest::newRow("9") << 9 << 12;
    QTest::newRow("11") << 11 << 15;
    QTest::newRow("12") << 12 << 16;
    QTest::newRow("14") << 14 << 19;
    QTest::newRow("36") << 36 << 48;
}

void TstLeinwand::schriftGroesseIn96Dpi()
{
    QFETCH(int, punkte);
    QFETCH(int, pixel);
    Leinwand::Schrift s;
    s.groesse = punkte;
    QCOMPARE(Leinwand::qtSchrift(s).pixelSize(), pixel);
}

void TstLeinwand::ursprungVerschiebt()
{
    Leinwand c(QSize(30, 30));
    // Recording has to be on before textAus, because texte() is read at the end.
    c.setProtokoll(true);
    c.setUrsprung({8, 8});
    c.pinsel.farbe = Qt::red;
    // With the origin at (8, 8) this fills pixels 8 and 9 in both directions. The recorded text
    // position, in contrast, must stay (3, 4) and not become (11, 12).
    c.rechteckFuellen(0, 0, 2, 2);
    c.textAus(3, 4, QStringLiteral("x"));
    c.setUrsprung({0, 0});
    QCOMPARE(c.pixel(8, 8), QColor(Qt::red));
    QCOMPARE(c.pixel(7, 7), QColor(Qt::white));
    // Texts are recorded where the drawing code put them.
    QCOMPARE(c.texte().first().pos, QPoint(3, 4));
}

namespace {
enum Szene { Linien, Rechtecke, Formen, Texte, Bild, Flecken, Loeschen };

// Draws one scene with nothing but canvas calls, so that the same sequence can go to two canvases.
// Origin, pen, brush and font stay changed afterwards, and a scene sets just what it needs; give
// each call a new canvas, or the settings of the scene before leak in.
void szeneMalen(Leinwand& c, int szene)
{
    c.setUrsprung({3, 2});
    switch (szene) {
    case Linien:
        c.stift.breite = 5;
        c.stift.farbe = QColor(90, 90, 90);
        c.bewegeZu(0, 5);
        c.linieZu(50, 5);
        c.stift = {QColor(Qt::red), 1, StiftStil::Punktiert};
        c.bewegeZu(2, 20);
        c.linieZu(40, 30);
        break;
    case Rechtecke:
        c.pinsel.farbe = Qt::blue;
        c.rechteckFuellen(2, 2, 20, 12);
        c.stift.farbe = Qt::darkGreen;
        c.rechteck(10, 8, 40, 30);
        break;
    case Formen:
        c.pinsel.farbe = Qt::yellow;
        c.ellipse(2, 2, 30, 20);
        // The box has its centre at (35, 23), so the radials point to 3 o'clock and 12 o'clock and
        // the pie is the upper right quarter.
        c.kreisausschnitt(20, 10, 50, 36, 50, 23, 35, 10);
        c.polygon({{5, 30}, {15, 22}, {25, 34}});
        break;
    case Texte:
        c.schrift = {QStringLiteral("Arial"), 12, true, QColor(0xFF, 0xFF, 0x99)};
        // The brush decides whether a text gets a box: with Keiner the ground shows between the
        // letters, with Voll, as for the second text, the cell is filled in the brush's colour
        // first.
        c.pinsel.stil = PinselStil::Keiner;
        c.textAus(1, 1, QStringLiteral("Wü"));
        c.pinsel = {Qt::darkBlue, PinselStil::Voll};
        c.textAus(20, 18, QStringLiteral("7,5%"));
        break;
    case Bild: {
        QImage b(12, 9, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined memory, so it is cleared before the single opaque pixel is
        // set. Everywhere else the grey rectangle must show through.
        b.fill(Qt::transparent);
        b.setPixel(4, 4, qRgb(200, 10, 10));
        c.pinsel.farbe = Qt::gray;
        c.rechteckFuellen(0, 0, 30, 30);
        c.bildZeichnen(5, 6, b);
        break;
    }
    case Flecken:
        c.stift.stil = StiftStil::Durchgehend;
        // The boxes around the two points, 8 to 12 and 10 to 14 across, overlap, so the order of
        // drawing shows in the result.
        c.ellipsenSetzen(std::vector<Leinwand::Fleck>{{10, 10, 0xFF0066}, {12, 11, 0x669933}}, -2, -2, 2, 2);
        break;
    case Loeschen:
        c.pinsel.farbe = Qt::red;
        c.rechteckFuellen(0, 0, 10, 10);
        // Clears after the red rectangle, so the result depends on loeschen covering what was
        // already drawn.
        c.loeschen(QColor(0xC0, 0xC0, 0xC0));
        c.setzePixel(4, 4, Qt::black);
        break;
    }
}
} // namespace

// Drawing through a paint event's painter puts every pixel where drawing into the
// canvas's own picture does.
void TstLeinwand::durchMalerWieInsBild_data()
{
    QTest::addColumn<int>("szene");
    QTest::newRow("Linien, breit und punktiert") << int(Linien);
    QTest::newRow("Rechtecke") << int(Rechtecke);
    QTest::newRow("Ellipse, Kreisausschnitt, Vieleck") << int(Formen);
    QTest::newRow("Texte mit und ohne Kasten") << int(Texte);
    QTest::newRow("Bild mit Durchsicht") << int(Bild);
    QTest::newRow("Flecken") << int(Flecken);
    QTest::newRow("Löschen") << int(Loeschen);
}

void TstLeinwand::durchMalerWieInsBild()
{
    QFETCH(int, szene);
    const QSize groesse(60, 40);
    Leinwand insBild(groesse);
    szeneMalen(insBild, szene);

    QImage ziel(groesse, QImage::Format_RGB32);
    // The canvas with its own picture starts out white; a painter's target has to be given the
    // same ground by hand.
    ziel.fill(Qt::white);
    {
        // The inner block ends the painter, and before it the canvas that draws through it, so
        // ziel is complete when it is compared.
        QPainter p(&ziel);
        Leinwand durchMaler(p, groesse);
        szeneMalen(durchMaler, szene);
        QCOMPARE(durchMaler.groesse(), groesse);
        // Nothing kept to read back.
        QVERIFY(durchMaler.bild().isNull());
        QVERIFY(!durchMaler.pixel(4, 4).isValid());
    }
    QCOMPARE(ziel, insBild.bild());
    QImage weiss(groesse, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    // Without this, two canvases that both draw nothing would count as equal.
    QVERIFY(ziel != weiss); // the scene drew something at all
}

// Texts drawn from the shaped-text cache give the pixels of QPainter::drawText in
// the canvas's font, at its baseline, on the first drawing and on every later one.
void TstLeinwand::textWieDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<bool>("kasten");
    QTest::addColumn<qreal>("verhaeltnis");
    QTest::addColumn<bool>("streifen");
    const QColor blau(0, 0, 255), rot(255, 0, 0), gelb(0xFF, 0xFF, 0x99);
    QTest::newRow("Anzahl") << QStringLiteral("1234") << 10 << true << blau << false << 1.0 << false;
    QTest::newRow("Anteil im Kasten") << QStringLiteral("48,65%") << 10 << true << rot << true << 1.0 << false;
    QTest::newRow("Umlaute, mager") << QStringLiteral("Würfel – Häufigkeit") << 8 << false << QColor(Qt::black)
                                    << false << 1.0 << false;
    QTest::newRow("griechisch") << QStringLiteral("μ = 3,5  σ = 1,71") << 11 << false << QColor(Qt::darkGreen)
                                << true << 1.0 << false;
    QTest::newRow("groß, hell") << QStringLiteral("Kubarix") << 24 << true << gelb << false << 1.0 << false;
    // Mixes signs and scripts that one font may not cover, so a single text can need glyphs from
    // several fonts.
    QTest::newRow("Ersatzschrift") << QStringLiteral("x √ ∞ ≈ 中") << 12 << false << QColor(Qt::black) << false
                                   << 1.0 << false;
    // The box is as wide as the text's advance, so the trailing space has to widen it although it
    // leaves no ink.
    QTest::newRow("Leerzeichen am Ende") << QStringLiteral("12 ") << 12 << true << blau << true << 1.0 << false;
    // Hebrew runs right to left and the digits left to right, so the glyphs do not stand in the
    // order of the characters.
    QTest::newRow("rechts nach links") << QStringLiteral("אב 12") << 12 << false << QColor(Qt::black) << false
                                       << 1.0 << false;
    QTest::newRow("dichter Schirm") << QStringLiteral("48,65%") << 10 << true << rot << true << 2.0 << false;
    QTest::newRow("dichter Schirm, Umlaute") << QStringLiteral("Würfel – μ") << 8 << false << QColor(Qt::black)
                                             << false << 2.0 << false;
    QTest::newRow("über einem Streifen") << QStringLiteral("4711") << 10 << true << blau << false << 1.0 << true;
    QTest::newRow("Kasten über einem Streifen") << QStringLiteral("4711") << 10 << true << blau << true << 1.0
                                                << true;
    QTest::newRow("dichter Schirm, Streifen") << QStringLiteral("0,27%") << 12 << true << rot << false << 2.0
                                              << true;
    // At 1.5 whole coordinates can fall between device pixels: the text's top at 2 + 7 = 9 becomes
    // 13.5.
    QTest::newRow("Schirm 1,5") << QStringLiteral("0,27%") << 12 << true << blau << false << 1.5 << false;
}

void TstLeinwand::textWieDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, groesse);
    QFETCH(bool, fett);
    QFETCH(QColor, farbe);
    QFETCH(bool, kasten);
    QFETCH(qreal, verhaeltnis);
    QFETCH(bool, streifen);
    const QSize flaeche(160, 40);
    const QPoint ursprung(3, 2), ort(5, 7);
    // A ground of more than one colour where the glyphs go.
    const QRect streifenRechteck(ort.x() + 4, 0, 3, flaeche.height());
    const QColor streifenFarbe(0, 160, 0);
    const Leinwand::Schrift schrift{QStringLiteral("Arial"), groesse, fett, farbe};
    const Leinwand::Pinsel pinsel{QColor(0xC0, 0xC0, 0xC0), kasten ? PinselStil::Voll : PinselStil::Keiner};

    // The size is in device pixels, 320 by 80 at ratio 2, while the ratio set on the image lets
    // the painter go on in the same logical coordinates as the canvas.
    QImage erwartet(flaeche * verhaeltnis, QImage::Format_RGB32);
    erwartet.setDevicePixelRatio(verhaeltnis);
    erwartet.fill(Qt::white);
    {
        QPainter p(&erwartet);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(ursprung);
        if (streifen)
            p.fillRect(streifenRechteck, streifenFarbe);
        const QFont f = Leinwand::qtSchrift(schrift);
        const QFontMetrics fm(f);
        if (kasten)
            p.fillRect(QRect(ort.x(), ort.y(), fm.horizontalAdvance(text), fm.height()), pinsel.farbe);
        p.setFont(f);
        p.setPen(farbe);
        // drawText takes the baseline, textAus the top of the cell; the ascent makes up the
        // difference.
        p.drawText(ort.x(), ort.y() + fm.ascent(), text);
    }
    // Twice: shaped and kept by the first canvas, taken from the cache by the second
    // (on a ground of one colour, its pixels too).
    for (int mal = 0; mal < 2; ++mal) {
        Leinwand c(flaeche, verhaeltnis);
        c.setUrsprung(ursprung);
        if (streifen) {
            c.pinsel = {streifenFarbe, PinselStil::Voll};
            // QRect::right() is the last column inside, 11 for a stripe from 9 with width 3, while
            // rechteckFuellen excludes its right edge, hence the + 1.
            c.rechteckFuellen(streifenRechteck.left(), 0, streifenRechteck.right() + 1, flaeche.height());
        }
        c.schrift = schrift;
        c.pinsel = pinsel;
        c.textAus(ort.x(), ort.y(), text);
        QCOMPARE(c.bild(), erwartet);
        const QFontMetrics fm(Leinwand::qtSchrift(schrift));
        // The measured size has to match the box drawn above, or callers that centre text or fill
        // cells by it would be off.
        QCOMPARE(c.textGroesse(text), QSize(fm.horizontalAdvance(text), fm.height()));
    }
    QImage weiss(erwartet.size(), QImage::Format_RGB32);
    weiss.setDevicePixelRatio(verhaeltnis);
    weiss.fill(Qt::white);
    QVERIFY(erwartet != weiss);
}

// A table's counts and shares, each new one put together from the glyphs of those
// before, give drawText's pixels: in their box on a ground of another colour, in
// two sizes, at pixel ratios 1 and 2.
void TstLeinwand::zahlenAusGlyphen_data()
{
    QTest::addColumn<qreal>("verhaeltnis");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<QColor>("kasten");
    const QColor tuch(0x34, 0x9A, 0x67), blau(0, 0, 255), rosa(0xFF, 0x00, 0x66), gelb(0xFF, 0xFF, 0x99);
    QTest::newRow("blau auf weiß, 10") << 1.0 << 10 << blau << QColor(Qt::white);
    QTest::newRow("rosa auf weiß, 12") << 1.0 << 12 << rosa << QColor(Qt::white);
    QTest::newRow("schwarz auf gelb, 10") << 1.0 << 10 << QColor(Qt::black) << gelb;
    QTest::newRow("weiß auf Tuch, 12") << 1.0 << 12 << QColor(Qt::white) << tuch;
    QTest::newRow("dichter Schirm, blau, 10") << 2.0 << 10 << blau << QColor(Qt::white);
    QTest::newRow("dichter Schirm, rosa, 12") << 2.0 << 12 << rosa << QColor(Qt::white);
}

void TstLeinwand::zahlenAusGlyphen()
{
    QFETCH(qreal, verhaeltnis);
    QFETCH(int, groesse);
    QFETCH(QColor, farbe);
    QFETCH(QColor, kasten);
    const QSize flaeche(120, 40);
    const QColor umgebung(0x67, 0x9A, 0x34);
    const Leinwand::Schrift schrift{QStringLiteral("Arial"), groesse, true, farbe};
    const QFont font = Leinwand::qtSchrift(schrift);
    const QFontMetrics fm(font);
    Leinwand c(flaeche, verhaeltnis);
    c.pinsel = {umgebung, PinselStil::Voll};
    c.rechteckFuellen(0, 0, flaeche.width(), flaeche.height());
    // Starting from the canvas's own picture gives the same size, pixel ratio and ground. Painting
    // on this QImage detaches it, so the canvas is not touched.
    QImage erwartet = c.bild();
    QStringList texte;
    // Makes 302 texts, a count and a share in turn: i = 100 adds "3700" and "37,00%". The digits
    // recur in ever new combinations and neighbours.
    for (int i = 0; i <= 150; ++i)
        texte << QString::number(i * 37) << QString::number(i * 0.37, 'f', 2).replace(u'.', u',') + u'%';
    for (const QString& text : std::as_const(texte)) {
        // As a table writes a tally: its box, just the text's cell, then the text.
        const QRect zelle(8, 10, fm.horizontalAdvance(text) + 10, fm.height());
        c.pinsel = {kasten, PinselStil::Voll};
        c.rechteckFuellen(zelle.left(), zelle.top(), zelle.right() + 1, zelle.bottom() + 1);
        c.schrift = schrift;
        // The cell is already filled, so the text must come without a box of its own and blend
        // with the cell's colour.
        c.pinsel.stil = PinselStil::Keiner;
        c.textAus(zelle.left() + 5, zelle.top(), text);
        {
            QPainter p(&erwartet);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.fillRect(zelle, kasten);
            p.setFont(font);
            p.setPen(farbe);
            p.drawText(zelle.left() + 5, zelle.top() + fm.ascent(), text);
        }
        // Both pictures are carried on from text to text, and a narrow cell leaves the ends of a
        // wider one before it standing. Comparing after every text therefore names the first one
        // that differs, before later cells can cover the spot.
        QVERIFY2(c.bild() == erwartet, qPrintable(text));
    }
}

// A polygon drawn again elsewhere, from the pixels kept of its first drawing, sets
// the painter's pixels, with and without pen or brush, at pixel ratios 1 and 2.
void TstLeinwand::vieleckWieMaler_data()
{
    QTest::addColumn<QList<QPoint>>("punkte");
    QTest::addColumn<int>("stiftBreite"); // -1: none
    QTest::addColumn<bool>("gefuellt");
    QTest::addColumn<qreal>("verhaeltnis");
    const QList<QPoint> kasten{{0, 0}, {0, 20}, {45, 20}, {45, 0}};
    // Its points lie around (0, 0) with negative coordinates, so the shape also reaches left of
    // and above the place it is moved to.
    const QList<QPoint> raute{{-8, 0}, {0, -5}, {8, 0}, {0, 5}};
    const QList<QPoint> dreieck{{0, 0}, {17, 3}, {5, 13}};
    for (qreal v : {1.0, 2.0}) {
        const char* r = v == 1 ? "" : ", dichter Schirm";
        QTest::addRow("Kasten, Rand 2, gefüllt%s", r) << kasten << 2 << true << v;
        QTest::addRow("Kasten, Rand 1, leer%s", r) << kasten << 1 << false << v;
        QTest::addRow("Raute ohne Rand%s", r) << raute << -1 << true << v;
        QTest::addRow("Dreieck, Rand 3%s", r) << dreieck << 3 << true << v;
        // Width 0 is not the same as no pen: QPen treats it as a cosmetic line, one device pixel
        // wide at ratio 2 as well.
        QTest::addRow("Dreieck, dünner Rand%s", r) << dreieck << 0 << true << v;
    }
}

void TstLeinwand::vieleckWieMaler()
{
    QFETCH(QList<QPoint>, punkte);
    QFETCH(int, stiftBreite);
    QFETCH(bool, gefuellt);
    QFETCH(qreal, verhaeltnis);
    const QSize flaeche(120, 60);
    const QColor rand(Qt::black), fuellung(0x67, 0x9A, 0x34), streifen(0xFF, 0xFF, 0x99);
    Leinwand c(flaeche, verhaeltnis);
    c.setUrsprung({3, 2});
    c.pinsel = {streifen, PinselStil::Voll};
    // Seen from the origin, the stripe covers rows 20 to 29. The box polygon is drawn from rows
    // 12, 25 and 30, so it meets a different ground each time, and kept pixels that included the
    // old ground would show.
    c.rechteckFuellen(0, 20, flaeche.width(), 30);
    QImage erwartet = c.bild();
    // The table's -1 becomes style Keiner with a harmless width of 0; a real 0 keeps its solid
    // style.
    c.stift = {rand, qMax(0, stiftBreite), stiftBreite < 0 ? StiftStil::Keiner : StiftStil::Durchgehend};
    c.pinsel = {fuellung, gefuellt ? PinselStil::Voll : PinselStil::Keiner};
    QPainter p(&erwartet);
    p.translate(3, 2);
    p.setPen(stiftBreite < 0 ? QPen(Qt::NoPen) : [&] {
        QPen pen(rand);
        pen.setWidth(stiftBreite);
        // QPen's defaults are a square cap and a bevel join, which would give the corners of a
        // wide outline another shape than the canvas draws.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }());
    p.setBrush(gefuellt ? QBrush(fuellung) : QBrush(Qt::NoBrush));
    // Three times, the later ones from what the first left.
    for (const QPoint ort : {QPoint(20, 12), QPoint(61, 25), QPoint(20, 30)}) {
        QList<QPoint> hier = punkte;
        for (QPoint& q : hier)
            q += ort;
        // polygon() takes finished positions, so the shape is moved point by point beforehand and
        // not through the origin.
        c.polygon(hier);
        p.drawPolygon(hier.constData(), int(hier.size()));
    }
    // The painter was active on erwartet through all three rounds and has to be finished before
    // the image is compared.
    p.end();
    QCOMPARE(c.bild(), erwartet);
}

// Every count and share of a 10000-spin series, in the roulette's two sizes: the
// cache keeps the most recent texts within its bound and still draws right after.
void TstLeinwand::textCacheBegrenzt()
{
    Leinwand c(QSize(100, 30));
    c.schrift.fett = true;
    // Two texts in two sizes for 10001 numbers make 40004 drawings. The bound is checked in every
    // round, so exceeding it for a while is noticed too.
    for (int i = 0; i <= 10000; ++i) {
        for (int groesse : {10, 12}) {
            c.schrift.groesse = groesse;
            c.textAus(2, 2, QString::number(i));
            c.textAus(2, 2, QString::number(i / 100.0, 'f', 2).replace(u'.', u',') + u'%');
        }
        QVERIFY2(Leinwand::textCacheKosten() <= Leinwand::textCacheGrenze(), qPrintable(QString::number(i)));
    }
    // A cache that kept nothing, or was emptied just before the end, would meet the bound as well;
    // more than half full shows that texts are really kept.
    QVERIFY(Leinwand::textCacheKosten() > Leinwand::textCacheGrenze() / 2);
    QImage erwartet(100, 30, QImage::Format_RGB32);
    erwartet.fill(Qt::white);
    {
        QPainter p(&erwartet);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // The loop leaves c.schrift bold at size 12, the setting in which "10000" was drawn in the
        // last round, so it is among the most recent texts.
        const QFont f = Leinwand::qtSchrift(c.schrift);
        p.setFont(f);
        p.drawText(2, 2 + QFontMetrics(f).ascent(), QStringLiteral("10000"));
    }
    // A new canvas is needed because the first one has thousands of texts drawn over each other.
    // Cached texts are still available to it, as the cache belongs to no single canvas.
    Leinwand neu(QSize(100, 30));
    neu.schrift = c.schrift;
    neu.textAus(2, 2, QStringLiteral("10000"));
    QCOMPARE(neu.bild(), erwartet);
}

// Creates the application object before any case runs, which fonts need. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TstLeinwand)
#include "tst_leinwand.moc"

// A series writes the same cells over and over; the record keeps what shows, bounded.
void TstLeinwand::textProtokollBegrenzt()
{
    Leinwand c(QSize(200, 60));
    c.setProtokoll(true);
    c.textAus(5, 5, QStringLiteral("Kopf"));
    // Taken before the loop, so that the later comparison shows that dropping old entries from the
    // record does not count as a clearing.
    const quint64 loeschungen = c.loeschungen();
    for (int i = 0; i < 20000; ++i) {
        const QString zahl = QString::number(i % 1500); // widths change, middles stay
        const int w = c.textGroesse(zahl).width();
        // Centres the number on x = 100. Halving is in whole pixels, so the middle can come out as
        // 99 or 100 depending on whether the width is even or odd.
        c.textAus(100 - w / 2, 30, zahl);
        c.textAus(150, 30, QStringLiteral("fest"));
    }
    // The loop writes 40000 texts in two places, so the limit can hold only if overwritten ones
    // are dropped. Kopf, which nothing covers, must stay first, and the text written last must
    // stay last.
    QVERIFY2(c.texte().size() < 5000, qPrintable(QString::number(c.texte().size())));
    QCOMPARE(c.texte().first().text, QStringLiteral("Kopf"));
    QCOMPARE(c.texte().last().text, QStringLiteral("fest"));
    // The newest number at the middle is the last one recorded there.
    QString zuletzt;
    // Runs through to the end without a break, so the last match wins; the entries are expected in
    // the order of writing.
    for (const Leinwand::TextEintrag& e : c.texte())
        if (e.mitte.x() == 100 || e.mitte.x() == 99)
            zuletzt = e.text;
    // 19999 % 1500 is 499, the number from the final round.
    QCOMPARE(zuletzt, QString::number(19999 % 1500));
    QCOMPARE(c.loeschungen(), loeschungen);
    // An explicit clear empties the record and raises the counter, so whoever remembers the old
    // count can tell that the record started afresh.
    c.loeschen(Qt::white);
    QVERIFY(c.texte().isEmpty());
    QVERIFY(c.loeschungen() > loeschungen);
}

void TstLeinwand::ellipsenWieEllipse_data()
{
    QTest::addColumn<QRect>("kasten"); // links, oben, rechts, unten around the point
    // 0 means no pen here, unlike in the polygon table, where -1 does and 0 is the thin line.
    QTest::addColumn<int>("stiftBreite");
    QTest::addColumn<qreal>("verhaeltnis");
    QTest::addColumn<QPoint>("ursprung");
    // Built from two corner points, QRect returns exactly these from right() and bottom(), so the
    // values can go to ellipse() without a + 1.
    QTest::newRow("Punkt 4 × 4") << QRect(QPoint(-2, -2), QPoint(2, 2)) << 1 << 1.0 << QPoint();
    QTest::newRow("breiter Stift") << QRect(QPoint(-3, -4), QPoint(4, 3)) << 2 << 1.0 << QPoint();
    QTest::newRow("ohne Stift") << QRect(QPoint(-2, -2), QPoint(2, 2)) << 0 << 1.0 << QPoint();
    QTest::newRow("dichter Schirm") << QRect(QPoint(-2, -2), QPoint(2, 2)) << 1 << 2.0 << QPoint();
    QTest::newRow("verschobener Ursprung") << QRect(QPoint(-2, -2), QPoint(2, 2)) << 1 << 1.0 << QPoint(3, -2);
}

void TstLeinwand::ellipsenWieEllipse()
{
    QFETCH(QRect, kasten);
    QFETCH(int, stiftBreite);
    QFETCH(qreal, verhaeltnis);
    QFETCH(QPoint, ursprung);
    // Dots inside, on the edges and wholly outside the surface.
    const QList<Leinwand::Fleck> flecken{
        {10, 10, 0xFF0066}, {11, 12, 0x669933}, {0, 0, 0x6633FF}, {29, 19, 0xFF6633}, {15, -730, 0xA30099},
        {-5, 8, 0x996633}};
    // einzeln gets one ellipse() call per dot and serves as the reference; auf gets all dots in a
    // single call. Apart from colour, both start with the same settings.
    Leinwand einzeln(QSize(30, 20), verhaeltnis), auf(QSize(30, 20), verhaeltnis);
    for (Leinwand* c : {&einzeln, &auf}) {
        c->setUrsprung(ursprung);
        c->stift.breite = qMax(1, stiftBreite);
        c->stift.stil = stiftBreite > 0 ? StiftStil::Durchgehend : StiftStil::Keiner;
    }
    for (const Leinwand::Fleck& f : flecken) {
        // fromRgb ignores the alpha byte, so 0xFF0066 is opaque. Pen and brush are set for this
        // canvas alone: ellipsenSetzen has to take outline and fill from the dot and not from the
        // canvas's colours.
        einzeln.stift.farbe = einzeln.pinsel.farbe = QColor::fromRgb(f.farbe);
        einzeln.ellipse(f.x + kasten.left(), f.y + kasten.top(), f.x + kasten.right(), f.y + kasten.bottom());
    }
    // The list order matters, since the first two dots overlap and the later one must lie on top,
    // as in the loop above.
    auf.ellipsenSetzen(flecken, kasten.left(), kasten.top(), kasten.right(), kasten.bottom());
    QCOMPARE(auf.bild(), einzeln.bild());
    // Something was drawn at all: the second dot, over the first.
    QCOMPARE(auf.pixel(11, 12), QColor(0x669933));
}
