#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace varpu::platform {
namespace {

TEST(Cp437, FinnishLettersRoundTrip) {
  const std::string cp437 = "\x84\x94\x86\x8E\x99\x8F K\x84\x84nn\x84";
  const std::string utf8 = Cp437ToUtf8(cp437);
  EXPECT_EQ(utf8, "äöåÄÖÅ Käännä");
  EXPECT_EQ(Utf8ToCp437(utf8), cp437);
}

TEST(Cp437, EveryHighByteRoundTrips) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(one)), one) << b;
  }
}

TEST(Cp437, ControlGlyphsOnlyWhenAsked) {
  EXPECT_EQ(Cp437ToUnicode(24), U'\x18');
  EXPECT_EQ(Cp437ToUnicode(24, true), U'\u2191');
  unsigned char byte = 0;
  ASSERT_TRUE(UnicodeToCp437(U'\u2191', byte));
  EXPECT_EQ(byte, 24);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC', byte));  // no euro sign in code page 437
  EXPECT_EQ(Utf8ToCp437("5\u20AC"), "5?");
}

TEST(Cp437, Utf8Validity) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain", true},
      {"\xC3\xA4", true},           // ä
      {"\xF0\x9F\x98\x80", true},   // outside the basic plane
      {"\xC0\xAF", false},          // overlong '/'
      {"\xE0\x80\xAF", false},      // overlong in three bytes
      {"\x80", false},              // lone continuation byte
      {"a\xA4", false},             // code page 437 ä, not UTF-8
      {"\xC3", false},              // cut at the end
      {"\xE2\x82", false},          // cut in the middle of three
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
}  // namespace varpu::platform
