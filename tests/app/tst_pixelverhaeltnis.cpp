// Runs at the device pixel ratio QT_SCALE_FACTOR gives (CTest runs it at 1, 1.5 and 2).
#include "Bilder.h"
#include "Einpassung.h"
#include "Export.h"
#include "GaltonbrettModell.h"
#include "GaltonbrettU.h"
#include "Jpeg.h"
#include "Leinwand.h"
#include "Malflaeche.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Simulationshilfe.h"
#include "StartU.h"
#include "StartwerteDlg.h"

#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
using M = GaltonbrettModell;

qreal verhaeltnis() { return qApp->devicePixelRatio(); }

// The device pixel where a logical one starts.
int px(int logisch) { return qRound(logisch * verhaeltnis()); }

// Whether some aligned 2 × 2 block of the picture holds two colours: a picture
// merely enlarged from 1x has none.
bool feinerAlsEinfach(const QImage& b)
{
    for (int y = 0; y + 1 < b.height(); y += 2)
        for (int x = 0; x + 1 < b.width(); x += 2) {
            const QRgb p = b.pixel(x, y);
            if (b.pixel(x + 1, y) != p || b.pixel(x, y + 1) != p || b.pixel(x + 1, y + 1) != p)
                return true;
        }
    return false;
}

// A widget's font as it is drawn, and its place in its window's client area.
struct Schriftbild {
    QString familie;
    int pixel;
    bool fett;
    QRect ort;
    bool operator==(const Schriftbild&) const = default;
};

Schriftbild schriftbild(const QWidget* w, const QWidget* flaeche)
{
    const QFontInfo i(w->font());
    return {i.family(), i.pixelSize(), i.bold(), QRect(w->mapTo(flaeche, QPoint(0, 0)), w->size())};
}

QString text(const Schriftbild& s)
{
    return QStringLiteral("%1 %2px%3 at %4,%5")
        .arg(s.familie)
        .arg(s.pixel)
        .arg(s.fett ? QStringLiteral(" bold") : QString())
        .arg(s.ort.x())
        .arg(s.ort.y());
}

// The JFIF density of an encoded JPEG: unit, x, y.
QList<int> jfifDichte(const QByteArray& jpeg)
{
    // SOI, then APP0: FF E0, length, "JFIF\0", version (2), unit, Xdensity, Ydensity.
    const auto b = [&](int i) { return int(uchar(jpeg.at(i))); };
    if (jpeg.size() < 18 || jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
        return {};
    return {b(13), b(14) << 8 | b(15), b(16) << 8 | b(17)};
}
} // namespace

class TstPixelverhaeltnis : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProgrammEinrichten();
        fensterTestEinrichten();
        QVERIFY(qFuzzyCompare(verhaeltnis(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble()));
        // Every window's captions as built, before any window shows (and is fitted).
        for (const Simulation& s : Simulationen()) {
            QWidget* flaeche = s.fenster().flaeche();
            for (QWidget* w : flaeche->findChildren<QWidget*>())
                m_gebaut[w] = schriftbild(w, flaeche);
        }
    }
    void init() { fensterTestZuruecksetzen(); }
    void bilder_data();
    void bilder();
    void dialogbild();
    void fenster_data();
    void fenster();
    void eingepassteSchriften_data();
    void eingepassteSchriften();
    void startseiteOhneStreifen();
    void dialogAufDemSchirm_data();
    void dialogAufDemSchirm();
    void dialogBehaeltTabReihenfolge();
    void galtonKugel();
    void linien();
    void exportDichte();

private:
    QHash<const QWidget*, Schriftbild> m_gebaut;
};

