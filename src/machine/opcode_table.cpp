/*
 * Holds the operation rows and derives from them, at compile time, an index by opcode number. A
 * search by mnemonic walks the rows, while a search by number is one array access. The traits are
 * also exported as an array of their own, which OpcodeHas reads inline without touching the rows.
 */
#include "machine/opcode_table.h"

#include <array>

namespace varpu {

namespace {
using enum Opcode;
constexpr unsigned kJump = kTakesAddress;
constexpr unsigned kFlagJump = kTakesAddress | kFirstRegisterOptional;  // tests the flags
constexpr unsigned kArithmetic = kSetsFlags;
// The size must grow with each new row. Were it larger than the list, the missing rows would be
// filled with empty ones numbered 0, and NumberIndex would put them in place of NOP.
constexpr std::array<OpcodeInfo, 41> kTable = {{
    {"NOP", NOP, true, kNoOperand},
    {"STORE", STORE, true, kTakesAddress | kRefusesImmediate},
    {"LOAD", LOAD, true},
    {"IN", IN, true},
    {"OUT", OUT, true},
    {"ADD", ADD, true, kArithmetic},
    {"SUB", SUB, true, kArithmetic},
    {"MUL", MUL, true, kArithmetic},
    {"DIV", DIV, true, kArithmetic},
    {"MOD", MOD, true, kArithmetic},
    {"AND", AND, true, kArithmetic},
    {"OR", OR, true, kArithmetic},
    {"XOR", XOR, true, kArithmetic},
    {"SHL", SHL, true, kArithmetic},
    {"SHR", SHR, true, kArithmetic},
    {"NOT", NOT, true, kArithmetic | kNoOperand | kMayEndAfterRegister},
    {"ROL", ROL, false},
    {"ROR", ROR, false},
    {"ASL", ASL, false},
    {"COMP", COMP, true},
    {"JUMP", JUMP, true, kFlagJump | kRefusesImmediate},
    {"JNEG", JNEG, true, kJump},
    {"JZER", JZER, true, kJump},
    {"JPOS", JPOS, true, kJump},
    {"JNNEG", JNNEG, true, kJump},
    {"JNZER", JNZER, true, kJump},
    {"JNPOS", JNPOS, true, kJump},
    {"JLES", JLES, true, kFlagJump},
    {"JEQU", JEQU, true, kFlagJump},
    {"JGRE", JGRE, true, kFlagJump},
    {"JNLES", JNLES, true, kFlagJump},
    {"JNEQU", JNEQU, true, kFlagJump},
    {"JNGRE", JNGRE, true, kFlagJump},
    {"CALL", CALL, true, kTakesAddress | kRefusesImmediate},
    {"EXIT", EXIT, true},
    {"PUSH", PUSH, true},
    {"POP", POP, true, kSecondIsStackTarget},
    {"PUSHR", PUSHR, true, kNoOperand | kMayEndAfterRegister},
    {"POPR", POPR, true, kNoOperand | kMayEndAfterRegister},
    {"SVC", SVC, true},
    {"IRET", IRET, false, kNoOperand},
}};

// Opcode number -> row and traits, built once from the table so they never disagree.
struct NumberIndex {
  // Pointers into kTable, null where a number has no row, such as 5..16. If two rows shared a
  // number, the later one would win.
  std::array<const OpcodeInfo*, 256> rows{};
  std::array<unsigned, 256> traits{};
  constexpr NumberIndex() {
    for (const auto& row : kTable) {
      rows[static_cast<unsigned char>(row.opcode)] = &row;
      traits[static_cast<unsigned char>(row.opcode)] = row.traits;
    }
    // The numbers between JNGRE and CALL are no operations, but an instruction word
    // holding one is explained as the address instructions around it are.
    for (int n = static_cast<int>(JNGRE) + 1; n < static_cast<int>(CALL); ++n) traits[n] = kJump;
  }
};
constexpr NumberIndex kByNumber{};
}  // namespace

// Initialized from a constant expression, so it is already filled when dynamic initialization in
// other sources begins.
const std::array<unsigned, 256> kOpcodeTraitsByNumber = kByNumber.traits;

std::span<const OpcodeInfo> OpcodeTable() { return kTable; }

// The comparison is exact, so "LOAD" is found and "load" is not; an unknown name gives nullopt.
std::optional<Opcode> OpcodeByMnemonic(std::string_view mnemonic) {
  for (const auto& row : kTable) {
    if (row.mnemonic == mnemonic) return row.opcode;
  }
  return std::nullopt;
}

const OpcodeInfo* OpcodeByNumber(int number) {
  // The range test must come before the cast, which would turn a negative number into a huge
  // index. Numbers 45..48 pass it but still give null, although they have traits: a trait does not
  // prove that a row exists.
  if (number < 0 || number > 255) return nullptr;
  return kByNumber.rows[static_cast<std::size_t>(number)];
}

}  // namespace varpu
