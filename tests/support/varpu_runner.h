#pragma once
// VARPU's side of the differential comparison: a random program run by the
// machine's own run loop, driven the way one of its callers drives it. Everything
// that touches the run's ports (dialogs, devices, step view, tracer) lives in
// varpu_runner.cpp.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "machine/session.h"
#include "support/random_program.h"
#include "support/reference_machine.h"

namespace varpu::testing {

// One way of driving the run loop.
struct ExecutorPath {
  const char* name;
  bool drawsSteps;  // a step view: register boxes, pauses, cells and code lines
  bool commentary;  // commentary mode: the sentence, the popup and the waits around a step
  bool lineByLine;  // the wait after every instruction
  bool traced;      // a tracer, as --trace has: the sentence built, every step seen
  int speed;
};

// Every way of driving the run loop that the differential test and its fuzz target
// try; a new way of running steps is one more row.
inline constexpr ExecutorPath kExecutorPaths[] = {
    {"Lean", false, false, false, false, 9},      // varpu --run: nothing drawn, steps unwatched
    {"Traced", false, false, false, true, 9},     // --trace: the sentence, every step seen
    {"Commentary", true, true, false, false, 9},  // the window: popup and waits, boxes drawn
    {"LineByLine", true, true, true, false, 0},   // the same, waiting after each line, pausing
};

struct VarpuRun {
  std::unique_ptr<Session> session;  // the machine and the listing as the run left them
  std::string end;                   // "HALT", "exception", "input ended", "step limit", ...
  std::string exceptionMessage;      // the exception's box, in UTF-8
  long long steps = 0;
  std::vector<MachineWord> printed;
  std::size_t taken = 0;  // numbers of the program's input read
};

// The program as translation would leave it, run from address 0 until it ends or
// has executed maxSteps instructions.
VarpuRun RunOnVarpu(const RandomProgram& program, const ExecutorPath& path,
                    const reference::ReferenceClock& clock, long long maxSteps);

}  // namespace varpu::testing
