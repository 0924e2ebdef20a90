// Captions and sizes as the window manager gets them from the X server: the
// platform may add to a caption what the widget's own title does not show.
#include "GluecksradDlgU.h"
#include "GluecksradU.h"
#include "Hilfe.h"
#include "KennzahlenDlgU.h"
#include "Meldung.h"
#include "MuenzenDlgU.h"
#include "MuenzenU.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "Testhilfe.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"
#include "X11Eigenschaften.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

namespace {

// The sizes start out invalid, so a window that gave no size hints can be told from one that did.
struct Befund {
    QString titel;
    QSize kleinste, groesste;
};

Befund befund(QWidget* w)
{
    // Lets pending window events run first, so that title and hints have been handed on before the
    // server is asked.
    QCoreApplication::processEvents();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Befund b;
    if (!x11 || !w)
        return b;
    // Caption and hints belong to the top-level window, hence window() before winId().
    const unsigned long id = w->window()->winId();
    b.titel = netWmName(x11->display(), id);
    groessenHinweise(x11->display(), id, &b.kleinste, &b.groesste);
    return b;
}

// Opens the simulation window of type F, reads its start-values dialog and then
// the window itself.
template <class D, class F>
void simulationLesen(Befund* dialog, Befund* fenster)
{
    // The callbacks are set up before zeigenModal() opens anything. Cancelling the dialog is
    // enough to get to the window, so no series is run. Both results are written through the
    // pointers while the window is shown, so their targets must outlive this call.
    dialogDannFenster<D, F>(
        [dialog](D* d) {
            *dialog = befund(d);
            d->btnAbbruch->click();
        },
        [fenster](F* f) { *fenster = befund(f); });
    F::instanz().zeigenModal();
}

} // namespace

class TstFenstertitel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titel_data();
    void titel();
    void dialogMittig_data();
    void dialogMittig();
};

void TstFenstertitel::initTestCase()
{
    // Skipping in initTestCase() skips all tests of the class; without X11, befund() would return
    // nothing but empty values.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    ProgrammEinrichten();
}

void TstFenstertitel::titel_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("fest"); // neither the user nor the window manager can resize it

    const QString startwerte = QStringLiteral("Startwerte");
    // The first column is the key titel() branches on, and "/Dialog" after it asks for the
    // start-values dialog of that window. The key must match the comparison there letter for
    // letter, umlauts included.
    QTest::newRow("Startfenster") << "Start" << QStringLiteral("Simulationen zur Wahrscheinlichkeitsrechnung") << true;
    QTest::newRow("Würfel") << "Würfel" << QStringLiteral("Würfel") << true;
    QTest::newRow("Würfel, Startwerte") << "Würfel/Dialog" << startwerte << true;
    QTest::newRow("Münzen") << "Münzen" << QStringLiteral("Münzen") << true;
    QTest::newRow("Münzen, Startwerte") << "Münzen/Dialog" << startwerte << true;
    QTest::newRow("Glücksrad") << "Glücksrad" << QStringLiteral("Glücksrad") << true;
    QTest::newRow("Glücksrad, Startwerte") << "Glücksrad/Dialog" << startwerte << true;
    QTest::newRow("Kennzahlen") << "Kennzahlen" << QStringLiteral("Kennzahlen von Verteilungen") << true;
    QTest::newRow("Fehlermeldung") << "Fehler" << QStringLiteral("Fehler") << false;
    QTest::newRow("Hilfe") << "Hilfe" << QStringLiteral("Kubarix – Hilfe") << false;
}

