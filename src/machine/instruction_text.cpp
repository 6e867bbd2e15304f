/*
 * Joins the trimmed source statement of an address with the fields decoded from its memory word;
 * an invalid address gives an empty string.
 */
#include <string>

#include "machine/instruction_text.h"
#include "machine/int_text.h"

namespace varpu {

std::string InstructionText(const Machine& machine, const SourceStore& store, int address) {
  if (!IsValidAddress(address)) return {};
  const std::string& line = store.lines[static_cast<std::size_t>(address)];
  const std::size_t commentAt = line.find(';');
  // Without a ';' commentAt is npos, and substr then takes the whole line.
  const std::string_view statement = std::string_view(line).substr(0, commentAt);
  const std::size_t first = statement.find_first_not_of(' ');
  std::string text;
  if (first != std::string_view::npos) {
    const std::size_t last = statement.find_last_not_of(' ');
    text.assign(statement.substr(first, last - first + 1));
  }
  // Decoded from memory as it is now, so a word changed by the program shows its new fields:
  // opcode 2, register 1 and address part 5 give "2:1:0:0:5".
  const InstructionFields f = DecodeInstruction(machine.memory[static_cast<std::size_t>(address)]);
  text += " --> ";
  for (const int field : {f.opcode, f.firstReg, f.mode, f.indexReg}) {
    AppendInt(text, field);
    text += ':';
  }
  AppendInt(text, f.addrPart);
  return text;
}

}  // namespace varpu
