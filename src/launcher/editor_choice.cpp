#include "launcher/editor_choice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/editor_argument.h"
namespace varpu::launcher {

namespace {

struct KnownEditor {
  const char* name;
  std::vector<std::string> arguments;  // what makes it wait until the file is closed
};

// Graphical editors tried in this order when the user has named none. Each is
// started so that it returns only when its window closes: VARPU loads the file
// again at that moment.
const std::array<KnownEditor, 7>& GraphicalEditors() {
  static const std::array<KnownEditor, 7> editors{{
      {"gnome-text-editor", {"--standalone"}},
      {"gedit", {"--wait"}},
      {"kate", {"--block"}},
      {"kwrite", {}},
      {"geany", {"--new-instance"}},
      {"gvim", {"-f"}},
      {"code", {"--wait"}},
  }};
  return editors;
}

// Editors of the user's setting that open a window of their own.
bool IsGraphicalName(std::string_view name) {
  static constexpr std::array<std::string_view, 14> names{"gnome-text-editor",
                                                          "gedit",
                                                          "kate",
                                                          "kwrite",
                                                          "geany",
                                                          "gvim",
                                                          "code",
                                                          "codium",
                                                          "subl",
                                                          "mousepad",
                                                          "pluma",
                                                          "xed",
                                                          "leafpad",
                                                          "featherpad"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasAnyOf(const std::vector<std::string>& words,
              std::initializer_list<std::string_view> flags) {
  return std::any_of(words.begin() + 1, words.end(), [&](const std::string& word) {
    return std::find(flags.begin(), flags.end(), word) != flags.end();
  });
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The command itself when a terminal is attached, else inside a terminal emulator.
std::optional<std::vector<std::string>> InTerminal(const EditorContext& context,
                                                   std::vector<std::string> command) {
  if (context.terminalAttached) return command;
  if (!context.display) return std::nullopt;
  for (const char* emulator : {"x-terminal-emulator", "xterm"}) {
    const std::string path = context.findProgram(emulator);
    if (path.empty()) continue;
    command.insert(command.begin(), {path, "-e"});
    return command;
  }
  return std::nullopt;
}

// The editor of $VISUAL or $EDITOR, when it names a program that can be started.
std::optional<std::vector<std::string>> UserEditor(const EditorContext& context,
                                                   const std::string& setting) {
  std::vector<std::string> words = SplitWords(setting);
  if (words.empty()) return std::nullopt;
  const std::string path = context.findProgram(words.front());
  if (path.empty()) return std::nullopt;
  words.front() = path;
  if (!NeedsTerminal(words)) return words;
  return InTerminal(context, words);
}

std::optional<std::vector<std::string>> GraphicalEditor(const EditorContext& context) {
  if (!context.display) return std::nullopt;
  for (const auto& editor : GraphicalEditors()) {
    const std::string path = context.findProgram(editor.name);
    if (path.empty()) continue;
    std::vector<std::string> command{path};
    command.insert(command.end(), editor.arguments.begin(), editor.arguments.end());
    return command;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> TerminalEditor(const EditorContext& context) {
  for (const char* name : {"nano", "vi"}) {
    const std::string path = context.findProgram(name);
    if (!path.empty()) return InTerminal(context, {path});
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FileArgument(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return EditorFileArgument(name);
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = text.find_first_not_of(" \t\n");
  while (start != std::string::npos) {
    const std::size_t end = text.find_first_of(" \t\n", start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(" \t\n", end);
  }
  return words;
}

bool NeedsTerminal(const std::vector<std::string>& words) {
  if (words.empty()) return true;
  const std::string name = BaseName(words.front());
  if (name == "emacs") return HasAnyOf(words, {"-nw", "--no-window-system", "-t", "--terminal"});
  if (name == "emacsclient") return !HasAnyOf(words, {"-c", "--create-frame"});
  return !IsGraphicalName(name);
}

std::optional<std::vector<std::string>> ChooseEditor(const EditorContext& context,
                                                     const std::string& fileName) {
  std::optional<std::vector<std::string>> command = UserEditor(context, context.visual);
  if (!command) command = UserEditor(context, context.editor);
  if (!command) command = GraphicalEditor(context);
  if (!command) command = TerminalEditor(context);
  if (!command) return std::nullopt;
  if (const auto file = FileArgument(fileName)) command->push_back(*file);
  return command;
}

}  // namespace varpu::launcher
