// The reference interpreter held to the machine's definition on its corners, so that
// it cannot agree with VARPU's executor by sharing a mistake: a register pushed
// after the pointer's increment, the frame of a call through FP, the flags after a
// division by zero, overflows of the stack and of arithmetic, the services, input
// that runs out, and addresses outside memory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/reference_machine.h"

namespace varpu::reference {
namespace {

using Cells = std::vector<std::pair<int, Word>>;

Word Op(int opcode, int fr, int mode, int ir, int addr) {
  const auto magnitude = static_cast<std::uint32_t>(std::abs(addr));
  return static_cast<Word>(
      static_cast<std::uint32_t>(opcode) << 24 | static_cast<std::uint32_t>(fr) << 21 |
      static_cast<std::uint32_t>(mode) << 19 | static_cast<std::uint32_t>(ir) << 16 | magnitude |
      (addr < 0 ? 0x8000u : 0u));
}

// Every field has its default, so that a case names only what it is about.
struct Case {
  const char* name = "";
  int at = 0;  // where the code goes and the run starts
  std::vector<Word> code = {};
  Cells registers = {};  // before the run
  Cells memory = {};
  std::vector<Word> input = {};
  long long maxSteps = 1;
  ReferenceEnd end = ReferenceEnd::StepLimit;
  const char* fault = "";
  Cells wantRegisters = {};
  Cells wantMemory = {};
  Word wantPc = -1;                 // -1: not checked
  const char* wantFlags = nullptr;  // greater, equal, less as "010"; null: not checked
  std::vector<Word> wantPrinted = {};
};

// gtest names a case by its name, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr int kPushr = 53, kCall = 49, kSvc = 112;

const Case kCases[] = {
    {.name = "PushrPushesItsPointerAfterTheIncrement",
     .code = {Op(kPushr, kSp, 0, 0, 0)},
     .registers = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {kSp, 200}},
     .wantRegisters = {{kSp, 207}},
     .wantMemory = {{201, 1}, {206, 6}, {207, 207}}},
    {.name = "PushrNearTheTopPushesThreeThenOverflows",
     .code = {Op(kPushr, kSp, 0, 0, 0)},
     .registers = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {kSp, 508}},
     .end = ReferenceEnd::Exception,
     .fault = "Pinon ylivuoto",
     .wantRegisters = {{kSp, 512}},
     .wantMemory = {{509, 10}, {510, 20}, {511, 30}}},
    {.name = "CallBuildsItsFrame",
     .at = 10,
     .code = {Op(kCall, kSp, 0, 0, 40)},
     .registers = {{kSp, 100}, {kFp, 50}},
     .wantRegisters = {{kSp, 102}, {kFp, 102}},
     .wantMemory = {{101, 11}, {102, 50}},
     .wantPc = 40},
    {.name = "CallThroughFpPushesFpAfterTheIncrement",
     .code = {Op(kCall, kFp, 0, 0, 40)},
     .registers = {{kFp, 100}},
     .wantRegisters = {{kFp, 102}},
     .wantMemory = {{101, 1}, {102, 102}},
     .wantPc = 40},
    {.name = "UnknownServiceAfterTheCallSequence",
     .code = {Op(kSvc, kSp, 0, 0, 99)},
     .registers = {{kSp, 100}, {kFp, 50}},
     .end = ReferenceEnd::Exception,
     .fault = "Tuntematon palvelupyyntö",
     .wantRegisters = {{kSp, 102}, {kFp, 102}},
     .wantMemory = {{101, 1}, {102, 50}},
     .wantPc = 99},
    {.name = "HaltByTheLowSixteenBitsLeavesTheFrame",
     .code = {Op(kSvc, kSp, 1, 0, 5)},
     .registers = {{kSp, 100}},
     .memory = {{5, 65536 + 11}},
     .end = ReferenceEnd::Halted,
     .wantRegisters = {{kSp, 102}},
     .wantPc = 65536 + 11},
    {.name = "DivisionByZeroKeepsTheRegisterAndSetsTheFlags",
     .code = {Op(20, 1, 0, 0, 0)},
     .end = ReferenceEnd::Exception,
     .fault = "Nollallajako",
     .wantRegisters = {{1, 0}},
     .wantPc = 1,
     .wantFlags = "010"},
    {.name = "OverflowKeepsTheWrappedSum",
     .code = {Op(17, 1, 0, 0, 1)},
     .registers = {{1, 2147483647}},
     .end = ReferenceEnd::Exception,
     .fault = "Ylivuoto",
     .wantRegisters = {{1, -2147483647 - 1}},
     .wantFlags = "001"},
    {.name = "ReadWithoutANumberEndsTheRunWritingNothing",
     .code = {Op(51, kSp, 0, 0, 30), Op(kSvc, kSp, 0, 0, 12), Op(2, 1, 0, 0, 5)},
     .registers = {{kSp, 100}},
     .memory = {{30, 77}},
     .maxSteps = 3,
     .end = ReferenceEnd::InputEnded,
     .wantRegisters = {{kSp, 103}, {kFp, 103}},
     .wantMemory = {{30, 77}},
     .wantPc = 12},
    {.name = "InWithoutANumberKeepsTheRegister",
     .code = {Op(3, 2, 0, 0, 1)},
     .registers = {{2, 5}},
     .end = ReferenceEnd::InputEnded,
     .wantRegisters = {{2, 5}},
     .wantPc = 1},
    {.name = "TimeFillsTheCellsPushedLastToFirst",
     .code = {Op(51, kSp, 0, 0, 40), Op(51, kSp, 0, 0, 41), Op(51, kSp, 0, 0, 42),
              Op(kSvc, kSp, 0, 0, 14)},
     .registers = {{kSp, 100}},
     .maxSteps = 4,
     .wantRegisters = {{kSp, 100}},
     .wantMemory = {{40, 13}, {41, 5}, {42, 9}},
     .wantPc = 4},
    {.name = "TimeReadsEachTargetAfterTheWritesBeforeIt",
     .code = {Op(51, kSp, 0, 0, 40), Op(51, kSp, 0, 0, 41), Op(51, kSp, 0, 0, 102),
              Op(kSvc, kSp, 0, 0, 14)},
     .registers = {{kSp, 100}},
     .maxSteps = 4,
     .wantMemory = {{102, 9}, {9, 5}, {41, 0}, {40, 13}}},  // 102 holds the minutes' target
    {.name = "InAndWriteTakeAndPrint",
     .code = {Op(3, 2, 0, 0, 1), Op(51, kSp, 0, 2, 0), Op(kSvc, kSp, 0, 0, 13), Op(4, 2, 0, 0, 0)},
     .registers = {{kSp, 100}},
     .input = {-42},
     .maxSteps = 4,
     .wantRegisters = {{2, -42}, {kSp, 100}},
     .wantPrinted = {-42, -42}},
    {.name = "PopBelowMemory",
     .code = {Op(52, kSp, 0, 3, 0)},
     .registers = {{3, 4}, {kSp, -1}},
     .end = ReferenceEnd::Exception,
     .fault = "Virheellinen muistiosoite: -1",
     .wantRegisters = {{3, 4}, {kSp, -1}}},
    {.name = "JumpOutOfMemoryFailsAtTheNextFetch",
     .code = {Op(32, 0, 0, 0, 512)},
     .maxSteps = 2,
     .end = ReferenceEnd::Exception,
     .fault = "Virheellinen muistiosoite: 512",
     .wantPc = 512},
};

