// The start-values dialogs as the keyboard, the clipboard and the mouse reach
// them: keys travel through the window handle, as the window system sends them.
#include "Eingabe.h"
#include "GluecksradDlgU.h"
#include "Meldung.h"
#include "MuenzenDlgU.h"
#include "Testhilfe.h"
#include "WuerfelDlgU.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

namespace {

// Names other than the two tested here fall through to the wheel's dialog, so the spelling in the
// tables must match exactly. The dialogs are shared instances that live on from row to row, which
// is why each test sets its own starting values first.
StartwerteDlg* dialog(const QString& name)
{
    if (name == QStringLiteral("Würfel"))
        return &TfrmWuerfelDlg::instanz();
    if (name == QStringLiteral("Münzen"))
        return &TfrmMuenzenDlg::instanz();
    return &TfrmGluecksradDlg::instanz();
}

// Shows the named dialog modally and runs f inside it; the dialog is closed
// afterwards if f left it open.
void imDialog(const QString& name, std::function<void(StartwerteDlg*)> f)
{
    StartwerteDlg* d = dialog(name);
    // Set up before ausfuehren(), since that call holds the test until the dialog is closed.
    beiModal<StartwerteDlg>(f);
    d->ausfuehren(100);
}

// A key press and release as the window system delivers it, with its key text.
void taste(QWidget* fenster, Qt::Key key, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // The handle exists only once the window has been created, so the dialog must be showing. A
    // failed QVERIFY leaves just this helper; the caller runs on, but the row is marked as failed.
    QWindow* handle = fenster->window()->windowHandle();
    QVERIFY(handle);
    QTest::sendKeyEvent(QTest::Press, handle, key, text, mod);
    QTest::sendKeyEvent(QTest::Release, handle, key, text, mod);
}

// Where the focus is, in the words of the tables below.
QString fokusName(StartwerteDlg* d)
{
    // Asked first: once the dialog is closed, the focus widget says nothing about it.
    if (!d->isVisible())
        return QStringLiteral("zu");
    QWidget* w = QApplication::focusWidget();
    if (w == d->edtAnzahl)
        return QStringLiteral("Feld");
    if (w == d->scrFaktor)
        return QStringLiteral("Verzögerung");
    // Whichever radio button of this dialog has the focus counts, so the tables don't depend on
    // the one currently chosen.
    if (qobject_cast<QRadioButton*>(w) && d->isAncestorOf(w))
        return QStringLiteral("Auswahl");
    // The class name of an unexpected widget appears in the failed comparison and shows where the
    // focus went.
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("niemand");
}

const QStringList kDialoge{QStringLiteral("Würfel"), QStringLiteral("Münzen"), QStringLiteral("Glücksrad")};

} // namespace

// Qt Test runs each private slot as a test, once per row of the _data slot of the same name.
// initTestCase() runs once at the start, init() before every row.
class TstStartwerte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tastenImFeld_data();
    void tastenImFeld();
    void textKommtAnders_data();
    void textKommtAnders();
    void rollbalken_data();
    void rollbalken();
};

// Each row closes its dialog, often the last window open; without this Qt would ask the
// application to quit between rows.
void TstStartwerte::initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

// The tests end by requiring an empty log, so messages of an earlier row must not remain.
void TstStartwerte::init() { Meldung::protokoll().clear(); }

void TstStartwerte::tastenImFeld_data()
{
    QTest::addColumn<QString>("dlg");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mod");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("cursor"); // -1: not checked
    QTest::addColumn<bool>("piep");

    for (const QString& d : kDialoge) {
        // Only the dice and coins dialogs beep at a refused key and let ESC through.
        const bool escDurch = d != QStringLiteral("Glücksrad");
        // Fills the dlg column already, so each use below starts with the key. The explicit
        // reference return lets the further << go into the same row.
        auto zeile = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", qPrintable(d), name) << d; };
        zeile("Tab") << int(Qt::Key_Tab) << "\t" << 0 << "Verzögerung" << "200" << -1 << false;
        // Shift+Tab reaches a window as its own key, Backtab, with Shift still held.
        zeile("Umschalt+Tab") << int(Qt::Key_Backtab) << "\t" << int(Qt::ShiftModifier) << "Auswahl" << "200" << -1
                              << false;
        zeile("Links") << int(Qt::Key_Left) << "" << 0 << "Feld" << "200" << 2 << false;
        zeile("Pos1") << int(Qt::Key_Home) << "" << 0 << "Feld" << "200" << 0 << false;
        // Nothing stands behind the cursor, so the field stays as it is; the key's text, a control
        // character, must neither be inserted nor cause a beep.
        zeile("Entf am Ende") << int(Qt::Key_Delete) << "\x7f" << 0 << "Feld" << "200" << 3 << false;
        // escDurch doubles as the beep column here: the dialogs that let ESC through are those
        // that beep.
        zeile("Buchstabe") << int(Qt::Key_A) << "a" << 0 << "Feld" << "200" << 3 << escDurch;
        zeile("Leerzeichen") << int(Qt::Key_Space) << " " << 0 << "Feld" << "200" << 3 << escDurch;
        zeile("Ziffer") << int(Qt::Key_5) << "5" << 0 << "Feld" << "2005" << 4 << false;
        zeile("Rücktaste") << int(Qt::Key_Backspace) << "\b" << 0 << "Feld" << "20" << 2 << false;
        zeile("Eingabe") << int(Qt::Key_Return) << "\r" << 0 << "Verzögerung" << "200" << -1 << false;
        if (escDurch)
            zeile("ESC") << int(Qt::Key_Escape) << "\x1b" << 0 << "zu" << "200" << -1 << false;
        else
            zeile("ESC") << int(Qt::Key_Escape) << "\x1b" << 0 << "Feld" << "200" << 3 << false;
    }
}

