#include <string>

#include "machine/executor.h"
#include "machine/int_text.h"
#include "machine/register_display.h"

namespace varpu {

namespace {

// FP and SP get their start values, each with its highlighted box and note.
void SetStartRegister(ExecutionContext& cx, int r, const char* name, MachineWord value) {
  DrawRegisterBox(cx, r, true);
  std::string note = "KJ asettaa rekisterille ";
  note += name;
  note += " alkuarvoksi ";
  AppendInt(note, value);
  note += '.';
  CommentMessage(cx.session, cx.ui, note);
  cx.R(r) = value;
  DrawRegisterBox(cx, r, false);
}

void StartRun(ExecutionContext& cx) {
  Machine& m = cx.machine;
  SetStartRegister(cx, kFramePointer, "FP", cx.session.source.lastLine);
  SetStartRegister(cx, kStackPointer, "SP", m.initialSP);
  m.stackHighWater = m.initialSP;
  m.flags = {};
  m.pc = 0;
  if (cx.screen.CodeWindowRange().first > 0) cx.screen.CodeWindowHome();
  m.runStopped = false;
  cx.session.lastKey = ' ';
}

void DrawCodeLine(ExecutionContext& cx, MachineWord line, bool inverted) {
  if (cx.showsSteps && IsValidAddress(line)) cx.screen.DrawCodeLine(line, inverted);
}

bool Within(LineRange range, MachineWord line) { return range.first <= line && line <= range.last; }

// "+", "-" and the scroll codes keep the line-by-line wait going.
bool KeepsWaiting(unsigned char key) {
  switch (key) {
    case '+':
    case '-':
    case kScanHome:
    case kScanUp:
    case kScanPgUp:
    case kScanDown:
    case kScanPgDn: return true;
    default: return false;
  }
}

void WaitLineByLine(ExecutionContext& cx) {
  do {
    cx.session.lastKey = cx.ui.WaitKeyOrClick();
    cx.screen.CodeWindowKey(cx.session.lastKey);
  } while (KeepsWaiting(cx.session.lastKey));
}

void FollowWithCodeWindow(ExecutionContext& cx) {
  const LineRange range = cx.screen.CodeWindowRange();
  if (cx.machine.pc > range.last) {
    cx.screen.CodeWindowPageDown();
  } else if (cx.machine.pc < range.first) {
    cx.screen.CodeWindowPageUp();
  }
}

// A digit typed during the run sets the speed.
void TakeSpeedKey(ExecutionContext& cx) {
  unsigned char& key = cx.session.lastKey;
  if (key >= '0' && key <= '9') {
    cx.session.settings.speed = key - '0';
    cx.screen.DrawStatusLine();
    key = ' ';
  }
}

void PollKeys(ExecutionContext& cx) {
  unsigned char& key = cx.session.lastKey;
  if (cx.ui.KeyPressed()) key = cx.ui.ReadKey();
  if (cx.ui.MouseButtonIs(2)) key = kEsc;
  TakeSpeedKey(cx);
}

bool RunGoesOn(const Session& session) {
  return session.lastKey != kEsc && !session.machine.runStopped;
}

// One pass of the run loop: the code window, the instruction, the waits and keys.
void RunStep(ExecutionContext& cx, MachineWord& previousPc) {
  Machine& m = cx.machine;
  if (cx.showsSteps) {
    DrawCodeLine(cx, previousPc, false);
    if (Within(cx.screen.CodeWindowRange(), m.pc)) DrawCodeLine(cx, m.pc, true);
  }
  previousPc = m.pc;
  cx.screen.BeforeInstruction();
  ExecuteStep(cx);
  cx.screen.AfterInstruction();
  if (cx.session.settings.lineByLine) WaitLineByLine(cx);
  if (cx.showsSteps) FollowWithCodeWindow(cx);
  NoteStackHighWater(cx);
  PollKeys(cx);
  if (cx.session.settings.commentary && cx.session.lastKey != kEsc) {
    cx.session.lastKey = cx.ui.WaitKeyOrClick();
  }
}

// The steps the screen need not see one by one: only when the loop would make no
// other call to the screen at them either (nothing drawn, no waits).
long long UnwatchedStepBudget(ExecutionContext& cx) {
  const Settings& settings = cx.session.settings;
  if (cx.showsSteps || settings.lineByLine || settings.commentary) return 0;
  return cx.screen.UnwatchedStepBudget();
}

// RunStep without the calls around the instruction and the key and button reads.
void RunUnwatchedSteps(ExecutionContext& cx, long long budget) {
  const long long steps = ExecuteUnwatchedSteps(cx, budget);
  TakeSpeedKey(cx);
  cx.screen.CountUnwatchedSteps(steps);
}

}  // namespace

void RunProgram(Session& session, MachineScreen& screen) {
  if (!session.source.translated) {
    session.lastKey = screen.MessageBox(4, 15, "K\x84\x84nn\x84 ensin.");
    return;
  }
  ExecutionContext cx(session, screen);
  StartRun(cx);
  MachineWord previousPc = 0;
  while (RunGoesOn(session)) {
    const long long budget = UnwatchedStepBudget(cx);
    if (budget > 0) {
      RunUnwatchedSteps(cx, budget);
    } else {
      RunStep(cx, previousPc);
    }
  }
  DrawCodeLine(cx, previousPc, false);
  if (session.lastKey == kEsc) {
    session.lastKey = screen.MessageBox(4, 15, " OHJELMAA EI SUORITETTU LOPPUUN ASTI. ");
  }
}

}  // namespace varpu
