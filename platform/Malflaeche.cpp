/*
 * Shows a canvas as a widget, either from a kept picture or, in direct mode, by running the
 * m_malen callback inside paint events. For the kept picture, neuZeichnen fits the canvas to the
 * widget, clears it and runs the callback; paintEvent then only copies pixels. Later drawing
 * reports through beiAenderung to zeigen, which spaces out refreshes with a timer and a clock.
 * Platte is a separate panel with a bevelled edge.
 */
#include "Malflaeche.h"

#include <QPaintEvent>
#include <QPainter>

Malflaeche::Malflaeche(QWidget* eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_nachzug.setSingleShot(true);
    connect(&m_nachzug, &QTimer::timeout, this, [this] { sofortZeigen(); });
    m_leinwand.beiAenderung = [this] { zeigen(); };
}

void Malflaeche::setNotiz(std::unique_ptr<Leinwand::Notiz> n)
{
    m_notiz = std::move(n);
    m_leinwand.notiz = m_notiz.get();
}

void Malflaeche::setHintergrund(const QColor& farbe)
{
    m_hintergrund = farbe;
}

void Malflaeche::setDurchsichtig(bool an)
{
    m_durchsichtig = an;
    setAttribute(Qt::WA_OpaquePaintEvent, !an);
    // Overwrites the background, so a colour of one's own has to be set after this call.
    m_hintergrund = an ? QColor(Qt::transparent) : QColor(Qt::white);
    m_leinwand.neueGroesse(QSize(), 1.0);
}

void Malflaeche::setDirekt(bool an)
{
    m_direkt = an;
    m_leinwand.neueGroesse(QSize(), 1.0);
    update();
}

void Malflaeche::leinwandAnpassen()
{
    const qreal v = devicePixelRatioF();
    // setDurchsichtig drops the canvas, so a change there always comes through here.
    if (m_leinwand.groesse() != size() || m_leinwand.bild().devicePixelRatio() != v)
        m_leinwand.neueGroesse(size(), v, m_durchsichtig);
}

void Malflaeche::neuZeichnen()
{
    if (m_direkt) {
        update();
        return;
    }
    leinwandAnpassen();
    // Silenced while the callback draws, so that a full redraw asks for one refresh at the end
    // instead of one per operation.
    auto melden = std::move(m_leinwand.beiAenderung);
    m_leinwand.beiAenderung = nullptr;
    m_leinwand.loeschen(m_hintergrund);
    m_leinwand.stift = {};
    m_leinwand.pinsel = {};
    m_leinwand.schrift = {};
    if (m_malen)
        m_malen(m_leinwand);
    m_leinwand.beiAenderung = std::move(melden);
    sofortZeigen();
}

void Malflaeche::zeigen()
{
    // The pending refresh will show this change too.
    if (m_nachzug.isActive())
        return;
    // With a gap of 16 ms and 5 ms elapsed, for example, the timer would start for 11 ms.
    if (!m_seitZeigen.isValid() || m_seitZeigen.elapsed() >= BildAbstandMs)
        sofortZeigen();
    else
        m_nachzug.start(int(BildAbstandMs - m_seitZeigen.elapsed()));
}

void Malflaeche::sofortZeigen()
{
    m_nachzug.stop();
    m_seitZeigen.restart();
    update();
}

void Malflaeche::jetztZeigen(const QRect& teil)
{
    // A partial repaint leaves timer and clock alone, as changes outside it may still be waiting.
    if (!teil.isNull()) {
        repaint(teil);
        return;
    }
    m_nachzug.stop();
    m_seitZeigen.restart();
    repaint();
}

void Malflaeche::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (m_direkt) {
        Leinwand c(p, size());
        if (!m_durchsichtig)
            c.loeschen(m_hintergrund);
        if (m_malen)
            m_malen(c);
        return;
    }
    const QImage& b = m_leinwand.bild();
    if (b.isNull()) {
        p.fillRect(e->rect(), m_hintergrund);
        return;
    }
    const qreal v = b.devicePixelRatio();
    const QRect r = e->rect();
    // The source is in device pixels: at ratio 1.5, x 10 and width 100 become 15 and 150.
    p.drawImage(r, b, QRectF(r.x() * v, r.y() * v, r.width() * v, r.height() * v));
}

void Malflaeche::resizeEvent(QResizeEvent*)
{
    neuZeichnen();
}

Platte::Platte(QWidget* eltern, const QColor& farbe) : QWidget(eltern), m_farbe(farbe)
{
}

void Platte::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), m_farbe.isValid() ? m_farbe : pal.color(QPalette::Window));
    const int r = width() - 1, u = height() - 1;
    // The second colour is drawn last and so takes the top right and bottom left corners.
    auto kante = [&](int i, const QColor& hell, const QColor& dunkel) {
        p.setPen(hell);
        p.drawLine(i, i, r - i, i);
        p.drawLine(i, i, i, u - i);
        p.setPen(dunkel);
        p.drawLine(r - i, i, r - i, u - i);
        p.drawLine(i, u - i, r - i, u - i);
    };
    kante(0, pal.color(QPalette::Dark), pal.color(QPalette::Light)); // lowered outside
    kante(1, pal.color(QPalette::Light), pal.color(QPalette::Dark)); // raised inside
}
