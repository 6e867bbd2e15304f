#pragma once
// The text of an instruction as the commentary popup and the trace show it.

#include <string>

#include "machine/machine_state.h"
#include "machine/source_store.h"

namespace varpu {

// The listing text of address a (without leading blanks, comment and trailing
// blanks) followed by " --> " and the decoded fields of memory[a].
std::string InstructionText(const Machine& machine, const SourceStore& store, int address);

}  // namespace varpu
