#include "Hilfe.h"
#include "Simulationsangaben.h"
#include "Tastatur.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// allWidgets also lists hidden widgets, so a closed help window is still found.
QList<QTextBrowser*> alleHilfeTexte()
{
    QList<QTextBrowser*> gefunden;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("hilfeText"))
            gefunden << qobject_cast<QTextBrowser*>(w);
    return gefunden;
}

// Null when there is no help text or more than one, so a QVERIFY on the result also proves that no
// second window was created.
QTextBrowser* hilfeText()
{
    const auto t = alleHilfeTexte();
    return t.size() == 1 ? t.first() : nullptr;
}

QString ersteZeile(const QTextBrowser* t)
{
    return t->toPlainText().section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Key input travels the way the window system delivers it, so a window blocked
// by a modal one never sees it.
void escAnHilfe()
{
    // A failing QVERIFY returns only from this helper; the calling test goes on with its next
    // line.
    QTextBrowser* t = hilfeText();
    QVERIFY(t);
    QWindow* fenster = t->window()->windowHandle();
    QVERIFY(fenster);
    QTest::keyClick(fenster, Qt::Key_Escape);
}

// A cursor inside the first link to ziel, or a null cursor.
QTextCursor verweisIn(QTextDocument* doc, const QString& ziel)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // The position must lie strictly inside the link so that a click there hits it: a
            // fragment at 10 with length 7 gives 13. With length 1, half the length is 0 and the
            // cursor would sit on the link's edge, so such fragments are passed over.
            if (f.charFormat().anchorHref() == ziel && f.length() > 1) {
                QTextCursor c(doc);
                c.setPosition(f.position() + f.length() / 2);
                return c;
            }
        }
    }
    return {};
}

// Follows parentWidget across window borders, where QWidget::isAncestorOf would stop. A widget
// counts as its own ancestor, and a null pointer on either side gives false.
bool istVorfahr(const QWidget* vorfahr, const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w == vorfahr)
            return true;
    return false;
}

// The handler that was in place before initTestCase put meldung in front of it. All other messages
// are passed on to it, so it must be set before meldung can forward anything.
QtMessageHandler g_meldungen = nullptr;

// The offscreen platform cannot raise windows; its warning about it is noise here.
void meldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (!text.contains(QLatin1String("does not support raise()")))
        g_meldungen(typ, ort, text);
}

// Marks the substitute page: seite requires that this text is absent, unbekannterKontext that it
// is present.
const QString kFehlt = QStringLiteral("Zu diesem Thema gibt es keine Hilfeseite.");

} // namespace

class TstHilfe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void vorDemErstenAufruf();
    void seite_data();
    void seite();
    void unbekannterKontext_data();
    void unbekannterKontext();
    void verweise_data();
    void verweise();
    void schliessen();
    void eingabeTrotzModalemDialog();
    void wirtVerschwindet_data();
    void wirtVerschwindet();
    void escWirdGezaehlt_data();
    void escWirdGezaehlt();
    void englischeSeite_data();
    void englischeSeite();
    void ganzAufDemSchirm_data();
    void ganzAufDemSchirm();
    void cleanup();
};

void TstHilfe::initTestCase()
{
    g_meldungen = qInstallMessageHandler(meldung);
    Tastatur::installieren();
}

// Qt Test calls this after each test function and each data row, also after a failed one, so the
// next row starts with the help closed. The window itself is only hidden and gets reused.
void TstHilfe::cleanup()
{
    Hilfe::schliessen();
}

// Declared first, so it runs before anything has opened the help.
void TstHilfe::vorDemErstenAufruf()
{
    // Asking for the state or closing must work without a window and must not create one.
    QCOMPARE(Hilfe::kontext(), 0);
    QVERIFY(!Hilfe::offen());
    Hilfe::schliessen();
    QVERIFY(alleHilfeTexte().isEmpty());
}

