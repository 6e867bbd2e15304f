#pragma once
// The file selection dialog over the current directory.

#include <string>
#include <vector>

#include "machine/settings.h"
#include "platform/platform.h"

namespace varpu {

constexpr std::size_t kMaxDialogNames = 60;
constexpr std::size_t kDialogCellLength = 12;  // characters a name cell holds

// The regular, non-hidden files of directory: the first 60 the directory gives,
// sorted by their bytes. Names are the directory entries' bytes, kept whole.
std::vector<std::string> CollectProgramFiles(const std::string& directory);

// Ascending by bytes, with the dialog's exchange sort (shorter prefix first).
void SortProgramNames(std::vector<std::string>& names);

// A name as a cell shows it: code page 437, at most 12 characters; a longer one
// keeps its first 11 and ends with "~". The file-name strip shows the same.
std::string ShortDisplayName(const std::string& name);

// The chosen name on the file-name strip, as the dialog leaves it.
void WriteOnFileNameStrip(platform::Screen& screen, const Settings& settings,
                          const std::string& name);

// Returns the chosen name (without directory, its bytes as the directory gives
// them), or an empty text when cancelled. Writes the chosen name on the file-name
// strip and leaves the pointer at (140, 5), shown.
std::string SelectProgramFile(platform::Platform& platform, const Settings& settings, int x, int y);

}  // namespace varpu
