/*
 * Checks CALL and EXIT one instruction at a time: how the two-cell frame is built and removed, and
 * what is left when either stops midway. CALL pushes the return address, then the old FP, and
 * leaves SP and FP both on that saved FP. EXIT goes the other way and then lowers SP by its
 * operand, the parameter count. Normal EXIT tests need CallFromTen first; the failing ones set the
 * pointers by hand.
 */
#include "machine/machine_fixture.h"

namespace varpu::testing {
namespace {

using enum Opcode;
using Calls = std::vector<std::string>;

class CallTest : public MachineTest {
 protected:
  // CALL SP, 40 at address 10 with SP = 100 and FP = 50.
  void CallFromTen() {
    R[6] = 100;
    R[7] = 50;
    m.pc = 10;
    Step(Op(CALL, 6, 0, 0, 40));
  }
};

TEST_F(CallTest, CallBuildsTheFrameInDisplayOrder) {
  CallFromTen();
  EXPECT_EQ(m.memory[101], 11);
  EXPECT_EQ(m.memory[102], 50);
  EXPECT_EQ(session.source.lines[101], "11");
  EXPECT_EQ(session.source.lines[102], "50");
  EXPECT_EQ(R[6], 102);
  EXPECT_EQ(R[7], 102);
  EXPECT_EQ(m.pc, 40);
  // The first and last box 6 entries enclose the instruction; between them each push lights SP
  // before its cell is shown.
  EXPECT_EQ(screen.calls,
            (Calls{"box 6 hi", "box 6 hi", "box 6 lo", "cell 101 written", "box 6 hi", "box 6 lo",
                   "box 7 hi", "box 7 lo", "cell 102 written", "box 6 lo"}));
}

TEST_F(CallTest, ExitRemovesTheFrameAndTheParameters) {
  CallFromTen();
  screen.calls.clear();
  Step(Op(EXIT, 6, 0, 0, 2));
  EXPECT_EQ(R[7], 50);
  EXPECT_EQ(m.pc, 11);
  EXPECT_EQ(R[6], 98);
  // The frame cells go with one SP change each, but the two parameters go together: SP drops from
  // 100 to 98, then cells 100 and 99 are released.
  EXPECT_EQ(screen.calls,
            (Calls{"box 6 hi", "box 6 hi", "box 6 lo", "box 7 hi", "box 7 lo", "box 6 hi",
                   "box 6 lo", "cell 102 released", "box 6 hi", "box 6 lo", "cell 101 released",
                   "box 6 hi", "box 6 lo", "cell 100 released", "cell 99 released", "box 6 lo"}));
}

TEST_F(CallTest, ExitReleasesTheLocalAreaAndPausesOnceMoreInCommentaryMode) {
  CallFromTen();
  R[6] = 105;  // three locals above the frame
  screen.calls.clear();
  session.settings.commentary = true;
  session.settings.speed = 0;
  Step(Op(EXIT, 6, 0, 0, 0));
  EXPECT_EQ(R[6], 100);
  EXPECT_EQ(screen.Only("cell"),
            (Calls{"cell 105 released", "cell 104 released", "cell 103 released",
                   "cell 102 released", "cell 101 released"}));
  EXPECT_EQ(screen.Count("delay"), 6);
}

TEST_F(CallTest, ExitCountIsTheLowEightBits) {
  // 255 + 512 is 767, whose low byte is 255, so SP ends at -155 and the run still goes on.
  for (const auto& [operand, sp] : {std::pair{256, 100}, {257, 99}, {255 + 512, 100 - 255}}) {
    Fresh();
    CallFromTen();
    R[2] = operand;
    Step(Op(EXIT, 6, 0, 2, 0));
    EXPECT_EQ(R[6], sp) << operand;
    EXPECT_FALSE(m.runStopped());
  }
}

// The return address fits in cell 511, the last one; the old FP would need 512, so FP keeps 3 and
// PC stays at 11 instead of jumping.
TEST_F(CallTest, CallAtTheTopPushesTheReturnAddressThenOverflows) {
  R[6] = 510;
  R[7] = 3;
  m.pc = 10;
  Step(Op(CALL, 6, 0, 0, 40));
  EXPECT_EQ(m.memory[511], 11);
  EXPECT_EQ(R[6], 512);
  EXPECT_EQ(R[7], 3);
  EXPECT_EQ(m.pc, 11);
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Pinon ylivuoto")});
}

// Frame and return cells outside memory stop the return at once; a wild stack
// pointer refreshes only lines that exist.
TEST_F(CallTest, ExitWithAFrameOutsideMemoryStopsAtTheBadCell) {
  struct Case {
    MachineWord sp, fp, savedFp;
    const char* address;
    MachineWord spAfter;
  };
  const Case cases[] = {
      {5, 600, 0, "600", 600},
      {2000000000, 0, 9, "-1", -1},  // FP cell 0 is fine, the return address cell is not
  };
  for (const auto& c : cases) {
    Fresh();
    // Step writes the instruction at PC, so PC must be off 0, where the second row has its saved
    // FP.
    m.pc = 10;
    R[6] = c.sp;
    R[7] = c.fp;
    m.memory[0] = c.savedFp;
    Step(Op(EXIT, 6, 0, 0, 0));
    EXPECT_EQ(Exceptions(),
              Calls{ExceptionBox(std::string("Virheellinen muistiosoite: ") + c.address)});
    EXPECT_EQ(R[6], c.spAfter);
    for (const auto& cell : screen.Only("cell")) {
      const int a = std::stoi(cell.substr(5));
      EXPECT_TRUE(a >= 0 && a <= 511) << cell;
    }
  }
  // Fresh clears the record for each row, so this counts the second row alone.
  EXPECT_EQ(screen.Count("cell"), 512);  // 511 down to 1 released, then cell 0 popped
}

}  // namespace
}  // namespace varpu::testing
