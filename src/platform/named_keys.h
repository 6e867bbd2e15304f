#pragma once
// Keys as the front ends name them (an SDL key, a script's word, a page's
// KeyboardEvent.key) and the bytes they give the keyboard buffer: a code page 437
// character, or 0 and the PC's scan code for a key without a character.

#include <span>
#include <string>
#include <string_view>

#include "common/key_codes.h"

namespace varpu::platform {

struct NamedKey {
  std::string_view name;
  bool extended;  // gives 0 and `code`; otherwise the character `code`
  unsigned char code;
};

// The bytes of a key without a character: 0, then its scan code.
std::string ExtendedKeyBytes(unsigned char scanCode);

// The bytes of the key called `name` in `table`; empty when it has none of that name.
std::string NamedKeyBytes(std::span<const NamedKey> table, std::string_view name);

// The code page 437 byte of `utf8` when it is exactly one character that has one;
// empty otherwise.
std::string CharacterKeyBytes(std::string_view utf8);

}  // namespace varpu::platform
