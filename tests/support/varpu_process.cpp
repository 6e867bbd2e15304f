/*
 * Starts child processes for tests, either run to their end with the output collected or left in
 * the background under an object that ends them. The foreground calls lead to RunProcess, which
 * connects the child to files in a temporary directory, waits under a deadline and reads the files
 * afterwards. With files instead of pipes, a child with much output cannot block on a full pipe
 * while the parent only waits.
 */
#include "support/varpu_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace varpu::app_testing {

namespace {
// Runs in the child between fork and exec. _exit skips the exit handlers and buffered output
// copied from the parent, and 127 reaches the waiting parent as the exit status.
void RedirectOrDie(const std::string& path, int flags, int target) {
  const int fd = ::open(path.c_str(), flags, 0600);
  if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(127);
  ::close(fd);
}
}  // namespace

ProcessResult RunVarpu(const std::vector<std::string>& args, const std::string& stdinText,
                       const std::string& cwd, const std::map<std::string, std::string>& env) {
  std::vector<std::string> argv = {VARPU_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, stdinText, cwd, env);
}

namespace {
long NowMs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000L + ts.tv_nsec / 1'000'000L;
}

// Waits for the child, killing it at the deadline; fills status and peak memory.
void WaitWithDeadline(pid_t pid, int timeoutMs, ProcessResult& result) {
  const long deadline = NowMs() + timeoutMs;
  int wstatus = 0;
  rusage usage{};
  for (;;) {
    // WNOHANG makes wait4 return 0 while the child runs; unlike waitpid it also gives this child's
    // resource use.
    const pid_t done = ::wait4(pid, &wstatus, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return;
    // The second wait4 blocks until the killed child is reaped, so status and peak memory are
    // filled here too. A child that ended just before the kill keeps its own exit status, with
    // timedOut set.
    if (NowMs() > deadline) {
      result.timedOut = true;
      ::kill(pid, SIGKILL);
      ::wait4(pid, &wstatus, 0, &usage);
      break;
    }
    ::usleep(2000);
  }
  result.peakRssKb = usage.ru_maxrss;
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
}
}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& command, const RunOptions& options) {
  TempDir io;
  if (options.outputsOpenToAll) ::chmod(io.path().c_str(), 0777);
  const std::string inPath = io.Write("stdin", options.stdinText);
  const std::string outPath = io / "stdout";
  const std::string errPath = io / "stderr";
  std::vector<std::string> argv = command;
  std::vector<char*> cargv;
  // The pointers lead into argv's strings, so argv must stay unchanged until exec; the null
  // pointer ends the list.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    RedirectOrDie(inPath, O_RDONLY, 0);
    RedirectOrDie(outPath, O_WRONLY | O_CREAT | O_TRUNC, 1);
    RedirectOrDie(errPath, O_WRONLY | O_CREAT | O_TRUNC, 2);
    if (options.outputsOpenToAll) {
      ::chmod(inPath.c_str(), 0644);
      ::chmod(outPath.c_str(), 0666);
      ::chmod(errPath.c_str(), 0666);
    }
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(127);
    // Set before execvp, which searches the PATH given here.
    for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
    ::execvp(cargv[0], cargv.data());
    ::_exit(127);
  }
  ProcessResult result;
  if (pid > 0) WaitWithDeadline(pid, options.timeoutMs, result);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

ProcessResult RunCommand(const std::vector<std::string>& command, const std::string& stdinText,
                         const std::string& cwd, const std::map<std::string, std::string>& env) {
  return RunProcess(command, {.stdinText = stdinText, .cwd = cwd, .env = env});
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& command,
                                     const std::map<std::string, std::string>& env,
                                     const std::string& cwd, int extraFd) {
  std::vector<std::string> argv = command;
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    RedirectOrDie("/dev/null", O_RDONLY, 0);
    RedirectOrDie("/dev/null", O_WRONLY, 1);
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    // Descriptors inherited from the test would stay open in the child, and a pipe's reader would
    // see no end of input while the child held the write end.
    for (int fd = 3; fd < 256; ++fd)
      if (fd != extraFd) ::close(fd);
    ::execvp(cargv[0], cargv.data());
    ::_exit(127);
  }
}

BackgroundProcess::~BackgroundProcess() {
  // A process already waited for is not signalled, since its pid may belong to another by then.
  if (pid_ > 0 && !finished_) {
    ::kill(pid_, SIGTERM);
    WaitForExit(5000);  // kills it outright when it does not end
  }
}

int BackgroundProcess::WaitForExit(int timeoutMs) {
  if (pid_ <= 0) return -1;
  // With timeoutMs 50 the polls come at 0, 20, 40 and 60, and the kill follows the last.
  for (int waited = 0;; waited += 20) {
    int wstatus = 0;
    const pid_t done = ::waitpid(pid_, &wstatus, WNOHANG);
    if (done == pid_) {
      finished_ = true;
      return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    if (done < 0 || waited >= timeoutMs) break;
    ::usleep(20000);
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  finished_ = true;
  return -1;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The text "a\r\n\r\nb\r\n" gives "a", "" and "b": blank lines stay, and the final line end
    // adds none.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace varpu::app_testing
