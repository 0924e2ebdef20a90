#include "Formel.h"
#include "Hilfe.h"
#include "KoordU.h"
#include "Malflaeche.h"
#include "Simulationen.h"
#include "StartU.h"
#include "Testhilfe.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"

#include <QPushButton>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

class TstStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void weltZuPixel_data();
    void weltZuPixel();
    void formPaint();
    void fensterUndMenue();
    void obenAuf();
    void wuerfelZweimalOeffnen();
    void menueleisteUndFesteGroesse();
    void gleicheBuchstaben_data();
    void gleicheBuchstaben();
};

void TstStart::initTestCase() { ProgrammEinrichten(); }

void TstStart::weltZuPixel_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("erster Titel") << 0.0f << 9.5f << QPoint(500, 12);
    QTest::newRow("zweiter Titel") << 0.0f << 7.0f << QPoint(500, 97);
    // The rounded scale 34 puts the bottom 5 pixels below the rectangle.
    QTest::newRow("links unten") << -20.0f << -10.0f << QPoint(0, 675);
    QTest::newRow("rechts oben") << 20.0f << 10.0f << QPoint(1000, -5);
    QTest::newRow("Ursprung") << 0.0f << 0.0f << QPoint(500, 335);
}

void TstStart::weltZuPixel()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QPoint, pixel);
    Koordinaten k;
    k.KoordinatenSetzen(0, 1000, 0, -20, 20, -10, 10, 670);
    QCOMPARE(k.ox, 500);
    QCOMPARE(k.oy, 335);
    QCOMPARE(k.gx, 25);
    QCOMPARE(k.gy, 34);
    QCOMPARE(k.WeltZuPixel(x, y), pixel);
}

void TstStart::formPaint()
{
    Leinwand c(QSize(1016, 714));
    c.setProtokoll(true);
    TfrmStart start;
    start.FormPaint(c, 1016, 740);
    // Five-pixel bands from dark to light grey: the band around y = 5k is 50 + k.
    QCOMPARE(c.pixel(3, 0), QColor(50, 50, 50));
    QCOMPARE(c.pixel(3, 500), QColor(150, 150, 150));
    QCOMPARE(c.pixel(1010, 712), QColor(192, 192, 192));
    // Titles centred on x = 500 of the lettering box, tops at 12 and 97.
    QString erste, zweite;
    int links = 10000;
    for (const auto& t : c.texte()) {
        if (t.pos.y() == 12) {
            erste += t.text;
            QCOMPARE(t.groesse, 36);
            links = qMin(links, t.pos.x());
        } else if (t.pos.y() == 97) {
            zweite += t.text;
        }
    }
    QCOMPARE(erste, QStringLiteral("Wahrscheinlichkeitsrechnung"));
    QCOMPARE(zweite, QStringLiteral("Kubarix"));
    QCOMPARE(links, 500 - TextBreite(c, QStringLiteral("Wahrscheinlichkeitsrechnung"), 36, true) / 2);
    // The lettering box sits 8 pixels into the window: the yellow title is there.
    bool gelb = false;
    for (int x = 300; x < 700 && !gelb; ++x)
        for (int y = 20; y < 60 && !gelb; ++y)
            gelb = c.pixel(x, y) == QColor(0xFF, 0xFF, 0x99);
    QVERIFY(gelb);
}

void TstStart::fensterUndMenue()
{
    TfrmStart s;
    QCOMPARE(s.windowTitle(), QStringLiteral("Simulationen zur Wahrscheinlichkeitsrechnung"));
    QCOMPARE(s.centralWidget()->size(), QSize(1016, 714));
    QStringList menue;
    for (QAction* a : s.menuBar()->actions())
        menue << a->text();
    // One item per simulation of the list, between the program's own two.
    QStringList erwartet{"&Beenden"};
    for (const Simulation& sim : Simulationen())
        erwartet << sim.menue;
    erwartet << "&Erklärung (F1)";
    QCOMPARE(menue, erwartet);
    QCOMPARE(menue.mid(1, 7), QStringList({"&Würfel", "&Münzen", "&Glücksrad", "&Urne", "&Roulette", "Galton&brett",
                                           "Großen &Zahlen"}));
    // In the window, never moved into a desktop's global menu.
    QVERIFY(!s.menuBar()->isNativeMenuBar());
    // The picture's white ground is transparent, its dice are not.
    QCOMPARE(s.imgWahr().size(), QSize(440, 440));
    QCOMPARE(qAlpha(s.imgWahr().pixel(2, 2)), 0);
    QCOMPARE(qAlpha(s.imgWahr().pixel(220, 220)), 255);
}