void TstHilfe::seite_data()
{
    QTest::addColumn<int>("kontext");
    QTest::addColumn<QString>("titel");
    QTest::newRow("100") << 100 << QStringLiteral("Kubarix – Simulationen zur Wahrscheinlichkeitsrechnung");
    // Each simulation's page, titled as its window.
    for (const Simulationsangabe& a : Simulationsangaben)
        QTest::addRow("%d", a.hilfe) << a.hilfe << QString::fromUtf8(a.titel);
    QTest::newRow("107") << 107 << QStringLiteral("Kennzahlen von Verteilungen");
    QTest::newRow("109") << 109 << QStringLiteral("Vergleich mit der Theorie");
}

void TstHilfe::seite()
{
    QFETCH(int, kontext);
    QFETCH(QString, titel);

    Hilfe::zeigen(kontext);

    QVERIFY(Hilfe::offen());
    QCOMPARE(Hilfe::kontext(), kontext);
    QTextBrowser* t = hilfeText(); // also: still one window after earlier rows
    QVERIFY(t);
    QCOMPARE(t->window()->windowTitle(), QStringLiteral("Kubarix – Hilfe"));
    QCOMPARE(t->documentTitle(), titel);
    QCOMPARE(ersteZeile(t), titel);
    QVERIFY(!t->toPlainText().contains(kFehlt));
}

void TstHilfe::unbekannterKontext_data()
{
    QTest::addColumn<int>("kontext");
    QTest::newRow("0") << 0;
    QTest::newRow("99") << 99;
    QTest::newRow("199") << 199;
    QTest::newRow("-100") << -100;
}

void TstHilfe::unbekannterKontext()
{
    QFETCH(int, kontext);
    // A real page goes first, so the last check can tell that its text was replaced and not left
    // standing.
    Hilfe::zeigen(101);
    Hilfe::zeigen(kontext);

    QVERIFY(Hilfe::offen());
    // The unknown number is still reported as the current context, not the number of the page
    // before.
    QCOMPARE(Hilfe::kontext(), kontext);
    QTextBrowser* t = hilfeText();
    QVERIFY(t);
    QVERIFY2(t->toPlainText().contains(kFehlt), qPrintable(t->toPlainText()));
    QVERIFY(!t->toPlainText().contains(QStringLiteral("Würfel")));
}

void TstHilfe::verweise_data()
{
    QTest::addColumn<int>("kontext");
    for (int k = 100; k <= 109; ++k)
        QTest::newRow(qPrintable(QString::number(k))) << k;
}

// Every link on a page must lead to another page when clicked.
void TstHilfe::verweise()
{
    QFETCH(int, kontext);
    QFile datei(QStringLiteral(":/hilfe/%1.html").arg(kontext));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    // The pages must do without web addresses and pictures; even the plain word in the text would
    // fail.
    QVERIFY(!html.contains(QStringLiteral("http")));
    QVERIFY(!html.contains(QStringLiteral("<img")));

    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList ziele;
    for (const auto& m : href.globalMatch(html))
        ziele << m.captured(1);
    // verweisIn finds only the first link to a target, so a repeated target would just click the
    // same spot again.
    ziele.removeDuplicates();
    QVERIFY(!ziele.isEmpty());

    for (const QString& ziel : std::as_const(ziele)) {
        // The click of the previous round left this page, so it is opened again for each target.
        Hilfe::zeigen(kontext);
        QTextBrowser* t = hilfeText();
        QVERIFY(t);
        const QTextCursor c = verweisIn(t->document(), ziel);
        QVERIFY2(!c.isNull(), qPrintable(ziel));
        t->setTextCursor(c);
        // cursorRect is in viewport coordinates. Without scrolling, a link further down a long
        // page would lie outside the viewport and the click would miss it.
        t->ensureCursorVisible();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->cursorRect(c).center());
        // Only the end is compared, because the source may carry the folder in front of the file
        // name.
        QVERIFY2(t->source().path().endsWith(ziel), qPrintable(t->source().toString()));
        QVERIFY2(!t->documentTitle().isEmpty(), qPrintable(ziel));
        QCOMPARE(ersteZeile(t), t->documentTitle());
    }
}

