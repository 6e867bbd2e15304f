/*
 * Builds the one or two buffer bytes of a key, by looking its name up in the caller's table or by
 * converting one character.
 */
#include "platform/named_keys.h"

#include "platform/cp437.h"

namespace varpu::platform {

std::string ExtendedKeyBytes(unsigned char scanCode) {
  // Brace-initialised so that the leading zero byte counts.
  return std::string{'\0', static_cast<char>(scanCode)};
}

std::string NamedKeyBytes(std::span<const NamedKey> table, std::string_view name) {
  for (const NamedKey& key : table) {
    if (key.name != name) continue;
    return key.extended ? ExtendedKeyBytes(key.code) : std::string(1, static_cast<char>(key.code));
  }
  return {};
}

std::string CharacterKeyBytes(std::string_view utf8) {
  std::string byte;
  if (!Utf8ToCp437Exactly(utf8, byte) || byte.size() != 1) return {};
  return byte;
}

}  // namespace varpu::platform
