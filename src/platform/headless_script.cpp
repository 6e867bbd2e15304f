#include "platform/headless_script.h"

#include <array>
#include <sstream>

#include "common/decimal.h"
#include "platform/cp437.h"
#include "platform/named_keys.h"
#include "platform/screen.h"

namespace varpu::platform {

namespace {

// A script's key words.
constexpr std::array<NamedKey, 25> kScriptKeys = {{
    {"Enter", false, 13},         {"Esc", false, 27},
    {"Backspace", false, 8},      {"Tab", false, 9},
    {"Space", false, 32},         {"Home", true, scan::kHome},
    {"Up", true, scan::kUp},      {"PgUp", true, scan::kPgUp},
    {"Left", true, scan::kLeft},  {"Right", true, scan::kRight},
    {"End", true, scan::kEnd},    {"Down", true, scan::kDown},
    {"PgDn", true, scan::kPgDn},  {"Ins", true, scan::kIns},
    {"Del", true, scan::kDel},    {"F1", true, scan::kF1},
    {"F2", true, scan::kF1 + 1},  {"F3", true, scan::kF1 + 2},
    {"F4", true, scan::kF1 + 3},  {"F5", true, scan::kF1 + 4},
    {"F6", true, scan::kF1 + 5},  {"F7", true, scan::kF1 + 6},
    {"F8", true, scan::kF1 + 7},  {"F9", true, scan::kF1 + 8},
    {"F10", true, scan::kF1 + 9},
}};

bool ParseInt(std::string_view word, int low, int high, int& value) {
  const auto parsed = ParseDecimal(word, low, high);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

bool ParseButton(std::string_view word, int& button) {
  if (word == "left") button = 1;
  else if (word == "right") button = 2;
  else return false;
  return true;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) {
    if (w[0] == '#' && !(words.size() == 1 && words[0] == "key" && w == "#")) break;
    words.push_back(w);
  }
  return words;
}

// Each parser below returns empty when its line is good, else what is wrong with it.
using WordList = std::vector<std::string>;
using Kind = ScriptAction::Kind;

std::string ParseType(std::string_view line, ScriptAction& action) {
  action.kind = Kind::Keys;
  // The line starts with the verb (blanks before it are gone); one blank follows.
  if (line.size() <= 5 || line.compare(0, 4, "type") != 0 || (line[4] != ' ' && line[4] != '\t'))
    return "type needs a text after one blank";
  return Utf8ToCp437Exactly(line.substr(5), action.keys)
             ? ""
             : "type text is not valid UTF-8 in code page 437";
}

std::string ParseKey(const WordList& words, ScriptAction& action) {
  action.kind = Kind::Keys;
  if (words.size() != 2) return "key needs one key";
  action.keys = NamedKeyBytes(kScriptKeys, words[1]);
  if (action.keys.empty()) action.keys = CharacterKeyBytes(words[1]);
  return action.keys.empty() ? "unknown key \"" + words[1] + "\"" : "";
}

std::string ParsePointer(const WordList& words, ScriptAction& action) {
  const std::string& verb = words[0];
  if (verb == "down" || verb == "up") {
    action.kind = verb == "down" ? Kind::Down : Kind::Up;
    if (words.size() != 2 || !ParseButton(words[1], action.button))
      return verb + " needs left or right";
    return "";
  }
  action.kind = verb == "mouse" ? Kind::Mouse : Kind::Click;
  const bool withButton = action.kind == Kind::Click && words.size() == 4;
  if (words.size() != 3 && !withButton)
    return verb + " needs X Y" + (verb == "click" ? " [left|right]" : "");
  if (!ParseInt(words[1], 0, kMaxX, action.x) || !ParseInt(words[2], 0, kMaxY, action.y))
    return "position outside 0..639, 0..349";
  if (withButton && !ParseButton(words[3], action.button)) return "button must be left or right";
  return "";
}

std::string ParseShot(const WordList& words, ScriptAction& action) {
  action.kind = Kind::Shot;
  if (words.size() != 2) return "shot needs a file name";
  const std::string& n = action.name = words[1];
  if (n.size() <= 4 || n.compare(n.size() - 4, 4, ".png") != 0)
    return "shot file name must end in .png";
  if (n.find('/') != std::string::npos || n[0] == '.')
    return "shot file name must not name a directory";
  return "";
}

std::string ParseLine(std::string_view line, ScriptAction& action) {
  const auto words = Words(line);
  if (words.empty()) return "unreadable line";
  const std::string& verb = words[0];
  if (verb == "type") return ParseType(line, action);
  if (verb == "key") return ParseKey(words, action);
  if (verb == "mouse" || verb == "click" || verb == "down" || verb == "up")
    return ParsePointer(words, action);
  if (verb == "shot") return ParseShot(words, action);
  if (verb == "wait") {
    action.kind = Kind::Wait;
    if (words.size() != 2 || !ParseInt(words[1], 0, 86'400'000, action.ms))
      return "wait needs milliseconds";
    return "";
  }
  return "unknown action \"" + verb + "\"";
}

}  // namespace

bool ParseScript(std::string_view text, std::vector<ScriptAction>& actions, std::string& error) {
  actions.clear();
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t\v\f\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    ScriptAction action;
    action.line = number;
    const std::string problem = ParseLine(line.substr(first), action);
    if (!problem.empty()) {
      error = "script line " + std::to_string(number) + ": " + problem;
      actions.clear();
      return false;
    }
    actions.push_back(std::move(action));
  }
  return true;
}

}  // namespace varpu::platform
