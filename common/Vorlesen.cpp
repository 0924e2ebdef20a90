/*
 * Gives screen readers names, values and tables for painted boxes, value labels and controls
 * without text, through Qt's accessibility interfaces. einrichten installs a factory that supplies
 * special interfaces for paint boxes, certain labels and menu bars, and an application-wide event
 * filter that names a window's controls on show and reports renamed menu items. beschreiben and
 * tabellenBeschreiben fill one Beschreibung per box, in either order. Dynamic properties on the
 * widgets and actions remember captions, names given here and menu texts already reported.
 */
#include "Vorlesen.h"

#include "Malflaeche.h"
#include "Tabellenzugang.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QActionEvent>
#include <QTableWidget>

namespace {

// Qt captions mark the shortcut letter with &, which must not be read out: "&Start" becomes
// "Start".
QString ohneRand(QString s) { return s.remove(QLatin1Char('&')).trimmed(); }

// The group box a widget sits in, through at most one plain panel.
QGroupBox* gruppeVon(const QWidget* w)
{
    // Tests the parent, then the grandparent, and stops there. A label in a panel in a group finds
    // the group; one inside two nested panels gets null.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p))
            return g;
        else if (p != w->parentWidget())
            break;
    return nullptr;
}

bool bedienbar(const QWidget* w)
{
    // Labels are excluded even if Tab reaches them, because selectable text is nothing to operate.
    return (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QLabel*>(w);
}

const char* const WertTitel = "kubarixVorlesenWertTitel";

// A value box: a label in a captioned group that holds nothing to operate, read
// as its caption with its value.
class Wertzugang : public QAccessibleWidget {
public:
    // titel is the caption found when the interface was made; text() falls back on it when the
    // label has no caption property.
    Wertzugang(QLabel* l, const QString& titel) : QAccessibleWidget(l, QAccessible::StaticText), m_titel(titel) {}
    QString text(QAccessible::Text t) const override
    {
        auto* l = static_cast<QLabel*>(widget());
        // A label put aside (a wheel's unused sector) says nothing, whatever it still holds.
        if (l->isHidden() && (t == QAccessible::Name || t == QAccessible::Value))
            return {};
        if (t == QAccessible::Value)
            return l->text();
        if (t == QAccessible::Name) {
            // A caption of its own may come after the label was first read.
            const QString eigener = l->property(WertTitel).toString();
            const QString titel = eigener.isEmpty() ? m_titel : eigener;
            // An empty value reads as the caption alone, so no colon is left hanging.
            return l->text().isEmpty() ? titel
                                       : QCoreApplication::translate("Vorlesen", "%1: %2").arg(titel, l->text());
        }
        return QAccessibleWidget::text(t);
    }

private:
    QString m_titel;
};

// Decides whether a label is a value box, and under which caption; an empty result means it is not
// one. Labels with an accessible name or a picture are left alone. A caption set by
// wertTitelSetzen comes before the group's title and also works outside a group.
QString wertTitel(QLabel* l)
{
    if (!l->accessibleName().isEmpty() || !l->pixmap().isNull())
        return {};
    if (const QString eigener = l->property(WertTitel).toString(); !eigener.isEmpty())
        return eigener;
    QGroupBox* g = gruppeVon(l);
    if (!g)
        return {};
    // One control anywhere in the group is enough to rule it out, since labels there may be
    // captions of fields instead of values.
    for (QWidget* w : g->findChildren<QWidget*>())
        if (bedienbar(w))
            return {};
    return ohneRand(g->title());
}

// A label that lets the mouse select its text (a seed to copy) takes a click's focus,
// which no key gives it: a reader is not to call it focusable.
class Etikettzugang : public QAccessibleWidget {
public:
    explicit Etikettzugang(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        auto* l = static_cast<QLabel*>(widget());
        // simplified() turns line breaks and runs of spaces into single spaces, so the text is
        // read as one line.
        if (t == QAccessible::Name)
            return l->isHidden() ? QString() : l->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The flags are cleared just where Tab cannot reach the label; one in the Tab order keeps
        // Qt's answer.
        if (!(widget()->focusPolicy() & Qt::TabFocus))
            s.focusable = s.focused = false;
        s.readOnly = true;
        return s;
    }
};

// Qt's menu bar knows only its items; the widget in its corner (the seed) is added,
// so that a reader walking the tree finds it.
class Leistenzugang : public QAccessibleInterface {
public:
    // Takes over innen: the id kept here lets the destructor remove it from Qt's registry, which
    // deletes it. m_leiste is a QPointer, so the interface turns invalid once the menu bar is
    // gone.
    Leistenzugang(QMenuBar* leiste, QAccessibleInterface* innen)
        : m_leiste(leiste), m_innen(innen), m_innenId(QAccessible::uniqueId(innen))
    {
    }
    ~Leistenzugang() override { QAccessible::deleteAccessibleInterface(m_innenId); }
    bool isValid() const override { return m_leiste && m_innen->isValid(); }
    QObject* object() const override { return m_leiste; }
    QWindow* window() const override { return m_innen->window(); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Corner widgets are tried before Qt's own items. The point is in screen coordinates,
        // hence mapToGlobal.
        for (QWidget* w : ecken())
            if (w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(w);
        return m_innen->childAt(x, y);
    }
    QAccessibleInterface* parent() const override { return m_innen->parent(); }
    QAccessibleInterface* child(int i) const override
    {
        // Qt's own items keep their indices and the corner widgets follow. With 5 items and one
        // corner widget, index 5 is that widget and 6 gives null. childCount and indexOfChild must
        // keep to the same numbering.
        const int n = m_innen->childCount();
        if (i < n)
            return m_innen->child(i);
        const QList<QWidget*> e = ecken();
        return i - n < e.size() ? QAccessible::queryAccessibleInterface(e[i - n]) : nullptr;
    }
    int childCount() const override { return m_innen->childCount() + int(ecken().size()); }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        const QList<QWidget*> e = ecken();
        for (int i = 0; i < e.size(); ++i)
            if (kind && kind->object() == e[i])
                return m_innen->childCount() + i;
        return m_innen->indexOfChild(kind);
    }
    QString text(QAccessible::Text t) const override { return m_innen->text(t); }
    void setText(QAccessible::Text t, const QString& s) override { m_innen->setText(t, s); }
    QRect rect() const override { return m_innen->rect(); }
    QAccessible::Role role() const override { return m_innen->role(); }
    QAccessible::State state() const override { return m_innen->state(); }
    void* interface_cast(QAccessible::InterfaceType t) override { return m_innen->interface_cast(t); }

private:
    QList<QWidget*> ecken() const
    {
        // Collected anew on each call, so a corner widget set later is found. The fixed order,
        // left before right, is what the child indices rest on.
        QList<QWidget*> l;
        if (m_leiste)
            for (Qt::Corner c : {Qt::TopLeftCorner, Qt::TopRightCorner})
                if (QWidget* w = m_leiste->cornerWidget(c))
                    l << w;
        return l;
    }

    QPointer<QMenuBar> m_leiste;
    QAccessibleInterface* m_innen;
    QAccessible::Id m_innenId;
};

bool g_innerer = false; // the menu bar's own interface is being made

// Qt asks this for an interface to an object; null leaves the object to Qt's own implementation.
// The value box test comes before the test for selectable labels, so a label that fits both is
// read with its caption.
QAccessibleInterface* fabrik(const QString&, QObject* o)
{
    if (auto* m = qobject_cast<Malflaeche*>(o))
        return Vorlesen::boxZugang(m);
    if (auto* l = qobject_cast<QLabel*>(o)) {
        const QString titel = wertTitel(l);
        if (!titel.isEmpty())
            return new Wertzugang(l, titel);
        if (l->focusPolicy() == Qt::ClickFocus && l->pixmap().isNull())
            return new Etikettzugang(l);
    }
    if (auto* leiste = qobject_cast<QMenuBar*>(o); leiste && !g_innerer) {
        // Qt's own interface, made once by asking again without this factory.
        g_innerer = true;
        QAccessibleInterface* innen = QAccessible::queryAccessibleInterface(leiste);
        g_innerer = false;
        if (innen)
            return new Leistenzugang(leiste, innen);
    }
    return nullptr;
}

// A menu item renamed (the pause item's "Berechnung fortsetzen") tells a reader, which
// keeps the names it has read.
void nameGeaendert(QObject* menue, QAction* a)
{
    const char* const Gemeldet = "kubarixVorlesenText";
    // ActionChanged also comes when an item is enabled or checked. Comparing with the text last
    // reported lets just a new text through.
    if (!a || a->property(Gemeldet).toString() == a->text())
        return;
    a->setProperty(Gemeldet, a->text());
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menue);
    // The event needs the item's own interface, so the menu's children are searched for the one
    // that stands for this action. A null m ends the loop at once.
    for (int k = 0; m && k < m->childCount(); ++k)
        if (QAccessibleInterface* punkt = m->child(k); punkt && punkt->object() == a) {
            QAccessibleEvent n(punkt, QAccessible::NameChanged);
            Vorlesen::melden(n);
        }
}

// Names the controls of every window as it is shown.
class Benenner : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ActionChanged
            && (qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o)))
            nameGeaendert(o, static_cast<QActionEvent*>(e)->action());
        // Show events of child widgets are passed over, because benennen goes through the whole
        // window anyway.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            Vorlesen::benennen(static_cast<QWidget*>(o));
            Vorlesen::fokusVorbereiten(static_cast<QWidget*>(o));
        }
        // False lets the event go on to its receiver; this filter just listens.
        return false;
    }
};