void TstStartwerte::tastenImFeld()
{
    QFETCH(QString, dlg);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, mod);
    QFETCH(QString, fokus);
    QFETCH(QString, feld);
    QFETCH(int, cursor);
    QFETCH(bool, piep);

    // Results are collected inside the dialog and compared after it has closed, because a failed
    // QCOMPARE in the lambda would leave only the lambda. The -1 for piepse matches neither 0 nor
    // 1, so a lambda that never ran fails the row.
    QString fokusDanach, feldDanach;
    int cursorDanach = -1, piepse = -1;
    imDialog(dlg, [&](StartwerteDlg* d) {
        d->edtAnzahl->setText(QStringLiteral("200"));
        d->edtAnzahl->setFocus();
        // Taking the focus may select the text, and a digit would then replace it. With the cursor
        // at the end, 5 turns 200 into 2005 and leaves the cursor at 4.
        d->edtAnzahl->deselect();
        d->edtAnzahl->end(false);
        // The counter keeps running across rows, so only the difference counts.
        const int vorher = Meldung::piepZahl();
        taste(d, Qt::Key(key), text, Qt::KeyboardModifiers(mod));
        fokusDanach = fokusName(d);
        feldDanach = d->edtAnzahl->text();
        cursorDanach = d->edtAnzahl->cursorPosition();
        piepse = Meldung::piepZahl() - vorher;
    });
    QCOMPARE(fokusDanach, fokus);
    QCOMPARE(feldDanach, feld);
    if (cursor >= 0)
        QCOMPARE(cursorDanach, cursor);
    // Exactly one beep is wanted; two for a single key would fail as well.
    QCOMPARE(piepse, piep ? 1 : 0);
    QVERIFY(Meldung::protokoll().isEmpty());
}

void TstStartwerte::textKommtAnders_data()
{
    QTest::addColumn<QString>("dlg");
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<bool>("piep");

    const QString wuerfel = QStringLiteral("Würfel");
    for (const char* weg : {"Strg+V", "Einfügen", "Ablegen"}) {
        // Fills dlg and weg, so each row below gives only the text, the expected field and the
        // beep.
        auto zeile = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", weg, name) << wuerfel << weg; };
        zeile("Leerzeichen davor") << " 50" << "50" << false;
        zeile("Zeilenende") << "50\n" << "50" << false;
        zeile("Tausender mit Leerzeichen") << "1 000" << "1000" << false;
        // Refused as a whole: the field stays empty and does not become 124.
        zeile("Buchstabe dazwischen") << "12a4" << "" << true;
        zeile("Minus") << "-5" << "" << true;
        zeile("Sechzehner") << "0x10" << "" << true;
        zeile("Dezimalkomma") << "10,5" << "" << true;
        // These are digits to Unicode and read 30, which would be in range, so only a check for
        // the digits 0 to 9 refuses them.
        zeile("arabisch-indische Ziffer") << QStringLiteral("٣٠") << "" << true;
    }
    // The wheel's dialog refuses without a sound.
    QTest::newRow("Glücksrad, Strg+V, Buchstabe") << QStringLiteral("Glücksrad") << "Strg+V" << "12a4" << "" << false;
    QTest::newRow("Glücksrad, Einfügen, Leerzeichen") << QStringLiteral("Glücksrad") << "Einfügen" << " 70 " << "70"
                                                       << false;
}

