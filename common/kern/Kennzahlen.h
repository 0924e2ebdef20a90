#pragma once

// Key figures of a series against its probability distribution. Every sum is
// stored in single precision after each step, as the figures are shown to be kept.
struct Kennzahlen {
    float Mittelwert = 0;
    float Erwartungswert = 0;
    float EmpVarianz = 0;
    float Varianz = 0; // holds the mean of squares until Abschliessen

    // One outcome of value x that occurred h times; p its probability as a fraction.
    void Haeufigkeit(int x, int h);
    void Wahrscheinlichkeit(int x, long double p);

    // Divides by the planned number of trials n (not the trials done) and turns
    // the sums of squares into variances. n ≤ 0 leaves the empirical figures 0.
    void Abschliessen(int n);
};
