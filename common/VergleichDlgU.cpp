/*
 * Builds the modal dialog that shows a Vergleich as a table with its test values, nearly all of it
 * in the constructor. The table is filled and measured first, labels and buttons follow, and the
 * layout then fixes the window's size; only at the end, when the total height is known, is the
 * table shortened for a low screen. The texts are fetched from the Vergleich during construction
 * and no reference to it is kept, so the dialog shows the state at its opening. Buttons and
 * shortcuts share the same two lambdas for help and copying.
 */
#include "VergleichDlgU.h"

#include "Export.h"
#include "Zeichenzustand.h"
#include "Hilfe.h"
#include "Vorlesen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// An item's own font is the application's, not its table's: the bold one is made from the table's.
QTableWidgetItem* zelle(const QString& text, bool zahl, const QFont& schrift, bool fett = false)
{
    // The item has no owner until setItem hands it to the table, which then deletes it.
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    z->setTextAlignment(zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (fett) {
        QFont f = schrift;
        f.setBold(true);
        z->setFont(f);
    }
    return z;
}

// The bold font is a copy of the label's own, which comes from eltern: the dialog must have its
// font set before the first call.
QLabel* etikett(const QString& text, QWidget* eltern, bool fett = false)
{
    auto* l = new QLabel(text, eltern);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
} // namespace

TfrmVergleichDlg::TfrmVergleichDlg(const Vergleich& v, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Vergleich mit der Theorie"));
    setAccessibleName(windowTitle());
    setModal(true);
    // The program's font, as in its other dialogs, not the system's.
    QFont schrift(Schriftart);
    // Set before any child is made, because the row heights, column widths and bold fonts below
    // are all derived from the inherited font.
    schrift.setPixelSize(14);
    setFont(schrift);

    const QList<QStringList> zeilen = v.zeilenText();
    tabelle = new QTableWidget(int(zeilen.size()), 4, this);
    tabelle->setAccessibleName(tr("Anzahlen und erwartete Anzahlen"));
    tabelle->setHorizontalHeaderLabels(Vergleich::kopf());
    tabelle->verticalHeader()->hide();
    // A font 17 pixels high gives rows of 23.
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle->setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the table; the arrow keys go from cell to cell.
    tabelle->setTabKeyNavigation(false);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The outcomes and the sum row, as the spreadsheet gets them.
    for (int r = 0; r < zeilen.size(); ++r) {
        // The sum is recognised by its place alone: with 7 rows it is r = 6, so zeilenText must
        // keep it last.
        const bool summe = r == zeilen.size() - 1;
        for (int c = 0; c < 4; ++c)
            tabelle->setItem(r, c, zelle(zeilen[r].value(c), c > 0, tabelle->font(), summe));
    }
    Vorlesen::zellenOrteSetzen(tabelle);
    // Gives the arrow keys a cell to start from; with NoSelection the current cell is still
    // tracked.
    tabelle->setCurrentCell(0, 0);
    // Measures the cell texts, so it has to follow the filling loop.
    tabelle->resizeColumnsToContents();
    tabelle->horizontalHeader()->setStretchLastSection(true);
    int breite = 2 * tabelle->frameWidth();
    for (int c = 0; c < 4; ++c)
        breite += tabelle->columnWidth(c);
    // At least 480: columns and frame of 402 give 422 and so 480, while 502 give 522.
    breite = std::max(breite + 20, 480);
    int hoehe = 2 * tabelle->frameWidth() + tabelle->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < tabelle->rowCount(); ++r)
        hoehe += tabelle->rowHeight(r);
    // As tall as its rows: a scroll area's own size hint would leave an empty band
    // below a short table. As wide as the dialog, the last column taking the rest.
    tabelle->setMinimumWidth(breite);
    tabelle->setFixedHeight(hoehe);

    auto* werte = new QGridLayout;
    werte->addWidget(etikett(tr("Freiheitsgrade:"), this), 0, 0);
    werte->addWidget(lblFreiheitsgrade = etikett(QString::number(v.freiheitsgrade), this, true), 0, 1);
    werte->addWidget(etikett(QStringLiteral("χ²:"), this), 1, 0);
    werte->addWidget(lblChi = etikett(v.chiText(), this, true), 1, 1);
    werte->addWidget(etikett(tr("%1:").arg(Vergleich::anteilTitel()), this), 2, 0);
    werte->addWidget(lblAnteil = etikett(v.anteilMitSerien(), this, true), 2, 1);
    werte->addWidget(etikett(tr("%1:").arg(Vergleich::naeherungTitel()), this), 3, 0);
    werte->addWidget(lblP = etikett(v.pText(), this, true), 3, 1);
    // The empty third column takes the spare width, so the values stay next to their captions.
    werte->setColumnStretch(2, 1);

    lblSatz = etikett(v.satz(), this);
    lblSatz->setWordWrap(true);
    lblHinweis = etikett(v.hinweise().join(QLatin1Char('\n')), this);
    lblHinweis->setWordWrap(true);
    QPalette rot = lblHinweis->palette();
    rot.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblHinweis->setPalette(rot);
    // Without hints the joined text is empty, and a hidden label takes no room in the layout or in
    // the height measured below.
    lblHinweis->setVisible(!lblHinweis->text().isEmpty());

    btnKopieren = new QPushButton(tr("&Kopieren"), this);
    btnErklaerung = new QPushButton(style()->standardIcon(QStyle::SP_MessageBoxQuestion), tr("&Erklärung"), this);
    btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    // Otherwise either button would become the default on taking the focus, and Enter would no
    // longer mean OK.
    for (QPushButton* b : {btnKopieren, btnErklaerung})
        b->setAutoDefault(false);
    btnOk->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnKopieren);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnErklaerung);
    knoepfe->addWidget(btnOk);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(tabelle);
    spalte->addLayout(werte);
    spalte->addWidget(lblSatz);
    spalte->addWidget(lblHinweis);
    spalte->addLayout(knoepfe);
    // Ties the dialog to the layout's size hint: the user can't resize it, and a shorter table
    // makes the whole window shorter.
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    // Only where the rows would take the dialog past the screen does the table
    // scroll: it gives up the height the screen lacks, and gains the bar's width.
    if (const QScreen* bildschirm = eltern ? eltern->screen() : screen()) {
        const int frei = bildschirm->availableGeometry().height() - 40; // the title bar
        // With 768 pixels available frei is 728; a layout of 800 is 72 too tall, and a table of
        // 400 shrinks to 328.
        const int zuviel = spalte->totalSizeHint().height() - frei;
        if (zuviel > 0) {
            // The header and three rows stay visible even if the dialog then still exceeds the
            // screen.
            const int mindestens = tabelle->horizontalHeader()->sizeHint().height() + 3 * tabelle->rowHeight(0);
            // The horizontal bar is switched off, so columns covered by the vertical one would be
            // cut off without this extra width.
            tabelle->setMinimumWidth(breite + tabelle->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
            tabelle->setFixedHeight(std::max(hoehe - zuviel, mindestens));
        }
    }

    const auto hilfe = [] { Hilfe::zeigen(Hilfekontext); };
    const auto kopieren = [this] { Export::inZwischenablage(bild()); };
    connect(btnKopieren, &QPushButton::clicked, this, kopieren);
    connect(btnErklaerung, &QPushButton::clicked, this, hilfe);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, hilfe);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, kopieren);
    // The table was created first and precedes the buttons in the Tab chain; this lets the dialog
    // open on OK instead.
    btnOk->setFocus();
}

QImage TfrmVergleichDlg::bild() { return Export::fensterBild(this); }

// accept and reject both end here, so OK, Esc and the title bar's close button all take the help
// window along.
void TfrmVergleichDlg::done(int r)
{
    Hilfe::schliessen();
    QDialog::done(r);
}
