#pragma once
// Running the varpu binary under a time limit, as another user when asked, with
// its peak memory, and fresh scratch directories for the files it is given.

#include <string>
#include <vector>

namespace varpu::robustness {

struct ChildResult {
  int status = -1;        // the exit status, or -1 when a signal ended it
  int signal = 0;         // the signal that ended it, 0 when it exited
  bool timedOut = false;  // killed at the time limit
  long peakRssKb = 0;     // the child's maximum resident set size
  std::string out, err;
};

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

// A sanitizer or library assertion report in a child's standard error.
bool HasSanitizerReport(const std::string& err);

class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const;
  // Lets everyone into the directory (for a child running as nobody).
  void OpenToAll() const;

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);

}  // namespace varpu::robustness
