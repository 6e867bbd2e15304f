#pragma once
// Reading a program file into the SourceStore: the store's side of loading.

#include <string>

#include "machine/machine_state.h"
#include "machine/source_store.h"

namespace varpu {

enum class LoadStatus {
  Loaded,        // the whole file
  TooManyLines,  // more than 512 lines: the first 512 are loaded
  CannotOpen,    // missing, unreadable, or not a regular file: read as an empty text
};

struct LoadOutcome {
  LoadStatus status = LoadStatus::Loaded;
  std::string
      reason;  // for CannotOpen: why, in Finnish (code page 437), for a message naming the file
};

// Reads at most 512 lines of at most 39 characters (UTF-8 or code page 437, any
// line end, Ctrl-Z ends the text), upper-cases each statement part, appends the
// blank, sets lastLine and fills the remaining lines with the memory's values.
// Also clears `translated`. Never reads unbounded data. Setting initialSP to
// lastLine is the caller's, as it belongs to the Machine.
LoadOutcome ReadProgramText(const std::string& path, SourceStore& store, const MemoryImage& memory);

// The statement part (before the first ";") in upper case, tabs there made
// blanks, and one blank appended.
std::string ConvertSourceLine(const std::string& line);

}  // namespace varpu