void TstFenstertitel::titel()
{
    QFETCH(QString, fenster);
    QFETCH(QString, titel);
    QFETCH(bool, fest);

    Befund b, dialog;
    // "Würfel/Dialog" gives art "Würfel" and vomDialog true; "Start" has no slash and stays whole.
    const QString art = fenster.section(QLatin1Char('/'), 0, 0);
    const bool vomDialog = fenster.endsWith(QLatin1String("/Dialog"));
    if (art == QLatin1String("Start")) {
        TfrmStart start;
        start.show();
        b = befund(&start);
    } else if (art == QStringLiteral("Würfel")) {
        // Reads dialog and window in one go; which of the two counts is settled after the
        // branches.
        simulationLesen<TfrmWuerfelDlg, TfrmWuerfel>(&dialog, &b);
    } else if (art == QStringLiteral("Münzen")) {
        simulationLesen<TfrmMuenzenDlg, TfrmMuenzen>(&dialog, &b);
    } else if (art == QStringLiteral("Glücksrad")) {
        simulationLesen<TfrmGluecksradDlg, TfrmGluecksrad>(&dialog, &b);
    } else if (art == QLatin1String("Kennzahlen")) {
        TfrmKennzahlenDlg& k = TfrmKennzahlenDlg::instanz();
        // Shown without a modal loop, so it can be read directly and hidden again without a
        // callback.
        k.show();
        b = befund(&k);
        k.hide();
    } else if (art == QLatin1String("Fehler")) {
        // The message box holds up Meldung::fehler() until it is closed, so the callback that
        // reads and accepts it must be waiting beforehand.
        beiModal<QMessageBox>([&b](QMessageBox* m) {
            b = befund(m);
            m->accept();
        });
        Meldung::fehler(nullptr, QStringLiteral("Probe"));
    } else {
        // Any key not named above ends up here too, so a new kind of row needs its own branch.
        Hilfe::zeigen(100);
        // If no window bears this name, b stays empty and the title comparison fails.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("kubarixHilfe"))
                b = befund(w);
        Hilfe::schliessen();
    }
    if (vomDialog)
        b = dialog;

    QCOMPARE(b.titel, titel);
    if (fest) {
        // Checked first, because two missing hints would be equal and pass for a fixed size. Equal
        // smallest and largest sizes are what leaves no room for resizing.
        QVERIFY2(b.kleinste.isValid(), "no minimum size given to the window manager");
        QCOMPARE(b.groesste, b.kleinste);
    }
}

void TstFenstertitel::dialogMittig_data()
{
    QTest::addColumn<int>("nr");
    for (int i = 0; i < Simulationen().size(); ++i)
        QTest::newRow(qPrintable(Simulationen()[i].name)) << i;
}

// Every showing of a start-values dialog puts it centred on its window, where the X
// server has them both (without a window manager, just as the program asked).
void TstFenstertitel::dialogMittig()
{
    QFETCH(int, nr);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    QStringList versatz; // dialog centre less window centre, per showing
    // Serves all showings alike: it notes the offset and cancels the dialog, which lets the modal
    // call that opened it return. The captured locals stay alive until zeigenModal() below is
    // done.
    auto merken = [&](StartwerteDlg* d) {
        QCoreApplication::processEvents();
        // Both positions come from the server in screen coordinates, so their centres can be
        // subtracted directly.
        const QRect dlg = bildschirmLage(x11->display(), d->winId());
        const QRect fenster = bildschirmLage(x11->display(), Simulationen()[nr].fenster().winId());
        const QPoint v = dlg.center() - fenster.center();
        versatz << QStringLiteral("%1,%2").arg(v.x()).arg(v.y());
        d->btnAbbruch->click();
    };
    dialogDannFenster<StartwerteDlg, SimFenster>(merken, [&](SimFenster* f) {
        for (int i = 0; i < 2; ++i) {
            // Needed anew before each StartwerteClick(), since every call opens another modal
            // dialog that has to be answered.
            beiModal<StartwerteDlg>(merken);
            f->StartwerteClick();
        }
    });
    Simulationen()[nr].fenster().zeigenModal();
    // QRect's centre rounds down: a window and a dialog of odd and even size may
    // differ by one.
    QCOMPARE(versatz.size(), 3);
    // The count above makes sure this loop has something to check: one showing on opening and two
    // by StartwerteClick(). An entry "-1,0" is split into x = -1 and y = 0 and passes; on failure
    // all three offsets are printed.
    for (const QString& v : std::as_const(versatz)) {
        const int x = v.section(QLatin1Char(','), 0, 0).toInt(), y = v.section(QLatin1Char(','), 1, 1).toInt();
        QVERIFY2(qAbs(x) <= 1 && qAbs(y) <= 1, qPrintable(versatz.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(TstFenstertitel)
#include "tst_fenstertitel.moc"
