#pragma once
// varpu --run FILE --json: one JSON object for the run on standard output in place
// of the printed numbers and the messages:
//   {"file": …, "outputs": [12, …], "end": "halt", "steps": 57, "messages": […]}
// "end" is halt, translation-failed, exception, step-limit, input-ended, bad-input
// or cannot-read. The numbers are written as they are printed, so a long run
// needs no memory for them.

#include <istream>
#include <ostream>

#include "app/command_line.h"

namespace varpu::app {

// Returns the exit status of --run (74 when out cannot be written). The trace, when
// asked for, goes to err.
int RunBatchJson(const CommandLine& commandLine, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace varpu::app
