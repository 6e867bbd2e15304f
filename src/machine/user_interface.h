#pragma once
// The narrow interfaces through which the machine core and the assembler reach the
// user. The window implements them by drawing, batch mode with standard input and
// output, tests with recorders. Operations carry the names the user-visible
// behaviour is described with; each returns the key that closed a wait, and the
// caller stores it in Session::lastKey where the behaviour says so.

#include <string>

#include "machine/word.h"

namespace varpu {

struct ClockReading {
  int year = 0, month = 0, day = 0;
  int hours = 0, minutes = 0, seconds = 0;
};

struct NumberEntry {
  MachineWord value = 0;
  unsigned char lastKey = kEnter;  // the key that ended the entry (Enter or Esc)
};

struct LineRange {
  int first = 0;
  int last = 0;
};

// What both the executor and the assembler need: message boxes, keys, the code window.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // A one-line box that waits for a key or click; returns it (13 left, 27 right click).
  virtual unsigned char MessageBox(int fill, int ink, const std::string& text) = 0;
  virtual unsigned char WaitKeyOrClick() = 0;
  virtual bool KeyPressed() = 0;
  virtual unsigned char ReadKey() = 0;          // a key without a character gives 0 first
  virtual bool MouseButtonIs(int buttons) = 0;  // 1 left alone, 2 right alone

  // The code listing window: line i normal or inverted, its visible range, home.
  virtual void DrawCodeLine(int line, bool inverted) = 0;
  virtual LineRange CodeWindowRange() = 0;
  virtual void CodeWindowHome() = 0;
};

// What the machine core needs besides: register boxes, pauses, memory lines,
// commentary, the number-entry and output boxes, the clock, and run control.
class MachineScreen : public virtual UserInterface {
 public:
  virtual void DrawRegisterBox(int r, bool highlighted) = 0;  // draws only; no pause
  virtual void Delay(int ms) = 0;
  virtual void RefreshCell(int address, int colour) = 0;
  // The commentary popup: the instruction's text over the commentary sentence.
  virtual unsigned char ShowCommentary(const std::string& instruction, const std::string& text) = 0;
  virtual NumberEntry ReadNumber() = 0;
  virtual void ShowOutput(MachineWord value) = 0;
  virtual ClockReading ReadClock() = 0;

  virtual void CodeWindowPageDown() = 0;
  virtual void CodeWindowPageUp() = 0;
  virtual void CodeWindowKey(unsigned char key) = 0;  // the listing's scroll keys
  virtual void DrawStatusLine() = 0;

  // Around every executed instruction; batch mode traces and counts steps here.
  virtual void BeforeInstruction() {}
  virtual void AfterInstruction() {}

  // False lets the core skip building the commentary sentence when commentary mode
  // is off and nothing else (a trace) reads it.
  virtual bool WantsCommentText() const { return true; }
  // False for a screen that draws nothing of a step (batch mode): the core then
  // skips the register boxes, pauses, listing lines and code-window following,
  // which keeps a batch step free of calls that do nothing.
  virtual bool ShowsSteps() const { return true; }
  // How many steps may run without the four calls the run loop makes around each
  // one (BeforeInstruction, AfterInstruction, KeyPressed, MouseButtonIs), for a
  // screen on which those calls can change nothing for a while (batch mode without
  // a trace, short of its step limit). The loop takes such steps only when it would
  // call the screen for nothing else at them, and then reports how many it took.
  virtual long long UnwatchedStepBudget() const { return 0; }
  virtual void CountUnwatchedSteps(long long /*steps*/) {}
};

}  // namespace varpu
