/*
 * Executes single stack instructions with Step and checks registers, memory, listing text and the
 * order of the drawing calls. The pointer register holds the address of the topmost used cell: a
 * push raises it and then writes, a pop reads and then lowers it. The error tests rely on this
 * order, since it decides what the pointer holds when an exception stops the instruction. The last
 * tests cover the instructions that save and restore R0 to R6 in one step, and how often they
 * pause.
 */
#include "common/cp437_literal.h"
#include "machine/machine_fixture.h"

namespace varpu::testing {
namespace {

using enum Opcode;
using Calls = std::vector<std::string>;

TEST_F(MachineTest, PushStoresAboveThePointerInDisplayOrder) {
  R[6] = 100;
  Step(Op(PUSH, 6, 0, 0, 42));
  EXPECT_EQ(R[6], 101);
  EXPECT_EQ(m.memory[101], 42);
  EXPECT_EQ(session.source.lines[101], "42");
  // The outer box calls span the whole instruction, while the inner pair marks the pointer's
  // increment, which is shown before the cell is written.
  EXPECT_EQ(screen.calls,
            (Calls{"box 6 hi", "box 6 hi", "box 6 lo", "cell 101 written", "box 6 lo"}));
}

TEST_F(MachineTest, PushAtTheTopOverflowsWithoutWriting) {
  R[6] = 511;
  m.memory[511] = 3;
  Step(Op(PUSH, 6, 0, 0, 42));
  // The pointer keeps its raised value after the overflow; only the write is left out.
  EXPECT_EQ(R[6], 512);
  EXPECT_EQ(m.memory[511], 3);
  EXPECT_EQ(screen.calls,
            (Calls{"box 6 hi", "box 6 hi", ExceptionBox("Pinon ylivuoto"), "box 6 lo"}));
}

// The pointer rises before the address is checked, so the box names -4 and not -5.
TEST_F(MachineTest, PushWithANegativePointerIsAnAddressError) {
  R[6] = -5;
  Step(Op(PUSH, 6, 0, 0, 42));
  EXPECT_EQ(R[6], -4);
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Virheellinen muistiosoite: -4")});
}

// The target is the register in the index field, here R3. Its value is loaded before the cell is
// released and the pointer drops to 100.
TEST_F(MachineTest, PopReadsIntoTheIndexRegisterThenReleasesTheCell) {
  R[6] = 101;
  m.memory[101] = -9;
  Step(Op(POP, 6, 0, 3, 0));
  EXPECT_EQ(R[3], -9);
  EXPECT_EQ(R[6], 100);
  EXPECT_EQ(m.commentText, "Indeksointi R3. Suora rekisteriosoitus: kohde R3.");
  EXPECT_EQ(screen.calls, (Calls{"box 6 hi", "box 3 hi", "box 3 lo", "cell 101 released",
                                 "box 6 hi", "box 6 lo", "box 6 lo"}));
}

// A pop checks the address before it changes anything, so both registers keep their values, unlike
// a push, which has already moved the pointer.
TEST_F(MachineTest, PopBelowMemoryIsAnAddressError) {
  R[6] = -1;
  R[3] = 4;
  Step(Op(POP, 6, 0, 3, 0));
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Virheellinen muistiosoite: -1")});
  EXPECT_EQ(R[3], 4);
  EXPECT_EQ(R[6], -1);
}

// R0 to R2 fill cells 509 to 511. The push of R3 raises SP to 512 and fails, and the remaining
// registers are not tried, hence a single box.
TEST_F(MachineTest, PushrNearTheTopPushesThreeThenOverflowsOnce) {
  for (int i = 0; i < 6; ++i) R[i] = 10 * (i + 1);
  R[6] = 508;
  Step(Op(PUSHR, 6));
  EXPECT_EQ(m.memory[509], 10);
  EXPECT_EQ(m.memory[510], 20);
  EXPECT_EQ(m.memory[511], 30);
  EXPECT_EQ(session.source.lines[511], "30");
  EXPECT_EQ(R[6], 512);
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Pinon ylivuoto")});
  EXPECT_EQ(screen.Only("cell"),
            (Calls{"cell 509 written", "cell 510 written", "cell 511 written"}));
}

TEST_F(MachineTest, PushrThenPoprRestoresEveryRegisterAndSp) {
  const MachineWord saved[] = {1, -2, 3, -4, 5, -6};
  for (int i = 0; i < 6; ++i) R[i] = saved[i];
  R[6] = 200;
  R[7] = 77;
  Step(Op(PUSHR, 6));
  EXPECT_EQ(R[6], 207);
  EXPECT_EQ(m.memory[207], 207);  // SP pushes its own, already incremented value
  EXPECT_EQ(screen.Only("cell"),
            (Calls{"cell 201 written", "cell 202 written", "cell 203 written", "cell 204 written",
                   "cell 205 written", "cell 206 written", "cell 207 written"}));
  // Cleared registers make the restored values visible, and the cleared call list leaves only the
  // cells released by POPR.
  for (int i = 0; i < 6; ++i) R[i] = 0;
  screen.calls.clear();
  Step(Op(POPR, 6));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(R[i], saved[i]) << i;
  // R6 is popped first and gets 207, the value SP already has, so the pops carry on down from 206
  // to 201 and end at 200.
  EXPECT_EQ(R[6], 200);
  EXPECT_EQ(R[7], 77);
  EXPECT_EQ(screen.Only("cell").front(), "cell 207 released");
  EXPECT_EQ(screen.Only("cell").back(), "cell 201 released");
  EXPECT_EQ(m.commentText, "Indeksointi R0. Osoiteosa merkityksetön."_cp437);
}

// The pointer register is itself one of the targets, so a popped value redirects the pops after
// it. Had memory[0] held 20, the next pop would have read address 19.
TEST_F(MachineTest, PoprStopsAtThePointerLeavingMemory) {
  m.pc = 10;
  R[5] = 1;  // fr = 5: R6 pops from address 1, R5 from address 0, then R4 from -1
  m.memory[1] = 10;
  m.memory[0] = 0;
  R[4] = 44;
  Step(Op(POPR, 5));
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Virheellinen muistiosoite: -1")});
  EXPECT_EQ(R[6], 10);
  EXPECT_EQ(R[5], -1);  // the pop into R5 read 0, then the pointer decrement went on from it
  EXPECT_EQ(R[4], 44);
}

// At speed 0 every highlight pauses once: in the box with commentary off, in
// StepPause with commentary on.
TEST_F(MachineTest, PushrPausesFourteenTimesPlusTheFirstHighlight) {
  struct Case {
    bool commentary;
    int speed;
    int pauses;
    int ms;
  };
  // Seven pushes with two pauses each make 14, and the opening highlight adds one only without
  // commentary. Speed 9 makes no delay call at all, not one of 0 ms.
  const Case cases[] = {{false, 0, 15, 1800},
                        {true, 0, 14, 1800},
                        {false, 8, 15, 200},
                        {false, 9, 0, 0},
                        {true, 9, 0, 0}};
  for (const auto& c : cases) {
    Fresh();
    session.settings.commentary = c.commentary;
    session.settings.speed = c.speed;
    R[6] = 100;
    Step(Op(PUSHR, 6));
    EXPECT_EQ(screen.Count("delay"), c.pauses) << c.commentary << " " << c.speed;
    // Without pauses the list is empty, and front() on an empty vector is undefined.
    if (c.pauses > 0) {
      EXPECT_EQ(screen.Only("delay").front(), "delay " + IntToText(c.ms));
    }
    EXPECT_EQ(screen.Count("comment"), c.commentary ? 1 : 0);
  }
}

}  // namespace
}  // namespace varpu::testing
