#include "Vorlesen.h"

#include "Malflaeche.h"
#include "SimFenster.h"
#include "Tabellenmaler.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <optional>

namespace {

// What a box was given to be read: kept as a child of the box, so it goes with it.
class Beschreibung : public QObject {
public:
    explicit Beschreibung(QWidget* box) : QObject(box) { setObjectName(QStringLiteral("vorlesen")); }
    QString name;
    std::function<QString()> zusammenfassung;
    std::function<QString(int, int)> bildText;
};

Beschreibung* beschreibungVon(const QWidget* box)
{
    return box ? box->findChild<Beschreibung*>(QStringLiteral("vorlesen"), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ohneRand(QString s) { return s.remove(QLatin1Char('&')).trimmed(); }

// The group box a widget sits in, through at most one plain panel.
QGroupBox* gruppeVon(const QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p))
            return g;
        else if (p != w->parentWidget())
            break;
    return nullptr;
}

bool bedienbar(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QLabel*>(w);
}

class Tabellenzugang;

// One cell of a painted table: it knows only where it stands and asks the table.
class Zellenzugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Zellenzugang(Tabellenzugang* tabelle, int zeile, int spalte) : m_tabelle(tabelle), m_zeile(zeile), m_spalte(spalte)
    {
    }
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_spalte; }
    int rowIndex() const override { return m_zeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    Tabellenzugang* m_tabelle;
    int m_zeile, m_spalte;
};

// Sends the box's changes to the screen reader, at most once a screen refresh: a
// series paints thousands of times a second, a reader can follow sixty. Keeps the
// record of the tables drawn into the box as long as the box lives.
class Melder : public QObject {
public:
    explicit Melder(Malflaeche* box);
    bool eventFilter(QObject* o, QEvent* e) override;
    void anstossen()
    {
        ++stand;
        if (!m_takt.isActive())
            m_takt.start(Malflaeche::BildAbstandMs);
    }
    std::function<void()> melden;
    TabellenAufzeichnung aufzeichnung;
    int stand = 0; // counts the box's changes

private:
    QTimer m_takt;
};

