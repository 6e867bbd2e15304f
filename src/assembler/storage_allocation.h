#pragma once
// Between the passes: symbolic operands resolved, data areas placed after the code,
// the listing of the rest of memory written, and the stack start fixed.

#include "assembler/assembly_view.h"
#include "assembler/symbol_table.h"
#include "machine/session.h"

namespace varpu {

// Expects machine.pc to hold the number of instruction words.
void AllocateStorage(Session& session, SymbolTable& symbols, const AssemblyPorts& ports);

}  // namespace varpu
