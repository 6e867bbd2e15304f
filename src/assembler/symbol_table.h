#pragma once
// The assembler's symbol table: 50 slots filled from the first upward.

#include <array>
#include <string>

#include "machine/word.h"

namespace varpu {

constexpr int kSymbolSlots = 50;
constexpr std::size_t kSymbolNameLength = 8;

struct SymbolEntry {
  std::string name;  // cut to 8 characters; empty when free; "DS"/"DC" anonymous
  MachineWord value = 0;
  bool defined = false;
  int size = 0;  // words to reserve (low 8 bits of the DS operand; 1 for DC)
  MachineWord initialValue = 0;
  std::string operandName;  // symbolic operand of EQU, DC or an anonymous area
};

struct SymbolTable {
  std::array<SymbolEntry, kSymbolSlots> slots{};  // slot n of the description is slots[n-1]
  int nextFree = 1;

  void Clear() {
    slots.fill(SymbolEntry{});
    nextFree = 1;
  }
};

}  // namespace varpu
