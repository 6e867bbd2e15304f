/*
 * Runs single instructions through ExecuteInstruction and compares registers, flags, PC, memory
 * and the order of screen calls. The tests follow a step through its stages: the fetch advances
 * PC, the operand is formed by index and mode, the register box is lit, the operation runs and the
 * box is put out. A fault stops the run, and how much of the record is present shows which stage
 * it reached. Tables call Fresh between rows where a stopped run or old screen calls would spoil
 * the next row.
 */
#include <climits>

#include "common/cp437_literal.h"
#include "machine/machine_fixture.h"

namespace varpu::testing {
namespace {

using enum Opcode;

constexpr MachineWord kMin = INT_MIN;
constexpr MachineWord kMax = INT_MAX;

// A fault row has an expected value too, because the register is checked after the fault: overflow
// leaves the wrapped result, and division by zero leaves R1 as it was.
struct AluCase {
  Opcode op;
  MachineWord r1, operand, expected;
  const char* fault;  // "" when none
};

// R1 op R2 with register direct addressing, so any word can be the operand.
TEST_F(MachineTest, ArithmeticAndLogicResultsFaultsAndFlags) {
  // Results keep the low 32 bits: 65536 * 65536 is 2 to the power 32, which leaves 0. Reaching
  // kMin exactly counts as overflow in ADD, SUB and MUL, yet DIV of kMin by -1 gives kMin without
  // a fault. DIV truncates toward zero and MOD takes the sign of the dividend. Shift counts work
  // modulo 32, so 33 shifts by 1 and 32 by nothing, and SHR fills with zeros: -1 shifted by 28 is
  // 15.
  const AluCase cases[] = {
      {ADD, kMax, 1, kMin, "Ylivuoto"},
      {ADD, kMax - 1, 1, kMax, ""},
      {ADD, -1, 1, 0, ""},
      {ADD, kMin + 1, -1, kMin, "Ylivuoto"},  // exact -2147483648 also overflows
      {SUB, -kMax, 1, kMin, "Ylivuoto"},
      {SUB, 5, 7, -2, ""},
      {MUL, 65536, 32768, kMin, "Ylivuoto"},
      {MUL, -3, 4, -12, ""},
      {MUL, 65536, 65536, 0, "Ylivuoto"},
      {DIV, -7, 2, -3, ""},
      {DIV, kMin, -1, kMin, ""},
      {DIV, 5, 0, 5, "Nollallajako"},
      {MOD, -7, 2, -1, ""},
      {MOD, 7, -2, 1, ""},
      {MOD, kMin, -1, 0, ""},
      {MOD, 0, 0, 0, "Nollallajako"},
      {AND, 12, 10, 8, ""},
      {OR, 12, 10, 14, ""},
      {XOR, 12, 10, 6, ""},
      {XOR, -1, kMax, kMin, ""},
      {SHL, 1, 31, kMin, ""},
      {SHL, 5, 32, 5, ""},
      {SHL, 5, 0, 5, ""},
      {SHL, 3, 33, 6, ""},
      {SHR, -1, 28, 15, ""},
      {SHR, -8, 32, -8, ""},
      {SHR, kMin, 31, 1, ""},
      {NOT, 0, 99, -1, ""},
      {NOT, kMin, 0, kMax, ""},
  };
  for (const auto& c : cases) {
    Fresh();
    R[1] = c.r1;
    R[2] = c.operand;
    Step(Op(c.op, 1, 0, 2, 0));
    const std::string name = std::string(OpcodeByNumber(static_cast<int>(c.op))->mnemonic) + " " +
                             IntToText(c.r1) + " " + IntToText(c.operand);
    EXPECT_EQ(R[1], c.expected) << name;
    const bool faulted = *c.fault != '\0';
    EXPECT_EQ(m.runStopped(), faulted) << name;
    if (faulted) {
      EXPECT_EQ(Exceptions(), std::vector<std::string>{ExceptionBox(c.fault)}) << name;
    }
    // The flags follow the result, also after the fault.
    EXPECT_EQ(m.flags.greater, c.expected > 0) << name;
    EXPECT_EQ(m.flags.equal, c.expected == 0) << name;
    EXPECT_EQ(m.flags.less, c.expected < 0) << name;
    // The box is put out after a fault as well, so no register stays lit when the run stops.
    EXPECT_EQ(screen.calls.back(), "box 1 lo") << name;
  }
}

TEST_F(MachineTest, LoadAndCompareAndDevicesLeaveOrSetFlagsByTheirOwnRule) {
  // Greater is set beforehand because loading 0 would turn it into equal if LOAD touched the
  // flags.
  m.flags = {true, false, false};
  Step(Op(LOAD, 1, 0, 0, 0));
  EXPECT_EQ(R[1], 0);
  EXPECT_TRUE(m.flags.greater);
  EXPECT_FALSE(m.flags.equal);

  R[3] = 4;
  Step(Op(COMP, 3, 0, 0, 9));
  EXPECT_TRUE(m.flags.less);
  EXPECT_FALSE(m.flags.greater || m.flags.equal);
  Step(Op(COMP, 3, 0, 0, -9));
  EXPECT_TRUE(m.flags.greater);
  EXPECT_FALSE(m.flags.less || m.flags.equal);

  screen.numbers.push_back({-42, kEsc});
  Step(Op(IN, 4, 0, 0, 1));
  EXPECT_EQ(R[4], -42);
  EXPECT_EQ(session.lastKey, kEsc);  // the key that ended the entry
  // This is left from the last COMP, 4 against -9; a flag taken from the -42 just read would be
  // less.
  EXPECT_TRUE(m.flags.greater);

  session.lastKey = 'x';
  Step(Op(OUT, 4, 0, 0, 0));
  EXPECT_EQ(screen.Only("out"), std::vector<std::string>{"out -42"});
  EXPECT_EQ(session.lastKey, 'x');
}

struct AddressingCase {
  int mode, ir, addr;
  MachineWord expected;
  std::string_view comment;
};

TEST_F(MachineTest, LoadOperandByEveryAddressingMode) {
  // With R2 = 3, address part 100 in mode 1 reads cell 103 and gives 7. Mode 2 reads twice: cell
  // 20 holds 30, and cell 30 holds -4. Mode 3 gives the same value as mode 0, here 3 + 10 = 13,
  // but its sentence ends after the index register.
  const AddressingCase cases[] = {
      {0, 0, 5, 5, "Indeksointi R0. Välitön operandi: arvo 5."_cp437},
      {0, 0, -1, -1, "Indeksointi R0. Välitön operandi: arvo -1."_cp437},
      {0, 0, 0, 0, "Indeksointi R0. Välitön operandi: arvo 0."_cp437},  // R0 never indexes
      {0, 2, 0, 3, "Indeksointi R2. Suora rekisteriosoitus: arvo 3."},
      {0, 2, 10, 13, "Indeksointi R2. Välitön operandi: arvo 13."_cp437},
      {1, 2, 100, 7, "Indeksointi R2. Suora muistiosoitus: osoite 103,arvo 7."},
      {1, 5, 0, 7, "Indeksointi R5. Epäsuora rekisteriosoitus: osoite 103,arvo 7."_cp437},
      {2, 0, 20, -4, "Indeksointi R0. Epäsuora muistiosoitus: osoite 20,osoite 30,arvo -4."_cp437},
      {3, 2, 10, 13, "Indeksointi R2. "},
  };
  for (const auto& c : cases) {
    m.pc = 0;
    // A nonzero R0 exposes wrong indexing: the first row would load 104 instead of 5.
    R[0] = 99;
    R[2] = 3;
    R[5] = 103;
    m.memory[103] = 7;
    m.memory[20] = 30;
    m.memory[30] = -4;
    Step(Op(LOAD, 1, c.mode, c.ir, c.addr));
    EXPECT_EQ(R[1], c.expected) << c.comment;
    EXPECT_EQ(m.commentText, c.comment);
    EXPECT_FALSE(m.runStopped());
  }
}

TEST_F(MachineTest, FailedOperandFetchEndsTheStepBeforeAnythingIsShown) {
  struct Case {
    int mode, addr;
    MachineWord cell20;
    const char* address;
  };
  // In the mode 2 rows cell 20 is read without trouble and its content is the bad address, so the
  // message names -1 or 512 and not 20.
  const Case cases[] = {{1, 600, 0, "600"}, {2, 20, -1, "-1"}, {2, 20, 512, "512"}};
  for (const auto& c : cases) {
    Fresh();
    R[1] = 11;
    m.memory[20] = c.cell20;
    Step(Op(LOAD, 1, c.mode, 0, c.addr));
    // The fault box is the only entry: the step ended before box 1 was lit.
    EXPECT_EQ(screen.calls, std::vector<std::string>{ExceptionBox(
                                std::string("Virheellinen muistiosoite: ") + c.address)});
    EXPECT_EQ(R[1], 11);
    EXPECT_EQ(m.pc, 1);  // the fetch had already advanced it
    EXPECT_TRUE(m.runStopped());
  }
}

TEST_F(MachineTest, StoreWritesOneFetchLevelLower) {
  R[1] = -77;
  Step(Op(STORE, 1, 0, 0, 100));
  EXPECT_EQ(m.memory[100], -77);
  EXPECT_EQ(session.source.lines[100], "-77");
  EXPECT_EQ(m.commentText, "Indeksointi R0. Suora muistiosoitus: osoite 100.");
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"box 1 hi", "cell 100 stored", "box 1 lo"}));

  // Mode 0 wrote to the address itself; mode 1 reads cell 101 first and writes to the address
  // found there, 200.
  m.memory[101] = 200;
  Step(Op(STORE, 1, 1, 0, 101));
  EXPECT_EQ(m.memory[200], -77);
  EXPECT_EQ(m.commentText, "Indeksointi R0. Epäsuora muistiosoitus: osoite 101,osoite 200."_cp437);
  EXPECT_FALSE(m.runStopped());
}

