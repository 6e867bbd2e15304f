#pragma once
// The one table of MERI-4 operations. The assembler, the executor, the commentary
// and the dump all read it; nothing else lists mnemonics or opcode numbers.

#include <array>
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

// What an operation's row says of it, beyond its name and number. The executor,
// the commentary and the assembler read these columns instead of opcode ranges.
enum OpcodeTrait : unsigned {
  kTakesAddress = 1u << 0,  // the second operand is an address: one fetch fewer
  kNoOperand = 1u << 1,     // no second operand; its address part means nothing
  kSetsFlags = 1u << 2,     // the result sets the comparison flags
  // The assembler's syntax:
  kMayEndAfterRegister = 1u << 3,    // "NOT R1": the line may end after the register
  kRefusesImmediate = 1u << 4,       // "=" is refused
  kFirstRegisterOptional = 1u << 5,  // tests no register, so it may be left out
  kSecondIsStackTarget = 1u << 6,    // POP: the second register is the target
};

struct OpcodeInfo {
  std::string_view mnemonic;  // at most 6 characters
  Opcode opcode;
  bool executed;  // false: assembles, but raises "Tuntematon operaatiokoodi"
  unsigned traits = 0;

  constexpr bool Has(OpcodeTrait trait) const { return (traits & trait) != 0; }
};

// The 41 rows in their table order.
std::span<const OpcodeInfo> OpcodeTable();

std::optional<Opcode> OpcodeByMnemonic(std::string_view mnemonic);
// The table row of an opcode number, or none for numbers outside the table.
const OpcodeInfo* OpcodeByNumber(int number);

// The traits of every opcode number 0..255; numbers outside the table have none,
// except that the numbers among the jumps (45..48) decode as address instructions.
extern const std::array<unsigned, 256> kOpcodeTraitsByNumber;

// Inline: every executed step asks at least once.
inline bool OpcodeHas(int op, OpcodeTrait trait) {
  if (op < 0 || op > 255) return false;
  return (kOpcodeTraitsByNumber[static_cast<std::size_t>(op)] & trait) != 0;
}

// Address instructions (STORE, JUMP..JNGRE, CALL) take an address as their second
// operand, one memory fetch fewer than the others.
inline bool IsAddressInstruction(int op) { return OpcodeHas(op, kTakesAddress); }
// NOP, NOT, PUSHR, POPR and IRET have no second operand.
inline bool HasNoOperand(int op) { return OpcodeHas(op, kNoOperand); }
// The arithmetic and logic instructions set the comparison flags from their result.
inline bool SetsFlagsFromResult(int op) { return OpcodeHas(op, kSetsFlags); }

}  // namespace varpu
