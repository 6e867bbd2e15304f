#include "platform/web/web_keys.h"

#include <array>

#include "platform/named_keys.h"

namespace varpu::platform {

namespace {

// KeyboardEvent.key names; the keypad's movement keys give them too when Num Lock
// is off.
constexpr std::array<NamedKey, 24> kPageKeys = {{
    {"Enter", false, 13},
    {"Escape", false, 27},
    {"Backspace", false, 8},
    {"Tab", false, 9},
    {"Home", true, scan::kHome},
    {"ArrowUp", true, scan::kUp},
    {"PageUp", true, scan::kPgUp},
    {"ArrowLeft", true, scan::kLeft},
    {"ArrowRight", true, scan::kRight},
    {"End", true, scan::kEnd},
    {"ArrowDown", true, scan::kDown},
    {"PageDown", true, scan::kPgDn},
    {"Insert", true, scan::kIns},
    {"Delete", true, scan::kDel},
    {"F1", true, scan::kF1},
    {"F2", true, scan::kF1 + 1},
    {"F3", true, scan::kF1 + 2},
    {"F4", true, scan::kF1 + 3},
    {"F5", true, scan::kF1 + 4},
    {"F6", true, scan::kF1 + 5},
    {"F7", true, scan::kF1 + 6},
    {"F8", true, scan::kF1 + 7},
    {"F9", true, scan::kF1 + 8},
    {"F10", true, scan::kF1 + 9},
}};

}  // namespace

std::string WebKeyBytes(std::string_view key) {
  const std::string named = NamedKeyBytes(kPageKeys, key);
  return named.empty() ? CharacterKeyBytes(key) : named;  // "Shift", "F11", "ab": nothing
}

}  // namespace varpu::platform
