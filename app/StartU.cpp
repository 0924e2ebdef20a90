#include "StartU.h"

#include "Leinwand.h"
#include "Bilder.h"
#include "Einpassung.h"
#include "Hilfe.h"
#include "KoordU.h"
#include "Malflaeche.h"
#include "Menueleiste.h"
#include "KennzahlenDlgU.h"
#include "Tastatur.h"
#include "Vorlesen.h"
#include "SimFenster.h"
#include "Stil.h"
#include "Simulationen.h"
#include "Sprache.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QtMath>

namespace {
// The start page's ground: lines five pixels wide, the k-th centred on row 5k, one
// step of grey lighter each, from 50 at the top.
constexpr int VerlaufLinie = 5;
int verlaufGrau(int k) { return qBound(0, 50 + k, 255); }

// The same ground continued above and below the page, where a window scaled down
// to fit its screen has room left: no grey bands around the picture.
void verlaufFortsetzen(QPainter& p, const QRectF& bereich)
{
    const int halb = VerlaufLinie / 2;
    const int von = qFloor((bereich.top() + halb) / VerlaufLinie);
    const int bis = qCeil((bereich.bottom() + halb) / VerlaufLinie);
    for (int k = von; k <= bis; ++k) {
        const int g = verlaufGrau(k);
        p.fillRect(QRectF(bereich.left(), VerlaufLinie * k - halb, bereich.width(), VerlaufLinie), QColor(g, g, g));
    }
}
} // namespace

void AnwendungEinrichten()
{
    // No display name: the platform would append it to every caption.
    QApplication::setApplicationName(QStringLiteral("Kubarix"));
    // Lets a Wayland desktop find the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kubarix.Kubarix"));
    // The start window hides while a simulation window is open: only "Beenden"
    // and closing the start window end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The menu bar belongs in the window (it is part of the window's picture, and its
    // items are commands, not menus); asking the desktop for a global menu would
    // also cost a round trip to the session bus before the first window shows.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    StilEinrichten();
    UebersetzungenLaden();
    Tastatur::installieren();
    Vorlesen::einrichten();
}

void UebersetzungenLaden()
{
    // Replaced, not stacked, when a test switches the language.
    static QTranslator* qtTexte = nullptr;
    static QTranslator* unsereTexte = nullptr;
    static bool englischeZahlen = false;
    for (QTranslator** t : {&qtTexte, &unsereTexte}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
    const Sprache sprache = AktuelleSprache();
    // The platform's own dialogs (saving, printing, message boxes) speak the
    // interface language too. German is our source language: nothing else to load.
    qtTexte = new QTranslator(QCoreApplication::instance());
    if (qtTexte->load(QStringLiteral("qtbase_") + SprachKuerzel(sprache),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
    Hilfe::seitenOrdnerSetzen(sprache == Sprache::Englisch ? QStringLiteral(":/hilfe/en") : QStringLiteral(":/hilfe"));
    if (sprache == Sprache::Englisch) {
        unsereTexte = new QTranslator(QCoreApplication::instance());
        if (unsereTexte->load(QStringLiteral(":/i18n/kubarix_en.qm")))
            QCoreApplication::installTranslator(unsereTexte);
        // Qt's widgets and dialogs format numbers and dates as an English system would.
        if (SpracheDesSystems() != Sprache::Englisch && !englischeZahlen) {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            englischeZahlen = true;
        }
    } else if (englischeZahlen) {
        QLocale::setDefault(QLocale::system());
        englischeZahlen = false;
    }
}

void FensterAnlegen()
{
    for (const Simulation& s : Simulationen())
        s.dialogAnlegen();
    TfrmKennzahlenDlg::instanz();
    for (const Simulation& s : Simulationen())
        s.fenster();
}

void ProgrammEinrichten()
{
    AnwendungEinrichten();
    FensterAnlegen();
}

TfrmStart::TfrmStart()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Simulationen zur Wahrscheinlichkeitsrechnung"));

    pntText = new Malflaeche(this);
    pntText->setFixedSize(1016, 714);
    pntText->setDirekt(true);
    pntText->setMalen([this](Leinwand& c) {
        const QRect aussen = frameGeometry();
        FormPaint(c, qMax(aussen.width(), 1016), qMax(aussen.height(), 714 + menuBar()->sizeHint().height()));
        ObenAufZeichnen(c);
    });
    setCentralWidget(pntText);
    // What the painted start page shows, for a screen reader.
    Vorlesen::beschreiben(pntText, Vorlesen::Art::Bild, tr("Wahrscheinlichkeitsrechnung"), [] {
        return QStringList{QStringLiteral("Kubarix"), tr("Drei Würfel"),
                           tr("Version %1").arg(QStringLiteral(KUBARIX_VERSION)),
                           tr("Kubarix – freie Lernsoftware für den Mathematikunterricht")}
            .join(QStringLiteral(". "));
    });

    // The picture's clear ground lets the gradient through. At ratio 1 it is in the
    // program ready to draw: a second thread slows this one more than decoding would
    // gain. Other ratios decode it beside the building of the window (which touches
    // nothing the decoding uses), in place when no thread can be had.
    const qreal v = devicePixelRatioF();
    m_imgWahr = Bilder::roh(QStringLiteral("start_wuerfel"), v);
    if (m_imgWahr.isNull())
        m_bildLaden = std::async(std::launch::async | std::launch::deferred,
                                 [v] { return Bilder::laden(QStringLiteral("start_wuerfel"), v); });

    QMenuBar* leiste = menuBar();
    Beenden = leiste->addAction(tr("&Beenden"));
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        QAction* a = leiste->addAction(Simulationen()[nr].menueText());
        // Queued, so the window's own loop does not run inside the menu bar's handling.
        connect(a, &QAction::triggered, this, [this, nr] { SimulationClick(nr); }, Qt::QueuedConnection);
    }
    Erklaerung = leiste->addAction(tr("&Erklärung (F1)"));
    // "&Beenden" and "Galton&brett" share their letter: Alt+B must not end the program.
    Menueleiste::mnemonikenOrdnen(leiste);
    // Every simulation in the one row, none in the overflow menu.
    MenueleisteEinpassen(leiste, 1016);

    connect(Beenden, &QAction::triggered, this, &TfrmStart::BeendenClick);
    connect(Erklaerung, &QAction::triggered, this, &TfrmStart::ErklaerungClick);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &TfrmStart::ErklaerungClick);

    adjustSize();
}

