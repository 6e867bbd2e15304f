#pragma once
// The listing texts that the lean path owes: a cell written by a store, a push or a
// call gets the decimal text of the value written, and the lean path gives it that
// text when anyone may read it (before a full step, when it returns) instead of at
// every write. Only the last value written to a cell is ever turned into text.

#include <array>
#include <bitset>

#include "machine/execution_context.h"

namespace varpu {

class PendingTexts {
 public:
  void Set(MachineWord address, MachineWord value) {
    const auto a = static_cast<std::size_t>(address);
    values_[a] = value;
    owed_.set(a);
  }
  bool Any() const { return owed_.any(); }
  // Writes every owed text into the listing, as the full step would have.
  void WriteInto(ExecutionContext& cx);

 private:
  std::array<MachineWord, kMemorySize> values_{};
  std::bitset<kMemorySize> owed_;
};

}  // namespace varpu
