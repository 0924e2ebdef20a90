#include "Stil.h"

#include <QApplication>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>

namespace {

// "»", from two chevrons, in the colour of the button's text.
class UeberlaufPfeil : public QIconEngine {
public:
    explicit UeberlaufPfeil(bool senkrecht) : m_senkrecht(senkrecht) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode modus, QIcon::State) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QPalette pal = QApplication::palette();
        p->setPen(QPen(pal.color(modus == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                 QPalette::ButtonText),
                       1.5));
        // The origin moves to the centre first, so that the rotation for a vertical bar turns the
        // arrow in place, from pointing right to pointing down.
        p->translate(r.center() + QPointF(0.5, 0.5));
        if (m_senkrecht)
            p->rotate(90);
        // In a 16 by 16 area h is 4: one chevron runs from -6 to -2, the other from -2 to 2.
        const qreal h = qMin(r.width(), r.height()) / 4.0;
        for (qreal x : {-h, 0.0})
            p->drawPolyline(QList<QPointF>{{x - h / 2, -h}, {x + h / 2, 0}, {x - h / 2, h}});
        p->restore();
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        QPixmap bild(groesse);
        // A new pixmap's content is undefined; without the fill, the area around the strokes would
        // show it.
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        paint(&p, QRect(QPoint(0, 0), groesse), modus, zustand);
        return bild;
    }

    QIconEngine* clone() const override { return new UeberlaufPfeil(m_senkrecht); }

private:
    bool m_senkrecht;
};

class Stil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const override
    {
        if (bild == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new UeberlaufPfeil(false));
        if (bild == SP_ToolBarVerticalExtensionButton)
            return QIcon(new UeberlaufPfeil(true));
        return QProxyStyle::standardIcon(bild, option, widget);
    }
    // Alt alone opens the menu bar to the keys, as on Windows: the only way by key to
    // items without a mnemonic ("Schließen", the pause item during a series).
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* rueckgabe) const override
    {
        if (hinweis == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
    }
    // A menu bar too narrow for its items takes them closer together (Stil::menueEngerUm).
    QSize sizeFromContents(ContentsType typ, const QStyleOption* option, const QSize& groesse,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(typ, option, groesse, widget);
        if (typ == CT_MenuBarItem && widget)
            s.rwidth() -= widget->property(EngerUm).toInt();
        return s;
    }
    static constexpr const char* EngerUm = "kubarixMenueEngerUm";
};

} // namespace

void StilEinrichten()
{
    // The application takes ownership of the style object.
    QApplication::setStyle(new Stil);
}

void MenueleisteEinpassen(QMenuBar* leiste, int breite)
{
    // Up to six pixels less room around each item's text, only as much as it takes.
    leiste->setProperty(Stil::EngerUm, 0);
    for (int um = 0; um <= 6 && leiste->sizeHint().width() > breite; ++um) {
        leiste->setProperty(Stil::EngerUm, um);
        leiste->updateGeometry();
        QEvent e(QEvent::FontChange); // the bar measures its items anew on a font change
        QApplication::sendEvent(leiste, &e);
    }
}
