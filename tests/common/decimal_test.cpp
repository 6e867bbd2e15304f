#include "common/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace varpu {
namespace {

TEST(ParseDecimal, TakesASignAndDigitsAndNothingElse) {
  struct Case {
    std::string_view text;
    std::optional<long long> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"+12", 12},
      {"-7", -7},
      {"007", 7},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1x", std::nullopt},
      {"0x10", std::nullopt},
      {"\xB2", std::nullopt},  // a superscript two in code page 437
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDecimal, AnOverlongNumberSaturatesOnTheSideOfItsSign) {
  EXPECT_EQ(ParseDecimal("99999999999999999999999999"), kDecimalSaturation);
  EXPECT_EQ(ParseDecimal("-99999999999999999999999999"), -kDecimalSaturation);
  EXPECT_EQ(ParseDecimal("99999999999999999"), 99'999'999'999'999'999);  // one below
}

TEST(ParseDecimal, ARangeTakesItsBoundsAndNoSaturatedValue) {
  constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(ParseDecimal("2147483647", kLow, kHigh), kHigh);
  EXPECT_EQ(ParseDecimal("-2147483648", kLow, kHigh), kLow);
  EXPECT_EQ(ParseDecimal("2147483648", kLow, kHigh), std::nullopt);
  EXPECT_EQ(ParseDecimal("-2147483649", kLow, kHigh), std::nullopt);
  EXPECT_EQ(ParseDecimal("0", 1, 9), std::nullopt);
  constexpr auto kAny = std::numeric_limits<long long>::max();
  EXPECT_EQ(ParseDecimal("99999999999999999999999999", 1LL, kAny), std::nullopt);
  EXPECT_EQ(ParseDecimal("12x", 1LL, kAny), std::nullopt);
}

}  // namespace
}  // namespace varpu
