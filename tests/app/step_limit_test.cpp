// The default step limit of --run: an endless loop ends with a message of its own,
// and --max-steps 0 lets a long run go on to its end.

#include <gtest/gtest.h>

#include <string>

#include "support/varpu_process.h"

namespace varpu::app {
namespace {

using app_testing::RunVarpu;
using app_testing::TempDir;

TEST(StepLimitTest, RunStopsAnEndlessLoopAfterAHundredMillionSteps) {
  TempDir dir;
  const auto r = RunVarpu({"--run", dir.Write("LOOP.ASM", "L JUMP L\n")});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Askelraja 100000000 saavutettiin, suoritus keskeytettiin.\n");
}

TEST(StepLimitTest, MaxStepsZeroRunsPastTheDefaultToTheEnd) {
  TempDir dir;
  // 3 steps a round, 33,333,340 rounds: just past the default limit.
  const std::string program = dir.Write("LONG.ASM",
                                        "L ADD R1, =1\n  COMP R1, N\n  JLES L\n  OUT R1, =CRT\n"
                                        "  SVC SP, =HALT\nN DC 33333340\n");
  const auto limited = RunVarpu({"--run", program});
  EXPECT_EQ(limited.status, 3);
  const auto r = RunVarpu({"--run", program, "--max-steps", "0"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "33333340\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace varpu::app
