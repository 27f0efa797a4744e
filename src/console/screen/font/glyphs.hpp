// The 256 glyphs of code page 437, baked into the program at build time.
#pragma once

#include <array>
#include <cstdint>

namespace velkora {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;

// One byte for each row of pixels, with the leftmost pixel in the highest bit.
using Glyph = std::array<std::uint8_t, glyph_height>;
using Glyphs = std::array<Glyph, 256>;

extern const Glyphs glyphs;

}  // namespace velkora
