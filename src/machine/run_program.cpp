#include "machine/run_program.h"

#include <limits>
#include <string>

#include "common/key_codes.h"
#include "machine/comment_message.h"
#include "machine/execution_context.h"
#include "machine/int_text.h"
#include "machine/machine_texts.h"
#include "machine/step_display.h"

namespace varpu {

using namespace machine_texts;

namespace {

// FP and SP get their start values, each with its highlighted box and note.
void SetStartRegister(ExecutionContext& cx, int r, const char* name, MachineWord value) {
  DrawRegisterBox(cx, r, true);
  std::string note(kStartValueOf);
  note += name;
  note += kStartValueIs;
  AppendInt(note, value);
  note += '.';
  CommentMessage(cx.session, cx.dialogs, note);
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
  if (cx.showsSteps && cx.view->CodeWindowRange().first > 0) cx.view->CodeWindowHome();
  m.stop = StopReason::None;
  cx.session.lastKey = ' ';
}

void DrawCodeLine(ExecutionContext& cx, MachineWord line, bool inverted) {
  if (cx.showsSteps && IsValidAddress(line)) cx.view->DrawCodeLine(line, inverted);
}

bool Within(LineRange range, MachineWord line) { return range.first <= line && line <= range.last; }

// "+", "-" and the scroll codes keep the line-by-line wait going.
bool KeepsWaiting(unsigned char key) {
  switch (key) {
    case '+':
    case '-':
    case scan::kHome:
    case scan::kUp:
    case scan::kPgUp:
    case scan::kDown:
    case scan::kPgDn: return true;
    default: return false;
  }
}

void WaitLineByLine(ExecutionContext& cx) {
  do {
    cx.session.lastKey = cx.dialogs.WaitKeyOrClick();
    if (cx.showsSteps) cx.view->CodeWindowKey(cx.session.lastKey);
  } while (KeepsWaiting(cx.session.lastKey));
}

void FollowWithCodeWindow(ExecutionContext& cx) {
  const LineRange range = cx.view->CodeWindowRange();
  if (cx.machine.pc > range.last) {
    cx.view->CodeWindowPageDown();
  } else if (cx.machine.pc < range.first) {
    cx.view->CodeWindowPageUp();
  }
}

// A digit typed during the run sets the speed.
void TakeSpeedKey(ExecutionContext& cx) {
  unsigned char& key = cx.session.lastKey;
  if (key >= '0' && key <= '9') {
    cx.session.settings.speed = key - '0';
    if (cx.showsSteps) cx.view->DrawStatusLine();
    key = ' ';
  }
}

void PollKeys(ExecutionContext& cx) {
  unsigned char& key = cx.session.lastKey;
  if (cx.dialogs.KeyPressed()) key = cx.dialogs.ReadKey();
  if (cx.dialogs.MouseButtonIs(2)) key = kEsc;
  TakeSpeedKey(cx);
}

// One pass of the run loop: the code window, the instruction, the waits and keys.
void RunStep(ExecutionContext& cx, MachineWord& previousPc) {
  Machine& m = cx.machine;
  if (cx.showsSteps) {
    DrawCodeLine(cx, previousPc, false);
    if (Within(cx.view->CodeWindowRange(), m.pc)) DrawCodeLine(cx, m.pc, true);
  }
  previousPc = m.pc;
  if (cx.tracer) cx.tracer->BeforeInstruction(m, cx.session.source);
  ExecuteStep(cx);
  if (cx.tracer) cx.tracer->AfterInstruction(m);
  if (cx.session.settings.lineByLine) WaitLineByLine(cx);
  if (cx.showsSteps) FollowWithCodeWindow(cx);
  NoteStackHighWater(cx);
  PollKeys(cx);
  if (cx.session.settings.commentary && cx.session.lastKey != kEsc) {
    cx.session.lastKey = cx.dialogs.WaitKeyOrClick();
  }
}

// Nobody watches the steps one by one: no view, no tracer, no waits of either mode.
bool RunsUnwatched(const ExecutionContext& cx) {
  const Settings& settings = cx.session.settings;
  return !cx.showsSteps && cx.tracer == nullptr && !settings.lineByLine && !settings.commentary;
}

long long StepsLeft(RunLimits limits, long long steps) {
  if (limits.maxSteps <= 0) return std::numeric_limits<long long>::max();
  return limits.maxSteps - steps;
}

RunEnd EndOf(const Session& session) {
  switch (session.machine.stop) {
    case StopReason::Halted: return RunEnd::Halted;
    case StopReason::Exception: return RunEnd::Exception;
    case StopReason::InputEnded: return RunEnd::InputEnded;
    case StopReason::None: break;
  }
  return session.lastKey == kEsc ? RunEnd::UserStopped : RunEnd::StepLimit;
}

// The loop until the machine stops, the user stops it or the steps run out.
long long RunSteps(ExecutionContext& cx, RunLimits limits) {
  const Session& session = cx.session;
  const bool unwatched = RunsUnwatched(cx);
  MachineWord previousPc = 0;
  long long steps = 0;
  while (session.lastKey != kEsc && !cx.machine.runStopped() && StepsLeft(limits, steps) > 0) {
    if (unwatched) {
      steps += ExecuteUnwatchedSteps(cx, StepsLeft(limits, steps));
      TakeSpeedKey(cx);
    } else {
      RunStep(cx, previousPc);
      ++steps;
    }
  }
  DrawCodeLine(cx, previousPc, false);
  return steps;
}

}  // namespace

RunResult RunProgram(Session& session, const RunPorts& ports, RunLimits limits) {
  if (!session.source.translated) {
    session.lastKey = ports.dialogs.MessageBox(BoxKind::Error, kTranslateFirst);
    return {RunEnd::NotTranslated, 0};
  }
  ExecutionContext cx(session, ports);
  StartRun(cx);
  RunResult result;
  result.steps = RunSteps(cx, limits);
  result.end = EndOf(session);
  // Esc also closes an exception box or a number entry; the run then says it ended early.
  if (session.lastKey == kEsc) {
    session.lastKey = ports.dialogs.MessageBox(BoxKind::Error, kNotFinished);
  }
  return result;
}

}  // namespace varpu
