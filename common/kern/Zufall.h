#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

// The program's single random source. Windows seed it when they open, and every
// series seeds it anew, so that the seed shown for a series replays it. With a
// seed fixed for the run (the command line's --seed, else the environment variable
// KUBARIX_SEED), every seeding uses that number, so a run can be repeated exactly.
namespace Zufall {

// The engine of the program's source; whoever needs a stream of its own (the
// comparison's simulated series) takes one of this kind.
using Quelle = std::mt19937_64;

// Fixes the seed for the whole run (the command line's); nullopt lifts it.
void festerStartwertSetzen(std::optional<std::uint64_t> startwert);

// Seeds a series: with the seed fixed for the run, else KUBARIX_SEED when it
// holds a seed, else with a fresh one from the clock. Returns the seed, which
// replays the series when fixed. A KUBARIX_SEED that is set but no seed is not
// ignored in silence: a line on standard error names the clock seed this series
// uses instead.
std::uint64_t serieSaeen();

// Seeds a window's opening as serieSaeen does, without a word: no series runs
// from this seed. Returns the seed used.
std::uint64_t saeen();
void saeen(std::uint64_t startwert);

// A plain non-negative decimal number that fits 64 bits (leading zeros allowed);
// nullopt for anything else: signs, spaces, other bases, trailing text, overflow.
std::optional<std::uint64_t> startwertAusText(std::string_view text);

// Uniform integer 0 … n − 1 (0 for n ≤ 1), without modulo bias.
int zahl(int n);

} // namespace Zufall
