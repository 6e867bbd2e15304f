#pragma once
// Running a child program by its path, without a shell and without PATH search.

#include <string>
#include <vector>

namespace varpu::platform {

struct ChildOutcome {
  int startError = 0;  // errno of a failed start, 0 when the child ran
  int exitStatus = 0;  // the child's exit status, or 128 + signal
};

// Starts argv[0] with exactly these arguments and waits for it to end. A program
// that does not exist or may not be run fails to start, with ENOENT or EACCES.
ChildOutcome RunChildProgram(const std::vector<std::string>& argv);

}  // namespace varpu::platform
