#pragma once
// Running the varpu binary under a time limit, as another user when asked, with
// its peak memory; fresh scratch directories for the files it is given.

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/varpu_process.h"

namespace varpu::robustness {

using ChildResult = app_testing::ProcessResult;
using Scratch = varpu::testing::TempDir;
using varpu::testing::ReadAll;

struct ChildOptions {
  std::string stdinText;
  std::string cwd;
  int timeoutMs = 60'000;
  bool asNobody = false;  // through setpriv, as user and group 65534 without groups
};

// Runs VARPU_BINARY with args.
ChildResult RunVarpuChild(const std::vector<std::string>& args, const ChildOptions& options = {});
// Runs any program (argv[0] by path or PATH).
ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Whether setpriv is there to drop to an unprivileged user who can run the program.
bool CanRunAsNobody();

// Runs the test in progress once more, alone, in its own test program as the
// unprivileged user: for a test whose point the superuser would miss. Whether it
// ran there and passed.
bool PassesAsNobody();

// A sanitizer or library assertion report in a child's standard error.
bool HasSanitizerReport(const std::string& err);

}  // namespace varpu::robustness
