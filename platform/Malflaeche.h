#pragma once
#include "Leinwand.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// A paint box: a widget that shows its own canvas. neuZeichnen() clears the canvas
// to the background and runs the paint handler; a run loop may draw into the same
// canvas between repaints. The screen only ever gets copies of the canvas, at most
// about sixty a second while something keeps drawing, so a fast series is not
// slowed down by the screen.
class Malflaeche : public QWidget {
    Q_OBJECT
public:
    // The shortest time between two screen refreshes while something keeps drawing.
    static constexpr int BildAbstandMs = 16;

    explicit Malflaeche(QWidget* eltern = nullptr);

    Leinwand& leinwand() { return m_leinwand; }
    // What is kept about the box's drawing (its tables, for a screen reader) lives as
    // long as the box and is carried by its canvas.
    void setNotiz(std::unique_ptr<Leinwand::Notiz> n);
    Leinwand::Notiz* notiz() const { return m_notiz.get(); }
    void setHintergrund(const QColor& farbe);
    // A see-through box shows what lies beneath it wherever it draws nothing.
    void setDurchsichtig(bool an);
    QColor hintergrund() const { return m_hintergrund; }
    void setMalen(std::function<void(Leinwand&)> malen) { m_malen = std::move(malen); }
    // Paints straight onto the screen in every paint event and keeps no canvas: for
    // a box drawn in full by its paint handler and by nothing else. Saves the time
    // and memory of a picture of the whole box, which counts while a program starts.
    void setDirekt(bool an);

    void neuZeichnen();
    // The canvas changed: bring it to the screen soon.
    void zeigen();
    // Bring it to the screen now (end of a series, pause).
    void sofortZeigen();
    // Bring it to the screen before returning, for a loop about to block without
    // processing events (a delay that must show what was just drawn). Given a part,
    // only that part: the rest of what changed keeps its turn.
    void jetztZeigen(const QRect& teil = QRect());

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void leinwandAnpassen();

    Leinwand m_leinwand;
    QColor m_hintergrund = Qt::white;
    bool m_durchsichtig = false;
    bool m_direkt = false;
    std::function<void(Leinwand&)> m_malen;
    QElapsedTimer m_seitZeigen;
    QTimer m_nachzug;
    std::unique_ptr<Leinwand::Notiz> m_notiz; // after the canvas: goes before it
};

// A panel with a raised inner and a lowered outer bevel.
class Platte : public QWidget {
    Q_OBJECT
public:
    explicit Platte(QWidget* eltern = nullptr, const QColor& farbe = QColor());

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_farbe;
};
