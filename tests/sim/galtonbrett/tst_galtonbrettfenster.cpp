#include "Eingabe.h"
#include "GaltonbrettDlgU.h"
#include "GaltonbrettU.h"
#include "Tabellenmaler.h"
#include "Hilfe.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Radiogruppe.h"
#include "Tastatur.h"
#include "Testhilfe.h"
#include "Zahltext.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

namespace {
using M = GaltonbrettModell;
constexpr int Mitte = 552;

// The menu items: 1 enabled, 0 disabled, - hidden.
QString zustand(TfrmGaltonbrett* f)
{
    auto an = [](QAction* a) {
        return !a->isVisible() ? QStringLiteral("-") : a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
    };
    return QStringLiteral("Sim%1 Ken%2 Dru%3 Spe%4 Sta%5 Stop%6")
        .arg(an(f->Simulation), an(f->Drittes), an(f->Drucken), an(f->Speichern->menuAction()), an(f->Startwerte),
             an(f->Stoppen));
}
const QString Leer = QStringLiteral("Sim0 Ken0 Dru0 Spe0 Sta1 Stop-");
const QString Vorbereitet = QStringLiteral("Sim1 Ken0 Dru0 Spe0 Sta1 Stop-");
const QString Laufend = QStringLiteral("Sim- Ken- Dru0 Spe0 Sta- Stop1");
const QString Ergebnisse = QStringLiteral("Sim1 Ken1 Dru1 Spe1 Sta1 Stop-");

// The open window's state: counts and flags of its series.
const Fensterzustand& fensterzustand() { return TfrmGaltonbrett::instanz().zustand(); }

std::function<void(TfrmGaltonbrettDlg*)> annehmen(int reihen, int anzahl, int faktor = 0)
{
    return [=](TfrmGaltonbrettDlg* d) {
        d->grpEbenen->knopf(reihen - 1)->click();
        d->edtAnzahl->setText(QString::number(anzahl));
        d->scrFaktor->setValue(faktor);
        d->btnOk->click();
    };
}

void oeffnen(std::function<void(TfrmGaltonbrettDlg*)> dialog, std::function<void(TfrmGaltonbrett*)> fenster)
{
    dialogDannFenster<TfrmGaltonbrettDlg, TfrmGaltonbrett>(dialog, fenster);
    TfrmGaltonbrett::instanz().zeigenModal();
}

int summe(const QList<int>& h) { return std::accumulate(h.begin(), h.end(), 0); }

QColor kugelFarbe(int x, int y) { return QColor::fromRgb(M::KugelFarbe(x, y)); }

// The window's client area as it is composed on screen: surface, table box and controls.
QImage zusammengesetzt(TfrmGaltonbrett* f) { return f->flaeche()->grab().toImage(); }

QColor hintergrund(TfrmGaltonbrett* f) { return f->fensterMalflaeche()->hintergrund(); }

// Answers every message box until the test ends, so that a chain of messages
// shows in the protocol instead of hanging the test.
QPointer<QTimer> beantworter;
void meldungenBeantworten()
{
    beantworter = new QTimer;
    beantworter->setInterval(5);
    QObject::connect(beantworter, &QTimer::timeout, [] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            m->accept();
    });
    beantworter->start();
}
} // namespace

class TstGaltonbrettFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogAufbau();
    void pruefungBeimEintreten_data();
    void pruefungBeimEintreten();
    void pruefungBeimZeigen_data();
    void pruefungBeimZeigen();
    void abbruch_data();
    void abbruch();
    void bereit_data();
    void bereit();
    void kugelUeberStift();
    void keineSpur();
    void kugelAufDemSchirm();
    void serieUndKennzahlen();
    void escUndPause();
    void hilfe();
};

void TstGaltonbrettFenster::initTestCase()
{
    fensterTestEinrichten();
}

void TstGaltonbrettFenster::init()
{
    fensterTestZuruecksetzen();
}

void TstGaltonbrettFenster::cleanup() { delete beantworter; }

