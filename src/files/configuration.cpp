#include "files/configuration.h"

#include <cerrno>

#include "machine/source_store.h"
#include "platform/child_process.h"
#include "platform/cp437.h"
#include "platform/directory.h"
#include "platform/text_file.h"

namespace varpu {

namespace {
constexpr std::size_t kEditorCommandLength = 48;
constexpr const char* kConfigName = "VARPU.CFG";

std::string WithSlash(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory.push_back('/');
  return directory;
}

// share/varpu beside the program's bin directory, where an install puts the data.
std::string InstalledDataDirectory(const std::string& programDirectory) {
  const std::size_t end = programDirectory.find_last_not_of('/');
  const std::size_t slash = end == std::string::npos ? end : programDirectory.rfind('/', end);
  if (slash == std::string::npos) return programDirectory + "../share/varpu/";
  return programDirectory.substr(0, slash + 1) + "share/varpu/";
}

// The first line of the file, when it can be opened.
bool ReadFirstLine(const std::string& path, std::string& line) {
  const auto contents = platform::ReadTextFile(path, 1, kEditorCommandLength);
  if (!contents.opened) return false;
  line = contents.lines.empty() ? std::string() : contents.lines.front();
  return true;
}
}  // namespace

Configuration ReadConfiguration() {
  return ReadConfiguration(platform::CurrentDirectory(), platform::ExecutableDirectory());
}

Configuration ReadConfiguration(const std::string& currentDirectory,
                                const std::string& programDirectory) {
  Configuration config;
  config.programDirectory = WithSlash(programDirectory);
  for (const std::string& directory : {WithSlash(currentDirectory), config.programDirectory,
                                       InstalledDataDirectory(config.programDirectory)}) {
    if (ReadFirstLine(directory + kConfigName, config.editorCommand)) break;
  }
  return config;
}

std::string HelpFilePath(const Configuration& config, const std::string& name) {
  const std::string beside = config.programDirectory + name;
  if (platform::IsRegularFile(beside)) return beside;
  const std::string installed = InstalledDataDirectory(config.programDirectory) + name;
  if (platform::IsRegularFile(installed)) return installed;
  return beside;
}

int EditorErrorCode(int err) {
  switch (err) {
    case 0: return 0;
    case ENOENT:
    case ENOTDIR: return 2;
    case EACCES:
    case EPERM:
    case ENOEXEC: return 5;
    case ENOMEM:
    case E2BIG: return 8;
    default: return 1;
  }
}

int RunEditorProgram(const std::string& editorCommand, const std::string& fileName) {
  std::vector<std::string> argv{platform::Cp437ToUtf8(editorCommand)};
  if (!fileName.empty()) argv.push_back(fileName);
  const auto outcome = platform::RunChildProgram(argv);
  if (outcome.startError == 0 && outcome.exitStatus == kNoEditorFound) return kNoEditorFound;
  return EditorErrorCode(outcome.startError);
}

}  // namespace varpu