void TstStartwerte::textKommtAnders()
{
    QFETCH(QString, dlg);
    QFETCH(QString, weg);
    QFETCH(QString, text);
    QFETCH(QString, feld);
    QFETCH(bool, piep);

    QString feldDanach;
    int piepse = -1;
    imDialog(dlg, [&](StartwerteDlg* d) {
        d->edtAnzahl->clear();
        d->edtAnzahl->setFocus();
        const int vorher = Meldung::piepZahl();
        if (weg == QLatin1String("Ablegen")) {
            // The events hold only a pointer to this; it may live on the stack because sendEvent()
            // returns after the event is handled.
            QMimeData daten;
            daten.setText(text);
            const QPointF ort(d->edtAnzahl->width() / 2, d->edtAnzahl->height() / 2);
            // A drop follows an enter event, as in a real drag.
            QDragEnterEvent hinein(ort.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(d->edtAnzahl, &hinein);
            QDropEvent ablegen(ort, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(d->edtAnzahl, &ablegen);
        } else {
            QApplication::clipboard()->setText(text);
            // 0x16 is the control character that Ctrl+V yields, V being the 22nd letter.
            if (weg == QLatin1String("Strg+V"))
                taste(d, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
            else
                d->edtAnzahl->paste(); // what the field's context menu does
        }
        feldDanach = d->edtAnzahl->text();
        piepse = Meldung::piepZahl() - vorher;
    });
    QCOMPARE(feldDanach, feld);
    QCOMPARE(piepse, piep ? 1 : 0);
    // What arrived is a count the check accepts; nothing else arrived at all.
    if (!feld.isEmpty())
        QCOMPARE(PruefeAnzahl(feldDanach, 10, 10000).ergebnis, AnzahlPruefung::Gueltig);
}

void TstStartwerte::rollbalken_data()
{
    QTest::addColumn<QString>("dlg");
    QTest::addColumn<int>("balken"); // 0: delay; 1 … 3: the wheel's sector bars
    // Read only for the sector bars; the delay rows carry a 2 merely to fill the column.
    QTest::addColumn<int>("sektoren");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wert");

    // One key with its expected value from three starting points. Eight keys with three delay rows
    // and two sector rows each make 40 rows.
    struct Taste {
        const char* name;
        Qt::Key key;
        int verzoegerung; // from 10, page step 2, range 0 … 20
        int sektor1;      // from 120 of 2 sectors, page step 10; 0 and 360 are refused
        int sektor2;      // from 100 of 3 sectors (120, 100, 140)
    };
    // Page up takes the delay from 10 to 12 and sector 1 from 120 to 130. Home and End would take
    // a sector to 0 or 360, so its bar must return to 120 or 100.
    const Taste tasten[] = {
        {"Rechts", Qt::Key_Right, 11, 121, 101},   {"Links", Qt::Key_Left, 9, 119, 99},
        {"Hoch", Qt::Key_Up, 11, 121, 101},        {"Runter", Qt::Key_Down, 9, 119, 99},
        {"Bild hoch", Qt::Key_PageUp, 12, 130, 110}, {"Bild runter", Qt::Key_PageDown, 8, 110, 90},
        {"Pos1", Qt::Key_Home, 0, 120, 100},       {"Ende", Qt::Key_End, 20, 120, 100},
    };
    for (const Taste& t : tasten) {
        for (const QString& d : kDialoge)
            QTest::addRow("%s, Verzögerung, %s", qPrintable(d), t.name) << d << 0 << 2 << int(t.key) << t.verzoegerung;
        QTest::addRow("Glücksrad, Sektor 1, %s", t.name) << QStringLiteral("Glücksrad") << 1 << 2 << int(t.key)
                                                        << t.sektor1;
        QTest::addRow("Glücksrad, Sektor 2, %s", t.name) << QStringLiteral("Glücksrad") << 2 << 3 << int(t.key)
                                                        << t.sektor2;
    }
}

void TstStartwerte::rollbalken()
{
    QFETCH(QString, dlg);
    QFETCH(int, balken);
    QFETCH(int, sektoren);
    QFETCH(int, key);
    QFETCH(int, wert);

    int danach = -1;
    int anzeige = -1;
    imDialog(dlg, [&](StartwerteDlg* d) {
        QScrollBar* s = d->scrFaktor;
        if (balken == 0) {
            // The dialog still holds the value left by the previous row.
            s->setValue(10);
        } else {
            // Valid only because rows with a bar other than 0 name the wheel's dialog.
            auto* rad = static_cast<TfrmGluecksradDlg*>(d);
            // The choice counts from 0 for two sectors, so 3 sectors are entry 1.
            rad->grpSektorenClick(sektoren - 2); // standard angles of that count
            // scr counts from 0, while winkel below is indexed by balken itself.
            s = rad->scr[balken - 1];
        }
        s->setFocus();
        taste(d, Qt::Key(key), QString());
        danach = s->value();
        // What the bar shows is what the dialog keeps.
        anzeige = balken == 0 ? d->lblWert->text().toInt()
                              : TfrmGluecksradDlg::instanz().werte().winkel[balken];
    });
    // After a refused value this shows that the bar itself went back, and the next line that the
    // dialog kept the old value too.
    QCOMPARE(danach, wert);
    QCOMPARE(anzeige, wert);
    QVERIFY(Meldung::protokoll().isEmpty());
}

// Supplies a main() with a QApplication, which widgets need. The moc file follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstStartwerte)
#include "tst_startwerte.moc"
