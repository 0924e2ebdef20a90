#include "Tabellenzugang.h"

#include "Malflaeche.h"
#include "Serienstand.h"
#include "Lesetafel.h"
#include "Tabellenmaler.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusFrame>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <climits>
#include <optional>
#include <tuple>

namespace Vorlesen {

Beschreibung::Beschreibung(QWidget* box) : QObject(box) { setObjectName(QStringLiteral("vorlesen")); }

Beschreibung* beschreibungVon(const QWidget* box)
{
    return box ? box->findChild<Beschreibung*>(QStringLiteral("vorlesen"), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {
std::function<void(QAccessibleEvent*)>& hoerer()
{
    static std::function<void(QAccessibleEvent*)> h;
    return h;
}
} // namespace

void melden(QAccessibleEvent& e)
{
    if (hoerer())
        hoerer()(&e);
    QAccessible::updateAccessibility(&e);
}

void mithoeren(std::function<void(QAccessibleEvent*)> h) { hoerer() = std::move(h); }

void nachQtsFokus(QWidget* w, std::function<void()> melden)
{
    QTimer::singleShot(0, w, [w, melden = std::move(melden)] {
        if (w->hasFocus())
            melden();
    });
}

// A box whose tables or summary a reader speaks is reached by Tab.
bool fokussierbar(const Beschreibung& b) { return b.art == Art::Tabelle || b.zusammenfassung || b.tabellen; }

} // namespace Vorlesen

using namespace Vorlesen;

namespace {

// Paces what the boxes of one window tell the reader: one box's changes every tenth
// of a second at most, the box waiting longest first. A series changes its boxes
// thousands of times a second; a reader follows a few changes a second.
class Taktgeber : public QObject {
public:
    static constexpr int AbstandMs = 100;
    explicit Taktgeber(QWidget* fenster) : QObject(fenster)
    {
        setObjectName(QStringLiteral("vorlesenTakt"));
        m_takt.setSingleShot(true);
        m_takt.setTimerType(Qt::PreciseTimer); // never early: the pace is a promise
        connect(&m_takt, &QTimer::timeout, this, [this] { ticken(); });
    }
    static Taktgeber* von(QWidget* w)
    {
        QWidget* f = w->window();
        auto* t = f->findChild<Taktgeber*>(QStringLiteral("vorlesenTakt"), Qt::FindDirectChildrenOnly);
        return t ? t : new Taktgeber(f);
    }
    // f sends its changes when its turn comes and says how many events it sent.
    void vormerken(QObject* wer, std::function<int()> f)
    {
        m_warten.append({QPointer<QObject>(wer), std::move(f)});
        if (!m_takt.isActive())
            m_takt.start(m_seitLetztem.isValid() ? qMax<qint64>(0, m_naechsterAbstand - m_seitLetztem.elapsed()) : 0);
    }

private:
    void ticken()
    {
        int gesendet = 0;
        while (!m_warten.isEmpty() && gesendet == 0) {
            auto [wer, f] = m_warten.takeFirst();
            if (wer)
                gesendet = f();
        }
        if (gesendet > 0) {
            m_seitLetztem.restart();
            // One tick more than the events sent: room for what the end of a series adds.
            m_naechsterAbstand = AbstandMs * (gesendet + 1);
        }
        if (!m_warten.isEmpty())
            m_takt.start(m_naechsterAbstand);
    }

    QTimer m_takt;
    QElapsedTimer m_seitLetztem;
    qint64 m_naechsterAbstand = AbstandMs;
    QList<std::pair<QPointer<QObject>, std::function<int()>>> m_warten;
};

class Boxzugang;

// Shows which cell (or, in a box without a table, that the box) has the focus; a
// focus frame, so that the box's own interface does not count it as a child.
class Fokusrahmen : public QFocusFrame {
public:
    explicit Fokusrahmen(QWidget* box) : QFocusFrame(box)
    {
        hide();
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void zeigen(const QRect& r)
    {
        m_rechteck = r;
        setGeometry(parentWidget()->rect());
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_rechteck.adjusted(1, 1, -1, -1));
    }

private:
    QRect m_rechteck;
};

// What a box keeps for its reader while it lives: the record of the tables drawn
// into it, the count of its changes, the cell with the focus and its frame.
class Melder : public QObject {
public:
    explicit Melder(Malflaeche* box) : QObject(box), m_box(box)
    {
        setObjectName(QStringLiteral("vorlesenMelder"));
        box->setNotiz(std::make_unique<TabellenAufzeichnung>(box->leinwand()));
        box->installEventFilter(this);
    }
    TabellenAufzeichnung* aufzeichnung() const { return TabellenAufzeichnung::von(m_box->leinwand()); }
    void anstossen()
    {
        ++stand;
        if (m_vorgemerkt || !melden)
            return;
        m_vorgemerkt = true;
        Taktgeber::von(m_box)->vormerken(this, [this] {
            m_vorgemerkt = false;
            return melden();
        });
    }
    bool eventFilter(QObject* o, QEvent* e) override;

    std::function<int()> melden;
    int stand = 0; // counts the box's changes
    // The cell with the focus: in the box's own table, or in its table fokusTeil, once
    // chosen. A box with a summary lets the reader say it first: the first key
    // chooses the cell it stands on. A table without one has its cell from the start.
    std::pair<int, int> fokus{0, 0};
    int fokusTeil = 0;
    bool zelleGewaehlt = false;
    Fokusrahmen* rahmen = nullptr;

private:
    Malflaeche* m_box;
    bool m_vorgemerkt = false;
};

// A table worked out from a model, inside its box.
class Teiltafel : public QAccessibleInterface, public Tafel {
public:
    Teiltafel(Boxzugang* box, int nr) : m_box(box), m_nr(nr) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int i) const override { return zellenKind(i); }
    int childCount() const override { return zellenKinder(); }
    int indexOfChild(const QAccessibleInterface* k) const override { return zellenIndex(k); }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    const Inhalt& inhalt() const override;
    QAccessibleInterface* tafelZugang() const override { return const_cast<Teiltafel*>(this); }
    QRect zellenRechteck(int zeile, int spalte) const override;
    std::optional<std::pair<int, int>> fokusZelle() const override;
    bool zellenFokussierbar() const override;
    bool sichtbar() const override;

private:
    Boxzugang* m_box;
    int m_nr;
};

// A paint box: a table, a chart or a picture, for its whole life.
class Boxzugang : public QAccessibleWidget, public Tafel, public QAccessibleTextInterface {
public:
    explicit Boxzugang(Malflaeche* box) : QAccessibleWidget(box, QAccessible::Graphic), m_box(box), m_melder(new Melder(box))
    {
        // The box's tables are recorded from now on; a fresh paint brings the record up
        // to date, except in a running series, which must not lose what it drew (its
        // end paints everything again).
        QTimer::singleShot(0, box, [box] {
            auto* f = dynamic_cast<const Serienstand*>(box->window());
            if (!f || !f->serieLaeuft())
                box->neuZeichnen();
        });
        m_melder->melden = [this] { return aenderungMelden(); };
        // A series draws straight into the canvas: that reaches the reader too.
        box->leinwand().beiAenderung = [alt = std::move(box->leinwand().beiAenderung), m = m_melder.data()] {
            if (alt)
                alt();
            m->anstossen();
        };
    }
    ~Boxzugang() override
    {
        for (QAccessible::Id id : std::as_const(m_teile))
            QAccessible::deleteAccessibleInterface(id);
    }

    const Beschreibung* beschreibung() const { return beschreibungVon(m_box); }
    // Asked of the description each time: a box is described as it is made, and an
    // interface made in between (an event on the way) must not keep a role of its own.
    QAccessible::Role role() const override
    {
        const Beschreibung* b = beschreibung();
        if (!b)
            return QAccessible::Graphic;
        switch (b->art) {
        case Art::Tabelle: return QAccessible::Table;
        case Art::Diagramm: return QAccessible::Chart;
        case Art::Bild: break;
        }
        return QAccessible::Graphic;
    }
    bool tabelle() const { return role() == QAccessible::Table; }
    bool textDa() const { return !tabelle() && beschreibung() && beschreibung()->zusammenfassung; }
    QString zusammenfassung() const
    {
        const Beschreibung* b = beschreibung();
        return b && b->zusammenfassung ? b->zusammenfassung() : QString();
    }
    const QList<Inhalt>& teile() const { return gelesen().teile; }

    // Tafel: the box's own table, from the painters' record.
    const Inhalt& inhalt() const override { return gelesen().tabelle; }
    QAccessibleInterface* tafelZugang() const override { return const_cast<Boxzugang*>(this); }
    QRect zellenRechteck(int zeile, int spalte) const override
    {
        return lokalesRechteck(zeile, spalte).translated(m_box->mapToGlobal(QPoint(0, 0)));
    }
    QRect lokalesRechteck(int zeile, int spalte) const
    {
        const Gelesen& g = gelesen();
        if (!g.tabelle.da)
            return {};
        const Tabellenlayout& t = g.layout;
        return QRect(t.spaltenLinks(spalte), t.zeilenOben(zeile), t.spaltenBreiten.value(spalte), t.zeilenHoehe);
    }
    std::optional<std::pair<int, int>> fokusZelle() const override
    {
        if (!m_box || !m_box->hasFocus() || rowCount() == 0 || !m_melder->zelleGewaehlt)
            return std::nullopt;
        return m_melder->fokus;
    }
    bool zellenFokussierbar() const override { return m_box && m_box->focusPolicy() != Qt::NoFocus; }
    bool sichtbar() const override { return m_box && m_box->isVisible(); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (textDa())
            s.readOnly = s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        const Beschreibung* b = beschreibung();
        switch (t) {
        case QAccessible::Name:
            if (!m_box->accessibleName().isEmpty())
                return m_box->accessibleName();
            if (b && !b->name.isEmpty())
                return b->name;
            return tabelle() ? QCoreApplication::translate("Vorlesen", "Tabelle") : QString();
        case QAccessible::Description:
        case QAccessible::Value:
            return zusammenfassung();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override
    {
        if (tabelle())
            return zellenKinder();
        return QAccessibleWidget::childCount() + int(teile().size());
    }
    QAccessibleInterface* child(int i) const override
    {
        if (tabelle())
            return zellenKind(i);
        const int eigene = QAccessibleWidget::childCount();
        if (i < eigene)
            return QAccessibleWidget::child(i);
        return teil(i - eigene);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (tabelle())
            return zellenIndex(kind);
        for (auto it = m_teile.cbegin(); it != m_teile.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == kind)
                return QAccessibleWidget::childCount() + it.key();
        return QAccessibleWidget::indexOfChild(kind);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface && tabelle())
            return static_cast<QAccessibleTableInterface*>(this);
        if (t == QAccessible::TextInterface && textDa())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessibleInterface* teil(int nr) const
    {
        if (nr < 0 || nr >= teile().size())
            return nullptr;
        if (auto it = m_teile.constFind(nr); it != m_teile.cend())
            return QAccessible::accessibleInterface(it.value());
        auto* t = new Teiltafel(const_cast<Boxzugang*>(this), nr);
        m_teile.insert(nr, QAccessible::registerAccessibleInterface(t));
        return t;
    }
    QString teilName(int nr) const { return gelesen().teilNamen.value(nr); }
    const Melder& melder() const { return *m_melder; }
    bool hatFokus() const { return m_box && m_box->hasFocus(); }

    // The tables the keys walk: the box's own, or the tables it holds one after the other.
    int laufTafeln() const { return tabelle() ? 1 : int(teile().size()); }
    Tafel* laufTafel(int nr) const
    {
        if (tabelle())
            return nr == 0 ? const_cast<Boxzugang*>(this) : nullptr;
        return static_cast<Teiltafel*>(teil(nr));
    }

    // The summary as a read-only text, which a reader speaks when the box has the focus.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override { return zusammenfassung().mid(anfang, ende - anfang); }
    int characterCount() const override { return int(zusammenfassung().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    // The focus moved to a cell (or into the box): the reader hears it.
    void fokusMelden()
    {
        if (!m_melder->zelleGewaehlt)
            return;
        Tafel* t = laufTafel(m_melder->fokusTeil);
        if (!t || t->rowCount() == 0)
            return;
        auto& [z, s] = m_melder->fokus;
        z = qBound(0, z, t->rowCount() - 1);
        s = qBound(0, s, t->columnCount() - 1);
        if (QAccessibleInterface* zelle = t->cellAt(z, s)) {
            QAccessibleEvent e(zelle, QAccessible::Focus);
            Vorlesen::melden(e);
        }
    }
    QRect fokusRechteck() const
    {
        if (!tabelle() || rowCount() == 0)
            return m_box->rect();
        const auto [z, s] = roh(m_melder->fokus.first, m_melder->fokus.second);
        return lokalesRechteck(z, s).adjusted(-2, -2, 3, 3);
    }

private:
    // What the box shows, read again only after it changed: a reader asks many times
    // for every change. In a series it is read when the box's changes are announced,
    // at a moment when its sums belong to its cells.
    struct Gelesen {
        Inhalt tabelle;
        Tabellenlayout layout;
        QList<Inhalt> teile;
        QStringList teilNamen;
    };
    bool inSerie() const
    {
        auto* f = m_box ? dynamic_cast<const Serienstand*>(m_box->window()) : nullptr;
        return f && f->serieLaeuft();
    }
    const Gelesen& gelesen() const
    {
        if (!m_box || !m_melder) {
            m_gelesen = {};
            return m_gelesen;
        }
        // In a series the first question after an announcement reads the box, the
        // rest get the same moment until the next announcement.
        const bool serie = inSerie();
        if (!serie || m_neuLesen || serie != m_warInSerie || !m_gelesenBei) {
            const TabellenAufzeichnung* a = m_melder->aufzeichnung();
            if (!serie || !a || a->ruhig()) {
                lesen();
                m_neuLesen = false;
                m_warInSerie = serie;
            }
        }
        return m_gelesen;
    }
    void lesen() const
    {
        const TabellenAufzeichnung* a = m_melder->aufzeichnung();
        const std::pair<int, int> stand{m_melder->stand, a ? a->stand() : 0};
        if (m_gelesenBei == stand)
            return;
        m_gelesenBei = stand;
        m_gelesen = {};
        const Beschreibung* b = beschreibung();
        if (b && b->art == Art::Tabelle && a) {
            const QList<TabellenAufzeichnung::Tabelle>& tabellen = a->tabellen();
            for (auto it = tabellen.crbegin(); it != tabellen.crend(); ++it) {
                if (!a->gezeigt(*it))
                    continue;
                QList<QStringList> zellen = it->zellen;
                if (b->bildText)
                    for (int r = 0; r < zellen.size(); ++r)
                        for (int s = 0; s < zellen[r].size(); ++s)
                            if (zellen[r][s].isEmpty())
                                zellen[r][s] = b->bildText(r, s);
                m_gelesen.tabelle = {true, it->layout.transponiert, std::move(zellen)};
                m_gelesen.layout = it->layout;
                break;
            }
        }
        if (b && b->tabellen)
            for (const Lesetabelle& t : b->tabellen()) {
                m_gelesen.teile << Inhalt{true, false, t.zeilen};
                m_gelesen.teilNamen << t.name;
            }
    }

    // Sends the box's changes that its turn allows; returns how many it sent.
    int aenderungMelden()
    {
        if (inSerie()) {
            TabellenAufzeichnung* a = m_melder->aufzeichnung();
            if (a && !a->ruhig()) {
                // Announced once the sum is written, at the next turn.
                a->beiRuhe = [m = m_melder] {
                    if (m)
                        m->anstossen();
                };
                return 0;
            }
        }
        m_neuLesen = true;
        int gesendet = 0;
        const Gelesen& g = gelesen();
        if (tabelle()) {
            const int zeilen = g.tabelle.zeilen(), spalten = g.tabelle.spalten();
            const bool neu = zeilen != m_gemeldeteZeilen || spalten != m_gemeldeteSpalten;
            m_gemeldeteZeilen = zeilen;
            m_gemeldeteSpalten = spalten;
            if (neu || zeilen > 0) {
                QAccessibleTableModelChangeEvent e(m_box, neu ? QAccessibleTableModelChangeEvent::ModelReset
                                                              : QAccessibleTableModelChangeEvent::DataChanged);
                e.setFirstRow(0);
                e.setLastRow(rowCount() - 1);
                e.setFirstColumn(0);
                e.setLastColumn(columnCount() - 1);
                Vorlesen::melden(e);
                ++gesendet;
            }
        }
        for (int i = 0; i < g.teile.size(); ++i)
            if (QAccessibleInterface* t = teil(i)) {
                QAccessibleTableModelChangeEvent e(t, QAccessibleTableModelChangeEvent::DataChanged);
                Vorlesen::melden(e);
                ++gesendet;
            }
        if (const QString text = zusammenfassung(); text != m_gemeldeterText) {
            const QString alt = std::exchange(m_gemeldeterText, text);
            QAccessibleEvent e(m_box, QAccessible::DescriptionChanged);
            Vorlesen::melden(e);
            ++gesendet;
            if (textDa()) {
                QAccessibleTextUpdateEvent t(m_box, 0, alt, text);
                Vorlesen::melden(t);
                gesendet += 2; // a reader hears it as the old text gone and the new one in
            }
        }
        return gesendet;
    }

    QPointer<Malflaeche> m_box;
    QPointer<Melder> m_melder;
    mutable Gelesen m_gelesen;
    mutable std::optional<std::pair<int, int>> m_gelesenBei;
    mutable QHash<int, QAccessible::Id> m_teile;
    int m_gemeldeteZeilen = -1, m_gemeldeteSpalten = -1;
    QString m_gemeldeterText;
    mutable bool m_neuLesen = true, m_warInSerie = false;
};

bool Teiltafel::isValid() const { return m_box->isValid() && m_nr < m_box->teile().size(); }
QWindow* Teiltafel::window() const { return m_box->window(); }
QAccessibleInterface* Teiltafel::parent() const { return m_box; }
QString Teiltafel::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? m_box->teilName(m_nr) : QString();
}
// The picture does not set its tables out in rows and columns, so the box's area is
// shared out: a band for each table by its rows, a cell for each row and column.
// Readers take two cells of one name and one place for one cell (and say nothing
// when the focus moves between them), so no two cells may share a place.
QRect Teiltafel::rect() const
{
    const QRect r = m_box->rect();
    const QList<Inhalt>& t = m_box->teile();
    int vorher = 0, alle = 0;
    for (int i = 0; i < t.size(); ++i) {
        alle += t[i].zeilen();
        if (i < m_nr)
            vorher += t[i].zeilen();
    }
    if (alle == 0)
        return r;
    const int oben = r.top() + int(qint64(r.height()) * vorher / alle);
    const int unten = r.top() + int(qint64(r.height()) * (vorher + inhalt().zeilen()) / alle);
    return QRect(r.left(), oben, r.width(), qMax(1, unten - oben));
}
QRect Teiltafel::zellenRechteck(int zeile, int spalte) const
{
    const QRect band = rect();
    const int zeilen = qMax(1, inhalt().zeilen()), spalten = qMax(1, inhalt().spalten());
    auto teilung = [](int anfang, int laenge, int n, int i) {
        return std::pair{anfang + int(qint64(laenge) * i / n), anfang + int(qint64(laenge) * (i + 1) / n)};
    };
    const auto [oben, unten] = teilung(band.top(), band.height(), zeilen, zeile);
    const auto [links, rechts] = teilung(band.left(), band.width(), spalten, spalte);
    return QRect(QPoint(links, oben), QPoint(qMax(links, rechts - 1), qMax(oben, unten - 1)));
}
QAccessible::State Teiltafel::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !sichtbar();
    return s;
}
const Inhalt& Teiltafel::inhalt() const
{
    static const Inhalt leer;
    const QList<Inhalt>& t = m_box->teile();
    return m_nr < t.size() ? t[m_nr] : leer;
}
bool Teiltafel::sichtbar() const { return m_box->sichtbar(); }
std::optional<std::pair<int, int>> Teiltafel::fokusZelle() const
{
    const Melder& m = m_box->melder();
    if (!m_box->hatFokus() || !m.zelleGewaehlt || m.fokusTeil != m_nr)
        return std::nullopt;
    return m.fokus;
}
bool Teiltafel::zellenFokussierbar() const { return m_box->zellenFokussierbar(); }

bool Melder::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint:
        // A repaint of the whole box reaches the screen as a paint.
        anstossen();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        auto* z = dynamic_cast<Boxzugang*>(QAccessible::queryAccessibleInterface(m_box));
        if (e->type() == QEvent::FocusOut || !z) {
            if (rahmen)
                rahmen->hide();
            break;
        }
        if (!rahmen)
            rahmen = new Fokusrahmen(m_box);
        rahmen->zeigen(z->fokusRechteck());
        // A reader entering a table that tells more than its cells (the wheel drawn
        // beside it) speaks that first; else the cell straight away.
        zelleGewaehlt = z->tabelle() && z->zusammenfassung().isEmpty();
        if (!zelleGewaehlt)
            break;
        // Else the reader stays on the table and the first Down skips a row.
        nachQtsFokus(m_box, [box = m_box] {
            if (auto* b = dynamic_cast<Boxzugang*>(QAccessible::queryAccessibleInterface(box)))
                b->fokusMelden();
        });
        break;
    }
    case QEvent::KeyPress: {
        auto* z = dynamic_cast<Boxzugang*>(QAccessible::queryAccessibleInterface(m_box));
        Tafel* t = z ? z->laufTafel(fokusTeil = qBound(0, fokusTeil, z->laufTafeln() - 1)) : nullptr;
        if (!t || t->rowCount() == 0)
            break;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool strg = k->modifiers() & Qt::ControlModifier;
        const int letzteTafel = z->laufTafeln() - 1;
        auto [zeile, spalte] = fokus;
        int teil = fokusTeil;
        switch (k->key()) {
        case Qt::Key_Up: --zeile; break;
        case Qt::Key_Down: ++zeile; break;
        case Qt::Key_Left: --spalte; break;
        case Qt::Key_Right: ++spalte; break;
        case Qt::Key_Home: spalte = 0; if (strg) zeile = 0, teil = 0; break;
        case Qt::Key_End: spalte = t->columnCount() - 1; if (strg) zeile = INT_MAX, teil = letzteTafel; break;
        case Qt::Key_PageUp: zeile = 0; break;
        case Qt::Key_PageDown: zeile = t->rowCount() - 1; break;
        default: return false;
        }
        // Past a table's edge the next of the box's tables goes on.
        if (zeile < 0 && teil > 0 && teil == fokusTeil) {
            --teil;
            zeile = INT_MAX;
        } else if (zeile >= t->rowCount() && teil < letzteTafel && teil == fokusTeil) {
            ++teil;
            zeile = 0;
        }
        t = z->laufTafel(teil);
        if (!t || t->rowCount() == 0)
            return true;
        zeile = qBound(0, zeile, t->rowCount() - 1);
        spalte = qBound(0, spalte, t->columnCount() - 1);
        // The first key in a box with a summary only chooses the cell it stands on.
        if (!zelleGewaehlt) {
            zelleGewaehlt = true;
            z->fokusMelden();
            return true;
        }
        if (std::tuple(zeile, spalte, teil) != std::tuple(fokus.first, fokus.second, fokusTeil)) {
            fokus = {zeile, spalte};
            fokusTeil = teil;
            if (rahmen)
                rahmen->zeigen(z->fokusRechteck());
            z->fokusMelden();
        }
        return true;
    }
    default:
        break;
    }
    return false;
}

} // namespace

namespace Vorlesen {

QAccessibleInterface* boxZugang(Malflaeche* box) { return new Boxzugang(box); }

void fokusVorbereiten(QWidget* fenster)
{
    auto istBox = [](QWidget* w) {
        const Beschreibung* b = qobject_cast<Malflaeche*>(w) ? beschreibungVon(w) : nullptr;
        return b && fokussierbar(*b);
    };
    QWidget* f = fenster->focusWidget();
    if (f && f != fenster && !istBox(f))
        return;
    // Qt gives a window's focus to the first control in its chain that takes it by
    // Tab; that is not to be one of our boxes, which show a frame while they have it.
    QWidget* erster = nullptr;
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(fenster) && w->isEnabled() && w->window() == fenster) {
            erster = w;
            break;
        }
    if (!erster || !istBox(erster)) {
        if (f && istBox(f))
            f->clearFocus();
        return;
    }
    for (QWidget* w = erster; w && w != fenster; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(fenster) && w->isEnabled() && w->window() == fenster
            && !istBox(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    fenster->setFocus(Qt::OtherFocusReason);
}

} // namespace Vorlesen