void TstHilfe::schliessen()
{
    Hilfe::zeigen(102);
    QVERIFY(Hilfe::offen());
    Hilfe::schliessen();
    QVERIFY(!Hilfe::offen());
    // Closing hides the window but keeps it, and closing a second time changes nothing.
    QVERIFY(hilfeText());
    QVERIFY(!hilfeText()->isVisible());
    Hilfe::schliessen();
    QVERIFY(!Hilfe::offen());

    Hilfe::zeigen(103);
    QVERIFY(Hilfe::offen());
    escAnHilfe();
    QVERIFY(!Hilfe::offen());
}

void TstHilfe::eingabeTrotzModalemDialog()
{
    QDialog dialog;
    // The results are only noted inside the timer function and checked after exec(). A QVERIFY in
    // there would return before dialog.reject() and leave the dialog open. offenNachEsc starts as
    // true so that the test fails if the function never runs.
    bool modalWarVorfahr = false;
    bool offenVorEsc = false;
    bool offenNachEsc = true;
    bool dialogNachEsc = false;
    // Runs as soon as exec() has started its event loop, when the dialog is already modal.
    QTimer::singleShot(0, &dialog, [&] {
        Hilfe::zeigen(106);
        offenVorEsc = Hilfe::offen();
        QTextBrowser* t = hilfeText();
        // Qt lets a modal window block all windows except its own children, so the help has to
        // hang below the dialog to receive keys.
        modalWarVorfahr = t && istVorfahr(QApplication::activeModalWidget(), t);
        escAnHilfe();
        offenNachEsc = Hilfe::offen();
        dialogNachEsc = dialog.isVisible();
        dialog.reject();
    });
    // Guards against a blocked viewer leaving exec() hanging.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    dialog.exec();

    QVERIFY(offenVorEsc);
    QVERIFY2(!offenNachEsc, "the help window did not take key input while the dialog was modal");
    QVERIFY(modalWarVorfahr);
    QVERIFY(dialogNachEsc); // ESC closed the help, not the dialog underneath
}

void TstHilfe::wirtVerschwindet_data()
{
    QTest::addColumn<bool>("hilfeZu");
    QTest::addColumn<bool>("loeschen");
    // The dialog can be merely closed, or deleted along with its child widgets; the help window
    // must outlive both, whether it is open or hidden.
    QTest::newRow("Dialog geschlossen") << false << false;
    QTest::newRow("Dialog gelöscht") << false << true;
    QTest::newRow("Hilfe zu, Dialog gelöscht") << true << true;
}

// A modal simulation window with a modal dialog on top, help opened from the
// dialog: when the dialog goes away, open help must survive and stay usable.
void TstHilfe::wirtVerschwindet()
{
    QFETCH(bool, hilfeZu);
    QFETCH(bool, loeschen);

    QWidget simulation;
    simulation.setWindowModality(Qt::ApplicationModal);
    simulation.show();
    // The QPointer turns null when the dialog is deleted, so the second delete further down does
    // nothing in those rows and removes the merely closed dialog in the other.
    QPointer<QDialog> dialog = new QDialog(&simulation);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    // Precondition for the rest: the dialog, not the simulation window, is the topmost modal
    // window.
    QCOMPARE(QApplication::activeModalWidget(), dialog.data());

    Hilfe::zeigen(104);
    QVERIFY(istVorfahr(dialog, hilfeText()));
    if (hilfeZu)
        Hilfe::schliessen();

    if (loeschen)
        delete dialog;
    else
        dialog->close();
    // Lets events that the closing or deleting has queued take effect before the state is checked.
    QCoreApplication::processEvents();

    QCOMPARE(Hilfe::offen(), !hilfeZu);
    if (!hilfeZu) {
        QVERIFY(hilfeText());
        QCOMPARE(hilfeText()->documentTitle(), QStringLiteral("Urne"));
        // The simulation window is still modal, so the key only arrives if the help no longer
        // depends on the vanished dialog.
        escAnHilfe();
        QVERIFY2(!Hilfe::offen(), "the help window is blocked by the simulation window");
    }

    delete dialog;
    // With the dialog gone, help opened anew must work again and hang below the remaining modal
    // window.
    Hilfe::zeigen(105);
    QVERIFY(Hilfe::offen());
    QVERIFY(hilfeText());
    QCOMPARE(hilfeText()->documentTitle(), QStringLiteral("Roulette"));
    QVERIFY(istVorfahr(&simulation, hilfeText()));
}

