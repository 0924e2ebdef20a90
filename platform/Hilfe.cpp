#include "Hilfe.h"

#include "Tastatur.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Texts of this unit, translated in the context "Hilfe".
struct HilfeTexte {
    Q_DECLARE_TR_FUNCTIONS(Hilfe)
};

const QSize kGroesse(560, 640);
QString g_ordner = QStringLiteral(":/hilfe");

class Fenster : public QWidget {
public:
    Fenster() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("kubarixHilfe"));
        // ESC here closes the help; it must not end a series behind it.
        Tastatur::escNichtZaehlenIn(this);
        setWindowTitle(HilfeTexte::tr("Kubarix – Hilfe"));
        // Help open beside the last main window must not keep the program running.
        setAttribute(Qt::WA_QuitOnClose, false);

        text_ = new QTextBrowser(this);
        text_->setObjectName(QStringLiteral("hilfeText"));
        // One look for every page, kept in one place.
        QFile stil(QStringLiteral(":/hilfe/stil.css"));
        if (stil.open(QIODevice::ReadOnly))
            text_->document()->setDefaultStyleSheet(QString::fromUtf8(stil.readAll()));
        text_->setOpenExternalLinks(false);
        text_->installEventFilter(this);

        auto* zurueck = new QPushButton(HilfeTexte::tr("◀ Zurück"), this);
        auto* start = new QPushButton(HilfeTexte::tr("Übersicht"), this);
        auto* zu = new QPushButton(HilfeTexte::tr("Schließen"), this);
        // A click leaves the focus in the text so arrow keys scroll it; Tab reaches the buttons.
        for (auto* k : {zurueck, start, zu})
            k->setFocusPolicy(Qt::TabFocus);
        // A reader takes the help for a dialog beside the program, not for one of its windows.
        static const bool alsDialog = [] {
            QAccessible::installFactory([](const QString&, QObject* o) -> QAccessibleInterface* {
                if (o && o->objectName() == QLatin1String("kubarixHilfe") && o->isWidgetType())
                    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Dialog);
                return nullptr;
            });
            return true;
        }();
        Q_UNUSED(alsDialog);
        zurueck->setEnabled(false);
        connect(text_, &QTextBrowser::backwardAvailable, zurueck, &QWidget::setEnabled);
        connect(zurueck, &QPushButton::clicked, text_, &QTextBrowser::backward);
        connect(start, &QPushButton::clicked, this, [this] { seite(100, false); });
        connect(zu, &QPushButton::clicked, this, &QWidget::hide);

        auto* leiste = new QHBoxLayout;
        leiste->addWidget(zurueck);
        leiste->addWidget(start);
        leiste->addStretch();
        leiste->addWidget(zu);
        auto* spalte = new QVBoxLayout(this);
        spalte->setContentsMargins(4, 4, 4, 4);
        spalte->addLayout(leiste);
        spalte->addWidget(text_, 1);

        resize(kGroesse);
    }

    // A new topic starts a fresh history, so "Zurück" stays within it.
    void seite(int kontext, bool neuesThema)
    {
        const QString pfad = QStringLiteral("%1/%2.html").arg(g_ordner).arg(kontext);
        text_->setSearchPaths({g_ordner, QStringLiteral(":/hilfe")});
        if (QFile::exists(pfad)) {
            text_->setSource(QUrl(QStringLiteral("qrc") + pfad), QTextDocument::HtmlResource);
        } else {
            text_->setHtml(QStringLiteral("<h1 style=\"color: #1f4e8c; font-size: 17pt;\">%1</h1>"
                                          "<p style=\"font-size: 11pt;\">%2</p>")
                               .arg(HilfeTexte::tr("Kubarix – Hilfe"),
                                    HilfeTexte::tr("Zu diesem Thema gibt es keine Hilfeseite.")));
        }
        if (neuesThema)
            text_->clearHistory();
    }

    // Modality only lets input through to descendants of the modal window,
    // so the help must hang below whatever window is modal right now.
    void anheften(QWidget* wirt)
    {
        if (wirt == parentWidget())
            return;
        if (wirt_)
            wirt_->removeEventFilter(this);
        const bool sichtbar = isVisible();
        const QRect ort = geometry();
        setParent(wirt, windowFlags());
        wirt_ = wirt;
        if (wirt)
            wirt->installEventFilter(this);
        if (sichtbar) {
            setGeometry(ort);
            // Moving house must not take the focus from the window the user works in.
            setAttribute(Qt::WA_ShowWithoutActivating, true);
            show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    }

    // Beside the window it helps with, its frame wholly on that screen's free part.
    void platzieren(const QWidget* neben)
    {
        const QScreen* schirm = neben ? neben->screen() : screen();
        if (!schirm)
            schirm = QGuiApplication::primaryScreen();
        const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
        const QSize rand = rahmen(neben);
        const QSize g = kGroesse.boundedTo(frei.size() - rand);
        const QSize aussen = g + rand;
        QPoint p = frei.center() - QPoint(aussen.width() / 2, aussen.height() / 2);
        amRand_ = false;
        if (neben) {
            const QRect r = neben->frameGeometry();
            if (r.right() + 1 + aussen.width() <= frei.right() + 1)
                p = QPoint(r.right() + 1, r.top());
            else if (r.left() - aussen.width() >= frei.left())
                p = QPoint(r.left() - aussen.width(), r.top());
            else
                p = QPoint(frei.right() + 1 - aussen.width(), r.top());
            amRand_ = p.x() + aussen.width() == frei.right() + 1;
            p.setY(qBound(frei.top(), p.y(), frei.bottom() + 1 - aussen.height()));
        }
        resize(g);
        move(p); // the frame's corner
        frei_ = frei;
        rahmenPruefen_ = true;
    }

protected:
    // A window manager tells the frame's size only once the window is on the screen:
    // a frame other than the one it was placed for is brought back onto the screen,
    // and one placed against the screen's right edge is moved up to it.
    bool event(QEvent* e) override
    {
        const bool erledigt = QWidget::event(e);
        if (rahmenPruefen_ && isVisible()
            && (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize))
            aufDenSchirm();
        return erledigt;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == text_ && istEsc(e)) {
            if (e->type() == QEvent::KeyPress)
                hide();
            e->accept();
            return true;
        }
        // A host going away (closing, or being destroyed: both hide it first)
        // would hide or delete the help with it; move to the next host instead.
        if (o == wirt_ && e->type() == QEvent::Hide && !e->spontaneous())
            anheften(ersatzFuer(static_cast<QWidget*>(o)));
        return false;
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            hide();
        else
            QWidget::keyPressEvent(e);
    }

