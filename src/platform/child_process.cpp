#include "platform/child_process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace varpu::platform {

namespace {
// Whether the program may be started, checked before spawning because some
// C libraries report a failed exec only as the child's exit status 127.
int CheckStartable(const std::string& path) {
  if (path.empty()) return ENOENT;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EACCES;
  if (::access(path.c_str(), X_OK) != 0) return errno;
  return 0;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}
}  // namespace

ChildOutcome RunChildProgram(const std::vector<std::string>& argv) {
  ChildOutcome outcome;
  if (argv.empty()) {
    outcome.startError = ENOENT;
    return outcome;
  }
  outcome.startError = CheckStartable(argv[0]);
  if (outcome.startError != 0) return outcome;

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  outcome.startError = ::posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ);
  if (outcome.startError != 0) return outcome;
  outcome.exitStatus = WaitFor(pid);
  return outcome;
}

}  // namespace varpu::platform
