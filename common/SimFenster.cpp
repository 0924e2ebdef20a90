#include "SimFenster.h"

#include "Einpassung.h"
#include "Export.h"
#include "Fensterplatz.h"
#include "Tabellenmaler.h"
#include "Leinwand.h"
#include "Hilfe.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "Menueleiste.h"
#include "SammelFenster.h"
#include "StartwerteDlg.h"
#include "VergleichDlgU.h"
#include "Zufall.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>

namespace {
const char* const AnsageName = "kubarix_ansage";

// Orca speaks a notification each time it shows, wherever the focus is, and keeps
// still about a status text that changes outside the focus.
QAccessibleInterface* ansageZugang(const QString&, QObject* o)
{
    if (o->isWidgetType() && o->objectName() == QLatin1String(AnsageName))
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Notification);
    return nullptr;
}
} // namespace

// Constant, so set before any registration assigns it.
constinit SimFenster::Hypothesenaufruf SimFenster::hypothese{};

SimFenster::SimFenster(const FensterArt& art, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_art(art)
{
    setWindowTitle(art.titel);
    setFont(Leinwand::qtSchrift({Schriftart, 12, true})); // bold Arial of 16 pixels

    m_flaeche = new QWidget(this);
    m_flaeche->setFixedSize(art.client);
    setCentralWidget(m_flaeche);

    pnlUeberschrift = new Platte(m_flaeche);
    pnlUeberschrift->setGeometry(5, 5, 1005, 50);
    lblOben = new QLabel(pnlUeberschrift);
    lblOben->setGeometry(10, 2, 990, 46);
    lblOben->setWordWrap(true);
    if (!art.anzahl.isEmpty()) {
        grpWH = new QGroupBox(art.anzahlTitel, m_flaeche);
        grpWH->setGeometry(art.anzahl);
        lblWH = wertEtikett(grpWH, art.anzahlEtikett, QStringLiteral("0"));
    }

    static const bool zugangDa = [] {
        QAccessible::installFactory(&ansageZugang);
        return true;
    }();
    Q_UNUSED(zugangDa);
    // No size: nothing of it ever shows on screen, and it is hidden until it speaks.
    m_ansage = new QWidget(m_flaeche);
    m_ansage->setObjectName(QLatin1String(AnsageName));
    m_ansage->setGeometry(0, 0, 0, 0);
    m_ansage->hide();

    QMenuBar* leiste = menuBar();
    // The platform's menu font, as in the start window, not the window's bold
    // Arial: every property set, or the bold weight is inherited all the same.
    QFont menueSchrift = QApplication::font(leiste);
    menueSchrift.setResolveMask(QFont::AllPropertiesResolved);
    leiste->setFont(menueSchrift);
    menSchliessen = leiste->addAction(tr("Schließen"));
    Formular = leiste->addMenu(tr("&Formular"));
    m_formularAktion = Formular->menuAction();
    Speichern = Formular->addMenu(art.speichern);
    Zwischenablage = Speichern->addAction(tr("&Zwischenablage"));
    Datei = Speichern->addAction(tr("&JPG-Datei"));
    CsvDatei = Speichern->addAction(tr("&CSV-Datei"));
    Drucken = Formular->addAction(tr("&Drucken"));
    Startwerte = leiste->addAction(tr("&Startwerte"));
    Simulation = leiste->addAction(tr("S&imulation"));
    if (art.drittes != DrittesMenue::Keines) {
        Drittes = leiste->addAction(art.drittes == DrittesMenue::Kennzahlen ? tr("&Kennzahlen")
                                                                             : tr("&Zusatzberechnung"));
        Drittes->setEnabled(false);
        connect(Drittes, &QAction::triggered, this, &SimFenster::DrittesClick);
    }
    menVergleich = leiste->addAction(tr("&Vergleich"));
    menVergleich->setEnabled(false);
    connect(menVergleich, &QAction::triggered, this, &SimFenster::VergleichClick);
    menSammeln = leiste->addAction(tr("Serien sa&mmeln"));
    menSammeln->setEnabled(false);
    connect(menSammeln, &QAction::triggered, this, &SimFenster::SammelnClick, Qt::QueuedConnection);
    if (art.testgeraet && hypothese.oeffnen) {
        menHypothese = leiste->addAction(QCoreApplication::translate("SimFenster", hypothese.menue));
        menHypothese->setEnabled(false);
        // Queued: the other window runs its own loop, not inside the menu bar's.
        connect(menHypothese, &QAction::triggered, this, &SimFenster::HypotheseClick, Qt::QueuedConnection);
    }
    Erklaerung = leiste->addAction(tr("&Erklärung (F1)"));
    Stoppen = leiste->addAction(QCoreApplication::translate("Lauf", Lauf::TextAnhalten));
    Stoppen->setVisible(false);
    // Where a teacher reads the seed that replays the series just shown.
    lblStartwert = new QLabel(leiste);
    lblStartwert->setFont(leiste->font());
    lblStartwert->setContentsMargins(0, 0, 8, 0);
    lblStartwert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    leiste->setCornerWidget(lblStartwert, Qt::TopRightCorner);
    Menueleiste::mnemonikenOrdnen(leiste);

    connect(menSchliessen, &QAction::triggered, this, &SimFenster::menSchliessenClick);
    connect(Startwerte, &QAction::triggered, this, &SimFenster::StartwerteClick);
    // Queued, so the series does not run inside the menu bar's own event handling.
    connect(Simulation, &QAction::triggered, this, &SimFenster::SimulationClick, Qt::QueuedConnection);
    connect(Erklaerung, &QAction::triggered, this, &SimFenster::ErklaerungClick);
    connect(Stoppen, &QAction::triggered, this, &SimFenster::StoppenClick);
    connect(Zwischenablage, &QAction::triggered, this, &SimFenster::ZwischenablageClick);
    connect(Datei, &QAction::triggered, this, &SimFenster::DateiClick);
    connect(CsvDatei, &QAction::triggered, this, &SimFenster::CsvDateiClick);
    connect(Drucken, &QAction::triggered, this, &SimFenster::DruckenClick);

    // A window-level shortcut: it works during a series, when the menu item is hidden.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &SimFenster::ErklaerungClick);

    adjustSize();
}

SimFenster::~SimFenster() = default;

void SimFenster::zeigenModal()
{
    Hilfe::schliessen();
    m_schliessenAngefordert = false;
    // Told when it was new: showing the window again must not show it again.
    m_ansage->hide();
    setWindowModality(Qt::ApplicationModal);
    if (Einpassung::einrichten(this)) {
        // maximised, its content scaled down
    } else if (Vollbild()) {
        showMaximized();
    } else {
        adjustSize();
        setFixedSize(size()); // like the dialogs: no resizing over unpainted ground
        Fensterplatz::aufSchirmMitte(this);
        show();
    }
    m_offen = true;
    QEventLoop schleife;
    m_schleife = &schleife;
    // Inside the window's own loop, so the window is on screen before its dialog.
    QTimer::singleShot(0, this, [this] {
        if (m_offen)
            formActivate();
    });
    schleife.exec(QEventLoop::DialogExec);
    m_schleife = nullptr;
}

void SimFenster::startwertZeigen(const QString& text)
{
    lblStartwert->setText(text);
    // The menu bar sizes its corner widget only when it lays out its items; shown
    // anew, the label gets the width of its new text at once.
    lblStartwert->hide();
    lblStartwert->show();
}

void SimFenster::ueberschriftSetzen(const QString& text, bool titel)
{
    // The title large and maroon in the middle; the description navy, as body text.
    QPalette pal = lblOben->palette();
    pal.setColor(QPalette::WindowText, titel ? alsFarbe(Farbe::Maroon) : alsFarbe(Farbe::Navy));
    lblOben->setPalette(pal);
    QFont f = lblOben->font();
    f.setPixelSize(titel ? 32 : 16);
    lblOben->setFont(f);
    lblOben->setAlignment(titel ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    lblOben->setText(text);
}

void SimFenster::exportFreigeben(bool an)
{
    Drucken->setEnabled(an);
    // Greys the submenu with its three entries at once. DateiClick and CsvDateiClick read the same
    // action to decide whether there is something to save.
    Speichern->menuAction()->setEnabled(an);
}

void SimFenster::formActivate()
{
    ++m_ansageNr; // nothing left to tell from when the window was last open
    Zufall::saeen();
    startwertZeigen(QString());
    z.SerienStartwert.reset();
    z.StartwerteOk = false;
    z.Abbruch = false;
    z.Laeuft = true;
    z.ErgebnisDa = false;
    z.Faktor = m_art.faktor;
    Simulation->setEnabled(false);
    exportFreigeben(false);
    menVergleich->setEnabled(false);
    menSammeln->setEnabled(false);
    hypotheseFreigeben();
    wertAnzeigenZeigen(false);
    ueberschriftSetzen(m_art.ueberschrift, true);
    vorbereiten();
    allesNeuZeichnen();
    StartwerteClick();
}

void SimFenster::StartwerteClick()
{
    if (m_serie)
        return;
    z.StartwerteOk = false;
    z.ErgebnisDa = false;
    ergebnisMenueFreigeben(false);
    menSammeln->setEnabled(false);
    hypotheseFreigeben();

    StartwerteDlg& dlg = startwerteDialog();
    const bool angenommen = dlg.ausfuehren(z.Faktor);
    z.Faktor = dlg.faktor();
    // Only an accepted dialog's count: a cancelled one may hold one that failed its check.
    if (angenommen)
        z.Wiederholungen = dlg.anzahl();

    nachDialog(angenommen);
    allesNeuZeichnen();
    if (!angenommen) {
        ueberschriftSetzen(m_art.ueberschriftAbbruch.isEmpty() ? m_art.ueberschrift : m_art.ueberschriftAbbruch, true);
        Simulation->setEnabled(false);
    } else {
        wertAnzeigenZeigen(true);
        ueberschriftSetzen(beschreibung(), false);
        Simulation->setEnabled(true);
        z.StartwerteOk = true;
        allesNeuZeichnen();
        menSammeln->setEnabled(!sammelGroessen().isEmpty());
    }
    hypotheseFreigeben();
    exportFreigeben(false);
}

void SimFenster::hypotheseFreigeben()
{
    if (menHypothese)
        menHypothese->setEnabled(z.StartwerteOk && !m_serie && testgeraet().has_value());
}

void SimFenster::wertAnzeigenZeigen(bool an)
{
    if (!grpWH)
        return;
    grpWH->setVisible(an);
    if (an)
        lblWH->setText(QString::number(z.Wiederholungen));
}

void SimFenster::menuWaehrendSerie(bool serie)
{
    m_formularAktion->setVisible(!serie);
    Startwerte->setVisible(!serie);
    Simulation->setVisible(!serie);
    if (Drittes)
        Drittes->setVisible(!serie);
    menVergleich->setVisible(!serie);
    menSammeln->setVisible(!serie);
    if (menHypothese)
        menHypothese->setVisible(!serie);
    Erklaerung->setVisible(!serie);
    Stoppen->setVisible(serie);
}

void SimFenster::SimulationClick()
{
    if (m_serie || !z.StartwerteOk || !m_offen)
        return;
    Stoppen->setText(m_art.stoppenStart);
    menuWaehrendSerie(true);
    z.ErgebnisDa = false;
    vorSerie();
    z.ErgebnisDa = !m_art.ergebnisNachSerie;
    z.SerienStartwert = Zufall::serieSaeen();
    startwertZeigen(tr("Startwert: %1").arg(*z.SerienStartwert));

    ++m_ansageNr; // what the last series had to tell is old now
    m_ansage->hide();
    m_serie = true;
    simulieren();
    m_serie = false;
    z.ErgebnisDa = true;

    menuWaehrendSerie(false);
    // What a series drew in passing is drawn once more from the counts, so that every
    // row shows, covered or not, on screen as in an exported picture.
    allesNeuZeichnen();
    nachSerie();
    exportFreigeben(true);
    ergebnisMenueFreigeben(true);
    // Once everything stands as the series left it.
    const int getan = versucheGetan();
    if (z.Abbruch)
        ansagen(tr("Serie abgebrochen: %1 von %2 Versuchen").arg(getan).arg(z.Wiederholungen));
    else
        ansagen(getan == 1 ? tr("Serie beendet: 1 Versuch") : tr("Serie beendet: %1 Versuche").arg(getan));
    if (m_schliessenAngefordert)
        close();
}

// The comparison stays offered after the urn's additional calculation has been
// used up and for an urn of one draw: what it compares is the series, which stands.
void SimFenster::ergebnisMenueFreigeben(bool an)
{
    // The order matters: drittesNachSerie is asked only when results are being released, not when
    // the items are locked.
    if (Drittes)
        Drittes->setEnabled(an && drittesNachSerie());
    menVergleich->setEnabled(an);
}

void SimFenster::StoppenClick()
{
    Lauf::umschalten(z, Stoppen);
    if (!m_serie)
        return;
    ansagen(z.Laeuft ? tr("Serie fortgesetzt")
                     : tr("Serie angehalten: %1 von %2 Versuchen").arg(versucheGetan()).arg(z.Wiederholungen));
}

void SimFenster::ansagen(const QString& text)
{
    // A moment later, once the series' last changes have reached the reader: Orca
    // drops what arrives while its queue overflows. Shown anew for every message, as
    // a reader speaks a notification when it appears; a newer message replaces one
    // not yet spoken.
    const int nr = ++m_ansageNr;
    QTimer::singleShot(AnsageVerzugMs, m_ansage, [this, nr, text] {
        if (nr != m_ansageNr || !isVisible())
            return;
        m_ansage->hide();
        m_ansage->setAccessibleName(text);
        m_ansage->show();
    });
}

void SimFenster::DrittesClick()
{
    if (m_art.drittes == DrittesMenue::Kennzahlen) {
        KennzahlenClick();
        return;
    }
    if (m_serie || !Drittes || !Drittes->isEnabled())
        return;
    // Locked before the calculation starts, so a second click cannot repeat it;
    // ergebnisMenueFreigeben unlocks it after the next series.
    Drittes->setEnabled(false);
    zusatzberechnung();
}

void SimFenster::KennzahlenClick()
{
    // The slot is public and can be called without passing through DrittesClick, so it checks
    // everything itself, including the kind of the third item.
    if (m_serie || !Drittes || !Drittes->isEnabled() || m_art.drittes != DrittesMenue::Kennzahlen)
        return;
    TfrmKennzahlenDlg::instanz().zeigen(kennzahlenBerechnen(), z.SerienStartwert);
}

void SimFenster::VergleichClick()
{
    if (m_serie || !menVergleich->isEnabled())
        return;
    TfrmVergleichDlg dlg(vergleich(), this);
    dlg.exec();
}

void SimFenster::SammelnClick()
{
    if (m_serie || !z.StartwerteOk || !menSammeln->isEnabled())
        return;
    SammelFenster f(m_art.titel, sammelGroessen(), z.Wiederholungen, this);
    f.exec();
}

// As the start window opens a simulation: this window steps aside until the other
// one has closed, then takes the focus back; the start window stays hidden.
void SimFenster::HypotheseClick()
{
    if (m_serie || !m_offen || !menHypothese || !menHypothese->isEnabled())
        return;
    const std::optional<Testgeraet> geraet = testgeraet();
    if (!geraet)
        return;
    Hilfe::schliessen();
    hide();
    hypothese.oeffnen(*geraet);
    if (!m_offen)
        return;
    show();
    activateWindow();
}

// The trials reached, not those asked for: where Lauf::serie does the counting, ESC in trial 37 of
// 1000 gives 37.
int SimFenster::versucheGetan() const { return z.Versuch; }

Vergleich SimFenster::vergleich() const
{
    // The dialog, made before any series, knows the most trials the window allows.
    const int groessteN = const_cast<SimFenster*>(this)->startwerteDialog().art().max;
    return VergleichBerechnen(vergleichsWerte(), versucheGetan(), z.SerienStartwert.value_or(0), groessteN);
}

QList<QStringList> SimFenster::csvAusgabe() const
{
    QList<QStringList> zeilen = csvTabelle();
    // The comparison follows after an empty row. A window without a table gets no comparison
    // either, so the result stays empty and CsvDateiClick saves nothing.
    if (!zeilen.isEmpty() && !vergleichsWerte().isEmpty())
        zeilen << QStringList{} << vergleich().alsText();
    return zeilen;
}

QLabel* SimFenster::wertEtikett(QWidget* eltern, const QRect& r, const QString& text, const QColor& farbe)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    // Starts from the font inherited through eltern, so the window's bold face stays and only the
    // size changes.
    QFont f = l->font();
    f.setPixelSize(19);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
    return l;
}

Malflaeche* SimFenster::fensterMalflaeche()
{
    if (!m_fensterMalflaeche) {
        m_fensterMalflaeche = new Malflaeche(m_flaeche);
        m_fensterMalflaeche->setGeometry(m_flaeche->rect());
        m_fensterMalflaeche->setHintergrund(palette().color(QPalette::Window));
        // Put at the bottom of the stack, or it would cover the controls created before it.
        m_fensterMalflaeche->lower();
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        m_fensterMalflaeche->show();
    }
    return m_fensterMalflaeche;
}

// Hands back two objects: the paint box as the result and its panel through rahmen. Both belong to
// their Qt parents, so the caller must not delete them.
Malflaeche* SimFenster::weisseMalflaeche(const QRect& r, Platte*& rahmen)
{
    rahmen = new Platte(m_flaeche, Qt::white);
    rahmen->setGeometry(r);
    auto* m = new Malflaeche(rahmen);
    // Leaves 2 pixels for the bevel on each side: a panel of 300 by 200 holds a paint box of 296
    // by 196.
    m->setGeometry(2, 2, r.width() - 4, r.height() - 4);
    return m;
}

void SimFenster::ErklaerungClick() { Hilfe::zeigen(m_art.hilfe); }

void SimFenster::menSchliessenClick() { close(); }

void SimFenster::ZwischenablageClick()
{
    if (!m_serie)
        Export::inZwischenablage(Export::fensterBild(this));
}

void SimFenster::DateiClick()
{
    if (m_serie || !Speichern->menuAction()->isEnabled())
        return;
    // Taken before the dialog opens, so the picture holds the window alone.
    const QImage bild = Export::fensterBild(this);
    Export::alsJpg(this, bild, m_art.dateiname);
}

void SimFenster::CsvDateiClick()
{
    if (m_serie || !Speichern->menuAction()->isEnabled())
        return;
    const QList<QStringList> tabelle = csvAusgabe();
    if (!tabelle.isEmpty())
        Export::alsCsv(this, tabelle, m_art.dateiname);
}

QPrinter& SimFenster::drucker()
{
    if (!m_drucker)
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drucker;
}

void SimFenster::DruckenClick()
{
    if (m_serie || !Drucken->isEnabled())
        return;
    const QImage bild = Export::fensterBild(m_flaeche);
    if (!Export::druckerWaehlen(this, drucker()))
        return;
    Export::drucken(this, drucker(), bild);
}

void SimFenster::closeEvent(QCloseEvent* e)
{
    if (m_serie) {
        // Carried out when the series has ended, by its last trial or by ESC.
        m_schliessenAngefordert = true;
        e->ignore();
        return;
    }
    e->accept();
    // A further close event finds the window already closed, so the clean-up below runs once per
    // opening.
    if (!m_offen)
        return;
    m_offen = false;
    Hilfe::schliessen();
    // Runs before the loop is told to quit, so the window's own data is released by the time
    // zeigenModal returns.
    freigeben();
    if (m_schleife)
        m_schleife->quit();
}
