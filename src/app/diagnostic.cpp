#include "app/diagnostic.h"

namespace varpu::app {

std::string DiagnosticLine(const std::string& file, const Diagnostic& diagnostic) {
  std::string line = file;
  if (diagnostic.line > 0) line += ":" + std::to_string(diagnostic.line);
  line += diagnostic.severity == Severity::Error ? ": error: " : ": warning: ";
  return line + diagnostic.text;
}

}  // namespace varpu::app
