#pragma once
// Messages in the form that editors and IDEs jump to: "FILE:LINE: error: TEXT"
// (vim's quickfix, Emacs' compile mode, VS Code's problem matchers read it).

#include <string>

namespace varpu::app {

enum class Severity { Error, Warning };

struct Diagnostic {
  int line = 0;  // counted from 1; 0 for the file as a whole ("FILE: error: TEXT")
  Severity severity = Severity::Error;
  std::string text;  // UTF-8
};

// One line without its line end.
std::string DiagnosticLine(const std::string& file, const Diagnostic& diagnostic);

}  // namespace varpu::app