void TstGaltonbrettFenster::dialogAufbau()
{
    QStringList texte;
    QWidget* fokus = nullptr;
    QString wert;
    int reiheVorher = 0;
    beiModal<TfrmGaltonbrettDlg>([&](TfrmGaltonbrettDlg* d) {
        for (int i = 0; i < 10; ++i)
            texte << d->grpEbenen->knopf(i)->text();
        fokus = d->focusWidget();
        wert = d->lblWert->text();
        d->grpEbenen->knopf(6)->click();
        d->btnOk->click();
    });
    QVERIFY(TfrmGaltonbrettDlg::instanz().ausfuehren(1));
    QCOMPARE(texte, QStringList({"1 Stiftreihe", "2 Stiftreihen", "3 Stiftreihen", "4 Stiftreihen", "5 Stiftreihen",
                                 " 6 Stiftreihen", " 7 Stiftreihen", " 8 Stiftreihen", " 9 Stiftreihen",
                                 "10 Stiftreihen"}));
    QCOMPARE(fokus, static_cast<QWidget*>(TfrmGaltonbrettDlg::instanz().edtAnzahl));
    QCOMPARE(wert, QStringLiteral("1"));
    QCOMPARE(TfrmGaltonbrettDlg::instanz().werte().stiftreihen, 7);

    // Shown again: the choice stays, and OK without a click keeps it.
    beiModal<TfrmGaltonbrettDlg>([&](TfrmGaltonbrettDlg* d) {
        reiheVorher = d->grpEbenen->itemIndex();
        // Tab leaves the count field for the delay, Shift+Tab comes back.
        d->edtAnzahl->setFocus();
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->scrFaktor));
        // Left slows down, towards "Schnell"; Right the other way.
        QTest::keyClick(d->windowHandle(), Qt::Key_Left);
        QCOMPARE(d->lblWert->text(), QStringLiteral("0"));
        QTest::keyClick(d->windowHandle(), Qt::Key_Right);
        QCOMPARE(d->faktor(), 1);
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->edtAnzahl));
        // Shift+Tab on into the rows: the chosen item takes the focus, the arrows move
        // the choice, and Tab leaves the group at once.
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->grpEbenen->knopf(6)));
        QTest::keyClick(d->windowHandle(), Qt::Key_Down);
        QCOMPARE(d->werte().stiftreihen, 8);
        QTest::keyClick(d->windowHandle(), Qt::Key_Up);
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->edtAnzahl));
        d->btnOk->click();
    });
    QVERIFY(TfrmGaltonbrettDlg::instanz().ausfuehren(1));
    QCOMPARE(reiheVorher, 6);
    QCOMPARE(TfrmGaltonbrettDlg::instanz().werte().stiftreihen, 7);
    QVERIFY(Meldung::protokoll().isEmpty());
}

void TstGaltonbrettFenster::pruefungBeimEintreten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("zu klein") << "5" << MeldungBereich();
    QTest::newRow("leer") << "" << MeldungLeer();
    QTest::newRow("gültig") << "250" << QString();
}

void TstGaltonbrettFenster::pruefungBeimEintreten()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QString feld;
    QWidget* fokus = nullptr;
    QStringList nachRueckkehr;
    beiModal<TfrmGaltonbrettDlg>([&](TfrmGaltonbrettDlg* d) {
        d->edtAnzahl->setText(text);
        d->scrFaktor->setFocus();
        // Shift+Tab from the delay enters the count field: the check runs once.
        meldungenBeantworten();
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::qWait(30);
        feld = d->edtAnzahl->text();
        fokus = d->focusWidget();
        // The focus coming back with the window is not the user entering the field,
        // even with a bad count still in it: no second message, no chain of them.
        d->edtAnzahl->setText(QStringLiteral("3"));
        QFocusEvent zurueck(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(d->edtAnzahl, &zurueck);
        QTest::qWait(30);
        nachRueckkehr = Meldung::protokoll();
        d->edtAnzahl->setText(QStringLiteral("100"));
        d->btnAbbruch->click();
    });
    TfrmGaltonbrettDlg::instanz().ausfuehren(1);
    const QStringList erwartet = meldung.isEmpty() ? QStringList() : QStringList{meldung};
    QCOMPARE(nachRueckkehr, erwartet);
    QCOMPARE(feld, meldung.isEmpty() ? text : QStringLiteral("100"));
    QCOMPARE(fokus, static_cast<QWidget*>(TfrmGaltonbrettDlg::instanz().edtAnzahl));
}

void TstGaltonbrettFenster::pruefungBeimZeigen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << "0";
    QTest::newRow("10001") << "10001";
    QTest::newRow("leer") << "";
}

