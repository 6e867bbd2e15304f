#pragma once
// The one table of MERI-4 operations. The assembler, the executor, the commentary
// and the dump all read it; nothing else lists mnemonics or opcode numbers.

#include <optional>
#include <span>
#include <string_view>

namespace varpu {

enum class Opcode : unsigned char {
  NOP = 0,
  STORE = 1,
  LOAD = 2,
  IN = 3,
  OUT = 4,
  ADD = 17,
  SUB = 18,
  MUL = 19,
  DIV = 20,
  MOD = 21,
  AND = 22,
  OR = 23,
  XOR = 24,
  SHL = 25,
  SHR = 26,
  NOT = 27,
  ROL = 28,
  ROR = 29,
  ASL = 30,
  COMP = 31,
  JUMP = 32,
  JNEG = 33,
  JZER = 34,
  JPOS = 35,
  JNNEG = 36,
  JNZER = 37,
  JNPOS = 38,
  JLES = 39,
  JEQU = 40,
  JGRE = 41,
  JNLES = 42,
  JNEQU = 43,
  JNGRE = 44,
  CALL = 49,
  EXIT = 50,
  PUSH = 51,
  POP = 52,
  PUSHR = 53,
  POPR = 54,
  SVC = 112,
  IRET = 113,
};

struct OpcodeInfo {
  std::string_view mnemonic;  // at most 6 characters
  Opcode opcode;
  bool executed;  // false: assembles, but raises "Tuntematon operaatiokoodi"
};

// The 41 rows in their table order.
std::span<const OpcodeInfo> OpcodeTable();

std::optional<Opcode> OpcodeByMnemonic(std::string_view mnemonic);
// The table row of an opcode number, or none for numbers outside the table.
const OpcodeInfo* OpcodeByNumber(int number);

// Address instructions (STORE, JUMP..JNGRE, CALL) take an address as their second
// operand, one memory fetch fewer than the others.
constexpr bool IsAddressInstruction(int op) { return op == 1 || (op >= 32 && op <= 49); }
// NOP, NOT, PUSHR, POPR and IRET have no second operand.
constexpr bool HasNoOperand(int op) {
  return op == 0 || op == 27 || op == 53 || op == 54 || op == 113;
}
// The arithmetic and logic instructions set the comparison flags from their result.
constexpr bool SetsFlagsFromResult(int op) { return op >= 17 && op <= 27; }

}  // namespace varpu
