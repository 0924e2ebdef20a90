#include "Menueleiste.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// Qt's menu bar acts on the first item that has the letter and forgets the rest;
// this filter on the bar takes the letters that several items share.
class Mnemoniken : public QObject {
public:
    static constexpr const char* Name = "kubarix_mnemoniken";

    explicit Mnemoniken(QMenuBar* leiste) : QObject(leiste), m_leiste(leiste)
    {
        setObjectName(QLatin1String(Name));
        leiste->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_leiste || m_ruecksetzen)
            return false;
        switch (e->type()) {
        case QEvent::Shortcut: {
            const QList<QAction*> traeger = mitTaste(static_cast<QShortcutEvent*>(e)->key());
            if (traeger.size() < 2) {
                // A letter of its own: the bar acts on it at once, as always.
                beenden();
                return false;
            }
            weiter(traeger);
            return true;
        }
        case QEvent::KeyPress:
            return m_waehlt && taste(static_cast<QKeyEvent*>(e));
        case QEvent::FocusOut:
            if (m_waehlt) {
                // A menu opened by the mouse keeps the bar as it is; anything else
                // (a click elsewhere, another window) ends the choice.
                const bool menue = static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason;
                m_waehlt = false;
                m_fokusVorher = nullptr;
                if (!menue)
                    markierungLoeschen();
            }
            return false;
        case QEvent::Hide:
            beenden();
            return false;
        default:
            return false;
        }
    }

private:
    // The items the user can reach now whose mnemonic is the key sequence.
    QList<QAction*> mitTaste(const QKeySequence& taste) const
    {
        QList<QAction*> a;
        if (taste.isEmpty())
            return a;
        for (QAction* x : m_leiste->actions())
            if (x->isVisible() && x->isEnabled() && !x->isSeparator() && QKeySequence::mnemonic(x->text()) == taste)
                a << x;
        return a;
    }

    // The next of the items sharing the letter after the one selected, the first
    // one at the first press.
    void weiter(const QList<QAction*>& traeger)
    {
        const qsizetype i = m_waehlt ? traeger.indexOf(m_leiste->activeAction()) : -1;
        QAction* a = traeger[(i + 1) % traeger.size()];
        if (!m_waehlt) {
            QWidget* f = QApplication::focusWidget();
            m_fokusVorher = f != m_leiste ? f : nullptr;
        }
        m_waehlt = true;
        // Shown as Qt shows an item whose menu is open; an item without a menu opens
        // nothing by it, an item with one shows it, as the bar's own letters do.
        m_leiste->setActiveAction(a);
        // The keys that follow come to the bar, and so to this filter.
        m_leiste->setFocus(Qt::MenuBarFocusReason);
    }

    // A command is carried out; an item with a menu opens it.
    void ausfuehren(QAction* a)
    {
        if (a->menu())
            m_leiste->setActiveAction(a);
        else
            a->trigger();
    }

    bool taste(QKeyEvent* k)
    {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            QAction* a = m_leiste->activeAction();
            beenden();
            if (a && a->isEnabled())
                ausfuehren(a);
            return true;
        }
        case Qt::Key_Escape:
            beenden();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false; // the bar moves along its items
        default:
            break;
        }
        // A letter on its own, as in the bar's keyboard navigation.
        const QString t = k->text();
        if (t.size() != 1 || !t[0].isLetterOrNumber() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const QList<QAction*> traeger = mitTaste(QKeySequence::mnemonic(QStringLiteral("&") + t));
        if (traeger.size() == 1) {
            beenden();
            ausfuehren(traeger.first());
        } else if (traeger.size() > 1) {
            weiter(traeger);
        }
        return true;
    }

    // The choice ends: nothing selected, the focus back where it was.
    void beenden()
    {
        if (!m_waehlt)
            return;
        m_waehlt = false;
        QPointer<QWidget> zurueck = m_fokusVorher;
        m_fokusVorher = nullptr;
        markierungLoeschen();
        if (m_leiste->hasFocus()) {
            if (zurueck)
                zurueck->setFocus(Qt::MenuBarFocusReason);
            else
                m_leiste->clearFocus();
        }
    }

    void markierungLoeschen()
    {
        // The bar's ESC is the one public way back to its resting state: with
        // setActiveAction(nullptr) it would take the next mouse move over a menu
        // for a menu being open.
        m_ruecksetzen = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_leiste, &esc);
        m_ruecksetzen = false;
    }

    QMenuBar* m_leiste;
    bool m_waehlt = false;
    bool m_ruecksetzen = false;
    QPointer<QWidget> m_fokusVorher;
};

} // namespace

namespace Menueleiste {

void mnemonikenOrdnen(QMenuBar* leiste)
{
    if (leiste && !leiste->findChild<QObject*>(QLatin1String(Mnemoniken::Name), Qt::FindDirectChildrenOnly))
        new Mnemoniken(leiste);
}

} // namespace Menueleiste
