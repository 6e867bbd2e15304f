#include "child_run.h"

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

namespace varpu::robustness {

namespace {

void RedirectOrDie(const std::string& path, int flags, int target) {
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(127);
  ::close(fd);
}

long NowMs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000L + ts.tv_nsec / 1'000'000L;
}

// Waits for the child, killing it at the deadline; fills status and peak memory.
void WaitWithDeadline(pid_t pid, int timeoutMs, ChildResult& result) {
  const long deadline = NowMs() + timeoutMs;
  int wstatus = 0;
  rusage usage{};
  for (;;) {
    const pid_t done = ::wait4(pid, &wstatus, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return;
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

ChildResult RunChild(const std::vector<std::string>& command, const ChildOptions& options) {
  Scratch io;
  io.OpenToAll();
  const std::string inPath = io.Write("stdin", options.stdinText);
  const std::string outPath = io / "stdout";
  const std::string errPath = io / "stderr";
  std::vector<std::string> argv;
  if (options.asNobody)
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  argv.insert(argv.end(), command.begin(), command.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    RedirectOrDie(inPath, O_RDONLY, 0);
    RedirectOrDie(outPath, O_WRONLY | O_CREAT | O_TRUNC, 1);
    RedirectOrDie(errPath, O_WRONLY | O_CREAT | O_TRUNC, 2);
    ::chmod(outPath.c_str(), 0666);
    ::chmod(errPath.c_str(), 0666);
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(127);
    ::execvp(cargv[0], cargv.data());
    ::_exit(127);
  }
  ChildResult result;
  if (pid > 0) WaitWithDeadline(pid, options.timeoutMs, result);
  result.out = ReadWholeFile(outPath);
  result.err = ReadWholeFile(errPath);
  return result;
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
    bool found = false;
    for (const char* path : {"/usr/bin/setpriv", "/bin/setpriv", "/usr/sbin/setpriv", "/sbin/setpriv"})
      found = found || ::access(path, X_OK) == 0;
    if (!found) return false;
    const ChildOptions options{.stdinText = {}, .cwd = "/", .timeoutMs = 60'000, .asNobody = true};
    return RunVarpuChild({"--version"}, options).status == 0;
  }();
  return usable;
}

bool HasSanitizerReport(const std::string& err) {
  return err.find("Sanitizer") != std::string::npos || err.find("runtime error") != std::string::npos ||
         err.find("Assertion") != std::string::npos;
}

Scratch::Scratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varpu-robust-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

Scratch::~Scratch() {
  std::error_code ignored;
  // A test may have taken rights away; give them back so that everything goes.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string Scratch::Write(const std::string& name, const std::string& bytes) const {
  const std::string file = *this / name;
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

void Scratch::OpenToAll() const { ::chmod(path_.c_str(), 0777); }

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace varpu::robustness