void TfrmStart::FormPaint(Leinwand& c, int aussenBreite, int aussenHoehe)
{
    c.stift.breite = VerlaufLinie;
    c.stift.stil = StiftStil::Durchgehend;
    for (int k = 0; VerlaufLinie * k < aussenHoehe; ++k) {
        const int g = verlaufGrau(k);
        c.stift.farbe = QColor(g, g, g);
        c.bewegeZu(0, VerlaufLinie * k);
        c.linieZu(aussenBreite, VerlaufLinie * k);
    }
    c.stift.breite = 1;
    c.stift.farbe = Qt::black;
    m_koordinaten.KoordinatenSetzen(0, 1000, 0, -20, 20, -10, 10, 670);
    c.setUrsprung({8, 8}); // the titles sit on a box 8 pixels in
    TitelSchreiben(c, m_koordinaten, tr("Wahrscheinlichkeitsrechnung"), QColor(0xFF, 0xFF, 0x99), 0, 9.5f, 36, true);
    TitelSchreiben(c, m_koordinaten, QStringLiteral("Kubarix"), Qt::white, 0, 7, 24, true);
    c.setUrsprung({0, 0});
}

const QImage& TfrmStart::imgWahr() const
{
    if (m_bildLaden.valid())
        m_imgWahr = m_bildLaden.get();
    return m_imgWahr;
}

void TfrmStart::ObenAufZeichnen(Leinwand& c) const
{
    c.bildZeichnen(BildOrt.x(), BildOrt.y(), imgWahr());
    // Where a label across the whole width would put them: centred in their 19 and
    // 26 pixel high lines at 669 and 688, black Arial bold 16 px.
    c.schrift = {Schriftart, 12, true, Qt::black};
    c.pinsel.stil = PinselStil::Keiner;
    auto zeile = [&](const QString& text, int oben, int hoehe) {
        const QSize g = c.textGroesse(text);
        c.textAus((1016 - g.width()) / 2, oben + (hoehe - g.height()) / 2, text);
    };
    zeile(tr("Version %1").arg(QStringLiteral(KUBARIX_VERSION)), 669, 19);
    zeile(tr("Kubarix – freie Lernsoftware für den Mathematikunterricht"), 688, 26);
}

void TfrmStart::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    FormActivate();
}

void TfrmStart::FormActivate()
{
    // A larger scale may not fit the screen: then maximised too, the content scaled down.
    if (Einpassung::einrichten(this, verlaufFortsetzen)) {
        // maximised, its content scaled down
    } else if (Vollbild()) {
        if (!isMaximized())
            showMaximized();
    } else {
        setFixedSize(sizeHint()); // like the dialogs: no resizing over unpainted ground
    }
    pntText->neuZeichnen();
}

void TfrmStart::SimulationClick(int nr)
{
    if (nr < 0 || nr >= Simulationen().size())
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
