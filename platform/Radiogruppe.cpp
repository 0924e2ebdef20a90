/*
 * Builds radio buttons whose id in the button group equals their position in m_knoepfe, so the
 * checked id serves directly as the item index. Clicks go out as geklickt; a change of choice, by
 * the program too, moves the Tab stop through tabHalt().
 */
#include "Radiogruppe.h"

#include <QButtonGroup>
#include <QRadioButton>

Radiogruppe::Radiogruppe(const QString& titel, const QStringList& texte, int spalten, QWidget* eltern)
    : QGroupBox(titel, eltern), m_gruppe(new QButtonGroup(this)), m_spalten(qMax(1, spalten))
{
    for (int i = 0; i < texte.size(); ++i) {
        auto* k = new QRadioButton(texte[i], this);
        m_gruppe->addButton(k, i);
        m_knoepfe << k;
    }
    // Checked before the connections exist, hence the explicit tabHalt() at the end.
    if (!m_knoepfe.isEmpty())
        m_knoepfe.first()->setChecked(true);
    connect(m_gruppe, &QButtonGroup::idClicked, this, &Radiogruppe::geklickt);
    connect(m_gruppe, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            tabHalt();
    });
    tabHalt();
}

void Radiogruppe::tabHalt()
{
    // Tab stops at the chosen item only, as in a classic radio group; from there the
    // arrow keys move the choice.
    for (QRadioButton* k : m_knoepfe)
        k->setFocusPolicy(k->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

QList<QWidget*> Radiogruppe::knoepfe() const
{
    QList<QWidget*> w;
    for (QRadioButton* k : m_knoepfe)
        w << k;
    return w;
}

int Radiogruppe::itemIndex() const { return m_gruppe->checkedId(); }

void Radiogruppe::setItemIndex(int index)
{
    // An index out of range yields a null button and changes nothing.
    if (QRadioButton* k = knopf(index))
        k->setChecked(true);
}

void Radiogruppe::resizeEvent(QResizeEvent* e)
{
    QGroupBox::resizeEvent(e);
    // Below the caption, every item gets an equal share of the height.
    const int oben = 24, zeilen = (int(m_knoepfe.size()) + m_spalten - 1) / m_spalten;
    if (zeilen == 0)
        return;
    const int hoehe = (height() - oben - 4) / zeilen;
    const int breite = (width() - 12) / m_spalten;
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        // Five items in two columns make three rows, so item 4 lands in column 1, row 1.
        const int spalte = i / zeilen, zeile = i % zeilen;
        m_knoepfe[i]->setGeometry(8 + spalte * breite, oben + zeile * hoehe + (hoehe - 24) / 2, breite, 24);
    }
}
