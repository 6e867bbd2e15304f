#pragma once
// Constants and the written forms of an instruction's second operand.

#include <string_view>

#include "assembler/line_context.h"
#include "machine/instruction.h"
#include "machine/word.h"

namespace varpu {

// The address part has a 15-bit magnitude: -32768 has no sign-and-magnitude form
// and is refused like any other value out of range.
constexpr MachineWord kLowestAddressPart = -32767;
constexpr MachineWord kHighestAddressPart = 32767;
// A relative offset is only added to PC, so all of -32768..32767 is allowed; the
// address it gives must still fit the field.
constexpr MachineWord kLowestRelativeOffset = -32768;
constexpr MachineWord kLowestWord = -2147483647 - 1;
constexpr MachineWord kHighestWord = 2147483647;

// A number token as a word; values beyond 32 bits and a lone sign give 0.
MachineWord ConvertNumber(std::string_view token);
// Reports text, read as a decimal number (0 if it is none), when it lies outside
// lowest..highest. The line runs on.
void CheckRange(LineContext& ctx, std::string_view text, MachineWord lowest, MachineWord highest);
// A number or a symbol name into addrPart, range-tested; otherwise reads nothing.
void ParseValue(LineContext& ctx, InstructionFields& instruction);
// "(" register ")" into indexReg; false when an error ended the line.
bool ParseIndex(LineContext& ctx, InstructionFields& instruction);
// "*+n" or "*-n" relative to PC; false (reading nothing) unless the token is "*".
bool ParseRelative(LineContext& ctx, InstructionFields& instruction);

}  // namespace varpu
