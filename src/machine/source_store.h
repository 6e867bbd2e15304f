#pragma once
// The program text, which after translation is the listing of all 512 memory words.

#include <array>
#include <string>

#include "machine/word.h"

namespace varpu {

constexpr std::size_t kFileLineLength = 39;  // characters kept of a file line

struct SourceStore {
  std::array<std::string, kMemorySize> lines{};  // code page 437
  int lastLine = 0;                              // 0 also means "no program loaded"
  std::string fileName;                          // as the file dialog returned it
  bool translated = false;

  void Clear() {
    for (auto& line : lines) line.clear();
    lastLine = 0;
    translated = false;
  }
};

}  // namespace varpu
