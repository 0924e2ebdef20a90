#include "Einpassung.h"

#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The graphics view maps input through its transformation, which a widget
// merely painted smaller would not.
class Ansicht : public QGraphicsView {
public:
    Ansicht(QWidget* inhalt, const QFont& schrift, const QPalette& farben, Einpassung::Grund grund)
        : m_grund(std::move(grund))
    {
        setObjectName(QStringLiteral("Einpassung"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        setBackgroundBrush(palette().window());
        auto* szene = new QGraphicsScene(this);
        // In the scene the content inherits from the scene, no longer from the
        // window: what the window gave its children (the bold Arial of captions and
        // group boxes) is given to the scene, or they fall back to the platform's font.
        szene->setFont(schrift);
        szene->setPalette(farben);
        m_proxy = szene->addWidget(inhalt);
        // The widget kept its place under the menu bar; in the scene it starts at 0, 0.
        m_proxy->setPos(0, 0);
        szene->setSceneRect(m_proxy->boundingRect());
        setScene(szene);
        setFocusProxy(inhalt);
    }

protected:
    // Where the screen's proportions leave room beside the content: the window's
    // ground, or what the window asked to be continued there, drawn under the
    // content too. A few scene pixels more all round: at a ratio such as 1.5 the
    // view's last device column lies only half in its last logical one, and a fill
    // of the exposed area alone leaves it unpainted.
    void drawBackground(QPainter* p, const QRectF& bereich) override
    {
        const QRectF mehr = bereich.adjusted(-2, -2, 2, 2);
        if (m_grund)
            m_grund(*p, mehr);
        else
            p->fillRect(mehr, backgroundBrush());
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QGraphicsView::resizeEvent(e);
        const QSizeF inhalt = m_proxy->size();
        if (inhalt.isEmpty())
            return;
        // Never larger than it was made: only what does not fit shrinks.
        const qreal f = qMin<qreal>(1, qMin(e->size().width() / inhalt.width(), e->size().height() / inhalt.height()));
        setTransform(QTransform::fromScale(f, f));
        centerOn(m_proxy);
    }

private:
    QGraphicsProxyWidget* m_proxy;
    Einpassung::Grund m_grund;
};

} // namespace

namespace Einpassung {

// The frame is known once the window has been shown; before, a title bar's worth.
QSize rahmenVon(const QWidget* fenster, QSize sonst = QSize(0, 30))
{
    const QSize rahmen = fenster->frameGeometry().size() - fenster->geometry().size();
    return rahmen.isEmpty() ? sonst : rahmen;
}

bool passt(const QMainWindow* fenster)
{
    const QScreen* s = fenster->screen();
    // Unscaled, the windows keep the behaviour they always had (maximised only at
    // exactly 1024 × 768).
    if (!s || fenster->devicePixelRatioF() == 1)
        return true;
    const QSize rahmen = rahmenVon(fenster);
    const QSize noetig = fenster->centralWidget()->sizeHint().expandedTo(fenster->centralWidget()->minimumSize())
                         + QSize(0, fenster->menuBar()->sizeHint().height()) + rahmen;
    const QSize frei = s->availableGeometry().size();
    return noetig.width() <= frei.width() && noetig.height() <= frei.height();
}

bool genauXga()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->size() == QSize(1024, 768);
}

bool einrichten(QMainWindow* fenster, const Grund& grund)
{
    if (!eingepasst(fenster) && !passt(fenster) && !genauXga())
        einpassen(fenster, grund);
    if (!eingepasst(fenster))
        return false;
    // A hidden window keeps its maximised state: it must be shown again all the same.
    if (!fenster->isVisible() || !fenster->isMaximized())
        maximieren(fenster);
    return true;
}

void einpassen(QMainWindow* fenster, const Grund& grund)
{
    if (eingepasst(fenster))
        return;
    QWidget* inhalt = fenster->takeCentralWidget();
    fenster->setCentralWidget(new Ansicht(inhalt, fenster->font(), fenster->palette(), grund));
    fenster->setMinimumSize(0, 0);
    fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void maximieren(QMainWindow* fenster)
{
    if (const QScreen* s = fenster->screen())
        fenster->setGeometry(s->availableGeometry());
    fenster->showMaximized();
}

bool eingepasst(const QMainWindow* fenster)
{
    return fenster->centralWidget() && fenster->centralWidget()->objectName() == QLatin1String("Einpassung");
}

bool dialogEingepasst(const QDialog* dialog)
{
    return dialog->findChild<QScrollArea*>(QStringLiteral("Einpassung"), Qt::FindDirectChildrenOnly);
}

bool dialogEinrichten(QDialog* dialog)
{
    if (dialogEingepasst(dialog))
        return true;
    const QScreen* s = dialog->screen();
    // Only a dialog placed by hand: a layout would lose its widgets.
    if (!s || dialog->devicePixelRatioF() == 1 || dialog->layout())
        return false;
    // Before its first showing, room for a frame on every side too.
    const QSize frei = s->availableGeometry().size() - rahmenVon(dialog, QSize(16, 40));
    const QSize groesse = dialog->size();
    if (groesse.width() <= frei.width() && groesse.height() <= frei.height())
        return false;
    // Moving a widget puts it last in the focus chain: the dialog's tab order is kept
    // and set again afterwards.
    QList<QWidget*> kette;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        kette << w;
    auto* inhalt = new QWidget;
    inhalt->setFixedSize(groesse);
    const QObjectList kinder = dialog->children();
    for (QObject* o : kinder) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        // Reparenting hides a widget; what the dialog hid stays hidden.
        const bool versteckt = w->isHidden();
        const QRect platz = w->geometry();
        w->setParent(inhalt);
        w->setGeometry(platz);
        w->setVisible(!versteckt);
    }
    auto* flaeche = new QScrollArea(dialog);
    flaeche->setObjectName(QStringLiteral("Einpassung"));
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidget(inhalt);
    auto* spalte = new QVBoxLayout(dialog);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(flaeche);
    for (qsizetype i = 1; i < kette.size(); ++i)
        QWidget::setTabOrder(kette[i - 1], kette[i]);
    dialog->setFixedSize(groesse.boundedTo(frei));
    return true;
}

} // namespace Einpassung
