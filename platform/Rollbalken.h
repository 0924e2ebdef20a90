#pragma once
#include <QScrollBar>

// A horizontal scroll bar that sets a value: Right, Up and PageUp raise it,
// Left, Down and PageDown lower it, Home and End go to the ends; it takes the
// focus by Tab and by click.
class Rollbalken : public QScrollBar {
    Q_OBJECT
public:
    explicit Rollbalken(QWidget* eltern = nullptr);
};
