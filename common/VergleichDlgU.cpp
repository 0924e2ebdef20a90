/*
 * Builds a modal dialog that shows a finished comparison as a table, three key values, a sentence
 * and optional hints. The constructor does all the work and reads the Vergleich only there, so
 * later changes to it do not reach an open dialog. The copy button and Ctrl+C share one action, as
 * do the explanation button and F1. However the dialog ends, it goes through done, which closes
 * the help first.
 */
#include "VergleichDlgU.h"

#include "Export.h"
#include "Hilfe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Items can be selected and are enabled but lack the editable flag. Numbers are right-aligned so
// that their digits line up. The table owns the item once setItem has taken it.
QTableWidgetItem* zelle(const QString& text, bool zahl, bool fett = false)
{
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    z->setTextAlignment(zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (fett) {
        QFont f = z->font();
        f.setBold(true);
        z->setFont(f);
    }
    return z;
}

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

// CustomizeWindowHint switches off the default title bar hints, so only the ones listed here
// apply.
TfrmVergleichDlg::TfrmVergleichDlg(const Vergleich& v, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Vergleich mit der Theorie"));
    setModal(true);

    const QList<QStringList> zeilen = v.zeilenText();
    tabelle = new QTableWidget(int(zeilen.size()), 4, this);
    tabelle->setHorizontalHeaderLabels(Vergleich::kopf());
    tabelle->verticalHeader()->hide();
    // Row height follows the font: a font 16 pixels high gives rows of 22.
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle->setFocusPolicy(Qt::StrongFocus);
    // The outcomes and the sum row, as the spreadsheet gets them.
    for (int r = 0; r < zeilen.size(); ++r) {
        // The last row is the sum and is set in bold.
        const bool summe = r == zeilen.size() - 1;
        // Column 0 holds the names and is left-aligned, the others are numbers. A row with fewer
        // than four texts gives empty cells, because value() returns an empty string past the end.
        for (int c = 0; c < 4; ++c)
            tabelle->setItem(r, c, zelle(zeilen[r].value(c), c > 0, summe));
    }
    tabelle->resizeColumnsToContents();
    tabelle->horizontalHeader()->setStretchLastSection(true);
    // The columns must already be fitted to their contents here, as their widths are added up.
    int breite = 2 * tabelle->frameWidth() + 20;
    for (int c = 0; c < 4; ++c)
        breite += tabelle->columnWidth(c);
    int hoehe = 2 * tabelle->frameWidth() + tabelle->horizontalHeader()->sizeHint().height();
    // At most 14 rows count towards the height; a table with 20 rows scrolls to reach the
    // remaining 6.
    for (int r = 0; r < tabelle->rowCount() && r < 14; ++r)
        hoehe += tabelle->rowHeight(r);
    tabelle->setMinimumSize(std::max(breite, 480), hoehe);

    auto* werte = new QGridLayout;
    werte->addWidget(etikett(tr("Freiheitsgrade:"), this), 0, 0);
    werte->addWidget(lblFreiheitsgrade = etikett(QString::number(v.freiheitsgrade), this, true), 0, 1);
    werte->addWidget(etikett(QStringLiteral("χ²:"), this), 1, 0);
    werte->addWidget(lblChi = etikett(v.chiText(), this, true), 1, 1);
    werte->addWidget(etikett(tr("Wahrscheinlichkeit einer mindestens so großen Abweichung:"), this), 2, 0);
    werte->addWidget(lblP = etikett(v.pText(), this, true), 2, 1);
    // The empty third column takes the spare width, which keeps the values next to their labels.
    werte->setColumnStretch(2, 1);

    lblSatz = etikett(v.satz(), this);
    lblSatz->setWordWrap(true);
    lblHinweis = etikett(v.hinweise().join(QLatin1Char('\n')), this);
    lblHinweis->setWordWrap(true);
    QPalette rot = lblHinweis->palette();
    rot.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblHinweis->setPalette(rot);
    // Without hints the joined text is empty, and the hidden label takes no room in the layout.
    lblHinweis->setVisible(!lblHinweis->text().isEmpty());

    btnKopieren = new QPushButton(tr("&Kopieren"), this);
    btnErklaerung = new QPushButton(style()->standardIcon(QStyle::SP_MessageBoxQuestion), tr("&Erklärung"), this);
    btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    // Without autoDefault these buttons do not become the default when focused, so Enter still
    // triggers OK.
    for (QPushButton* b : {btnKopieren, btnErklaerung})
        b->setAutoDefault(false);
    btnOk->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnKopieren);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnErklaerung);
    knoepfe->addWidget(btnOk);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(tabelle, 1);
    spalte->addLayout(werte);
    spalte->addWidget(lblSatz);
    spalte->addWidget(lblHinweis);
    spalte->addLayout(knoepfe);
    // The dialog is held at its layout's size hint and cannot be resized by hand, so the table's
    // minimum size set above helps decide how large it gets.
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    const auto hilfe = [] { Hilfe::zeigen(Hilfekontext); };
    // The picture is taken at the moment of copying, not when the dialog opens.
    const auto kopieren = [this] { Export::inZwischenablage(bild()); };
    connect(btnKopieren, &QPushButton::clicked, this, kopieren);
    connect(btnErklaerung, &QPushButton::clicked, this, hilfe);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, hilfe);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, kopieren);
    btnOk->setFocus();
}

QImage TfrmVergleichDlg::bild() { return Export::fensterBild(this); }

// OK arrives here through accept, Esc and the close button through reject.
void TfrmVergleichDlg::done(int r)
{
    Hilfe::schliessen();
    QDialog::done(r);
}
