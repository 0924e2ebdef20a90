#pragma once

// The platform's widget style, with the one picture a menu bar asks for at once
// (the arrow of its overflow button) drawn by us when shown, instead of read
// from an image file while the first window is built.
void StilEinrichten();

class QMenuBar;
// Brings the items of a menu bar closer together until they fit in `breite` pixels
// (up to six pixels less around each), so that none of them moves into its overflow
// menu; a bar that fits stays as it is.
void MenueleisteEinpassen(QMenuBar* leiste, int breite);
