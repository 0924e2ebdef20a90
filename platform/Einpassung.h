#pragma once
#include <QMainWindow>
#include <functional>

class QDialog;
class QPainter;

// A window whose fixed-size content is larger than the screen it opens on (a
// 1024 × 768 projector at a scale of 1.5) shows that content scaled down to fit,
// nothing cut off; clicks and keys reach the content where it is shown.
namespace Einpassung {

// Whether the window with its menu bar and frame fits the available part of its
// screen; always at a pixel ratio of 1.
bool passt(const QMainWindow* fenster);

// The primary screen is exactly 1024 × 768 (at a scale of 1): windows open maximised
// as they are, not scaled down.
bool genauXga();

// What a fitted window shows where its content leaves room in the window (above and
// below it when the screen is taller than the content): painted in the content's
// own coordinates over the area asked for, which may lie under the content too.
// Without one, the window's ground.
using Grund = std::function<void(QPainter& p, const QRectF& bereich)>;

// Before the window shows: a window that does not fit (and not on exactly 1024 × 768)
// gets its content scaled down, and a window so fitted is maximised. Returns whether
// it is fitted; if not, the caller shows it as it is.
bool einrichten(QMainWindow* fenster, const Grund& grund = {});

// Puts the central widget into a view that scales it down to the window's size,
// keeping its proportions, in the fonts and colours it had in the window. Once only:
// later calls change nothing.
void einpassen(QMainWindow* fenster, const Grund& grund = {});

// Maximised, and also without a window manager as large as the screen's free part.
void maximieren(QMainWindow* fenster);

// Whether the window shows its content through such a view.
bool eingepasst(const QMainWindow* fenster);

// A fixed-size dialog larger than the free part of its screen shows its content in a
// scrolling area as large as that part, nothing cut off. It scrolls rather than
// shrinks: inside a scaled view its default button, mnemonics and keys would no
// longer be the dialog's. Once only; at a pixel ratio of 1 nothing changes. Returns
// whether the dialog is so fitted.
bool dialogEinrichten(QDialog* dialog);
bool dialogEingepasst(const QDialog* dialog);

} // namespace Einpassung

// Whether windows open maximised (the program's `Vollbild`): on exactly 1024 × 768.
inline bool Vollbild() { return Einpassung::genauXga(); }
