#include "platform/cp437.h"

#include <array>

namespace varpu::platform {

namespace {
constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Decodes one UTF-8 sequence at pos; returns false on any malformed form.
bool DecodeOne(std::string_view s, std::size_t& pos, char32_t& code) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    code = b0;
    ++pos;
    return true;
  }
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    code = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    code = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    code = b0 & 0x07;
    min = 0x10000;
  } else return false;
  if (pos + static_cast<std::size_t>(extra) >= s.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return false;
    code = (code << 6) | (b & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  pos += static_cast<std::size_t>(extra) + 1;
  return true;
}
}  // namespace

char32_t Cp437ToUnicode(unsigned char byte, bool glyphs) {
  if (byte >= 0x80) return kHigh[byte - 0x80];
  if (glyphs && byte < 32) return kControlGlyphs[byte];
  if (glyphs && byte == 0x7F) return 0x2302;
  return byte;
}

bool UnicodeToCp437(char32_t code, unsigned char& byte) {
  if (code < 0x80) {
    byte = static_cast<unsigned char>(code);
    return true;
  }
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == code) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  for (std::size_t i = 1; i < kControlGlyphs.size(); ++i) {
    if (kControlGlyphs[i] == code) {
      byte = static_cast<unsigned char>(i);
      return true;
    }
  }
  if (code == 0x2302) {
    byte = 0x7F;
    return true;
  }
  return false;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  char32_t code = 0;
  while (pos < bytes.size()) {
    if (!DecodeOne(bytes, pos, code)) return false;
  }
  return true;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t code = 0;
    if (!DecodeOne(utf8, pos, code)) {
      out.push_back('?');
      ++pos;
      continue;
    }
    unsigned char byte = '?';
    if (!UnicodeToCp437(code, byte)) byte = '?';
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

bool Utf8ToCp437Exactly(std::string_view utf8, std::string& out) {
  std::string bytes;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t code = 0;
    unsigned char byte = 0;
    if (!DecodeOne(utf8, pos, code) || !UnicodeToCp437(code, byte)) return false;
    bytes.push_back(static_cast<char>(byte));
  }
  out += bytes;
  return true;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace varpu::platform
