#pragma once
// What the assembler shows the user, beyond message boxes, keys and the code window.

#include "assembler/symbol_table.h"
#include "machine/user_interface.h"

namespace varpu {

class AssemblerScreen : public virtual UserInterface {
 public:
  virtual void RedrawSymbols(const SymbolTable& table) = 0;
  virtual void CodeWindowLineDown() = 0;
  virtual void SetCodeWindowLimit(int limit) = 0;
  virtual void PlaceDataWindow() = 0;
  // LoadProgram(fileName) again, when a former translation left the text rearranged.
  virtual void ReloadProgram() = 0;
};

}  // namespace varpu
