#include "Zufall.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace {
std::mt19937_64& quelle()
{
    static std::mt19937_64 q{5489u};
    return q;
}
} // namespace

namespace Zufall {

std::optional<std::uint64_t> festerStartwert()
{
    const char* text = std::getenv("KUBARIX_SEED");
    if (!text || !*text)
        return std::nullopt;
    try {
        std::size_t ende = 0;
        const auto wert = std::stoull(text, &ende, 10);
        if (text[ende] != '\0')
            return std::nullopt;
        return wert;
    } catch (...) {
        return std::nullopt;
    }
}

void saeen()
{
    if (auto fest = festerStartwert())
        saeen(*fest);
    else
        saeen(static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void saeen(std::uint64_t startwert) { quelle().seed(startwert); }

int zahl(int n)
{
    if (n <= 1)
        return 0;
    // Rejection keeps every value equally likely; the generator's own algorithm
    // (not the library's distribution) keeps seeded runs identical on every platform.
    const std::uint64_t bereich = static_cast<std::uint64_t>(n);
    const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % bereich;
    std::uint64_t x;
    do
        x = quelle()();
    while (x >= grenze);
    return static_cast<int>(x % bereich);
}

} // namespace Zufall