void TstPixelverhaeltnis::bilder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("groesse"); // logical
    QTest::newRow("Startbild") << "start_wuerfel" << QSize(440, 440);
    QTest::newRow("Würfel") << "wuerfel_2" << QSize(146, 146);
    QTest::newRow("Münzen") << "muenzen" << QSize(168, 168);
    QTest::newRow("Urne") << "urne_k4" << QSize(156, 156);
    QTest::newRow("Urnenkugel") << "kugel_blau_16" << QSize(16, 16);
    QTest::newRow("Roulette") << "roulette" << QSize(226, 226);
    QTest::newRow("Galtonbrett") << "galtonbrett" << QSize(206, 178);
    QTest::newRow("Galtonkugel") << "galton_kugel" << QSize(16, 16);
    QTest::newRow("Gesetz der großen Zahlen") << "grenzwert_gluecksrad" << QSize(226, 150);
    // Every other picture, a new simulation's too, in the size of its 1x picture.
    const QStringList genannt{"start_wuerfel", "wuerfel_2", "muenzen", "urne_k4", "kugel_blau_16", "roulette",
                              "galtonbrett", "galton_kugel", "grenzwert_gluecksrad"};
    for (const QString& datei : QDir(QStringLiteral(":/bilder")).entryList({QStringLiteral("*.png")})) {
        const QString name = datei.chopped(4);
        if (!name.endsWith(QStringLiteral("@2x")) && !genannt.contains(name))
            QTest::newRow(qPrintable(name)) << name << QImage(QStringLiteral(":/bilder/") + datei).size();
    }
}

// Every picture in the size of its 1x picture, with the pixels of the ratio:
// at 2 those drawn at 2x, not the 1x picture enlarged.
void TstPixelverhaeltnis::bilder()
{
    QFETCH(QString, name);
    QFETCH(QSize, groesse);
    const qreal v = verhaeltnis();
    const QImage b = Bilder::laden(name, v);
    QVERIFY(!b.isNull());
    QCOMPARE(b.devicePixelRatio(), v);
    QCOMPARE(b.size(), QSize(px(groesse.width()), px(groesse.height())));
    const QImage einfach(QStringLiteral(":/bilder/%1.png").arg(name));
    if (v == 1) {
        QCOMPARE(b.convertToFormat(QImage::Format_ARGB32), einfach.convertToFormat(QImage::Format_ARGB32));
    } else if (v == 2) {
        QVERIFY(feinerAlsEinfach(b));
        const QImage vergroessert = einfach.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(vergroessert != b.convertToFormat(QImage::Format_ARGB32));
    }
}

// The dialogs show their pictures at the screen's ratio.
void TstPixelverhaeltnis::dialogbild()
{
    const int nr = nummer(QStringLiteral("muenzen"));
    QVERIFY(nr >= 0);
    Simulationen()[nr].dialogAnlegen();
    int gesehen = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<StartwerteDlg*>(w))
            for (QLabel* l : d->findChildren<QLabel*>())
                if (!l->pixmap().isNull()) {
                    QCOMPARE(l->pixmap().devicePixelRatio(), verhaeltnis());
                    ++gesehen;
                }
    QVERIFY(gesehen > 0);
}

void TstPixelverhaeltnis::fenster_data()
{
    QTest::addColumn<int>("nr");
    for (int nr = 0; nr < Simulationen().size(); ++nr)
        QTest::newRow(qPrintable(Simulationen()[nr].name)) << nr;
}

