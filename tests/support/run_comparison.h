#pragma once
// One program run by the reference interpreter and by every way of driving VARPU's
// run loop, and the first difference between them: the end and its exception, the
// step count, PC, the flags, the registers, every memory word and listing text, the
// stack's high-water mark, and the numbers read and printed. The differential test
// and its fuzz target share it.

#include <string>

#include "support/random_program.h"
#include "support/reference_machine.h"

namespace varpu::testing {

// What both sides are given besides the program.
struct ComparisonSetting {
  reference::ReferenceClock clock{2024, 2, 29, 13, 5, 9};
  long long maxSteps = 2'000;
};

// How a run ended, as both sides name it.
const char* EndName(reference::ReferenceEnd end);

// Runs the program on the reference once and on every path of kExecutorPaths;
// returns the first difference, named with its path, or nothing. `run` receives
// how the reference's run went.
std::string DifferenceOnAnyPath(const RandomProgram& program, const ComparisonSetting& setting,
                                reference::ReferenceRun& run);

}  // namespace varpu::testing
