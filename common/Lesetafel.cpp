/*
 * Gives a screen reader its table cells as objects made on demand. Tafel::rohZelle creates a cell
 * on first request, registers it and finds it again by its place; the cell asks the table for
 * text, position and state at each call. Cells store places in the whole table, header included,
 * while the table-cell interface speaks of body rows and columns, so indices are converted between
 * the two.
 */
#include "Lesetafel.h"

#include <QCoreApplication>

namespace Vorlesen {

namespace {

// One cell of a table, header or body: it knows only where it stands and asks the table.
class Zellenzugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Zellenzugang(const Tafel* tafel, int zeile, int spalte) : m_tafel(tafel), m_zeile(zeile), m_spalte(spalte) {}
    bool isValid() const override
    {
        return m_tafel->tafelZugang()->isValid() && m_zeile < m_tafel->inhalt().zeilen()
               && m_spalte < m_tafel->inhalt().spalten();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_tafel->tafelZugang()->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_tafel->tafelZugang(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return m_tafel->text(m_zeile, m_spalte);
        if (t == QAccessible::Description && !kopf()) {
            // Where the cell stands, as a reader says it when the focus moves there.
            const QString spalte = m_tafel->transponiert() ? QString::number(columnIndex() + 1)
                                                           : m_tafel->text(0, m_spalte);
            const QString zeile = m_tafel->transponiert() ? m_tafel->text(m_zeile, 0)
                                                          : QString::number(rowIndex() + 1);
            return QCoreApplication::translate("Vorlesen", "Zeile %1, Spalte %2").arg(zeile, spalte.isEmpty() ? QString::number(columnIndex() + 1) : spalte);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_tafel->zellenRechteck(m_zeile, m_spalte); }
    QAccessible::Role role() const override
    {
        if (!kopf())
            return QAccessible::Cell;
        return m_tafel->transponiert() ? QAccessible::RowHeader : QAccessible::ColumnHeader;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_tafel->sichtbar();
        if (!kopf() && m_tafel->zellenFokussierbar()) {
            s.focusable = true;
            // fokusZelle counts in the body, so the comparison uses the converted indices.
            s.focused = m_tafel->fokusZelle() == std::pair{rowIndex(), columnIndex()};
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast picks the base that the caller reads through the void pointer. Headers return
        // null here, which is how zellenIndex tells them from body cells.
        return t == QAccessible::TableCellInterface && !kopf() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                               : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        if (m_tafel->transponiert() || kopf())
            return {};
        return {m_tafel->rohZelle(0, m_spalte)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        if (!m_tafel->transponiert() || kopf())
            return {};
        return {m_tafel->rohZelle(m_zeile, 0)};
    }
    // Undoes Tafel::roh by taking off the header column; a row header itself gets -1.
    int columnIndex() const override { return m_tafel->transponiert() ? m_spalte - 1 : m_spalte; }
    int rowIndex() const override { return m_tafel->transponiert() ? m_zeile : m_zeile - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return m_tafel->tafelZugang(); }

private:
    bool kopf() const { return m_tafel->istKopf(m_zeile, m_spalte); }

    const Tafel* m_tafel;
    int m_zeile, m_spalte;
};

} // namespace

QAccessibleInterface* Tafel::rohZelle(int zeile, int spalte) const
{
    // Must come first: the index below is built from m_spalten, and cells of another shape have to
    // be gone before the lookup.
    masseAbgleichen();
    if (zeile < 0 || spalte < 0 || zeile >= m_zeilen || spalte >= m_spalten)
        return nullptr;
    const int i = zeile * m_spalten + spalte;
    if (auto it = m_zellen.constFind(i); it != m_zellen.cend())
        return QAccessible::accessibleInterface(it.value());
    auto* z = new Zellenzugang(this, zeile, spalte);
    // Registering hands the cell to Qt's accessibility cache, which owns it from then on;
    // zellenVergessen deletes it through the id.
    m_zellen.insert(i, QAccessible::registerAccessibleInterface(z));
    return z;
}

int Tafel::zellenIndex(const QAccessibleInterface* kind) const
{
    auto* z = kind ? const_cast<QAccessibleInterface*>(kind)->tableCellInterface() : nullptr;
    // Follows the order of zellenKind: with 4 headers and 4 columns, body row 2 and column 1 give
    // 4 + 2 * 4 + 1 = 13.
    if (z && z->table() == tafelZugang())
        return kopfzellen() + z->rowIndex() * columnCount() + z->columnIndex();
    // Headers are found by identity, which works because rohZelle returns the same object for the
    // same place while the shape stays.
    for (int i = 0; i < kopfzellen(); ++i)
        if (kopfzelle(i) == kind)
            return i;
    return -1;
}

} // namespace Vorlesen
