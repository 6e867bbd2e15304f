#pragma once
// VARPU.CFG and the program's directory; starting the external editor.

#include <string>
#include <vector>

namespace varpu {

struct Configuration {
  std::string editorCommand = "<EI EDITORIA>";  // at most 48 characters
  std::string programDirectory;                 // ends with "/"
};

// The program's directory is that of the running executable; VARPU.CFG is looked
// for in the current directory, then there.
Configuration ReadConfiguration();
Configuration ReadConfiguration(const std::string& currentDirectory,
                                const std::string& programDirectory);

// Where a help file lies: the program's directory, or share/varpu of an install.
std::string HelpFilePath(const Configuration& config, const std::string& name);

// Runs the editor by its path, without a shell or PATH search, with fileName as its
// single argument (none when empty), and waits for it. Returns 0, or an error code
// in the spirit of the original's: 2 not found, 5 not allowed to run, 8 out of memory.
int RunEditorProgram(const std::string& editorCommand, const std::string& fileName);

}  // namespace varpu
