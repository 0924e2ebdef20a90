#pragma once

// The platform's widget style, with the one picture a menu bar asks for at once
// (the arrow of its overflow button) drawn by us when shown, instead of read
// from an image file while the first window is built.
void StilEinrichten();
