#include "platform/sdl/sdl_keys.h"

#include "platform/named_keys.h"

namespace varpu::platform {

namespace {
// The keypad's movement keys, when Num Lock does not make them digits.
std::string KeypadBytes(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_7: return ExtendedKeyBytes(scan::kHome);
    case SDLK_KP_8: return ExtendedKeyBytes(scan::kUp);
    case SDLK_KP_9: return ExtendedKeyBytes(scan::kPgUp);
    case SDLK_KP_4: return ExtendedKeyBytes(scan::kLeft);
    case SDLK_KP_6: return ExtendedKeyBytes(scan::kRight);
    case SDLK_KP_1: return ExtendedKeyBytes(scan::kEnd);
    case SDLK_KP_2: return ExtendedKeyBytes(scan::kDown);
    case SDLK_KP_3: return ExtendedKeyBytes(scan::kPgDn);
    case SDLK_KP_0: return ExtendedKeyBytes(scan::kIns);
    case SDLK_KP_PERIOD: return ExtendedKeyBytes(scan::kDel);
    default: return {};
  }
}
}  // namespace

std::string KeyDownBytes(SDL_Keycode sym, Uint16 modifiers) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_ESCAPE: return "\x1B";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return "\t";
    case SDLK_HOME: return ExtendedKeyBytes(scan::kHome);
    case SDLK_UP: return ExtendedKeyBytes(scan::kUp);
    case SDLK_PAGEUP: return ExtendedKeyBytes(scan::kPgUp);
    case SDLK_LEFT: return ExtendedKeyBytes(scan::kLeft);
    case SDLK_RIGHT: return ExtendedKeyBytes(scan::kRight);
    case SDLK_END: return ExtendedKeyBytes(scan::kEnd);
    case SDLK_DOWN: return ExtendedKeyBytes(scan::kDown);
    case SDLK_PAGEDOWN: return ExtendedKeyBytes(scan::kPgDn);
    case SDLK_INSERT: return ExtendedKeyBytes(scan::kIns);
    case SDLK_DELETE: return ExtendedKeyBytes(scan::kDel);
    default: break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10)
    return ExtendedKeyBytes(static_cast<unsigned char>(scan::kF1 + (sym - SDLK_F1)));
  if (!(modifiers & KMOD_NUM)) return KeypadBytes(sym);
  return {};
}

std::string TextInputBytes(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t length = 1;
    while (pos + length < utf8.size() &&
           (static_cast<unsigned char>(utf8[pos + length]) & 0xC0) == 0x80)
      ++length;
    out += CharacterKeyBytes(utf8.substr(pos, length));
    pos += length;
  }
  return out;
}

}  // namespace varpu::platform
