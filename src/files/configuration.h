#pragma once
// VARPU.CFG and the program's directory; starting the external editor.

#include <string>
#include <vector>

namespace varpu {

struct Configuration {
  std::string editorCommand = "<EI EDITORIA>";  // at most 48 characters, code page 437
  std::string programDirectory;                 // ends with "/"
};

// The program's directory is that of the running executable; VARPU.CFG is looked
// for in the current directory, then there, then in share/varpu of an install.
Configuration ReadConfiguration();
Configuration ReadConfiguration(const std::string& currentDirectory,
                                const std::string& programDirectory);

// Where a help file lies: the program's directory, or share/varpu of an install
// (bin/../share/varpu). When neither has it, the name in the program's directory,
// so that the not-found message names the usual place.
std::string HelpFilePath(const Configuration& config, const std::string& name);

// Runs the editor by its path, without a shell or PATH search, with fileName as its
// single argument (none when empty), and waits for it. editorCommand is code page
// 437 and is given to the system as UTF-8; fileName is passed as its bytes stand.
// Returns 0, or the DOS error number that the message shows: 2 not found,
// 5 not allowed to run, 8 out of memory, 1 anything else. The editor's own exit
// status is not looked at, but for kNoEditorFound.
int RunEditorProgram(const std::string& editorCommand, const std::string& fileName);

// The editor ran and ended with status 127: it found no editor to open (varpu-edit
// says so, as a shell does of a command it cannot find).
inline constexpr int kNoEditorFound = 127;

// The code RunEditorProgram gives for a failed start with this errno.
int EditorErrorCode(int err);

}  // namespace varpu