private:
    // What the frame adds to the window: its own once known, else that of the window
    // beside it where that one shows a plain frame (a maximised one loses its
    // borders), else a title bar and borders of the usual size.
    QSize rahmen(const QWidget* neben) const
    {
        const auto rand = [](const QWidget* w) { return w->frameGeometry().size() - w->size(); };
        if (const QSize eigener = rand(this); !eigener.isNull())
            return eigener;
        if (neben && neben->isVisible() && !(neben->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            if (const QSize fremder = rand(neben); !fremder.isNull())
                return fremder;
        return QSize(8, 32);
    }

    void aufDenSchirm()
    {
        const QRect aussen = frameGeometry();
        const QSize rand = aussen.size() - size();
        if (rand.isNull())
            return; // not known yet
        rahmenPruefen_ = false;
        const QSize g = size().boundedTo(frei_.size() - rand);
        const QSize neu = g + rand;
        const QPoint p(amRand_ ? frei_.right() + 1 - neu.width()
                               : qBound(frei_.left(), aussen.left(), frei_.right() + 1 - neu.width()),
                       qBound(frei_.top(), aussen.top(), frei_.bottom() + 1 - neu.height()));
        if (g != size())
            resize(g);
        if (p != aussen.topLeft())
            move(p);
    }

    static bool istEsc(const QEvent* e)
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        return k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier;
    }

    QWidget* ersatzFuer(const QWidget* alt) const
    {
        for (QWidget* w = alt->parentWidget(); w; w = w->parentWidget()) {
            w = w->window();
            if (w != this && w->isVisible())
                return w;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != alt && modal != this && modal->isVisible())
            return modal;
        return nullptr;
    }

    QTextBrowser* text_ = nullptr;
    QPointer<QWidget> wirt_;
    QRect frei_;
    bool rahmenPruefen_ = false;
    bool amRand_ = false;
};

// Guarded: should a host ever take the window down with it, the next call
// simply builds a new one.
QPointer<Fenster> g_fenster;
int g_kontext = 0;

} // namespace

namespace Hilfe {

void zeigen(int kontext)
{
    if (!g_fenster)
        g_fenster = new Fenster;
    Fenster* f = g_fenster;

    QWidget* wirt = QApplication::activeModalWidget();
    if (!wirt)
        wirt = QApplication::activeWindow();
    if (wirt)
        wirt = wirt->window();
    if (wirt == f) // asked from inside the help itself
        wirt = f->parentWidget();

    const bool warOffen = f->isVisible();
    f->anheften(wirt);
    f->seite(kontext, true);
    g_kontext = kontext;
    if (!warOffen)
        f->platzieren(wirt);
    f->show();
    f->raise();
    f->activateWindow();
}

void schliessen()
{
    if (g_fenster)
        g_fenster->hide();
}

bool offen()
{
    return g_fenster && g_fenster->isVisible();
}

void seitenOrdnerSetzen(const QString& ordner) { g_ordner = ordner; }

int kontext()
{
    return g_kontext;
}

} // namespace Hilfe
