#pragma once
// What a window's key events give the keyboard buffer: code page 437 characters,
// and 0 + scan code for keys without a character.

#include <SDL.h>

#include <string>
#include <string_view>

namespace varpu::platform {

// The bytes a key press gives, empty when the key gives nothing or its character
// comes through text input instead (so that no press is counted twice).
std::string KeyDownBytes(SDL_Keycode sym, Uint16 modifiers);
// Code page 437 bytes for typed UTF-8 text; characters without a byte are dropped.
std::string TextInputBytes(std::string_view utf8);

}  // namespace varpu::platform