// The picture and the two bottom lines lie above the gradient, where the window's
// controls would be: the dice at 296, 184, the lines centred on 669 … 688 and
// 688 … 714. The surface is painted straight onto the screen, as a grab shows.
void TstStart::obenAuf()
{
    TfrmStart s;
    Leinwand c(QSize(1016, 714));
    c.setProtokoll(true);
    s.ObenAufZeichnen(c);
    QStringList zeilen;
    for (const auto& t : c.texte()) {
        zeilen << t.text;
        const QSize g = c.textGroesse(t.text);
        QVERIFY2(qAbs(t.pos.x() + g.width() / 2 - 508) <= 1, qPrintable(t.text));
        QCOMPARE(t.farbe, QColor(Qt::black));
        QCOMPARE(t.groesse, 12);
        QVERIFY(t.fett);
        QVERIFY(t.pos.y() >= (zeilen.size() == 1 ? 669 : 688));
        QVERIFY(t.pos.y() + g.height() <= (zeilen.size() == 1 ? 669 + 19 : 714));
    }
    QCOMPARE(zeilen, QStringList({"Version 4.0", "Kubarix – freie Lernsoftware für den Mathematikunterricht"}));

    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    const QImage bild = s.pntText->grab().toImage();
    QCOMPARE(bild.size(), QSize(1016, 714));
    // The dice where the picture has them; its white ground shows the gradient's
    // band around y = 186.
    QCOMPARE(bild.pixel(296 + 220, 184 + 220), s.imgWahr().pixel(220, 220));
    QCOMPARE(bild.pixel(296 + 2, 184 + 2), qRgb(87, 87, 87));
    QCOMPARE(bild.pixel(3, 500), qRgb(150, 150, 150));
    // The yellow title at the top.
    bool gelb = false;
    for (int x = 300; x < 700 && !gelb; ++x)
        for (int y = 20; y < 60 && !gelb; ++y)
            gelb = bild.pixel(x, y) == qRgb(0xFF, 0xFF, 0x99);
    QVERIFY(gelb);
}

void TstStart::wuerfelZweimalOeffnen()
{
    TfrmStart s;
    s.show();
    QSignalSpy ende(qApp, &QCoreApplication::aboutToQuit);
    for (int runde = 0; runde < 2; ++runde) {
        bool startVersteckt = false;
        bool hilfeZu = false;
        Hilfe::zeigen(100);
        dialogDannFenster<TfrmWuerfelDlg, TfrmWuerfel>(
            [&](TfrmWuerfelDlg* d) {
                startVersteckt = !s.isVisible();
                hilfeZu = !Hilfe::offen();
                d->btnAbbruch->click();
            },
            [](TfrmWuerfel* f) { f->menSchliessen->trigger(); });
        s.SimulationClick(0);
        QVERIFY(startVersteckt);
        QVERIFY(hilfeZu);
        QVERIFY(s.isVisible());
        QVERIFY(!TfrmWuerfel::instanz().isVisible());
    }
    QCoreApplication::processEvents();
    QCOMPARE(ende.count(), 0);
}

// The simulation windows' menu bar looks like the start window's, and neither
// window can be resized over an area nothing paints.
void TstStart::menueleisteUndFesteGroesse()
{
    TfrmStart s;
    s.show();
    QFont fensterSchrift, leistenSchrift;
    int leistenHoehe = 0;
    QSize kleinste, groesste, client;
    dialogDannFenster<TfrmWuerfelDlg, TfrmWuerfel>([](TfrmWuerfelDlg* d) { d->btnAbbruch->click(); },
                                                  [&](TfrmWuerfel* f) {
                                                      fensterSchrift = f->font();
                                                      leistenSchrift = f->menuBar()->font();
                                                      leistenHoehe = f->menuBar()->height();
                                                      kleinste = f->minimumSize();
                                                      groesste = f->maximumSize();
                                                      client = f->centralWidget()->size();
                                                  });
    s.SimulationClick(0);
    QCOMPARE(leistenSchrift, s.menuBar()->font());
    QCOMPARE(leistenHoehe, s.menuBar()->height());
    QCOMPARE(fensterSchrift.pixelSize(), 16); // the window's own font stays
    QVERIFY(fensterSchrift.bold());
    QCOMPARE(client, QSize(1016, 714));
    QCOMPARE(kleinste, QSize(1016, 714 + leistenHoehe));
    QCOMPARE(groesste, kleinste);
    QCOMPARE(s.minimumSize(), QSize(1016, 714 + s.menuBar()->height()));
    QCOMPARE(s.maximumSize(), s.minimumSize());
    // Every simulation in the one row, none in the overflow menu.
    const QList<QAction*> eintraege = s.menuBar()->actions();
    QCOMPARE(eintraege.size(), Simulationen().size() + 2);
    for (QAction* a : eintraege) {
        const QRect r = s.menuBar()->actionGeometry(a);
        QVERIFY2(!r.isEmpty() && r.top() == s.menuBar()->actionGeometry(eintraege.first()).top()
                     && r.right() < s.menuBar()->width(),
                 qPrintable(a->text()));
    }
}

