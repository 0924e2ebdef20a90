#pragma once

// Binomial coefficient as the tables compute it: a product kept in single
// precision after every step, truncated. Exact for 0 ≤ k ≤ n ≤ 10 (at most 252).
int BinomKoeffizient(int n, int k);

// p^k · C(n, k) · (1 − p)^(n − k) in extended precision, stored in single precision.
float BinomWahrscheinlichkeit(int n, int k, long double p);

// C(n, k) · p^k · (1 − p)^(n − k) in extended precision throughout, for comparing a
// series with its distribution.
long double BinomExakt(int n, int k, long double p);