// A bad count left behind by Abbrechen is put back to the default when the dialog
// shows again, without a message before the user has typed anything; entering the
// field still checks what the user then types.
void TstGaltonbrettFenster::pruefungBeimZeigen()
{
    QFETCH(QString, text);
    beiModal<TfrmGaltonbrettDlg>([&](TfrmGaltonbrettDlg* d) {
        d->edtAnzahl->setText(text);
        d->btnAbbruch->click();
    });
    QVERIFY(!TfrmGaltonbrettDlg::instanz().ausfuehren(1));
    QVERIFY(Meldung::protokoll().isEmpty());
    QString feld;
    QStringList beimZeigen;
    QWidget* fokus = nullptr;
    meldungenBeantworten();
    beiModal<TfrmGaltonbrettDlg>([&](TfrmGaltonbrettDlg* d) {
        QTest::qWait(50);
        beimZeigen = Meldung::protokoll();
        feld = d->edtAnzahl->text();
        fokus = d->focusWidget();
        d->edtAnzahl->setText(QStringLiteral("5"));
        d->scrFaktor->setFocus();
        QTest::keyClick(d->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::qWait(30);
        d->btnAbbruch->click();
    });
    TfrmGaltonbrettDlg::instanz().ausfuehren(1);
    QCOMPARE(beimZeigen, QStringList());
    QCOMPARE(feld, QStringLiteral("100"));
    QCOMPARE(fokus, static_cast<QWidget*>(TfrmGaltonbrettDlg::instanz().edtAnzahl));
    QCOMPARE(Meldung::protokoll(), QStringList{MeldungBereich()});
}

void TstGaltonbrettFenster::abbruch_data()
{
    QTest::addColumn<bool>("nachSerie");
    QTest::newRow("beim Öffnen") << false;
    QTest::newRow("nach einer Serie") << true;
}

void TstGaltonbrettFenster::abbruch()
{
    QFETCH(bool, nachSerie);
    QString titel, menue;
    bool boxen = true, brettLeer = false, tabelleLeer = false;
    oeffnen(nachSerie ? annehmen(3, 20) : std::function<void(TfrmGaltonbrettDlg*)>(
                                              [](TfrmGaltonbrettDlg* d) { d->btnAbbruch->click(); }),
            [&](TfrmGaltonbrett* f) {
                if (nachSerie) {
                    QCOMPARE(f->lblOben->text().left(22), QStringLiteral("Eine Kugel trifft auf "));
                    f->SimulationClick();
                    beiModal<TfrmGaltonbrettDlg>([](TfrmGaltonbrettDlg* d) { d->btnAbbruch->click(); });
                    f->StartwerteClick();
                }
                titel = f->lblOben->text();
                menue = zustand(f);
                boxen = f->grpWH->isVisible() || f->grpAktuell->isVisible();
                // Neither pins nor ball nor table.
                const QImage bild = zusammengesetzt(f);
                brettLeer = true;
                for (int y = 112; y < 722; y += 3)
                    for (int x = 5; x < 1010; x += 3)
                        brettLeer &= QColor(bild.pixel(x, y)) == hintergrund(f);
                tabelleLeer = f->pntTab->leinwand().pixel(30, 470).alpha() == 0;
            });
    QCOMPARE(titel, QStringLiteral("Galtonbrett–Simulationen"));
    QCOMPARE(menue, Leer);
    QVERIFY(!boxen);
    QVERIFY(brettLeer);
    QVERIFY(tabelleLeer);
    // Opening the window anew sets the delay to 1.
    if (!nachSerie)
        QCOMPARE(TfrmGaltonbrett::instanz().zustand().Faktor, 1);
}

void TstGaltonbrettFenster::bereit_data()
{
    QTest::addColumn<int>("reihen");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::addColumn<QString>("berechnet");
    QTest::newRow("1") << 1 << 387 << 100 << "50,00%50,00%";
    QTest::newRow("10") << 10 << 27 << 460
                        << "0,10%0,98%4,39%11,72%20,51%24,61%20,51%11,72%4,39%0,98%0,10%";
}

void TstGaltonbrettFenster::bereit()
{
    QFETCH(int, reihen);
    QFETCH(int, links);
    QFETCH(int, oben);
    QFETCH(QString, berechnet);
    oeffnen(
        [reihen](TfrmGaltonbrettDlg* d) {
            TfrmGaltonbrett::instanz().pntTab->leinwand().setProtokoll(true);
            annehmen(reihen, 100)(d);
        },
        [&](TfrmGaltonbrett* f) {
            QCOMPARE(zustand(f), Vorbereitet);
            QCOMPARE(f->lblAktuell->text(), QStringLiteral("0"));
            QCOMPARE(f->lblWH->text(), QStringLiteral("100"));
            QVERIFY(f->grpAktuell->isVisible() && f->grpWH->isVisible());
            QCOMPARE(f->lblOben->text().contains(QStringLiteral("1 Stiftreihe ")), reihen == 1);
            QCOMPARE(f->modell().mitte(), Mitte);

            const Leinwand& tab = f->pntTab->leinwand();
            // Labels in the first column, bins along the columns; the rows 25 apart.
            QCOMPARE(texteIn(tab, links, links + 80, oben, oben + 25), QStringLiteral("Rechts"));
            QCOMPARE(texteIn(tab, links, links + 80, oben + 75, oben + 100), QStringLiteral("Berechnet"));
            QCOMPARE(texteIn(tab, links + 80, 1005, oben + 75, oben + 100), berechnet);
            QCOMPARE(texteIn(tab, links + 80, links + 160, oben + 25, oben + 50), QStringLiteral("0"));
            QCOMPARE(texteIn(tab, links + 80, links + 160, oben + 50, oben + 75), QStringLiteral("0,00%"));
            for (const auto& t : tab.texte())
                if (t.text == QLatin1String("0,00%"))
                    QCOMPARE(t.farbe, alsFarbe(Farbe::Navy));
            // The white box is exactly the table; beyond it the box is see-through.
            QCOMPARE(tab.pixel(links + 1, oben + 1), QColor(Qt::white));
            QCOMPARE(tab.pixel(links + 80 * (reihen + 2) - 2, oben + 98), QColor(Qt::white));
            QCOMPARE(tab.pixel(links - 1, oben + 50).alpha(), 0);
            QCOMPARE(tab.pixel(links + 40, oben + 101).alpha(), 0);

            // Every pin shows in the composed window, also after the table was repainted.
            f->pntTab->neuZeichnen();
            const QImage bild = zusammengesetzt(f);
            for (const QPoint& p : f->modell().stifte()) {
                QCOMPARE(QColor(bild.pixel(p)), QColor(Qt::black));
                QCOMPARE(QColor(bild.pixel(p + QPoint(6, 0))), hintergrund(f));
            }
            QCOMPARE(f->modell().stifte().size(), reihen * (reihen + 1) / 2);
            // The ball at rest above the apex, its disc from (Mitte − 7, 134).
            QCOMPARE(QColor(bild.pixel(Mitte - 11 + 4 + 8, 130 + 4 + 8)), kugelFarbe(8, 8));
            QCOMPARE(QColor(bild.pixel(Mitte - 11 + 4 + 15, 130 + 4)), hintergrund(f));
            // Nothing between the lowest pins and the table.
            QCOMPARE(QColor(bild.pixel(Mitte, 170 + 40 * reihen)), hintergrund(f));
            QCOMPARE(QColor(bild.pixel(Mitte - 40 * reihen + 30, M::TabelleY + oben + 5)), QColor(Qt::white));
        });
}

void TstGaltonbrettFenster::kugelUeberStift()
{
    oeffnen(annehmen(2, 100), [&](TfrmGaltonbrett* f) {
        Leinwand& c = f->brett();
        // The ball's block half over the apex pin, the disc beside it.
        f->KugelX = Mitte - 22;
        f->KugelY = 150;
        f->KugelZeichnen();
        for (int y = 150; y < 175; ++y)
            for (int x = Mitte - 22; x < Mitte + 3; ++x) {
                const int bx = x - f->KugelX - 4, by = y - f->KugelY - 4;
                if (M::aufKugel(bx, by))
                    QCOMPARE(c.pixel(x, y), kugelFarbe(bx, by));
            }
        // The pin around the disc: its rim inside the block and its middle below it.
        for (QPoint p : {QPoint(Mitte, 170), QPoint(Mitte - 2, 169), QPoint(Mitte + 2, 171), QPoint(Mitte, 167)})
            QCOMPARE(c.pixel(p.x(), p.y()), QColor(Qt::black));
        QCOMPARE(c.pixel(Mitte - 22, 150), hintergrund(f));

        // Touching the pin after the drop-in: the pin shows right below the disc.
        f->KugelX = Mitte - 11;
        f->KugelY = 146;
        f->KugelZeichnen();
        QCOMPARE(c.pixel(Mitte, 167), QColor(Qt::black));
        QCOMPARE(c.pixel(Mitte, 165), kugelFarbe(7, 15));
        // One step on: where the disc was and is no more, the background is back.
        f->KugelX += M::SchrittX[0];
        f->KugelY += M::SchrittY[0];
        f->KugelZeichnen();
        QCOMPARE(c.pixel(Mitte - 7, 155), hintergrund(f));
        QCOMPARE(c.pixel(Mitte - 7, 158), hintergrund(f));
        // Cleared: the block shows the board alone.
        f->KugelLoeschen();
        for (int y = f->KugelY; y < f->KugelY + 25; ++y)
            for (int x = f->KugelX; x < f->KugelX + 25; ++x)
                QVERIFY(c.pixel(x, y) == hintergrund(f) || c.pixel(x, y) == QColor(Qt::black));
        QCOMPARE(c.pixel(Mitte, 170), QColor(Qt::black));
    });
}

void TstGaltonbrettFenster::keineSpur()
{
    oeffnen(annehmen(10, 100), [&](TfrmGaltonbrett* f) {
        Leinwand& c = f->brett();
        f->KugelLoeschen();
        const QImage vorher = c.bild().copy();
        // Whole paths, step by step as a series draws them: once the ball is cleared
        // at its landing place, the board is as it was.
        for (const QList<bool>& weg : {QList<bool>(10, true), QList<bool>(10, false),
                                       QList<bool>{true, false, false, true, true, false, true, false, false, true}}) {
            for (const QPoint& p : f->modell().weg(weg).plaetze) {
                f->KugelX = p.x();
                f->KugelY = p.y();
                f->KugelZeichnen();
            }
            f->KugelLoeschen();
            QCOMPARE(c.bild(), vorher);
        }
    });
}

// Pictures of what the screen shows, taken whenever the board's paint box is about
// to paint again: each shows what the last painting left on screen.
class Schirmbilder : public QObject {
public:
    Schirmbilder(TfrmGaltonbrett* f, const QRect& bereich) : m_f(f), m_bereich(bereich)
    {
        f->fensterMalflaeche()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_f->serieLaeuft()) {
            const QPoint o = m_f->flaeche()->mapTo(m_f, m_bereich.topLeft());
            bilder << m_f->screen()->grabWindow(m_f->winId(), o.x(), o.y(), m_bereich.width(), m_bereich.height())
                          .toImage();
        }
        return false;
    }
    QList<QImage> bilder;

private:
    TfrmGaltonbrett* m_f;
    QRect m_bereich;
};