const char* const GegebenerName = "kubarixVorlesenName";

} // namespace

namespace Vorlesen {

void einrichten()
{
    // A second call would install another filter, and each window would be named twice.
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QAccessible::installFactory(&fabrik);
    // The application object owns the filter, so it must exist before this call.
    qApp->installEventFilter(new Benenner(qApp));
}

void beschreiben(QWidget* box, Art art, const QString& name, std::function<QString()> zusammenfassung,
                 std::function<QString(int, int)> bildText)
{
    // A box keeps one Beschreibung. A second call replaces kind, name, summary and cell names, but
    // leaves the tables set by tabellenBeschreiben.
    Beschreibung* b = beschreibungVon(box);
    if (!b)
        b = new Beschreibung(box);
    b->art = art;
    b->name = name;
    b->zusammenfassung = std::move(zusammenfassung);
    b->bildText = std::move(bildText);
    if (fokussierbar(*b))
        box->setFocusPolicy(Qt::StrongFocus);
}

void tabellenBeschreiben(QWidget* box, std::function<QList<Lesetabelle>()> tabellen)
{
    // May be called before beschreiben; the description made here is then filled in by it later.
    Beschreibung* b = beschreibungVon(box);
    if (!b)
        b = new Beschreibung(box);
    b->tabellen = std::move(tabellen);
    if (fokussierbar(*b))
        box->setFocusPolicy(Qt::StrongFocus);
}

QString zusammenfassung(const QWidget* box)
{
    const Beschreibung* b = beschreibungVon(box);
    return b && b->zusammenfassung ? b->zusammenfassung() : QString();
}

void wertTitelSetzen(QLabel* l, const QString& titel) { l->setProperty(WertTitel, titel); }

void benennen(QWidget* fenster)
{
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!bedienbar(w))
            continue;
        // A name set elsewhere is kept. One given here earlier may be replaced, so a changed group
        // title or label gets through when the window is next shown.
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
        // Counts the operable controls of exactly the same class, the field itself among them if
        // it sits directly in the group. A line edit beside a spin box does not make either
        // ambiguous.
        for (QWidget* n : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (bedienbar(n) && n->metaObject() == w->metaObject())
                ++gleiche;
        QString name = ohneRand(g->title());
        if (gleiche > 1) {
            const QRect r = w->geometry();
            for (QLabel* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const QRect lr = l->geometry();
                // The label must end left of the field, with its vertical centre within the
                // field's height. For a field from y = 40 to 60, a label centred at 50 fits and
                // one at 70 does not. The first fit wins: "Rot" in the group "Kugeln" gives "Rot,
                // Kugeln".
                if (lr.right() <= r.left() && lr.center().y() >= r.top() && lr.center().y() <= r.bottom()
                    && !l->text().isEmpty()) {
                    name = QCoreApplication::translate("Vorlesen", "%1, %2").arg(ohneRand(l->text()), name);
                    break;
                }
            }
        }
        // An unchanged name is not set again. The property marks the name as given here, which
        // allows a later call to renew it.
        if (w->accessibleName() != name) {
            w->setAccessibleName(name);
            w->setProperty(GegebenerName, true);
        }
    }
}

