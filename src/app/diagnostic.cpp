#include "app/diagnostic.h"

#include "platform/directory.h"

namespace varpu::app {

std::string DiagnosticLine(const std::string& file, const Diagnostic& diagnostic) {
  // A name from outside; nothing in it may steer the terminal.
  std::string line = platform::TerminalForm(file);
  if (diagnostic.line > 0) line += ":" + std::to_string(diagnostic.line);
  line += diagnostic.severity == Severity::Error ? ": error: " : ": warning: ";
  return line + diagnostic.text;
}

}  // namespace varpu::app
