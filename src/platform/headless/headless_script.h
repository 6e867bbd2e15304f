#pragma once
// The script that drives the headless backend, checked whole before the program
// starts. It is read line by line, and each action is stored in a few bytes, the
// characters of key texts and shot names together in one string.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varpu::platform {

struct ScriptAction {
  enum class Kind : std::uint8_t { Keys, Mouse, Down, Up, Click, Wait, Shot };
  Kind kind = Kind::Keys;
  std::uint8_t button = 1;     // Down, Up, Click: 1 left, 2 right
  std::uint16_t x = 0, y = 0;  // Mouse, Click
  int line = 0;                // in the script, from 1
  int ms = 0;                  // Wait
  // Keys: code page 437 bytes, a key without a character as 0 + scan code; Shot: a
  // file name ending in ".png", without directories. Where they lie in Script::text.
  std::uint32_t textStart = 0, textSize = 0;
};

struct Script {
  std::vector<ScriptAction> actions;
  std::string text;  // the bytes of every action's text, one after another

  std::string_view TextOf(const ScriptAction& action) const {
    return std::string_view(text).substr(action.textStart, action.textSize);
  }
};

// One action per line; blank lines and lines starting with '#' are skipped, and a
// " #" after an action's words starts a comment (except after `type`, whose text
// is the whole rest of the line, and in `key #`).
class ScriptParser {
 public:
  // The next line, without its line end (a CR before it is dropped here). False
  // with `error` as "script line N: ..." when the line is bad.
  bool AddLine(std::string_view line, std::string& error);
  Script& script() { return script_; }

 private:
  Script script_;
  int lines_ = 0;
};

// A whole script text, lines ending at LF. False at the first bad line, with the
// script left empty.
bool ParseScript(std::string_view text, Script& script, std::string& error);

}  // namespace varpu::platform
