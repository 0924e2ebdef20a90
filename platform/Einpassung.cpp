#include "Einpassung.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

namespace {

// The graphics view maps input through its transformation, which a widget
// merely painted smaller would not.
class Ansicht : public QGraphicsView {
public:
    explicit Ansicht(QWidget* inhalt)
    {
        setObjectName(QStringLiteral("Einpassung"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        setBackgroundBrush(palette().window());
        auto* szene = new QGraphicsScene(this);
        m_proxy = szene->addWidget(inhalt);
        // The widget kept its place under the menu bar; in the scene it starts at 0, 0.
        m_proxy->setPos(0, 0);
        szene->setSceneRect(m_proxy->boundingRect());
        setScene(szene);
        setFocusProxy(inhalt);
    }

protected:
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
};

} // namespace

namespace Einpassung {

bool passt(const QMainWindow* fenster)
{
    const QScreen* s = fenster->screen();
    // Unscaled, the windows keep the behaviour they always had (maximised only at
    // exactly 1024 × 768).
    if (!s || fenster->devicePixelRatioF() == 1)
        return true;
    // The frame is known once the window has been shown; before, a title bar's worth.
    QSize rahmen = fenster->frameGeometry().size() - fenster->geometry().size();
    if (rahmen.isEmpty())
        rahmen = QSize(0, 30);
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

bool einrichten(QMainWindow* fenster)
{
    if (!eingepasst(fenster) && !passt(fenster) && !genauXga())
        einpassen(fenster);
    if (!eingepasst(fenster))
        return false;
    // A hidden window keeps its maximised state: it must be shown again all the same.
    if (!fenster->isVisible() || !fenster->isMaximized())
        maximieren(fenster);
    return true;
}

void einpassen(QMainWindow* fenster)
{
    if (eingepasst(fenster))
        return;
    QWidget* inhalt = fenster->takeCentralWidget();
    fenster->setCentralWidget(new Ansicht(inhalt));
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

} // namespace Einpassung
