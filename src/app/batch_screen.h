#pragma once
// The machine's and the assembler's screen without a window: messages on standard
// error, numbers from --input or standard input, printed numbers on standard output.

#include <optional>
#include <ostream>
#include <string>

#include "app/number_input.h"
#include "app/trace_line.h"
#include "assembler/assembler_screen.h"
#include "machine/session.h"
#include "machine/user_interface.h"

namespace varpu::app {

struct BatchOptions {
  bool trace = false;
  long long maxSteps = 0;  // 0: no limit
  std::optional<ClockReading> clock;
};

// Why a run ended, as far as the screen could see it.
struct BatchEvents {
  bool exceptionShown = false;  // a " POIKKEUS: " message box
  bool inputEnded = false;      // no number was left, or a token was not a number
  bool stepLimitReached = false;
  long long steps = 0;
  bool reloadFailed = false;  // re-reading the file for a new translation failed
};

class BatchScreen : public MachineScreen, public AssemblerScreen {
 public:
  BatchScreen(Session& session, NumberInput& input, const BatchOptions& options, std::ostream& out,
              std::ostream& err);

  const BatchEvents& events() const { return events_; }

  // UserInterface
  unsigned char MessageBox(int fill, int ink, const std::string& text) override;
  unsigned char WaitKeyOrClick() override { return kEnter; }
  bool KeyPressed() override;
  unsigned char ReadKey() override;
  bool MouseButtonIs(int) override { return false; }
  void DrawCodeLine(int, bool) override {}
  LineRange CodeWindowRange() override { return {0, kLastAddress}; }
  void CodeWindowHome() override {}

  // MachineScreen
  void DrawRegisterBox(int, bool) override {}
  void Delay(int) override {}
  void RefreshCell(int, int) override {}
  unsigned char ShowCommentary(const std::string&, const std::string&) override { return kEnter; }
  NumberEntry ReadNumber() override;
  void ShowOutput(MachineWord value) override;
  ClockReading ReadClock() override;
  void CodeWindowPageDown() override {}
  void CodeWindowPageUp() override {}
  void CodeWindowKey(unsigned char) override {}
  void DrawStatusLine() override {}
  void BeforeInstruction() override;
  void AfterInstruction() override;
  bool WantsCommentText() const override { return options_.trace; }
  // Nothing of a step is drawn here, so the core need not call the drawing above.
  bool ShowsSteps() const override { return false; }
  long long UnwatchedStepBudget() const override;
  void CountUnwatchedSteps(long long steps) override { events_.steps += steps; }

  // AssemblerScreen
  void RedrawSymbols(const SymbolTable&) override {}
  void CodeWindowLineDown() override {}
  void SetCodeWindowLimit(int) override {}
  void PlaceDataWindow() override {}
  void ReloadProgram() override;

 private:
  void Report(const std::string& cp437);  // one line on standard error, in UTF-8
  bool LimitReached() const;

  Session& session_;
  NumberInput& input_;
  BatchOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  BatchEvents events_;
  // The instruction being traced, taken before it executes.
  MachineWord tracedAddress_ = 0;
  std::string tracedText_;
  MachineSnapshot before_;
};

// Loads the program file into the session as loading does for the window, with
// the too-big message on err; returns false (with the reason on err) when the
// file cannot be read.
bool LoadProgramFile(const std::string& path, Session& session, std::ostream& err);

}  // namespace varpu::app
