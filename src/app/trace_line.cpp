#include "app/trace_line.h"

#include <cstdio>

#include "machine/instruction.h"
#include "machine/int_text.h"

namespace varpu::app {

MachineSnapshot TakeSnapshot(const Machine& machine) {
  return MachineSnapshot{machine.registers, machine.memory};
}

std::string ChangesText(const MachineSnapshot& before, const Machine& after) {
  std::string text;
  auto add = [&text](std::string_view name, MachineWord value) {
    if (!text.empty()) text += ' ';
    text += name;
    text += '=';
    AppendInt(text, value);
  };
  for (int r = 0; r < kRegisterCount; ++r)
    if (before.registers[r] != after.registers[r]) add(RegisterLabel(r), after.registers[r]);
  for (int a = 0; a < kMemorySize; ++a)
    if (before.memory[a] != after.memory[a]) add("M[" + IntToText(a) + "]", after.memory[a]);
  return text.empty() ? "-" : text;
}

std::string TraceAddress(MachineWord address) {
  if (address < 0) return IntToText(address);
  char text[16];
  std::snprintf(text, sizeof text, "%03d", static_cast<int>(address));
  return text;
}

}  // namespace varpu::app