TEST_F(MachineTest, StoreOutsideMemoryChangesNothing) {
  R[1] = 5;
  session.source.lines[88] = "X DC 0";
  Step(Op(STORE, 1, 0, 0, 600));
  // Forming the address 600 reads no memory, so unlike a failed operand fetch this step lights box
  // 1 and fails only at the write.
  EXPECT_EQ(screen.calls,
            (std::vector<std::string>{"box 1 hi", ExceptionBox("Virheellinen muistiosoite: 600"),
                                      "box 1 lo"}));
  EXPECT_TRUE(m.runStopped());
  // Cell 0 holds the STORE itself, so the check begins at 1.
  for (std::size_t a = 1; a < m.memory.size(); ++a) ASSERT_EQ(m.memory[a], 0) << a;
}

// For register jumps the three columns are R1 = -1, 0, 1; for flag jumps the flags
// greater, equal, less alone.
TEST_F(MachineTest, TheConditionalJumps) {
  // The taken columns follow the loop index k; JNLES, for example, is taken on greater and on
  // equal but not on less.
  struct JumpCase {
    Opcode op;
    bool byFlags;
    bool taken[3];
  };
  const JumpCase cases[] = {
      {JUMP, false, {true, true, true}},   {JNEG, false, {true, false, false}},
      {JZER, false, {false, true, false}}, {JPOS, false, {false, false, true}},
      {JNNEG, false, {false, true, true}}, {JNZER, false, {true, false, true}},
      {JNPOS, false, {true, true, false}}, {JGRE, true, {true, false, false}},
      {JEQU, true, {false, true, false}},  {JLES, true, {false, false, true}},
      {JNLES, true, {true, true, false}},  {JNEQU, true, {true, false, true}},
      {JNGRE, true, {false, true, true}},
  };
  const CompareFlags flagStates[] = {
      {true, false, false}, {false, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    for (int k = 0; k < 3; ++k) {
      m.pc = 10;
      R[1] = c.byFlags ? 0 : k - 1;  // flag jumps must ignore the register
      // A register jump gets all three flags set, so one that read them would be taken in a column
      // where it must fall through to 11.
      m.flags = c.byFlags ? flagStates[k] : CompareFlags{true, true, true};
      Step(Op(c.op, 1, 0, 0, 40));
      EXPECT_EQ(m.pc, c.taken[k] ? 40 : 11)
          << OpcodeByNumber(static_cast<int>(c.op))->mnemonic << " column " << k;
    }
  }
}

TEST_F(MachineTest, JumpOutsideMemoryIsReportedByTheNextFetch) {
  Step(Op(JUMP, 0, 0, 0, 600));
  EXPECT_EQ(m.pc, 600);
  EXPECT_FALSE(m.runStopped());
  // Step would write its word at PC, here 600 and outside the memory array, so the executor is
  // called directly.
  ExecuteInstruction(session, screen.Ports());
  EXPECT_EQ(m.pc, 600);
  EXPECT_TRUE(m.runStopped());
  EXPECT_EQ(Exceptions(), std::vector<std::string>{ExceptionBox("Virheellinen muistiosoite: 600")});
}

TEST_F(MachineTest, ZeroWordsRunAsNopUpToTheFetchAt512) {
  // The cells at 510 and 511 are still zero, which decodes as opcode 0, NOP; PC may step to 512,
  // and only the third call, fetching there, fails.
  m.pc = 510;
  ExecuteInstruction(session, screen.Ports());
  ExecuteInstruction(session, screen.Ports());
  EXPECT_FALSE(m.runStopped());
  EXPECT_EQ(m.commentText, "Indeksointi R0. Osoiteosa merkityksetön."_cp437);
  ExecuteInstruction(session, screen.Ports());
  EXPECT_TRUE(m.runStopped());
  EXPECT_EQ(m.pc, 512);
  EXPECT_EQ(Exceptions(), std::vector<std::string>{ExceptionBox("Virheellinen muistiosoite: 512")});
}

TEST_F(MachineTest, OpcodesWithoutMeaningAreUnknown) {
  for (const int opcode : {28, 29, 30, 113, 5, 16, 48, 55, 111, 200, 255}) {
    Fresh();
    R[2] = 8;
    m.memory[0] = EncodeInstruction(opcode, 2, 0, 0, 1);
    ExecuteInstruction(session, screen.Ports());
    // The opcode is refused after the register box is lit, and the box is put out again; R2 keeps
    // its value.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{
                                "box 2 hi", ExceptionBox("Tuntematon operaatiokoodi"), "box 2 lo"}))
        << opcode;
    EXPECT_EQ(R[2], 8);
  }
}

TEST_F(MachineTest, AddGivingZeroSetsEqualForJequ) {
  R[1] = -3;
  // The two steps share the machine: -3 + 3 sets equal, and JEQU at address 1 reads that flag.
  Step(Op(ADD, 1, 0, 0, 3));
  Step(Op(JEQU, 0, 0, 0, 50));
  EXPECT_EQ(m.pc, 50);
}

TEST_F(MachineTest, ExceptionKeyGoesIntoLastKey) {
  screen.answers.push_back(kEsc);
  R[1] = 1;
  // The operand is 0, so the fault box takes the queued key; R1 keeps 1, and greater follows from
  // that value.
  Step(Op(DIV, 1, 0, 0, 0));
  EXPECT_EQ(session.lastKey, kEsc);
  EXPECT_EQ(R[1], 1);
  EXPECT_TRUE(m.flags.greater);
}

}  // namespace
}  // namespace varpu::testing
