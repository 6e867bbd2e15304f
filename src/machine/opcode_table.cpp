#include "machine/opcode_table.h"

#include <array>

namespace varpu {

namespace {
using enum Opcode;
constexpr std::array<OpcodeInfo, 41> kTable = {{
    {"NOP", NOP, true},     {"STORE", STORE, true}, {"LOAD", LOAD, true},   {"IN", IN, true},
    {"OUT", OUT, true},     {"ADD", ADD, true},     {"SUB", SUB, true},     {"MUL", MUL, true},
    {"DIV", DIV, true},     {"MOD", MOD, true},     {"AND", AND, true},     {"OR", OR, true},
    {"XOR", XOR, true},     {"SHL", SHL, true},     {"SHR", SHR, true},     {"NOT", NOT, true},
    {"ROL", ROL, false},    {"ROR", ROR, false},    {"ASL", ASL, false},    {"COMP", COMP, true},
    {"JUMP", JUMP, true},   {"JNEG", JNEG, true},   {"JZER", JZER, true},   {"JPOS", JPOS, true},
    {"JNNEG", JNNEG, true}, {"JNZER", JNZER, true}, {"JNPOS", JNPOS, true}, {"JLES", JLES, true},
    {"JEQU", JEQU, true},   {"JGRE", JGRE, true},   {"JNLES", JNLES, true}, {"JNEQU", JNEQU, true},
    {"JNGRE", JNGRE, true}, {"CALL", CALL, true},   {"EXIT", EXIT, true},   {"PUSH", PUSH, true},
    {"POP", POP, true},     {"PUSHR", PUSHR, true}, {"POPR", POPR, true},   {"SVC", SVC, true},
    {"IRET", IRET, false},
}};

// Opcode number -> row, built once from the table so the two never disagree.
struct NumberIndex {
  std::array<const OpcodeInfo*, 256> rows{};
  constexpr NumberIndex() {
    for (const auto& row : kTable) rows[static_cast<unsigned char>(row.opcode)] = &row;
  }
};
constexpr NumberIndex kByNumber{};
}  // namespace

std::span<const OpcodeInfo> OpcodeTable() { return kTable; }

std::optional<Opcode> OpcodeByMnemonic(std::string_view mnemonic) {
  for (const auto& row : kTable) {
    if (row.mnemonic == mnemonic) return row.opcode;
  }
  return std::nullopt;
}

const OpcodeInfo* OpcodeByNumber(int number) {
  if (number < 0 || number > 255) return nullptr;
  return kByNumber.rows[static_cast<std::size_t>(number)];
}

}  // namespace varpu