void TstHilfe::escWirdGezaehlt_data()
{
    QTest::addColumn<bool>("anHilfe");
    QTest::addColumn<bool>("ueberHandle");
    QTest::addColumn<bool>("gezaehlt");
    // Only the receiving window decides whether the key counts; the route it takes must make no
    // difference.
    QTest::newRow("Hilfe, über das Fensterhandle") << true << true << false;
    QTest::newRow("Hilfe, an das Textfeld") << true << false << false;
    QTest::newRow("anderes Fenster, über das Fensterhandle") << false << true << true;
    QTest::newRow("anderes Fenster, an das Widget") << false << false << true;
}

// ESC that closes the help is the help's own business; any other ESC is the
// program's. The window system shows the key to the window handle first.
void TstHilfe::escWirdGezaehlt()
{
    QFETCH(bool, anHilfe);
    QFETCH(bool, ueberHandle);
    QFETCH(bool, gezaehlt);

    QWidget fenster;
    fenster.show();
    Hilfe::zeigen(101);
    QTextBrowser* t = hilfeText();
    QVERIFY(t);
    QWidget* ziel = anHilfe ? static_cast<QWidget*>(t) : &fenster;
    // Drops an ESC that an earlier test or row may have left noted.
    Tastatur::escZuruecksetzen();
    // By way of the handle the key passes the window first and then the widget, and so could be
    // noticed twice; sent to the widget directly, it skips the handle. The second query at the end
    // catches double counting, since reading the state also clears it.
    if (ueberHandle)
        QTest::keyClick(ziel->window()->windowHandle(), Qt::Key_Escape);
    else
        QTest::keyClick(ziel, Qt::Key_Escape);
    QCOMPARE(Tastatur::escGedrueckt(), gezaehlt);
    QCOMPARE(Hilfe::offen(), !anHilfe);
    // Seen once only.
    QVERIFY(!Tastatur::escGedrueckt());
}

// Each English page says what its German page says: the same blocks, links and
// numbers (a decimal comma read as a point), and the help window shows it once
// the English folder is chosen.
void TstHilfe::englischeSeite_data()
{
    QTest::addColumn<int>("kontext");
    QTest::addColumn<QString>("titel");
    QTest::newRow("100") << 100 << QStringLiteral("Kubarix – Probability simulations");
    for (const Simulationsangabe& a : Simulationsangaben)
        QTest::addRow("%d", a.hilfe) << a.hilfe << QString::fromUtf8(a.titelEn);
    QTest::newRow("107") << 107 << QStringLiteral("Summary statistics");
    QTest::newRow("109") << 109 << QStringLiteral("Comparison with theory");
}