// After a series every paint box is at the ratio, and the window shows its canvas
// pixel for pixel at the scaled coordinates: nothing blurred by scaling.
void TstPixelverhaeltnis::fenster()
{
    QFETCH(int, nr);
    const qreal v = verhaeltnis();
    serieIn(nr, 20, [&](SimFenster* f) {
        // The client area as it is drawn, also where a small screen shows it scaled down.
        QWidget* flaeche = f->flaeche();
        const QImage bild = flaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.devicePixelRatio(), v);
        QCOMPARE(bild.size(), QSize(px(flaeche->width()), px(flaeche->height())));
        int geprueft = 0;
        for (Malflaeche* m : flaeche->findChildren<Malflaeche*>()) {
            const QImage& c = m->leinwand().bild();
            if (!m->isVisible() || c.isNull() || c.hasAlphaChannel())
                continue;
            QCOMPARE(c.devicePixelRatio(), v);
            QCOMPARE(c.size(), QSize(px(m->width()), px(m->height())));
            const QPoint o = m->mapTo(flaeche, QPoint(0, 0));
            // Along the box's middle row and column, in device pixels.
            const int mx = c.width() / 2, my = c.height() / 2;
            // Only where no other box lies over it (the Galton table over the board).
            auto oben = [&](int x, int y) { return flaeche->childAt(o + QPoint(int(x / v), int(y / v))) == m; };
            // At 1.5 a box of odd size shares its last device pixel with its neighbour.
            const int breite = qFloor(m->width() * v), hoehe = qFloor(m->height() * v);
            for (int x = 0; x < breite; ++x)
                if (oben(x, my))
                    QCOMPARE(bild.pixel(px(o.x()) + x, px(o.y()) + my), c.pixel(x, my));
            for (int y = 0; y < hoehe; ++y)
                if (oben(mx, y))
                    QCOMPARE(bild.pixel(px(o.x()) + mx, px(o.y()) + y), c.pixel(mx, y));
            ++geprueft;
        }
        QVERIFY(geprueft > 0);
        // A screen too small for the scaled window: maximised, the client area scaled
        // down into it whole.
        if (Einpassung::eingepasst(f)) {
            auto* ansicht = qobject_cast<QGraphicsView*>(f->centralWidget());
            QVERIFY(ansicht);
            QVERIFY(f->screen()->availableGeometry().contains(f->geometry()));
            const QRect gezeigt = ansicht->mapFromScene(ansicht->sceneRect()).boundingRect();
            QVERIFY2(ansicht->viewport()->rect().adjusted(-1, -1, 1, 1).contains(gezeigt),
                     qPrintable(QStringLiteral("%1 %2 %3 %4").arg(gezeigt.x()).arg(gezeigt.y()).arg(gezeigt.width()).arg(gezeigt.height())));
        } else {
            QVERIFY(Einpassung::passt(f));
        }
    });
}

void TstPixelverhaeltnis::eingepassteSchriften_data() { fenster_data(); }

// A window scaled down to fit its screen shows the layout it was built with: every
// caption, group box and field in the font it has at 1x (the window's bold Arial,
// not the platform's font) and in its place.
void TstPixelverhaeltnis::eingepassteSchriften()
{
    QFETCH(int, nr);
    serieIn(nr, 20, [&](SimFenster* f) {
        QWidget* flaeche = f->flaeche();
        // The test screen is too small for every window at a ratio above 1.
        QCOMPARE(Einpassung::eingepasst(f), verhaeltnis() > 1);
        int fett = 0;
        for (QWidget* w : flaeche->findChildren<QWidget*>()) {
            if (!m_gebaut.contains(w))
                continue;
            const Schriftbild jetzt = schriftbild(w, flaeche), vorher = m_gebaut.value(w);
            QVERIFY2(jetzt == vorher, qPrintable(QStringLiteral("%1 „%2“: %3, built %4")
                                                     .arg(QString::fromLatin1(w->metaObject()->className()),
                                                          w->objectName(), text(jetzt), text(vorher))));
            fett += jetzt.fett;
        }
        // Captions and group boxes have the window's font, not merely a bold one.
        const QFontInfo fensterSchrift(f->font());
        QVERIFY(fensterSchrift.bold());
        for (auto* g : flaeche->findChildren<QGroupBox*>())
            QCOMPARE(QFontInfo(g->font()).family(), fensterSchrift.family());
        QVERIFY(fett > 0);
    });
}

// The start page scaled down to fit has its gradient above and below it too: down
// its left edge the grey only grows lighter, with no band of the window's grey.
void TstPixelverhaeltnis::startseiteOhneStreifen()
{
    TfrmStart start;
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QWidget* mitte = start.centralWidget();
    QCOMPARE(Einpassung::eingepasst(&start), verhaeltnis() > 1);
    const QImage bild = mitte->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fenstergrau = start.palette().color(QPalette::Window).rgb();
    int vorher = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb p = bild.pixel(2, y);
        QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && p != fenstergrau,
                 qPrintable(QStringLiteral("row %1: %2").arg(y).arg(p, 8, 16)));
        QVERIFY2(qRed(p) >= vorher, qPrintable(QStringLiteral("row %1: %2 after %3").arg(y).arg(qRed(p)).arg(vorher)));
        vorher = qRed(p);
    }
    if (auto* ansicht = qobject_cast<QGraphicsView*>(mitte)) {
        // Room above and below the page: the screen is taller than the page's shape.
        const QRect gezeigt = ansicht->mapFromScene(ansicht->sceneRect()).boundingRect();
        QVERIFY(gezeigt.top() > 0 && gezeigt.bottom() < ansicht->viewport()->height() - 1);
    }
}

