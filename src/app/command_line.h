#pragma once
// The command line: which of the three ways to start, and the options of each.

#include <optional>
#include <string>
#include <vector>

#include "machine/devices.h"

namespace varpu::app {

enum class StartMode { Window, Headless, Batch, Help, Version };

struct CommandLine {
  StartMode mode = StartMode::Window;
  std::string programFile;           // the FILE argument; may be empty for the window
  bool run = false;                  // --run
  bool dump = false;                 // --dump
  bool trace = false;                // --trace
  std::optional<std::string> input;  // --input 5,-3,7
  long long maxSteps = 0;            // --max-steps N; 0 is no limit
  std::optional<ClockReading> clock;
  std::string scriptPath;            // --script
  std::string shotsDirectory = ".";  // --shots
};

struct ParseOutcome {
  std::optional<CommandLine> commandLine;
  std::string error;  // UTF-8, when commandLine is empty
};

// args are the arguments after the program name.
ParseOutcome ParseCommandLine(const std::vector<std::string>& args);

// "YYYY-MM-DD HH:MM:SS" with a real date and time of day.
std::optional<ClockReading> ParseClock(const std::string& text);

// UTF-8 texts for the terminal.
std::string UsageText();  // short, for a wrong command line
std::string HelpText();   // every option
std::string VersionText();

}  // namespace varpu::app
