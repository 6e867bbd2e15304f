#pragma once
// How a program file's name is handed to an editor, by VARPU and by varpu-edit
// alike: as one argument that no editor can read as an option or a command.

#include <string>

namespace varpu {

// A name that starts with "-" or "+" (an option, or vim's "+command") gets "./"
// in front; every other name, relative or full, stays as it is.
inline std::string EditorFileArgument(const std::string& name) {
  if (!name.empty() && (name.front() == '-' || name.front() == '+')) return "./" + name;
  return name;
}

}  // namespace varpu