namespace {
// A file that cannot be opened gives an empty string, which the caller checks for.
QString seitenText(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns what the first bracket group of the pattern caught, in text order and with repeats, so
// two lists are equal only if order and number agree too.
QStringList treffer(const QString& text, const QString& muster)
{
    QStringList liste;
    auto it = QRegularExpression(muster).globalMatch(text);
    while (it.hasNext())
        liste << it.next().captured(1);
    return liste;
}

QStringList zahlen(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // A German key name, "Home" in English: no figure.
    html.remove(QStringLiteral("Pos1"));
    QStringList z = treffer(html, QStringLiteral("(\\d+(?:[.,]\\d+)?)"));
    for (QString& x : z)
        x.replace(QLatin1Char(','), QLatin1Char('.'));
    return z;
}
} // namespace

void TstHilfe::englischeSeite()
{
    QFETCH(int, kontext);
    QFETCH(QString, titel);
    const QString de = seitenText(QStringLiteral(":/hilfe/%1.html").arg(kontext));
    const QString en = seitenText(QStringLiteral(":/hilfe/en/%1.html").arg(kontext));
    QVERIFY(!de.isEmpty());
    QVERIFY2(!en.isEmpty(), "English page missing");
    // The slash is part of the group, so closing tags are compared as well. The word boundary
    // keeps <th from matching <thead.
    const QString bloecke = QStringLiteral("<(/?(?:h1|h2|p|ul|ol|li|table|tr|th|td))\\b");
    QCOMPARE(treffer(en, bloecke), treffer(de, bloecke));
    const QString verweise = QStringLiteral("href=\"([^\"]+)\"");
    QCOMPARE(treffer(en, verweise), treffer(de, verweise));
    QCOMPARE(zahlen(en), zahlen(de));

    // The folder is a setting shared by all tests. It is put back right after the page is shown,
    // before any check can return early and leave later tests with English pages.
    Hilfe::seitenOrdnerSetzen(QStringLiteral(":/hilfe/en"));
    Hilfe::zeigen(kontext);
    Hilfe::seitenOrdnerSetzen(QStringLiteral(":/hilfe"));
    QTextBrowser* t = hilfeText();
    QVERIFY(t);
    QCOMPARE(t->documentTitle(), titel);
    QCOMPARE(ersteZeile(t), titel);
}

void TstHilfe::ganzAufDemSchirm_data()
{
    // Where the window asking for help lies, in hundredths of the free part of the
    // screen: left, width.
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("breite");
    QTest::addColumn<bool>("daneben"); // room for the help beside it
    QTest::newRow("ganzer Schirm") << 0 << 100 << false;
    QTest::newRow("links schmal") << 0 << 20 << true;
    QTest::newRow("rechts schmal") << 80 << 20 << true;
    QTest::newRow("Mitte breit") << 10 << 80 << false;
}

// The help's frame, not only its inside, lies on the screen's free part, beside
// the window it helps with where there is room, over it at the right edge where not.
void TstHilfe::ganzAufDemSchirm()
{
    QFETCH(int, links);
    QFETCH(int, breite);
    QFETCH(bool, daneben);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget wirt;
    wirt.setWindowModality(Qt::ApplicationModal);
    wirt.setGeometry(frei.left() + frei.width() * links / 100, frei.top() + 40, frei.width() * breite / 100, 200);
    wirt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wirt));
    Hilfe::zeigen(100);
    QVERIFY(hilfeText());
    QWidget* hilfe = hilfeText()->window();
    QVERIFY(QTest::qWaitForWindowExposed(hilfe));
    const QRect aussen = hilfe->frameGeometry();
    QVERIFY2(aussen.size() != hilfe->size(), "the platform shows no frame");
    QVERIFY2(frei.contains(aussen), qPrintable(QStringLiteral("%1,%2 %3×%4 in %5×%6")
                                                   .arg(aussen.x()).arg(aussen.y()).arg(aussen.width())
                                                   .arg(aussen.height()).arg(frei.width()).arg(frei.height())));
    QCOMPARE(hilfe->size(), QSize(560, 640));
    QCOMPARE(aussen.intersects(wirt.frameGeometry()), !daneben);
    // Without room beside it, against the screen's right edge.
    QCOMPARE(aussen.right() == frei.right(), !daneben);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TstHilfe)
#include "tst_hilfe.moc"
