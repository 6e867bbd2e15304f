#pragma once
// The fonts built into the program, generated at build time (varpu_fontgen).

#include <cstdint>

namespace varpu::platform::fonts {

// Font 0: 8 x 8 glyphs for the 256 code page 437 bytes, one byte a row, bit 7 leftmost.
extern const std::uint8_t kBitmap8x8[256][8];

// Font 1: stroked glyphs for ASCII 32..127 in Hershey units (y grows downwards,
// capitals from about -12 to the baseline at 9). A glyph's vertices are
// kStrokeVertices[first .. first + count); the pair (-128, -128) lifts the pen.
struct StrokeGlyph {
  std::int8_t left, right;
  std::uint16_t first, count;
};
extern const StrokeGlyph kStrokeGlyphs[96];
extern const std::int8_t kStrokeVertices[][2];
constexpr std::int8_t kPenUp = -128;

}  // namespace varpu::platform::fonts
