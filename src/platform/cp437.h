#pragma once
// Code page 437 inside, UTF-8 at the edges.

#include <string>
#include <string_view>

namespace varpu::platform {

// The Unicode code point that a code page 437 byte shows. Control bytes 0..31 and
// 127 give their glyphs (arrows, smileys, the house) when glyphs is true, and
// themselves otherwise.
char32_t Cp437ToUnicode(unsigned char byte, bool glyphs = false);
// The code page 437 byte for a code point, or none.
bool UnicodeToCp437(char32_t code, unsigned char& byte);

// How many bytes the sequence that `lead` starts has: 1 to 4, or 0 when it starts
// none (a continuation byte, or 0xF8 and above).
constexpr int Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// UTF-8 decoded one byte at a time, so that a sequence may straddle two reads.
// Refuses overlong forms, surrogates and code points beyond U+10FFFF. Inline:
// reading a file feeds it every byte that is not ASCII.
class Utf8Decoder {
 public:
  enum class Step { NeedMore, Code, Invalid };
  // After Code, code() is the character the sequence ended; after Invalid the
  // decoder starts afresh at the next byte.
  Step Feed(unsigned char byte);
  char32_t code() const { return code_; }
  bool Pending() const { return pending_ > 0; }  // inside a sequence

 private:
  int pending_ = 0;  // continuation bytes still to come
  char32_t code_ = 0, min_ = 0;
};

inline Utf8Decoder::Step Utf8Decoder::Feed(unsigned char byte) {
  if (pending_ == 0) {
    // The lead byte's payload bits, and the least code point its length may carry.
    static constexpr unsigned char kPayload[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const int length = Utf8SequenceLength(byte);
    if (length == 0) return Step::Invalid;
    code_ = byte & kPayload[length];
    min_ = kLeast[length];
    pending_ = length - 1;
    return pending_ == 0 ? Step::Code : Step::NeedMore;
  }
  if ((byte & 0xC0) != 0x80) {
    pending_ = 0;
    return Step::Invalid;
  }
  code_ = (code_ << 6) | (byte & 0x3F);
  if (--pending_ > 0) return Step::NeedMore;
  if (code_ < min_ || code_ > 0x10FFFF || (code_ >= 0xD800 && code_ <= 0xDFFF))
    return Step::Invalid;
  return Step::Code;
}

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing cut).
bool IsValidUtf8(std::string_view bytes);
// Decodes valid UTF-8 into code page 437; a character without a byte becomes "?".
std::string Utf8ToCp437(std::string_view utf8);
// Appends the code page 437 bytes of valid UTF-8 to `out`; false, and `out` as it
// was, when the text is not valid UTF-8 or has a character without a byte.
bool Utf8ToCp437Exactly(std::string_view utf8, std::string& out);
// Encodes code page 437 text as UTF-8, every byte as the character it shows: the
// control bytes 1..31 and 127 as their glyphs ("→" for 26), so that what a
// UTF-8 file brought in goes out as it came. A tab stays a tab (a file's tab is 9
// inside, as "○" is, and far more common) and NUL stays NUL. For lines and
// messages; a whole file's line ends need FileBytesToUtf8.
std::string Cp437ToUtf8(std::string_view cp437);
// The same for a terminal: a NUL byte, which has no glyph, is shown as "?".
std::string Cp437ToTerminal(std::string_view cp437);

// Decodes Windows-1252 (Latin-1 with printable 0x80..0x9F) into code page 437; a
// character without a byte becomes "?".
std::string Windows1252ToCp437(std::string_view text);

// Tells which 8-bit code page a text that is not UTF-8 is written in, from the
// bytes of its Finnish letters: Windows-1252 (or Latin-1) when it holds one of
// that page's (0xC4, 0xD6, 0xC5, 0xE4, 0xF6, 0xE5) and none of code page 437's
// (0x84, 0x94, 0x86, 0x8E, 0x99, 0x8F), code page 437 otherwise.
class EightBitEvidence {
 public:
  void Feed(std::string_view bytes);
  bool Windows1252() const { return windowsLetters_ && !cp437Letters_; }

 private:
  bool windowsLetters_ = false;
  bool cp437Letters_ = false;
};

// A text's bytes in code page 437 by the rule files are read by: UTF-8 when they
// are valid UTF-8 (a leading byte-order mark dropped), else Windows-1252 or code
// page 437 as EightBitEvidence tells.
std::string TextBytesToCp437(std::string_view bytes);

// A whole file's bytes as UTF-8 by the same rule, its line ends, tabs and Ctrl-Z
// kept as they are.
std::string FileBytesToUtf8(std::string_view bytes);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace varpu::platform
