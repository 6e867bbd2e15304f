/*
 * Builds command lines for child processes and hands them to app_testing::RunProcess, which runs
 * them and returns the result. RunVarpuChild goes through RunChild, where the asNobody option puts
 * setpriv in front of the command. CanRunAsNobody tries that route out, and PassesAsNobody uses it
 * to start the current test program again for a single test.
 */
#include "support/child_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace varpu::robustness {

ChildResult RunChild(const std::vector<std::string>& command, const ChildOptions& options) {
  std::vector<std::string> argv;
  // The closing "--" ends setpriv's own options, so dashed arguments such as --version reach the
  // command.
  if (options.asNobody)
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  argv.insert(argv.end(), command.begin(), command.end());
  return app_testing::RunProcess(argv, {.stdinText = options.stdinText,
                                        .cwd = options.cwd,
                                        .env = {},
                                        .timeoutMs = options.timeoutMs,
                                        .outputsOpenToAll = options.asNobody});
}

ChildResult RunVarpuChild(const std::vector<std::string>& args, const ChildOptions& options) {
  std::vector<std::string> argv = {VARPU_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunChild(argv, options);
}

bool CanRunAsNobody() {
  // setpriv must be there, and the user must reach the built program (a checkout
  // under a private home directory would keep it out).
  static const bool usable = [] {
    // Runs on the first call only; the static keeps the answer for the rest of the process.
    bool found = false;
    for (const char* path :
         {"/usr/bin/setpriv", "/bin/setpriv", "/usr/sbin/setpriv", "/sbin/setpriv"})
      found = found || ::access(path, X_OK) == 0;
    if (!found) return false;
    // The root directory, since the unprivileged user may be unable to enter the current one.
    const ChildOptions options{.stdinText = {}, .cwd = "/", .timeoutMs = 60'000, .asNobody = true};
    return RunVarpuChild({"--version"}, options).status == 0;
  }();
  return usable;
}

bool PassesAsNobody() {
  // Null outside a running test, so call this from a test body.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  // Resolved here because in the child the link would name setpriv.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const ChildOptions options{.stdinText = {}, .cwd = "/", .timeoutMs = 60'000, .asNobody = true};
  const ChildResult child = RunChild({self, filter}, options);
  // A filter that matched nothing passes too; the test must have run.
  return child.status == 0 && child.out.find("[  PASSED  ] 1 test.") != std::string::npos;
}

bool HasSanitizerReport(const std::string& err) {
  // Undefined-behaviour reports say "runtime error" and may lack the word "Sanitizer".
  return err.find("Sanitizer") != std::string::npos ||
         err.find("runtime error") != std::string::npos ||
         err.find("Assertion") != std::string::npos;
}

}  // namespace varpu::robustness
