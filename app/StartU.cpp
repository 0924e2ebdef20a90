#include "StartU.h"

#include "GlobalU.h"
#include "Hilfe.h"
#include "Jpeg.h"
#include "KoordU.h"
#include "Malflaeche.h"
#include "KennzahlenDlgU.h"
#include "Startmessung.h"
#include "Tastatur.h"
#include "SimFenster.h"
#include "Simulationen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTimer>
#include <cstdio>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

void ProgrammEinrichten()
{
    // No display name: the platform would append it to every caption.
    QApplication::setApplicationName(QStringLiteral("Kubarix"));
    // Lets a Wayland desktop find the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kubarix.Kubarix"));
    // The start window hides while a simulation window is open: only "Beenden"
    // and closing the start window end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The platform's own dialogs (saving, printing) speak German too.
    auto* qtTexte = new QTranslator(qApp);
    if (qtTexte->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexte);
    Tastatur::installieren();
    for (const Simulation& s : Simulationen())
        if (s.dialogAnlegen)
            s.dialogAnlegen();
    TfrmKennzahlenDlg::instanz();
    for (const Simulation& s : Simulationen())
        if (s.fenster)
            s.fenster();
}

void StartmessungEinrichten(TfrmStart& start)
{
    ErstesBildMelden(start.pntText);
}

TfrmStart::TfrmStart()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Simulationen zur Wahrscheinlichkeitsrechnung"));

    pntText = new Malflaeche(this);
    pntText->setFixedSize(1016, 714);
    pntText->setMalen([this](Leinwand& c) {
        const QRect aussen = frameGeometry();
        FormPaint(c, qMax(aussen.width(), 1016), qMax(aussen.height(), 714 + menuBar()->sizeHint().height()));
    });
    setCentralWidget(pntText);

    imgWahr = new QLabel(pntText);
    imgWahr->setGeometry(296, 184, 440, 440);
    // The photo's white ground lets the gradient through; the tolerance keeps JPEG
    // noise around the dice from showing as a pale fringe.
    const QImage bild = Jpeg::lesenDatei(QStringLiteral(":/bilder/start_wuerfel.jpg"));
    imgWahr->setPixmap(QPixmap::fromImage(Jpeg::farbeTransparent(bild, qRgb(255, 255, 255), 12)));

    QFont f(Schriftart);
    f.setPixelSize(16);
    f.setBold(true);
    auto etikett = [&](const QString& text, int y, int h) {
        auto* l = new QLabel(text, pntText);
        l->setGeometry(0, y, 1016, h);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(f);
        l->setWordWrap(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        return l;
    };
    lblVersion = etikett(QStringLiteral("Version 4.0"), 669, 19);
    lblHersteller = etikett(QStringLiteral("Kubarix – freie Lernsoftware für den Mathematikunterricht"), 688, 26);

    QMenuBar* leiste = menuBar();
    Beenden = leiste->addAction(QStringLiteral("&Beenden"));
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const Simulation& s = Simulationen()[nr];
        QAction* a = leiste->addAction(s.menue);
        // Simulations not yet in the program stay in the menu, greyed.
        a->setEnabled(bool(s.fenster));
        // Queued, so the window's own loop does not run inside the menu bar's handling.
        connect(a, &QAction::triggered, this, [this, nr] { SimulationClick(nr); }, Qt::QueuedConnection);
        simulationAktionen.append(a);
    }
    Erklaerung = leiste->addAction(QStringLiteral("&Erklärung (F1)"));

    connect(Beenden, &QAction::triggered, this, &TfrmStart::BeendenClick);
    connect(Erklaerung, &QAction::triggered, this, &TfrmStart::ErklaerungClick);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &TfrmStart::ErklaerungClick);

    adjustSize();
}

void TfrmStart::FormPaint(Leinwand& c, int aussenBreite, int aussenHoehe)
{
    c.stift.breite = 5;
    c.stift.stil = StiftStil::Durchgehend;
    for (int k = 0; 5 * k < aussenHoehe; ++k) {
        const int g = qMin(255, 50 + k);
        c.stift.farbe = QColor(g, g, g);
        c.bewegeZu(0, 5 * k);
        c.linieZu(aussenBreite, 5 * k);
    }
    c.stift.breite = 1;
    c.stift.farbe = Qt::black;
    KoordinatenSetzen(0, 1000, 0, -20, 20, -10, 10, 670);
    c.setUrsprung({8, 8}); // the titles sit on a box 8 pixels in
    TitelSchreiben(c, QStringLiteral("Wahrscheinlichkeitsrechnung"), QColor(0xFF, 0xFF, 0x99), 0, 9.5f, 36, true);
    TitelSchreiben(c, QStringLiteral("Kubarix"), Qt::white, 0, 7, 24, true);
    c.setUrsprung({0, 0});
}

void TfrmStart::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    FormActivate();
}

void TfrmStart::FormActivate()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    Vollbild = s && s->size() == QSize(1024, 768);
    if (Vollbild && !isMaximized())
        showMaximized();
    else if (!Vollbild)
        setFixedSize(sizeHint()); // like the dialogs: no resizing over unpainted ground
    pntText->neuZeichnen();
}

void TfrmStart::SimulationClick(int nr)
{
    if (nr < 0 || nr >= Simulationen().size() || !Simulationen()[nr].fenster)
        return;
    SimFenster& fenster = Simulationen()[nr].fenster();
    Hilfe::schliessen();
    hide();
    fenster.zeigenModal();
    show();
    activateWindow();
}

void TfrmStart::ErklaerungClick() { Hilfe::zeigen(100); }

void TfrmStart::BeendenClick() { close(); }

void TfrmStart::closeEvent(QCloseEvent* e)
{
    Hilfe::schliessen();
    e->accept();
    QApplication::quit();
}