// A paint box: a table where it shows one, otherwise a picture or chart with a summary.
class Tabellenzugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit Tabellenzugang(Malflaeche* box) : QAccessibleWidget(box, QAccessible::Graphic), m_box(box)
    {
        // The box's tables are recorded from now on; a fresh paint brings the record up
        // to date, except in a running series, which must not lose what it drew (its
        // end paints everything again).
        auto* m = new Melder(box);
        m_melder = m;
        QTimer::singleShot(0, box, [box] {
            auto* f = qobject_cast<SimFenster*>(box->window());
            if (!f || !f->serieLaeuft())
                box->neuZeichnen();
        });
        m->melden = [this] { aenderungMelden(); };
        // A series draws straight into the canvas: that reaches the reader too.
        box->leinwand().beiAenderung = [alt = std::move(box->leinwand().beiAenderung), m] {
            if (alt)
                alt();
            m->anstossen();
        };
    }
    ~Tabellenzugang() override { zellenVergessen(); }

    // Whether the box shows a table now.
    bool tabelle() const { return gelesen().da; }
    QString zelle(int zeile, int spalte) const { return gelesen().zellen.value(zeile).value(spalte); }
    QRect zellenRechteck(int zeile, int spalte) const
    {
        const Gelesen& g = gelesen();
        if (!g.da)
            return {};
        const Tabellenlayout& t = g.layout;
        const QRect r(t.spaltenLinks(spalte), t.zeilenOben(zeile), t.spaltenBreiten.value(spalte), t.zeilenHoehe);
        return r.translated(m_box->mapToGlobal(QPoint(0, 0)));
    }
    bool transponiert() const { return gelesen().da && gelesen().layout.transponiert; }

    QAccessible::Role role() const override
    {
        if (tabelle())
            return QAccessible::Table;
        const Beschreibung* b = beschreibungVon(m_box);
        return b && b->zusammenfassung ? QAccessible::Chart : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override
    {
        const Beschreibung* b = beschreibungVon(m_box);
        switch (t) {
        case QAccessible::Name:
            if (!m_box->accessibleName().isEmpty())
                return m_box->accessibleName();
            if (b && !b->name.isEmpty())
                return b->name;
            return tabelle() ? QCoreApplication::translate("Vorlesen", "Tabelle") : QString();
        case QAccessible::Description:
        case QAccessible::Value:
            return b && b->zusammenfassung ? b->zusammenfassung() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override
    {
        return tabelle() ? rowCount() * columnCount() : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int i) const override
    {
        if (!tabelle())
            return QAccessibleWidget::child(i);
        const int n = columnCount();
        return n > 0 && i >= 0 && i < childCount() ? cellAt(i / n, i % n) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (!tabelle())
            return QAccessibleWidget::indexOfChild(kind);
        for (auto it = m_zellen.cbegin(); it != m_zellen.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == kind)
                return it.key();
        return -1;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface && tabelle())
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override
    {
        masseAbgleichen();
        if (zeile < 0 || spalte < 0 || zeile >= m_zeilen || spalte >= m_spalten)
            return nullptr;
        const int i = zeile * m_spalten + spalte;
        auto it = m_zellen.constFind(i);
        if (it != m_zellen.cend())
            return QAccessible::accessibleInterface(it.value());
        auto* z = new Zellenzugang(const_cast<Tabellenzugang*>(this), zeile, spalte);
        m_zellen.insert(i, QAccessible::registerAccessibleInterface(z));
        return z;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int spalte) const override { return transponiert() ? QString() : zelle(0, spalte); }
    QString rowDescription(int zeile) const override { return transponiert() ? zelle(zeile, 0) : QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return gelesen().da ? gelesen().layout.spalten() : 0; }
    int rowCount() const override { return gelesen().da ? gelesen().layout.zeilen : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { masseAbgleichen(); }

private:
    // Cells made for a table of another shape point nowhere now.
    void masseAbgleichen() const
    {
        const int z = rowCount(), s = columnCount();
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
    // What the box shows as a table, read again only after it changed: a reader
    // asks many times for every change.
    struct Gelesen {
        bool da = false;
        Tabellenlayout layout;
        QList<QStringList> zellen;
    };
    const Gelesen& gelesen() const
    {
        if (!m_box || !m_melder) {
            m_gelesen = {};
            m_gelesenBei.reset();
            return m_gelesen;
        }
        const TabellenAufzeichnung& a = m_melder->aufzeichnung;
        const std::pair<int, int> stand{m_melder->stand, a.stand()};
        if (m_gelesenBei == stand)
            return m_gelesen;
        m_gelesenBei = stand;
        m_gelesen = {};
        const QList<TabellenAufzeichnung::Tabelle>& tabellen = a.tabellen();
        for (auto it = tabellen.crbegin(); it != tabellen.crend(); ++it) {
            if (!a.gezeigt(*it))
                continue;
            QList<QStringList> zellen = it->zellen;
            if (const Beschreibung* b = beschreibungVon(m_box); b && b->bildText)
                for (int r = 0; r < zellen.size(); ++r)
                    for (int s = 0; s < zellen[r].size(); ++s)
                        if (zellen[r][s].isEmpty())
                            zellen[r][s] = b->bildText(r, s);
            m_gelesen = {true, it->layout, std::move(zellen)};
            break;
        }
        return m_gelesen;
    }

    void aenderungMelden()
    {
        if (const Gelesen& g = gelesen(); g.da) {
            const int zeilen = g.layout.zeilen, spalten = g.layout.spalten();
            const bool neu = zeilen != m_gemeldeteZeilen || spalten != m_gemeldeteSpalten;
            m_gemeldeteZeilen = zeilen;
            m_gemeldeteSpalten = spalten;
            QAccessibleTableModelChangeEvent e(m_box, neu ? QAccessibleTableModelChangeEvent::ModelReset
                                                          : QAccessibleTableModelChangeEvent::DataChanged);
            e.setFirstRow(0);
            e.setLastRow(m_gemeldeteZeilen - 1);
            e.setFirstColumn(0);
            e.setLastColumn(m_gemeldeteSpalten - 1);
            QAccessible::updateAccessibility(&e);
        } else if (m_gemeldeteZeilen > 0) {
            m_gemeldeteZeilen = m_gemeldeteSpalten = 0;
            QAccessibleTableModelChangeEvent e(m_box, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&e);
        }
        const Beschreibung* b = beschreibungVon(m_box);
        if (b && b->zusammenfassung) {
            QAccessibleEvent e(m_box, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&e);
        }
    }

    QPointer<Malflaeche> m_box;
    QPointer<Melder> m_melder;
    mutable Gelesen m_gelesen;
    mutable std::optional<std::pair<int, int>> m_gelesenBei;
    mutable QHash<int, QAccessible::Id> m_zellen;
    mutable int m_zeilen = 0, m_spalten = 0;
    int m_gemeldeteZeilen = 0, m_gemeldeteSpalten = 0;
};

bool Zellenzugang::isValid() const
{
    return m_tabelle->isValid() && m_zeile < m_tabelle->rowCount() && m_spalte < m_tabelle->columnCount();
}
QWindow* Zellenzugang::window() const { return m_tabelle->window(); }
QAccessibleInterface* Zellenzugang::parent() const { return m_tabelle; }
QAccessibleInterface* Zellenzugang::table() const { return m_tabelle; }
QString Zellenzugang::text(QAccessible::Text t) const
{
    return t == QAccessible::Name || t == QAccessible::Value ? m_tabelle->zelle(m_zeile, m_spalte) : QString();
}
QRect Zellenzugang::rect() const { return m_tabelle->zellenRechteck(m_zeile, m_spalte); }
QList<QAccessibleInterface*> Zellenzugang::columnHeaderCells() const
{
    if (m_tabelle->transponiert() || m_zeile == 0)
        return {};
    return {m_tabelle->cellAt(0, m_spalte)};
}
QList<QAccessibleInterface*> Zellenzugang::rowHeaderCells() const
{
    if (!m_tabelle->transponiert() || m_spalte == 0)
        return {};
    return {m_tabelle->cellAt(m_zeile, 0)};
}

Melder::Melder(Malflaeche* box) : QObject(box), aufzeichnung(box->leinwand())
{
    m_takt.setSingleShot(true);
    m_takt.setTimerType(Qt::PreciseTimer); // never early: the pace is a promise
    connect(&m_takt, &QTimer::timeout, this, [this] {
        if (melden)
            melden();
    });
    box->installEventFilter(this);
}

bool Melder::eventFilter(QObject*, QEvent* e)
{
    // A repaint of the whole box reaches the screen as a paint.
    if (e->type() == QEvent::Paint)
        anstossen();
    return false;
}

// A value box: a label in a captioned group that holds nothing to operate, read
// as its caption with its value.
class Wertzugang : public QAccessibleWidget {
public:
    Wertzugang(QLabel* l, const QString& titel) : QAccessibleWidget(l, QAccessible::StaticText), m_titel(titel) {}
    QString text(QAccessible::Text t) const override
    {
        auto* l = static_cast<QLabel*>(widget());
        if (t == QAccessible::Value)
            return l->text();
        if (t == QAccessible::Name)
            return l->text().isEmpty() ? m_titel
                                       : QCoreApplication::translate("Vorlesen", "%1: %2").arg(m_titel, l->text());
        return QAccessibleWidget::text(t);
    }

private:
    QString m_titel;
};

QString wertTitel(QLabel* l)
{
    if (!l->accessibleName().isEmpty() || !l->pixmap().isNull())
        return {};
    QGroupBox* g = gruppeVon(l);
    if (!g)
        return {};
    for (QWidget* w : g->findChildren<QWidget*>())
        if (bedienbar(w))
            return {};
    return ohneRand(g->title());
}

QAccessibleInterface* fabrik(const QString&, QObject* o)
{
    if (auto* m = qobject_cast<Malflaeche*>(o))
        return new Tabellenzugang(m);
    if (auto* l = qobject_cast<QLabel*>(o)) {
        const QString titel = wertTitel(l);
        if (!titel.isEmpty())
            return new Wertzugang(l, titel);
    }
    return nullptr;
}

// Names the controls of every window as it is shown.
class Benenner : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            Vorlesen::benennen(static_cast<QWidget*>(o));
        return false;
    }
};

const char* const GegebenerName = "kubarixVorlesenName";

} // namespace

namespace Vorlesen {

void einrichten()
{
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QAccessible::installFactory(&fabrik);
    qApp->installEventFilter(new Benenner(qApp));
}

void beschreiben(QWidget* box, const QString& name, std::function<QString()> zusammenfassung,
                 std::function<QString(int, int)> bildText)
{
    Beschreibung* b = beschreibungVon(box);
    if (!b)
        b = new Beschreibung(box);
    b->name = name;
    b->zusammenfassung = std::move(zusammenfassung);
    b->bildText = std::move(bildText);
}

QString zusammenfassung(const QWidget* box)
{
    const Beschreibung* b = beschreibungVon(box);
    return b && b->zusammenfassung ? b->zusammenfassung() : QString();
}

void benennen(QWidget* fenster)
{
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!bedienbar(w))
            continue;
        const bool eigenerName = w->property(GegebenerName).toBool();
        if (!w->accessibleName().isEmpty() && !eigenerName)
            continue;
        // Buttons and radio items read their own text; fields and scroll bars have none.
        if (!qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
            continue;
        QGroupBox* g = gruppeVon(w);
        if (!g)
            continue;
        // Several fields in one group go by the label on their left.
        int gleiche = 0;
        for (QWidget* n : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (bedienbar(n) && n->metaObject() == w->metaObject())
                ++gleiche;
        QString name = ohneRand(g->title());
        if (gleiche > 1) {
            const QRect r = w->geometry();
            for (QLabel* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const QRect lr = l->geometry();
                if (lr.right() <= r.left() && lr.center().y() >= r.top() && lr.center().y() <= r.bottom()
                    && !l->text().isEmpty()) {
                    name = QCoreApplication::translate("Vorlesen", "%1, %2").arg(ohneRand(l->text()), name);
                    break;
                }
            }
        }
        if (w->accessibleName() != name) {
            w->setAccessibleName(name);
            w->setProperty(GegebenerName, true);
        }
    }
}

} // namespace Vorlesen
