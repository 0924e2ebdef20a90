/*
 * Sends real key presses to a small window and checks what its menu bar does after
 * Menueleiste::mnemonikenOrdnen has worked on it. Each data row names the keys, the title of the
 * menu that must stand open at the end and the texts of the items that must have acted; an empty
 * string means none.
 */
#include "Menueleiste.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TstMenueleiste : public QObject {
    Q_OBJECT
private slots:
    void menueOeffnen_data();
    void menueOeffnen();
};

void TstMenueleiste::menueOeffnen_data()
{
    // Keys as typed: "Alt+S", "Alt+B", "F", "Eingabe".
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("offen");      // the menu shown afterwards
    QTest::addColumn<QString>("ausgeloest"); // the items that acted
    QTest::newRow("Alt+S, Buchstabe eines Menüs") << QStringList{"Alt+S", "F"} << "&Formular" << "";
    QTest::newRow("Alt+B, Eingabe auf einem Menü") << QStringList{"Alt+B", "Eingabe"} << "&Bild" << "";
    QTest::newRow("Alt+S, Eingabe auf einem Befehl") << QStringList{"Alt+S", "Eingabe"} << "" << "&Schließen";
}

// Several items share S and B; a letter or Enter then opens an item's menu the way
// the bar's own letters do, and carries out a command.
void TstMenueleiste::menueOeffnen()
{
    QFETCH(QStringList, tasten);
    QFETCH(QString, offen);
    QFETCH(QString, ausgeloest);

    QMainWindow w;
    QMenuBar* leiste = w.menuBar();
    leiste->addAction(QStringLiteral("&Schließen"));
    leiste->addAction(QStringLiteral("&Startwerte"));
    leiste->addMenu(QStringLiteral("&Formular"))->addAction(QStringLiteral("&Drucken"));
    leiste->addMenu(QStringLiteral("&Bild"))->addAction(QStringLiteral("&Kopieren"));
    leiste->addAction(QStringLiteral("&Beenden"));
    // Called once the bar is complete, with both letters shared: S by Schließen and Startwerte, B
    // by Bild and Beenden.
    Menueleiste::mnemonikenOrdnen(leiste);
    w.setCentralWidget(new QWidget);
    w.resize(400, 200);
    w.show();
    w.activateWindow();
    // Shortcuts such as Alt+S act only in the active window, so no key is sent before it is.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy spy(leiste, &QMenuBar::triggered);
    QWindow* fenster = w.windowHandle();
    for (const QString& t : tasten) {
        if (t == QStringLiteral("Alt+S"))
            QTest::keyClick(fenster, Qt::Key_S, Qt::AltModifier);
        else if (t == QStringLiteral("Alt+B"))
            QTest::keyClick(fenster, Qt::Key_B, Qt::AltModifier);
        else if (t == QStringLiteral("F"))
            QTest::keyClick(fenster, Qt::Key_F);
        else
            QTest::keyClick(fenster, Qt::Key_Return);
    }
    // Texts keep their ampersand and the order in which the items acted. For Alt+S, then Enter,
    // this is just "&Schließen", the first of the two S items.
    QStringList wirkten;
    for (const QList<QVariant>& z : std::as_const(spy))
        wirkten << z.first().value<QAction*>()->text();
    QCOMPARE(wirkten.join(QLatin1Char(' ')), ausgeloest);
    auto offenesMenue = [] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return m ? m->title() : QString();
    };
    // Tried again until it holds, as a menu may appear only after the key has been handled.
    // Without a popup the title is empty.
    QTRY_COMPARE(offenesMenue(), offen);
    if (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

QTEST_MAIN(TstMenueleiste)
#include "tst_menueleiste.moc"
