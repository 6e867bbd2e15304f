#pragma once
// The instruction word's five fields, their decoding and encoding, and register names.

#include <cstdint>
#include <optional>
#include <string_view>

#include "machine/word.h"

namespace varpu {

struct InstructionFields {
  int opcode = 0;    // bits 31-24, 0..255
  int firstReg = 0;  // bits 23-21
  int mode = 0;      // bits 20-19
  int indexReg = 0;  // bits 18-16
  int addrPart = 0;  // bits 15-0, sign and magnitude, -32767..32767
};

// Inline because every executed step decodes one word.
inline InstructionFields DecodeInstruction(MachineWord word) {
  const auto bits = static_cast<std::uint32_t>(word);
  InstructionFields f;
  f.opcode = static_cast<int>(bits >> 24);
  f.firstReg = static_cast<int>((bits >> 21) & 7u);
  f.mode = static_cast<int>((bits >> 19) & 3u);
  f.indexReg = static_cast<int>((bits >> 16) & 7u);
  if (word >= 0) {
    // Bit 31 clear (every valid instruction): plain sign and magnitude of bits 15-0.
    const int magnitude = static_cast<int>(bits & 0x7FFFu);
    f.addrPart = (bits & 0x8000u) != 0 ? -magnitude : magnitude;
  } else {
    // Otherwise truncating division by 32768: the remainder, negated for an odd quotient.
    const MachineWord q = word / 32768;
    const MachineWord r = word % 32768;
    f.addrPart = (q % 2 == 0) ? r : -r;
  }
  return f;
}

// addrPart must lie in -32767..32767; the assembler keeps it there.
MachineWord EncodeInstruction(int opcode, int firstReg, int mode, int indexReg, int addrPart);
inline MachineWord EncodeInstruction(const InstructionFields& f) {
  return EncodeInstruction(f.opcode, f.firstReg, f.mode, f.indexReg, f.addrPart);
}

// "R0".."R7", "SP" (6), "FP" (7); anything else is no register.
std::optional<int> RegisterByName(std::string_view name);

// The label of register r's box: "R0".."R5", "SP", "FP".
std::string_view RegisterLabel(int r);

}  // namespace varpu
