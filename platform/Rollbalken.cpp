#include "Rollbalken.h"

Rollbalken::Rollbalken(QWidget* eltern) : QScrollBar(Qt::Horizontal, eltern)
{
    // A scroll bar inverts its keys for scrolling content (Up moves towards the
    // start); a value bar must follow the arrows instead.
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
}
