#pragma once
// Running the varpu binary as a user would, with files in a fresh directory.

#include <map>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace varpu::app_testing {

struct ProcessResult {
  int status = -1;        // the exit status, or -1 when a signal ended it
  int signal = 0;         // the signal that ended it, 0 when it exited
  bool timedOut = false;  // killed at the time limit
  long peakRssKb = 0;     // its maximum resident set size
  std::string out;
  std::string err;
};

struct RunOptions {
  std::string stdinText;
  std::string cwd;                         // empty: the test's own
  std::map<std::string, std::string> env;  // added to the environment
  int timeoutMs = 120'000;                 // killed after this
  bool outputsOpenToAll = false;           // for a child that runs as another user
};

using TempDir = varpu::testing::TempDir;
using varpu::testing::ReadAll;

// Runs a program (argv[0] by path or PATH) to its end, or to the time limit.
ProcessResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options);

// The same with the usual options.
ProcessResult RunCommand(const std::vector<std::string>& argv, const std::string& stdinText = "",
                         const std::string& cwd = "",
                         const std::map<std::string, std::string>& env = {});

// A program running beside the test; killed when it is still running at the end.
class BackgroundProcess {
 public:
  BackgroundProcess(const std::vector<std::string>& argv,
                    const std::map<std::string, std::string>& env = {}, const std::string& cwd = "",
                    int extraFd = -1);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The exit status once it ends within timeoutMs; -1 when it had to be killed.
  int WaitForExit(int timeoutMs);

 private:
  int pid_ = -1;
  bool finished_ = false;
};

// Runs the binary with args, stdinText as its standard input, in directory cwd
// (when not empty), with the extra environment variables added.
ProcessResult RunVarpu(const std::vector<std::string>& args, const std::string& stdinText = "",
                       const std::string& cwd = "",
                       const std::map<std::string, std::string>& env = {});

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace varpu::app_testing
