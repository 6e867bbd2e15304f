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

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing cut).
bool IsValidUtf8(std::string_view bytes);
// Decodes valid UTF-8 into code page 437; a character without a byte becomes "?".
std::string Utf8ToCp437(std::string_view utf8);
// Appends the code page 437 bytes of valid UTF-8 to `out`; false, and `out` as it
// was, when the text is not valid UTF-8 or has a character without a byte.
bool Utf8ToCp437Exactly(std::string_view utf8, std::string& out);
// Encodes code page 437 bytes as UTF-8 (control bytes pass through as themselves).
std::string Cp437ToUtf8(std::string_view cp437);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace varpu::platform
