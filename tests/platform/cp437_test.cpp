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

// "→", "§" and "•" in a UTF-8 program are 0x1A, 0x15 and 0x07 inside; whatever
// VARPU writes gives them back as those characters, not as Ctrl-Z, NAK or BEL. A
// tab is 9 inside whether a tab or "○" was read, and stays a tab.
TEST(Cp437, ControlBytesGoOutAsTheCharactersTheyCameFrom) {
  EXPECT_EQ(Cp437ToUtf8("\x1A\x15\x07"), "→§•");
  EXPECT_EQ(Utf8ToCp437("→§•"), "\x1A\x15\x07");
  EXPECT_EQ(Cp437ToUtf8("a\tb"), "a\tb");
  EXPECT_EQ(Cp437ToUtf8(std::string("\0", 1)), std::string("\0", 1));
  EXPECT_EQ(Cp437ToUtf8("\x1B[2J\r\n\x7F"), "←[2J♪◙⌂");  // nothing a terminal acts on
  for (int b = 1; b < 32; ++b) {
    if (b == '\t') continue;
    const std::string one(1, static_cast<char>(b));
    const std::string out = Cp437ToUtf8(one);
    EXPECT_GE(static_cast<unsigned char>(out[0]), 0x80) << b;
    EXPECT_EQ(Utf8ToCp437(out), one) << b;
  }
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8("\x7F")), "\x7F");
}

TEST(Cp437, Windows1252LettersAndPunctuation) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"\xC4\xD6\xC5\xE4\xF6\xE5", "\x8E\x99\x8F\x84\x94\x86"},
      {"\xE9\xFC\xDF", "\x82\x81\xE1"},  // é ü ß
      {"\x95\x83", "\x07\x9F"},          // • ƒ
      {"\x80\x81\x93\xA4", "????"},      // € (undefined) “ ¤: none in code page 437
      {"plain\t1\r", "plain\t1\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(Windows1252ToCp437(c.in), c.out) << c.in;
}

// A whole file for an editor of UTF-8: its shape (line ends, tabs, Ctrl-Z) stays.
TEST(Cp437, FileBytesToUtf8KeepsTheFileShape) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"A\r\n\tB\nC\x1A", "A\r\n\tB\nC\x1A"},
      {"k\xC3\xA4y\x1B", "k\xC3\xA4y\x1B"},    // UTF-8 as it is
      {"k\x84y\x1B\r\n", "käy←\r\n"},          // code page 437
      {"k\xE4y\x80\x1B\r\n", "käy€\x1B\r\n"},  // Windows-1252
  };
  for (const auto& c : cases) EXPECT_EQ(FileBytesToUtf8(c.in), c.out) << c.in;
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

TEST(Cp437, Utf8DecoderTakesASequenceByteByByteAndStartsAfreshAfterAFault) {
  using Step = Utf8Decoder::Step;
  Utf8Decoder decoder;
  EXPECT_EQ(decoder.Feed(0xE2), Step::NeedMore);
  EXPECT_TRUE(decoder.Pending());
  EXPECT_EQ(decoder.Feed(0x86), Step::NeedMore);
  EXPECT_EQ(decoder.Feed(0x91), Step::Code);
  EXPECT_EQ(decoder.code(), U'\u2191');  // the up arrow
  EXPECT_EQ(decoder.Feed(0xC3), Step::NeedMore);
  EXPECT_EQ(decoder.Feed('A'), Step::Invalid);  // no continuation byte
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(decoder.Feed('A'), Step::Code);
  EXPECT_EQ(decoder.code(), U'A');
}

}  // namespace
}  // namespace varpu::platform
