/*
 * Turns SDL key presses and typed text into the bytes a DOS program would read: one code page 437
 * byte for a character, or a zero and a scan code for an extended key. KeyDownBytes answers for
 * keys that type no text and returns an empty string for the rest, whose characters come through
 * TextInputBytes.
 */
#include "platform/sdl_keys.h"

#include "platform/cp437.h"

namespace varpu::platform {

namespace {
std::string Extended(unsigned char scan) { return std::string{'\0', static_cast<char>(scan)}; }

// The keypad's movement keys, when Num Lock does not make them digits.
std::string KeypadBytes(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_7: return Extended(71);
    case SDLK_KP_8: return Extended(72);
    case SDLK_KP_9: return Extended(73);
    case SDLK_KP_4: return Extended(75);
    case SDLK_KP_6: return Extended(77);
    case SDLK_KP_1: return Extended(79);
    case SDLK_KP_2: return Extended(80);
    case SDLK_KP_3: return Extended(81);
    case SDLK_KP_0: return Extended(82);
    case SDLK_KP_PERIOD: return Extended(83);
    default: return {};
  }
}
}  // namespace

std::string KeyDownBytes(SDL_Keycode sym, Uint16 modifiers) {
  switch (sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return "\r";
    case SDLK_ESCAPE: return "\x1B";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return "\t";
    case SDLK_HOME: return Extended(71);
    case SDLK_UP: return Extended(72);
    case SDLK_PAGEUP: return Extended(73);
    case SDLK_LEFT: return Extended(75);
    case SDLK_RIGHT: return Extended(77);
    case SDLK_END: return Extended(79);
    case SDLK_DOWN: return Extended(80);
    case SDLK_PAGEDOWN: return Extended(81);
    case SDLK_INSERT: return Extended(82);
    case SDLK_DELETE: return Extended(83);
    default: break;
  }
  // F1 gives 59 and F10 gives 59 + 9 = 68; F11 and later fall through to an empty result.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return Extended(static_cast<unsigned char>(59 + (sym - SDLK_F1)));
  // With Num Lock on the keypad yields nothing here, so a digit arrives once, as text.
  if (!(modifiers & KMOD_NUM)) return KeypadBytes(sym);
  return {};
}

std::string TextInputBytes(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // A character is its first byte plus the continuation bytes (10xxxxxx) after it: C3 A4 gives
    // length 2. Starting at 1 keeps the loop moving even on a stray byte.
    std::size_t length = 1;
    while (pos + length < utf8.size() && (static_cast<unsigned char>(utf8[pos + length]) & 0xC0) == 0x80) ++length;
    const std::string_view one = utf8.substr(pos, length);
    pos += length;
    if (!IsValidUtf8(one)) continue;
    const std::string byte = Utf8ToCp437(one);
    // A '?' counts only if it was typed; otherwise it stands for a character the code page lacks,
    // which is dropped.
    if (byte.size() == 1 && (byte[0] != '?' || one == "?")) out += byte;
  }
  return out;
}

}  // namespace varpu::platform