void TstPixelverhaeltnis::dialogAufDemSchirm_data() { fenster_data(); }

// A start-values dialog larger than the scaled screen lies on it whole, its content
// in a scrolling area that reaches all of it, and its keys still act as made; where it fits (always at a ratio of 1) it is as it was made.
void TstPixelverhaeltnis::dialogAufDemSchirm()
{
    QFETCH(int, nr);
    bool angenommen = false;
    oeffnen(
        nr,
        [&](StartwerteDlg* d) {
            const QRect frei = d->screen()->availableGeometry();
            const QSize gemacht = d->art().client;
            const bool passt = gemacht.width() + 16 <= frei.width() && gemacht.height() + 40 <= frei.height();
            QCOMPARE(Einpassung::dialogEingepasst(d), !passt);
            if (passt) {
                QCOMPARE(d->size(), gemacht);
            } else {
                QVERIFY2(frei.contains(d->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3×%4 in %5,%6 %7×%8").arg(d->frameGeometry().x()).arg(d->frameGeometry().y())
                                                                      .arg(d->frameGeometry().width()).arg(d->frameGeometry().height()).arg(frei.x()).arg(frei.y()).arg(frei.width()).arg(frei.height())));
                auto* flaeche = d->findChild<QScrollArea*>(QStringLiteral("Einpassung"));
                QVERIFY(flaeche);
                QCOMPARE(flaeche->widget()->size(), gemacht);
                QVERIFY(flaeche->widget()->isAncestorOf(d->btnOk));
                QVERIFY(d->btnOk->isVisible());
            }
            d->edtAnzahl->setText(QString::number(erlaubt(d, 10)));
            d->btnOk->setFocus();
            QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        },
        [&](SimFenster* f) { angenommen = f->zustand().StartwerteOk; });
    QVERIFY(angenommen);
}

// Fitted into a scrolling area, a dialog's controls keep the tab order it gave them.
void TstPixelverhaeltnis::dialogBehaeltTabReihenfolge()
{
    QDialog d;
    d.setFixedSize(900, 900); // larger than the test screen at every ratio above 1
    QList<QPushButton*> knoepfe;
    for (int i = 0; i < 4; ++i) {
        knoepfe << new QPushButton(QString::number(i), &d);
        knoepfe.last()->setGeometry(10, 10 + 40 * i, 80, 30);
    }
    // Against the order of creation.
    QWidget::setTabOrder(knoepfe[3], knoepfe[1]);
    QWidget::setTabOrder(knoepfe[1], knoepfe[0]);
    QWidget::setTabOrder(knoepfe[0], knoepfe[2]);
    QCOMPARE(Einpassung::dialogEinrichten(&d), verhaeltnis() > 1);
    QStringList folge;
    for (QWidget* w = knoepfe[3]; folge.size() < 4; w = w->nextInFocusChain())
        if (auto* k = qobject_cast<QPushButton*>(w))
            folge << k->text();
    QCOMPARE(folge.join(QLatin1Char(' ')), QStringLiteral("3 1 0 2"));
}