class ReferenceCorner : public ::testing::TestWithParam<Case> {};

TEST_P(ReferenceCorner, EndsAsTheMachineIsDefined) {
  const Case& c = GetParam();
  ReferenceMachine m;
  for (std::size_t k = 0; k < c.code.size(); ++k)
    m.memory[static_cast<std::size_t>(c.at) + k] = c.code[k];
  for (const auto& [a, v] : c.memory) m.memory[static_cast<std::size_t>(a)] = v;
  for (const auto& [r, v] : c.registers) m.registers[static_cast<std::size_t>(r)] = v;
  m.pc = c.at;
  ReferenceDevices devices;
  devices.input = c.input;
  devices.clock = {2024, 5, 17, 13, 5, 9};
  const ReferenceRun run = RunReference(m, devices, c.maxSteps);
  EXPECT_EQ(run.end, c.end);
  EXPECT_EQ(FaultText(run), c.fault);
  for (const auto& [r, v] : c.wantRegisters)
    EXPECT_EQ(m.registers[static_cast<std::size_t>(r)], v) << "R" << r;
  for (const auto& [a, v] : c.wantMemory)
    EXPECT_EQ(m.memory[static_cast<std::size_t>(a)], v) << "memory " << a;
  if (c.wantPc >= 0) {
    EXPECT_EQ(m.pc, c.wantPc);
  }
  const std::string flags = {m.greater ? '1' : '0', m.equal ? '1' : '0', m.less ? '1' : '0'};
  if (c.wantFlags != nullptr) {
    EXPECT_EQ(flags, c.wantFlags);
  }
  EXPECT_EQ(devices.printed, c.wantPrinted);
}

INSTANTIATE_TEST_SUITE_P(Corners, ReferenceCorner, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace varpu::reference
