#pragma once

class QMenuBar;

namespace Menueleiste {

// Mnemonics that several items of the bar share behave as on the desktops: Alt and
// the letter select those items in turn (the first press the first, the next press
// the next), and Enter or Space opens the selected one; ESC, a click elsewhere or
// leaving the window ends the choice. A letter that only one item has still acts at
// once. Installed once per menu bar.
void mnemonikenOrdnen(QMenuBar* leiste);

} // namespace Menueleiste