// With a delay, the screen shows the ball at each step of its path, not only where
// a row of pins ends: the ball is seen between two rows of pins.
void TstGaltonbrettFenster::kugelAufDemSchirm()
{
    // Around the upper part of the board: pin rows at y 170 and 210, above the table.
    const QRect bereich(Mitte - 80, 120, 160, 130);
    QSet<int> gesehen; // the top of the ball's block, in every picture that shows it
    int bilder = 0;
    oeffnen(annehmen(2, 10, 1), [&](TfrmGaltonbrett* f) {
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Schirmbilder schirm(f, bereich);
        f->SimulationClick();
        bilder = int(schirm.bilder.size());
        for (const QImage& b : std::as_const(schirm.bilder)) {
            // The ball's pink and red shades occur nowhere else on the board; the
            // lowest of them is the disc's last row, 19 below the block's top.
            int unten = -1;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) {
                    const QColor p = b.pixelColor(x, y);
                    if (p.red() == 255 && p.green() == p.blue() && p.green() < 0xE0)
                        unten = y;
                }
            if (unten >= 0)
                gesehen << bereich.top() + unten - 19;
        }
    });
    QVERIFY(bilder > 0);
    // Between the two pin rows: ball centres (block top + 12) from 170 to 210,
    // apart from the end of the first row's path at 186.
    bool dazwischen = false;
    for (int oben : std::as_const(gesehen))
        dazwischen = dazwischen || (oben + 12 > 170 && oben + 12 < 210 && oben != 186);
    QVERIFY2(dazwischen, qPrintable(QStringLiteral("seen block tops: %1").arg(
                             [&] {
                                 QStringList l;
                                 for (int o : std::as_const(gesehen))
                                     l << QString::number(o);
                                 l.sort();
                                 return l.join(QLatin1Char(' '));
                             }())));
}

