/*
 * Tests the pure helpers under the executor: packing and unpacking instruction words, register
 * names, the opcode table and number texts. Encoding and decoding are checked against the same
 * hand-built words, so an error made alike in both would still show. The table is checked by
 * lookup in both directions and then trait by trait against number ranges.
 */
#include <gtest/gtest.h>

#include "machine/instruction.h"
#include "machine/int_text.h"
#include "machine/opcode_table.h"

namespace varpu {
namespace {

struct CodingCase {
  int opcode, firstReg, mode, indexReg, addrPart;
  std::uint32_t word;
};

TEST(Instruction, EncodesAndDecodesFields) {
  // The factors are the field positions: 16777216 is 2 to the power 24 for the opcode, 2097152 is
  // 2 to the 21, 524288 is 2 to the 19 and 65536 is 2 to the 16. The address part is sign and
  // magnitude, so -1 becomes 0x8001 and -32767 becomes 0xFFFF.
  const CodingCase cases[] = {
      {2, 1, 0, 0, 5, 2u * 16777216 + 2097152 + 5},  // LOAD R1, =5
      {2, 1, 0, 0, -1, 2u * 16777216 + 2097152 + 0x8001},
      {32, 0, 0, 0, 32767, 32u * 16777216 + 0x7FFF},
      {112, 6, 0, 0, 11, 112u * 16777216 + 6 * 2097152 + 11},
      {52, 6, 0, 1, 0, 52u * 16777216 + 6 * 2097152 + 65536},
      {0, 7, 3, 7, -32767, 7u * 2097152 + 3 * 524288 + 7 * 65536 + 0xFFFF},
  };
  for (const auto& c : cases) {
    const MachineWord word =
        EncodeInstruction(c.opcode, c.firstReg, c.mode, c.indexReg, c.addrPart);
    EXPECT_EQ(static_cast<std::uint32_t>(word), c.word) << c.opcode << " " << c.addrPart;
    const InstructionFields f = DecodeInstruction(word);
    EXPECT_EQ(f.opcode, c.opcode);
    EXPECT_EQ(f.firstReg, c.firstReg);
    EXPECT_EQ(f.mode, c.mode);
    EXPECT_EQ(f.indexReg, c.indexReg);
    EXPECT_EQ(f.addrPart, c.addrPart);
  }
}

TEST(Instruction, DecodesOddPatterns) {
  EXPECT_EQ(DecodeInstruction(0x8000).addrPart, 0);  // negative zero
  const InstructionFields zero = DecodeInstruction(0);
  EXPECT_EQ(zero.opcode, 0);
  EXPECT_EQ(zero.addrPart, 0);
  const InstructionFields ones = DecodeInstruction(-1);
  EXPECT_EQ(ones.opcode, 255);
  EXPECT_EQ(ones.firstReg, 7);
  EXPECT_EQ(ones.mode, 3);
  EXPECT_EQ(ones.indexReg, 7);
  EXPECT_EQ(ones.addrPart, -1);  // truncating division, not -32767
  // The low bits of -5 are 0xFFFB, which as sign and magnitude would give -32763; the remainder of
  // -5 by 65536 is -5, and that is what decoding must keep.
  const InstructionFields minusFive = DecodeInstruction(-5);
  EXPECT_EQ(minusFive.opcode, 255);
  EXPECT_EQ(minusFive.addrPart, -5);
}

// Names must match whole and in capitals. SP and FP are second names for 6 and 7, and the label of
// 6 is SP, so turning a name into a number and back need not give the same text.
TEST(Instruction, RegisterNames) {
  EXPECT_EQ(RegisterByName("R0"), 0);
  EXPECT_EQ(RegisterByName("R7"), 7);
  EXPECT_EQ(RegisterByName("SP"), 6);
  EXPECT_EQ(RegisterByName("FP"), 7);
  EXPECT_FALSE(RegisterByName("R8"));
  EXPECT_FALSE(RegisterByName("R1X"));
  EXPECT_FALSE(RegisterByName("r1"));
  EXPECT_EQ(RegisterLabel(6), "SP");
  EXPECT_EQ(RegisterLabel(5), "R5");
}

TEST(OpcodeTable, HasTheFortyOneRowsBothWays) {
  ASSERT_EQ(OpcodeTable().size(), 41u);
  int notExecuted = 0;
  for (const auto& row : OpcodeTable()) {
    EXPECT_LE(row.mnemonic.size(), 6u);
    EXPECT_EQ(OpcodeByMnemonic(row.mnemonic), row.opcode);
    // Comparing addresses requires the lookup to return the table's own row, not an equal copy.
    EXPECT_EQ(OpcodeByNumber(static_cast<int>(row.opcode)), &row);
    if (!row.executed) ++notExecuted;
  }
  EXPECT_EQ(notExecuted, 4);
  EXPECT_EQ(OpcodeByMnemonic("JNGRE"), Opcode::JNGRE);
  EXPECT_EQ(static_cast<int>(*OpcodeByMnemonic("SVC")), 112);
  EXPECT_FALSE(OpcodeByMnemonic("DC"));
  EXPECT_EQ(OpcodeByNumber(5), nullptr);
  EXPECT_EQ(OpcodeByNumber(200), nullptr);
}

// The table's columns give, over every opcode number, exactly the groups that
// the instruction set is described by in number ranges.
TEST(OpcodeTable, TraitColumnsMatchTheGroupsOfEveryNumber) {
  const auto in = [](int op, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [low, high] : ranges)
      if (op >= low && op <= high) return true;
    return false;
  };
  // Numbers without a row are asked as well: 5 lies in none of the ranges, so each trait must be
  // false for it.
  for (int op = 0; op <= 255; ++op) {
    EXPECT_EQ(IsAddressInstruction(op), in(op, {{1, 1}, {32, 49}})) << op;
    EXPECT_EQ(HasNoOperand(op), in(op, {{0, 0}, {27, 27}, {53, 54}, {113, 113}})) << op;
    EXPECT_EQ(SetsFlagsFromResult(op), in(op, {{17, 27}})) << op;
    EXPECT_EQ(OpcodeHas(op, kRefusesImmediate), in(op, {{1, 1}, {32, 32}, {49, 49}})) << op;
    EXPECT_EQ(OpcodeHas(op, kFirstRegisterOptional), in(op, {{32, 32}, {39, 44}})) << op;
    EXPECT_EQ(OpcodeHas(op, kMayEndAfterRegister), in(op, {{27, 27}, {53, 54}})) << op;
    EXPECT_EQ(OpcodeHas(op, kSecondIsStackTarget), op == 52) << op;
  }
  // These lie just outside the eight-bit opcode range and must give false too.
  EXPECT_FALSE(IsAddressInstruction(-1));
  EXPECT_FALSE(IsAddressInstruction(256));
}

TEST(IntToText, Extremes) {
  EXPECT_EQ(IntToText(0), "0");
  // 2147483648 does not fit in a 32-bit int, so the smallest value is written as a difference; for
  // the same reason its text cannot come from plain negation in int.
  EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(IntToText(2147483647), "2147483647");
  EXPECT_EQ(IntToText(-5), "-5");
}

}  // namespace
}  // namespace varpu
