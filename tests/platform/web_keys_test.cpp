// The page's key events give the keyboard buffer what the window's keys give.

#include "platform/web_keys.h"

#include <gtest/gtest.h>

namespace varpu::platform {
namespace {

TEST(WebKeys, KeysGiveCharactersOrZeroAndTheScanCode) {
  struct Case {
    const char* key;
    bool shortcut;
    std::string bytes;
  };
  const std::string none;
  const Case cases[] = {
      {"Enter", false, "\r"},
      {"Escape", false, "\x1B"},
      {"Backspace", false, "\b"},
      {"Tab", false, "\t"},
      {" ", false, " "},
      {"a", false, "a"},
      {"L", false, "L"},
      {"5", false, "5"},
      {"?", false, "?"},
      {"\xC3\xA4", false, "\x84"},  // ä
      {"\xC3\x96", false, "\x99"},  // Ö
      {"Home", false, std::string("\0\x47", 2)},
      {"ArrowUp", false, std::string("\0\x48", 2)},
      {"PageUp", false, std::string("\0\x49", 2)},
      {"ArrowLeft", false, std::string("\0\x4B", 2)},
      {"ArrowRight", false, std::string("\0\x4D", 2)},
      {"End", false, std::string("\0\x4F", 2)},
      {"ArrowDown", false, std::string("\0\x50", 2)},
      {"PageDown", false, std::string("\0\x51", 2)},
      {"Insert", false, std::string("\0\x52", 2)},
      {"Delete", false, std::string("\0\x53", 2)},
      {"F1", false, std::string("\0\x3B", 2)},
      {"F10", false, std::string("\0\x44", 2)},
      {"F11", false, none},
      {"Shift", false, none},
      {"Dead", false, none},
      {"Unidentified", false, none},
      {"\xE2\x82\xAC", false, none},  // the euro sign has no byte
      {"ab", false, none},
      {"", false, none},
      {"\xC3", false, none},          // not UTF-8
      {"r", true, none},              // Ctrl+R stays the browser's
      {"Enter", true, none},
  };
  for (const auto& c : cases) EXPECT_EQ(WebKeyBytes(c.key, c.shortcut), c.bytes) << c.key;
}

}  // namespace
}  // namespace varpu::platform
