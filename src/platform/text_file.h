#pragma once
// Text files at the edge of the program: bounded reading into code page 437 lines,
// and writing a whole file so that it is replaced only by a complete new one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varpu::platform {

struct TextFileContents {
  bool opened = false;             // false: nothing was read, `reason` says why
  std::string reason;              // code page 437, Finnish, e.g. "tiedostoa ei l\x94ydy"
  std::vector<std::string> lines;  // code page 437, each at most maxLength characters
  bool moreFollows = false;        // maxLines lines were read and more text followed
  bool readError = false;          // reading stopped early; `lines` holds what was read
  bool utf8 = false;               // the bytes read were taken as UTF-8
};

// Reads at most maxLines lines of at most maxLength characters each (the rest of a
// longer line is skipped). A line ends at CR, LF or CR LF; Ctrl-Z ends the text.
// Only a regular file is read: a directory, FIFO or device is refused with a
// reason, and opening never blocks. The file is taken as UTF-8 when the bytes read
// are valid UTF-8 (a leading byte-order mark is dropped), else as code page 437.
TextFileContents ReadTextFile(const std::string& path, std::size_t maxLines, std::size_t maxLength);

// Reads a whole regular file of at most maxBytes bytes into `bytes`. On failure
// `bytes` is empty and `reason` (code page 437, Finnish) says why.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   std::string& reason);

// Writes every byte, retrying short writes; on failure returns false with errno in err.
bool WriteAllBytes(int fd, std::string_view bytes, int& err);

// Writes content into a temporary file in the target's directory, syncs it and
// renames it over path. On failure nothing existing changes, the temporary is
// removed, and `reason` (code page 437, Finnish) says why.
bool ReplaceFileContents(const std::string& path, std::string_view content, std::string& reason);

// A short Finnish reason for an errno value, in code page 437.
std::string ErrnoReason(int err);

}  // namespace varpu::platform