void TstGaltonbrettFenster::serieUndKennzahlen()
{
    QStringList zustaende;
    QString kennzahl, anzahlZeile, anteilZeile;
    QList<int> h;
    oeffnen(annehmen(4, 200), [&](TfrmGaltonbrett* f) {
        spaeter(0, [&] { zustaende << zustand(f); });
        f->pntTab->leinwand().setProtokoll(true);
        f->SimulationClick();
        zustaende << zustand(f);
        h = f->Haeufigkeit();
        QCOMPARE(fensterzustand().Versuch, 200);
        QCOMPARE(f->lblAktuell->text(), QStringLiteral("200"));
        // The final counts on white boxes, maroon, with their shares in navy.
        const Leinwand& tab = f->pntTab->leinwand();
        const int links = 267 + 80, oben = 220;
        anzahlZeile = texteIn(tab, links, 1005, oben + 25, oben + 50);
        anteilZeile = texteIn(tab, links, 1005, oben + 50, oben + 75);
        QCOMPARE(tab.pixel(links + 40 + 20, oben + 37), QColor(Qt::white));
        // The ball waits above the apex again.
        QCOMPARE(f->brett().pixel(Mitte + 1, 142), kugelFarbe(8, 8));

        beiModal<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* k) {
            k->pntW->leinwand().setProtokoll(true);
            k->pntW->neuZeichnen();
            kennzahl = texteIn(k->pntW->leinwand(), 360, 406, 0, 107);
            k->btnOk->click();
        });
        f->KennzahlenClick();
    });
    QCOMPARE(zustaende, QStringList({Laufend, Ergebnisse}));
    QCOMPARE(summe(h), 200);
    QCOMPARE(h.size(), 5);
    QString anzahl, anteil;
    for (int k = 0; k <= 4; ++k) {
        anzahl += QString::number(h[k]);
        anteil += AnteilText(h[k], 200);
    }
    // Drawn once by the repaint after the series, once more by the end values.
    QCOMPARE(anzahlZeile, anzahl + anzahl);
    QCOMPARE(anteilZeile, anteil + anteil);
    QCOMPARE(kennzahl, QStringLiteral("2,001,001,00"));
}

