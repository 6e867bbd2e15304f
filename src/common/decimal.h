#pragma once
// Decimal numbers as every reader of the program takes them, from the source
// text, the number box, the command line, batch input and headless scripts: an
// optional sign ('+' or '-'), then one or more digits, and nothing else.

#include <optional>
#include <string_view>

namespace varpu {

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Magnitudes from here up read as this, so that an overlong number still
// compares as out of range, on the side of its sign.
inline constexpr long long kDecimalSaturation = 100'000'000'000'000'000;  // 10^17

constexpr std::optional<long long> ParseDecimal(std::string_view text) {
  const bool hasSign = !text.empty() && (text[0] == '+' || text[0] == '-');
  const bool negative = hasSign && text[0] == '-';
  if (hasSign) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!IsDigit(u)) return std::nullopt;
    if (value < kDecimalSaturation) value = value * 10 + (u - '0');
    if (value > kDecimalSaturation) value = kDecimalSaturation;
  }
  return negative ? -value : value;
}

// The number when it lies in [low, high]; a saturated one lies in no range.
template <typename Int>
constexpr std::optional<Int> ParseDecimal(std::string_view text, Int low, Int high) {
  const auto value = ParseDecimal(text);
  if (!value || *value <= -kDecimalSaturation || *value >= kDecimalSaturation) return std::nullopt;
  if (*value < low || *value > high) return std::nullopt;
  return static_cast<Int>(*value);
}

}  // namespace varpu
