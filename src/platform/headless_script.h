#pragma once
// The script that drives the headless backend, parsed whole before the program starts.

#include <string>
#include <string_view>
#include <vector>

namespace varpu::platform {

struct ScriptAction {
  enum class Kind { Keys, Mouse, Down, Up, Click, Wait, Shot };
  Kind kind = Kind::Keys;
  int line = 0;      // in the script, from 1
  std::string keys;  // Keys: code page 437 bytes, a key without a character as 0 + scan code
  int x = 0, y = 0;  // Mouse, Click
  int button = 1;    // Down, Up, Click: 1 left, 2 right
  int ms = 0;        // Wait
  std::string name;  // Shot: a file name ending in ".png", without directories
};

// One action per line; blank lines and lines starting with '#' are skipped, and a
// " #" after an action's words starts a comment (except after `type`, whose text
// is the whole rest of the line, and in `key #`). False with `error` as
// "script line N: ..." at the first bad line.
bool ParseScript(std::string_view text, std::vector<ScriptAction>& actions, std::string& error);

}  // namespace varpu::platform
