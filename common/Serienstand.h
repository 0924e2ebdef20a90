#pragma once

// What the screen reader asks of the window a painted box sits in, so that it needs
// no window frame: whether a series is drawing into the box now.
class Serienstand {
public:
    virtual bool serieLaeuft() const = 0;

protected:
    ~Serienstand() = default;
};
