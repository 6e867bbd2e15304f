#include "platform/web_keys.h"

#include <array>

#include "platform/cp437.h"

namespace varpu::platform {

namespace {

struct NamedKey {
  std::string_view name;  // KeyboardEvent.key
  bool extended;          // 0 + code, or the character code itself
  unsigned char code;
};

// The keypad's movement keys give these names too when Num Lock is off.
constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"Enter", false, 13},    {"Escape", false, 27},   {"Backspace", false, 8},
    {"Tab", false, 9},       {"Home", true, 71},      {"ArrowUp", true, 72},
    {"PageUp", true, 73},    {"ArrowLeft", true, 75}, {"ArrowRight", true, 77},
    {"End", true, 79},       {"ArrowDown", true, 80}, {"PageDown", true, 81},
    {"Insert", true, 82},    {"Delete", true, 83},    {"F1", true, 59},
    {"F2", true, 60},        {"F3", true, 61},        {"F4", true, 62},
    {"F5", true, 63},        {"F6", true, 64},        {"F7", true, 65},
    {"F8", true, 66},        {"F9", true, 67},        {"F10", true, 68},
}};

bool IsOneCharacter(std::string_view utf8) {
  if (utf8.empty() || !IsValidUtf8(utf8)) return false;
  std::size_t starts = 0;
  for (char c : utf8) starts += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return starts == 1;
}

}  // namespace

std::string WebKeyBytes(std::string_view key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != key) continue;
    if (named.extended) return std::string{'\0', static_cast<char>(named.code)};
    return std::string(1, static_cast<char>(named.code));
  }
  if (!IsOneCharacter(key)) return {};  // "Shift", "Dead", "F11", "AudioVolumeUp", ...
  const std::string byte = Utf8ToCp437(key);
  if (byte.size() != 1 || (byte[0] == '?' && key != "?")) return {};
  return byte;
}

}  // namespace varpu::platform
