#pragma once
// What a page's key events give the keyboard buffer, as the window's keys do:
// code page 437 characters, and 0 + scan code for keys without a character.

#include <string>
#include <string_view>

namespace varpu::platform {

// The bytes for a keydown whose KeyboardEvent.key is `key` (UTF-8): a character,
// or a named key such as "ArrowUp" or "F5". Empty when the key gives nothing: a
// modifier, a key outside the PC keyboard, or a character without a code page 437
// byte. (The page keeps the browser's shortcuts to itself.)
std::string WebKeyBytes(std::string_view key);

}  // namespace varpu::platform
