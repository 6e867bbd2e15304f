/*
 * Starts child processes for the tests and gives them throwaway directories. A varpu run gets the
 * binary's path put in front and goes through the general runner, which may add a setpriv prefix
 * before handing over to RunProcess. The check for the unprivileged user probes that same path, so
 * it tests what later runs rely on.
 */
#include "child_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/varpu_process.h"

namespace varpu::robustness {

ChildResult RunChild(const std::vector<std::string>& command, const ChildOptions& options) {
  std::vector<std::string> argv;
  // The closing "--" ends setpriv's own options, so in "setpriv ... -- varpu --version" the last
  // word reaches varpu.
  if (options.asNobody)
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  argv.insert(argv.end(), command.begin(), command.end());
  const app_testing::ProcessResult run = app_testing::RunProcess(
      argv, {.stdinText = options.stdinText, .cwd = options.cwd, .env = {},
             .timeoutMs = options.timeoutMs, .outputsOpenToAll = options.asNobody});
  // Filled by position: out and err are both strings, so swapping them would still compile.
  return {run.status, run.signal, run.timedOut, run.peakRssKb, run.out, run.err};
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
    // The working directory is "/", since user 65534 may be unable to enter the current one.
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
  // mkdtemp replaces the six X's in place and creates the directory with mode 0700, hence
  // OpenToAll for a child running as nobody.
  std::string pattern = (std::filesystem::temp_directory_path() / "varpu-robust-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

Scratch::~Scratch() {
  std::error_code ignored;
  // A test may have taken rights away; give them back so that everything goes.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Rights are added before the increment descends into the directory. Symlinks are skipped
    // because permissions would follow them to their target.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string Scratch::Write(const std::string& name, const std::string& bytes) const {
  const std::string file = *this / name;
  // The temporary stream closes at the end of this statement, so the file is flushed before its
  // path is returned.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

void Scratch::OpenToAll() const { ::chmod(path_.c_str(), 0777); }

std::string ReadWholeFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace varpu::robustness
