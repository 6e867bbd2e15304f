#pragma once
// The listing texts that the lean path owes: a cell written by a store, a push or a
// call gets the decimal text of the value written, and the lean path gives it that
// text when anyone may read it (before a full step, when it returns) instead of at
// every write. Between those moments only the lean path's own steps write memory,
// so a cell's memory word is then the last value written to it, the one whose text
// is owed.

#include <array>

#include "machine/execution_context.h"

namespace varpu {

class PendingTexts {
 public:
  // Two stores and nothing else: the steps that write memory stay short.
  void Set(MachineWord address) {
    owed_[static_cast<std::size_t>(address)] = true;
    any_ = true;
  }
  bool Any() const { return any_; }
  // Writes every owed text into the listing, as the full step would have.
  void WriteInto(ExecutionContext& cx);

 private:
  std::array<bool, kMemorySize> owed_{};
  bool any_ = false;
};

}  // namespace varpu
