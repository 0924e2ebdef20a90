#pragma once
// The tables a reader walks, apart from where their cells come from: the header
// cells apart from the body, rows and columns of the body, and cells that offer the
// table-cell interface. A paint box's interface and the tables it holds build on it.
#include <QAccessible>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>
#include <utility>

namespace Vorlesen {

// The cells of one table as a reader walks them: the header row first (in a
// transposed table the header column), then the body.
struct Inhalt {
    bool da = false;
    bool transponiert = false;
    QList<QStringList> zellen;
    int zeilen() const { return int(zellen.size()); }
    int spalten() const { return zellen.isEmpty() ? 0 : int(zellen[0].size()); }
};

// What every table a reader walks shares: the header cells apart from the body, the
// body's rows and columns, and the cells made on demand, kept while the table keeps
// its shape.
class Tafel : public QAccessibleTableInterface {
public:
    virtual ~Tafel() { zellenVergessen(); }
    virtual const Inhalt& inhalt() const = 0;
    virtual QAccessibleInterface* tafelZugang() const = 0;
    // Where a cell of the whole table (header included) stands on the screen.
    virtual QRect zellenRechteck(int zeile, int spalte) const = 0;
    // The body cell that has the keyboard's focus, if any.
    virtual std::optional<std::pair<int, int>> fokusZelle() const { return std::nullopt; }
    virtual bool zellenFokussierbar() const { return false; }
    virtual bool sichtbar() const = 0;

    bool transponiert() const { return inhalt().transponiert; }
    int kopfzellen() const { return transponiert() ? inhalt().zeilen() : inhalt().spalten(); }
    QString text(int zeile, int spalte) const { return inhalt().zellen.value(zeile).value(spalte); }
    // A body cell's place in the whole table.
    std::pair<int, int> roh(int zeile, int spalte) const
    {
        return transponiert() ? std::pair{zeile, spalte + 1} : std::pair{zeile + 1, spalte};
    }
    bool istKopf(int zeile, int spalte) const { return transponiert() ? spalte == 0 : zeile == 0; }

    int rowCount() const override
    {
        const Inhalt& i = inhalt();
        return transponiert() ? i.zeilen() : qMax(0, i.zeilen() - 1);
    }
    int columnCount() const override
    {
        const Inhalt& i = inhalt();
        return transponiert() ? qMax(0, i.spalten() - 1) : i.spalten();
    }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override
    {
        if (zeile < 0 || spalte < 0 || zeile >= rowCount() || spalte >= columnCount())
            return nullptr;
        const auto [z, s] = roh(zeile, spalte);
        return rohZelle(z, s);
    }
    QAccessibleInterface* kopfzelle(int i) const
    {
        if (i < 0 || i >= kopfzellen())
            return nullptr;
        return transponiert() ? rohZelle(i, 0) : rohZelle(0, i);
    }
    QAccessibleInterface* rohZelle(int zeile, int spalte) const;

    int zellenKinder() const { return kopfzellen() + rowCount() * columnCount(); }
    QAccessibleInterface* zellenKind(int i) const
    {
        const int k = kopfzellen(), n = columnCount();
        if (i < k)
            return kopfzelle(i);
        return n > 0 ? cellAt((i - k) / n, (i - k) % n) : nullptr;
    }
    int zellenIndex(const QAccessibleInterface* kind) const;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int spalte) const override
    {
        return transponiert() ? QString() : text(0, spalte);
    }
    QString rowDescription(int zeile) const override { return transponiert() ? text(zeile, 0) : QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { masseAbgleichen(); }

    // Cells made for a table of another shape point nowhere now.
    void masseAbgleichen() const
    {
        const int z = inhalt().zeilen(), s = inhalt().spalten();
        if (z == m_zeilen && s == m_spalten)
            return;
        zellenVergessen();
        m_zeilen = z;
        m_spalten = s;
    }
    void zellenVergessen() const
    {
        for (QAccessible::Id id : std::as_const(m_zellen))
            QAccessible::deleteAccessibleInterface(id);
        m_zellen.clear();
    }

private:
    mutable QHash<int, QAccessible::Id> m_zellen; // by place in the whole table
    mutable int m_zeilen = 0, m_spalten = 0;
};

} // namespace Vorlesen