void TstStart::gleicheBuchstaben_data()
{
    // Keys as typed: "Alt+B", "Eingabe", "Leertaste", "ESC", "Alt+W".
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("gewaehlt");   // the item shown selected afterwards
    QTest::addColumn<QString>("ausgeloest"); // the items that acted

    const QString beenden = QStringLiteral("&Beenden"), galton = QStringLiteral("Galton&brett");
    QTest::newRow("Alt+B") << QStringList{"Alt+B"} << beenden << "";
    QTest::newRow("Alt+B zweimal") << QStringList{"Alt+B", "Alt+B"} << galton << "";
    QTest::newRow("Alt+B dreimal") << QStringList{"Alt+B", "Alt+B", "Alt+B"} << beenden << "";
    QTest::newRow("Alt+B, Eingabe") << QStringList{"Alt+B", "Eingabe"} << "" << beenden;
    QTest::newRow("Alt+B zweimal, Eingabe") << QStringList{"Alt+B", "Alt+B", "Eingabe"} << "" << galton;
    QTest::newRow("Alt+B zweimal, Leertaste") << QStringList{"Alt+B", "Alt+B", "Leertaste"} << "" << galton;
    QTest::newRow("Alt+B, ESC") << QStringList{"Alt+B", "ESC"} << "" << "";
    QTest::newRow("Alt+B, ESC, Eingabe") << QStringList{"Alt+B", "ESC", "Eingabe"} << "" << "";
    QTest::newRow("eindeutig: Alt+W") << QStringList{"Alt+W"} << "" << "&Würfel";
    QTest::newRow("Alt+B, dann eindeutig Alt+W") << QStringList{"Alt+B", "Alt+W"} << "" << "&Würfel";
}

// "&Beenden" and "Galton&brett" share their letter: Alt+B selects them in turn and
// Enter or Space opens the one selected; a letter of one item acts at once. The
// keys come through the window handle, where the window system delivers them.
void TstStart::gleicheBuchstaben()
{
    QFETCH(QStringList, tasten);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, ausgeloest);

    TfrmStart s;
    QMenuBar* leiste = s.menuBar();
    // What the items do is not looked at here: a simulation window or the end of
    // the program would only stand in the way.
    for (QAction* a : leiste->actions())
        a->disconnect(&s);
    s.show();
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QSignalSpy spy(leiste, &QMenuBar::triggered);
    QWindow* fenster = s.windowHandle();
    for (const QString& t : tasten) {
        if (t == QStringLiteral("Alt+B"))
            QTest::keyClick(fenster, Qt::Key_B, Qt::AltModifier);
        else if (t == QStringLiteral("Alt+W"))
            QTest::keyClick(fenster, Qt::Key_W, Qt::AltModifier);
        else if (t == QStringLiteral("Eingabe"))
            QTest::keyClick(fenster, Qt::Key_Return);
        else if (t == QStringLiteral("Leertaste"))
            QTest::keyClick(fenster, Qt::Key_Space);
        else
            QTest::keyClick(fenster, Qt::Key_Escape);
    }
    QStringList wirkten;
    for (const QList<QVariant>& z : std::as_const(spy))
        wirkten << z.first().value<QAction*>()->text();
    QCOMPARE(wirkten.join(QLatin1Char(' ')), ausgeloest);
    // A letter of its own shows its item for a moment, as the bar always does.
    QTRY_COMPARE(leiste->activeAction() ? leiste->activeAction()->text() : QString(), gewaehlt);
    QVERIFY(s.isVisible());
}

QTEST_MAIN(TstStart)
#include "tst_start.moc"
