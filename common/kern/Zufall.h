#pragma once
#include <cstdint>
#include <optional>

// The program's single random source. Windows seed it when they open; with the
// environment variable KUBARIX_SEED set, every seeding uses that number, so a run
// can be repeated exactly.
namespace Zufall {

// Seeds from KUBARIX_SEED when set, otherwise from the clock.
void saeen();
void saeen(std::uint64_t startwert);

// The seed KUBARIX_SEED asks for, if it is set to a number.
std::optional<std::uint64_t> festerStartwert();

// Uniform integer 0 … n − 1 (0 for n ≤ 1), without modulo bias.
int zahl(int n);

} // namespace Zufall
