#pragma once

// A device a window can hand to the hypothesis test: a coin (heads), a die with the
// face that counts as a hit, or an urn of red and black balls (red a hit). Its
// probability of a hit is the fraction zaehler / nenner: for the urn its balls.
struct Testgeraet {
    enum class Art { Wappen, Augenzahl, Kugelfarbe }; // what counts as a hit
    Art art = Art::Wappen;
    int augenzahl = 6; // the die only
    int zaehler = 1;
    int nenner = 2;
    long double p() const { return static_cast<long double>(zaehler) / nenner; }
    bool operator==(const Testgeraet&) const = default;
};
