#pragma once
#include <cstdint>

// A 24-bit colour as 0xRRGGBB. Pure code describes what to draw with these; the
// painters turn them into the platform's colours.
using Farbwert = std::uint32_t;

namespace Farbe {
inline constexpr Farbwert Schwarz = 0x000000;
inline constexpr Farbwert Weiss = 0xFFFFFF;
inline constexpr Farbwert Rot = 0xFF0000;
inline constexpr Farbwert Blau = 0x0000FF;
inline constexpr Farbwert Maroon = 0x800000;
inline constexpr Farbwert Navy = 0x000080;
} // namespace Farbe

// Colour of outcome k in the tables and charts that colour their rows by outcome
// (0 … 18; black from 19 on).
Farbwert TabellenFarbe(int k);

// Colour of sector j (1 … 4) of a wheel of fortune.
Farbwert SektorFarbe(int j);
