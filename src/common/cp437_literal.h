#pragma once
// The user's texts are written in the source as they read, in UTF-8, and become
// the code page 437 bytes that every text is inside the program at compile time:
// "Käännä ensin."_cp437 reads as a std::string_view of those bytes. A character that
// code page 437 has not is a compile error, not a "?" on the screen.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/cp437_table.h"

namespace varpu {

namespace cp437_detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {  // NOLINT: a literal converts implicitly
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// N - 1 UTF-8 bytes give at most N - 1 code page 437 bytes.
template <std::size_t N>
struct Converted {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

void NotInCodePage437();  // not constexpr: calling it stops the compilation

// The byte of a code point: ASCII as itself, the letters and signs of 128..255, and
// the glyphs of the control bytes (the arrows of a legend, say) as those bytes.
consteval unsigned char ByteOf(char32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  for (std::size_t i = 0; i < kCp437High.size(); ++i) {
    if (kCp437High[i] == code) return static_cast<unsigned char>(0x80 + i);
  }
  for (std::size_t i = 1; i < kCp437ControlGlyphs.size(); ++i) {
    if (kCp437ControlGlyphs[i] == code) return static_cast<unsigned char>(i);
  }
  if (code == kCp437Glyph127) return 0x7F;
  NotInCodePage437();
  return 0;
}

// Decodes the sequence at `pos`; the source is UTF-8 by our own rule.
consteval char32_t DecodeAt(const char* s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos++]);
  if (b0 < 0x80) return b0;
  const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
  char32_t code = b0 & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k)
    code = (code << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3Fu);
  return code;
}

template <Utf8Literal S>
consteval auto Convert() {
  constexpr std::size_t n = sizeof(S.bytes);
  Converted<n> out;
  for (std::size_t pos = 0; pos + 1 < n;)
    out.bytes[out.size++] = static_cast<char>(ByteOf(DecodeAt(S.bytes, pos)));
  return out;
}

template <Utf8Literal S>
inline constexpr auto kStorage = Convert<S>();

}  // namespace cp437_detail

// A text of the program's own, in code page 437, with the static storage of its
// literal: it reads as a std::string_view and becomes a std::string where one is
// asked for. In a braced list of std::string write std::string(text): there the
// string's own constructor from a string_view competes with the conversion.
class Cp437Text {
 public:
  constexpr Cp437Text(const char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  constexpr operator std::string_view() const { return {bytes_, size_}; }  // NOLINT: a text
  operator std::string() const { return {bytes_, size_}; }                 // NOLINT: a text
  constexpr std::string_view view() const { return {bytes_, size_}; }
  constexpr const char* c_str() const { return bytes_; }  // the storage ends in a zero
  constexpr std::size_t size() const { return size_; }

  friend std::string operator+(Cp437Text a, std::string_view b) {
    return std::string(a.view()).append(b);
  }
  friend std::string operator+(std::string a, Cp437Text b) { return a.append(b.view()); }
  friend constexpr bool operator==(Cp437Text a, std::string_view b) { return a.view() == b; }

 private:
  const char* bytes_;
  std::size_t size_;
};

template <cp437_detail::Utf8Literal S>
consteval Cp437Text operator""_cp437() {
  return {cp437_detail::kStorage<S>.bytes.data(), cp437_detail::kStorage<S>.size};
}

}  // namespace varpu