// The Galton ball is composed with its mask and the snapshot in device pixels: its
// disc shows the ball picture of the ratio, and a whole fall leaves no trace.
void TstPixelverhaeltnis::galtonKugel()
{
    const int nr = nummer(QStringLiteral("galtonbrett"));
    QVERIFY(nr >= 0);
    const qreal v = verhaeltnis();
    serieIn(nr, 20, [&](SimFenster* s) {
        auto* f = dynamic_cast<TfrmGaltonbrett*>(s);
        QVERIFY(f);
        Leinwand& c = f->brett();
        QCOMPARE(c.bild().devicePixelRatio(), v);
        f->KugelLoeschen();
        const QImage vorher = c.bild().copy();
        const QImage kugel = Bilder::laden(QStringLiteral("galton_kugel"), v).convertToFormat(QImage::Format_ARGB32);
        const QList<QPoint> plaetze = f->modell().weg(QList<bool>(f->modell().reihen(), true)).plaetze;
        for (const QPoint& p : plaetze) {
            f->KugelX = p.x();
            f->KugelY = p.y();
            f->KugelZeichnen();
        }
        // The ball where it landed, device pixel by device pixel.
        const int x0 = px(f->KugelX) + px(M::KugelRand), y0 = px(f->KugelY) + px(M::KugelRand);
        QImage gezeigt(kugel.size(), QImage::Format_RGB32);
        for (int y = 0; y < kugel.height(); ++y)
            for (int x = 0; x < kugel.width(); ++x) {
                const QRgb k = kugel.pixel(x, y);
                const QRgb b = c.bild().pixel(x0 + x, y0 + y);
                if (qAlpha(k) >= 128)
                    QCOMPARE(b, k | 0xFF000000u);
                gezeigt.setPixel(x, y, b);
            }
        if (v == 1) {
            for (int y = 0; y < M::KugelSeite; ++y)
                for (int x = 0; x < M::KugelSeite; ++x)
                    if (M::aufKugel(x, y))
                        QCOMPARE(gezeigt.pixel(x, y), 0xFF000000u | M::KugelFarbe(x, y));
        } else if (v == 2) {
            QVERIFY(feinerAlsEinfach(gezeigt));
            QCOMPARE(gezeigt.pixel(11, 10), 0xFF000000u | M::KugelFarbeAn(5.75, 5.25));
        }
        f->KugelLoeschen();
        QCOMPARE(c.bild(), vorher);
    });
}

// 1-pixel rules and dotted lines: one logical pixel wide, as wide wherever they
// lie, and dotted alike at every ratio.
void TstPixelverhaeltnis::linien()
{
    const qreal v = verhaeltnis();
    Leinwand c(QSize(60, 40), v);
    c.loeschen(Qt::white);
    auto breite = [&](int y, int von, int bis) {
        int n = 0;
        for (int x = von; x < bis; ++x)
            n += c.bild().pixelColor(x, y) == Qt::black;
        return n;
    };
    for (int x : {10, 11, 12, 13}) {
        c.bewegeZu(x * 4, 0);
        c.linieZu(x * 4, 10);
    }
    QList<int> breiten;
    for (int x : {10, 11, 12, 13})
        breiten << breite(px(5), px(x * 4) - 3, px(x * 4) + 4);
    for (int b : breiten)
        QCOMPARE(b, breiten.first());
    QVERIFY(breiten.first() >= 1 && breiten.first() <= qCeil(v));

    c.stift.stil = StiftStil::Punktiert;
    c.bewegeZu(0, 20);
    c.linieZu(60, 20);
    // As many dots as at 1: every other logical pixel.
    const int y = px(20);
    int punkte = 0;
    for (int x = 1; x < c.bild().width(); ++x)
        punkte += c.bild().pixelColor(x, y) == Qt::black && c.bild().pixelColor(x - 1, y) != Qt::black;
    punkte += c.bild().pixelColor(0, y) == Qt::black;
    QCOMPARE(punkte, 30);
}

// A picture taken at the ratio carries the dots per inch that print it at the
// size of one taken at 1, also in the JPEG file.
void TstPixelverhaeltnis::exportDichte()
{
    const qreal v = verhaeltnis();
    const int nr = nummer(QStringLiteral("wuerfel"));
    QVERIFY(nr >= 0);
    serieIn(nr, 20, [&](SimFenster* f) {
        const QImage b = Export::fensterBild(f);
        QCOMPARE(b.size(), QSize(px(f->width()), px(f->height())));
        QCOMPARE(b.dotsPerMeterX(), qRound(3780 * v));
        QCOMPARE(b.dotsPerMeterY(), qRound(3780 * v));
        const QByteArray jpeg = Jpeg::kodieren(b);
        QCOMPARE(jfifDichte(jpeg), (QList<int>{1, qRound(96 * v), qRound(96 * v)}));
    });
}

QTEST_MAIN(TstPixelverhaeltnis)
#include "tst_pixelverhaeltnis.moc"