namespace {
// Qt tells a reader that the table has the focus, not which cell: its current cell follows.
class Eintrittszelle : public QObject {
public:
    explicit Eintrittszelle(QTableWidget* t) : QObject(t), m_tabelle(t)
    {
        // The class has no Q_OBJECT, so a search by type alone would match other child objects
        // too; this name singles the filter out. The table is its parent and deletes it.
        setObjectName(QStringLiteral("vorlesenEintritt"));
        t->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            nachQtsFokus(m_tabelle, [t = m_tabelle] {
                // The current cell is looked up inside the callback, not when the event arrives. A
                // table without a current cell reports nothing.
                const QModelIndex i = t->currentIndex();
                QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(t);
                if (!i.isValid() || !tabelle || !tabelle->tableInterface())
                    return;
                if (QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(i.row(), i.column())) {
                    QAccessibleEvent f(zelle, QAccessible::Focus);
                    melden(f);
                }
            });
        return false;
    }

private:
    QTableWidget* m_tabelle;
};
} // namespace

void zellenOrteSetzen(QTableWidget* t)
{
    // Cells without an item are skipped, as there is nothing to hold the text. Rows and columns
    // count from 1: the item at row 0, column 2 under an empty header says "Zeile 1, Spalte 3".
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* z = t->item(r, c)) {
                const QTableWidgetItem* kopf = t->horizontalHeaderItem(c);
                const QString spalte = kopf && !kopf->text().isEmpty() ? kopf->text() : QString::number(c + 1);
                z->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("Vorlesen", "Zeile %1, Spalte %2")
                                                               .arg(QString::number(r + 1), spalte));
            }
    // This function runs after each filling, so the filter is added just once; a second would
    // announce the cell twice.
    if (!t->findChild<Eintrittszelle*>(QStringLiteral("vorlesenEintritt"), Qt::FindDirectChildrenOnly))
        new Eintrittszelle(t);
}

} // namespace Vorlesen