void TstGaltonbrettFenster::escUndPause()
{
    int imHalt = -1, nachHalt = -2;
    bool ruhendeKugel = false;
    QString aktuell;
    QList<int> h;
    oeffnen(annehmen(10, 10000), [&](TfrmGaltonbrett* f) {
        spaeter(0, [&, f] {
            f->Stoppen->trigger();
            spaeter(20, [&, f] {
                imHalt = fensterzustand().Versuch;
                // While paused, the ball waits at rest, drawn again by the wait.
                f->brett().setzePixel(Mitte + 1, 142, Qt::green);
                spaeter(40, [&, f] {
                    nachHalt = fensterzustand().Versuch;
                    ruhendeKugel = f->brett().pixel(Mitte + 1, 142) == kugelFarbe(8, 8);
                    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
                });
            });
        });
        f->SimulationClick();
        aktuell = f->lblAktuell->text();
        h = f->Haeufigkeit();
        QCOMPARE(zustand(f), Ergebnisse);
    });
    QCOMPARE(imHalt, nachHalt);
    QVERIFY(ruhendeKugel);
    QVERIFY(fensterzustand().Abbruch);
    QVERIFY(fensterzustand().Versuch < 10000);
    QCOMPARE(summe(h), fensterzustand().Versuch);
    QCOMPARE(aktuell, QString::number(fensterzustand().Versuch));
}

void TstGaltonbrettFenster::hilfe()
{
    int kontext = 0;
    oeffnen(annehmen(1, 10), [&](TfrmGaltonbrett* f) {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->windowHandle(), Qt::Key_F1);
        kontext = Hilfe::offen() ? Hilfe::kontext() : 0;
    });
    QCOMPARE(kontext, 106);
    QVERIFY(!Hilfe::offen());
}

QTEST_MAIN(TstGaltonbrettFenster)
#include "tst_galtonbrettfenster.moc"
