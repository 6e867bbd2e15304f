#pragma once
// One line of a batch run's trace: address, instruction text, commentary and the
// registers and memory cells the instruction changed.

#include <string>

#include "machine/machine_state.h"

namespace varpu::app {

struct MachineSnapshot {
  RegisterFile registers{};
  MemoryImage memory{};
};

MachineSnapshot TakeSnapshot(const Machine& machine);

// "R1=5 SP=12 FP=4 M[103]=7": registers in register order, then memory in address
// order; "-" when nothing changed.
std::string ChangesText(const MachineSnapshot& before, const Machine& after);

// The address in three digits, as the listing shows it ("007"); wider values whole.
std::string TraceAddress(MachineWord address);

}  // namespace varpu::app
