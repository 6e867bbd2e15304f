#include "machine/run_program.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/key_codes.h"
#include "machine/comment_message.h"
#include "machine/execution_context.h"
#include "machine/int_text.h"
#include "machine/machine_texts.h"
#include "machine/predecoded_executor.h"
#include "machine/quiet_steps.h"
#include "machine/run_keys.h"
#include "machine/step_back.h"
#include "machine/step_display.h"
#include "machine/value_change.h"

namespace varpu {

using namespace machine_texts;

namespace {

// FP and SP get their start values, each with its highlighted box and note.
void SetStartRegister(ExecutionContext& cx, int r, const char* name, MachineWord value) {
  DrawRegisterBox(cx, r, true);
  const Language language = cx.session.settings.language;
  std::string note(kStartValueOf.In(language));
  note += name;
  note += kStartValueIs.In(language);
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
  if (cx.codeWindow.Range().first > 0) cx.codeWindow.Home();
  m.stop = StopReason::None;
  cx.session.NoteKey(' ');
}

void DrawCodeLine(ExecutionContext& cx, MachineWord line, bool inverted) {
  if (IsValidAddress(line)) cx.codeWindow.DrawLine(line, inverted);
}

bool Within(LineRange range, MachineWord line) { return range.first <= line && line <= range.last; }

// "-", "_" (without a history) and the scroll codes keep a wait going.
bool KeepsWaiting(unsigned char key) {
  switch (key) {
    case '-':
    case '_':
    case scan::kHome:
    case scan::kUp:
    case scan::kPgUp:
    case scan::kDown:
    case scan::kPgDn: return true;
    default: return false;
  }
}

void FollowWithCodeWindow(ExecutionContext& cx) {
  const LineRange range = cx.codeWindow.Range();
  if (cx.machine.pc > range.last) {
    cx.codeWindow.PageDown();
  } else if (cx.machine.pc < range.first) {
    cx.codeWindow.PageUp();
  }
}

// A digit that closed a box or that the poll read is a change of the settings.
void TakeSpeedKey(ExecutionContext& cx) {
  if (TakeSpeedDigit(cx.session)) cx.view.DrawStatusLine();
}

inline void PollKeys(ExecutionContext& cx) {
  if (cx.dialogs.KeyPressed()) cx.session.NoteKey(cx.dialogs.ReadKey());
  if (cx.dialogs.MouseButtonIs(2)) cx.session.stopRequested = true;
  TakeSpeedKey(cx);
}

// A click on a code line's address marks or unmarks it; the line keeps its look.
void ToggleMark(ExecutionContext& cx, WatchedRun& run, int line) {
  if (!IsValidAddress(line)) return;
  cx.session.breakpoints.flip(static_cast<std::size_t>(line));
  run.stopsAtMarks = cx.session.breakpoints.any();
  DrawCodeLine(cx, line, line == run.previousPc);
}

enum class ClickEnd { None, Marked, Changed };

// What the click that answered a wait did: nothing of its own (it answers as
// Enter), a mark set or cleared, or a value changed.
ClickEnd TakeClick(ExecutionContext& cx, WatchedRun& run) {
  if (cx.session.lastKey != kEnter) return ClickEnd::None;
  const StepClick click = cx.view.ClickTarget();
  switch (click.kind) {
    case StepClick::Kind::None: return ClickEnd::None;
    case StepClick::Kind::Mark: ToggleMark(cx, run, click.index); return ClickEnd::Marked;
    case StepClick::Kind::Register:
    case StepClick::Kind::Cell:
      return ChangeValue(cx, run, click) ? ClickEnd::Changed : ClickEnd::Marked;
  }
  return ClickEnd::None;
}

enum class WaitEnd { GoOn, StepBack, RunBack };

// The wait after an instruction. "-" and Backspace step back and "_" runs back
// when the run keeps a history; without one they only keep the wait going. "+"
// runs on without waiting until the next breakpoint.
WaitEnd WaitLineByLine(ExecutionContext& cx, WatchedRun& run) {
  for (;;) {
    const unsigned char key = cx.dialogs.WaitKeyOrClick();
    cx.session.NoteKey(key);
    if (TakeClick(cx, run) != ClickEnd::None) continue;
    if (cx.stepsBack && IsStepBackKey(key)) return WaitEnd::StepBack;
    if (cx.stepsBack && key == '_') return WaitEnd::RunBack;
    if (key == '+') {
      RunOn(cx, run);
      return WaitEnd::GoOn;
    }
    cx.codeWindow.ScrollKey(key);
    if (!KeepsWaiting(key)) return WaitEnd::GoOn;
  }
}

// A wait right before an instruction: after a step back, or at a breakpoint. "-"
// and "_" go further back, a click marks a line or changes a value, "+" runs on,
// the scroll keys scroll, and any other key lets the instruction run. True when the
// machine moved from where the wait began.
bool WaitBefore(ExecutionContext& cx, WatchedRun& run) {
  bool moved = false;
  for (;;) {
    const unsigned char key = cx.dialogs.WaitKeyOrClick();
    cx.session.NoteKey(key);
    const ClickEnd click = TakeClick(cx, run);
    moved = moved || click == ClickEnd::Changed;
    if (click != ClickEnd::None) continue;
    if (cx.stepsBack && (IsStepBackKey(key) || key == '_')) {
      CatchUp(cx, run);
      key == '_' ? StepBackToMark(cx, run) : StepBackFurther(cx, run);
      moved = true;
      continue;
    }
    if (key == '+') {
      RunOn(cx, run);
      run.markPassed = IsMarked(cx.session, cx.machine.pc);
      break;
    }
    cx.codeWindow.ScrollKey(key);
    if (!KeepsWaiting(key)) break;
  }
  PollKeys(cx);
  return moved;
}

// A wait after an instruction stepped back. In commentary mode the instruction's
// popup, shown again by the next pass, is the wait before it. Cold, as every
// step back: a person asked for it.
[[gnu::cold]] void StepBackAtWait(ExecutionContext& cx, WatchedRun& run, WaitEnd how) {
  CatchUp(cx, run);
  if (how == WaitEnd::RunBack) {
    StepBackToMark(cx, run);
  } else {
    StepBackOverInstruction(cx, run);
  }
  if (Commenting(cx)) {
    cx.popupBehind = true;
  } else {
    WaitBefore(cx, run);
  }
}

// Before a marked instruction, when the run is not waiting after each one anyway:
// the wait of line-by-line mode, and from there on a wait after each instruction
// until "+". True when the instruction is not to run now (Esc, or the machine moved).
[[gnu::cold]] bool StopAtBreakpoint(ExecutionContext& cx, WatchedRun& run) {
  run.waitsAfterEach = true;
  cx.commentsQuiet = false;
  NoteBreakpoint(cx, run);
  if (WaitBefore(cx, run) || cx.session.stopRequested) return true;
  run.markPassed = false;  // the instruction runs in this pass: the next one may stop
  LeaveStop(cx, run);
  return false;
}

// Before a marked instruction: the stop, unless the run waits after each one anyway
// or "+" left the wait right before this one.
bool TakesStop(WatchedRun& run) {
  if (run.markPassed) {
    run.markPassed = false;
    return false;
  }
  return !run.waitsAfterEach;
}

inline bool StopsHere(ExecutionContext& cx, WatchedRun& run) {
  return IsMarked(cx.session, cx.machine.pc) && TakesStop(run);
}

// The wait after a commented instruction; a click that marks a line or changes a
// value keeps it going, and "+" runs on as at every other wait.
void WaitAfterCommentary(ExecutionContext& cx, WatchedRun& run) {
  do {
    cx.session.NoteKey(cx.dialogs.WaitKeyOrClick());
  } while (TakeClick(cx, run) != ClickEnd::None);
  if (cx.stepsBack && IsStepBackKey(cx.session.lastKey)) {
    StepBackAtWait(cx, run, WaitEnd::StepBack);
  } else if (cx.session.lastKey == '+') {
    RunOn(cx, run);
  }
}

// The code window's inverted line moved to the instruction about to run.
void ShowComingLine(ExecutionContext& cx, WatchedRun& run) {
  const MachineWord pc = cx.machine.pc;
  DrawCodeLine(cx, run.previousPc, false);
  if (Within(cx.codeWindow.Range(), pc)) DrawCodeLine(cx, pc, true);
  run.previousPc = pc;
  if (run.changedBoxes != 0) ShowChangedBoxesAsBefore(cx, run);
}

// One pass of the run loop: the code window, the instruction, the waits and keys.
void RunStep(ExecutionContext& cx, WatchedRun& run) {
  Machine& m = cx.machine;
  ShowComingLine(cx, run);
  RecordBeforeInstruction(cx, run);
  if (run.stopsAtMarks && StopsHere(cx, run) && StopAtBreakpoint(cx, run)) return;
  if (cx.tracer) cx.tracer->BeforeInstruction(m, cx.session.source);
  ExecuteStep(cx);
  if (cx.stepBackAsked) return StepBackFromPopup(cx, run);
  if (cx.stopAsked) return StopAtPopupBehind(cx, run);
  if (cx.runOnAsked) {
    cx.runOnAsked = false;
    RunOn(cx, run);
  }
  if (cx.tracer) cx.tracer->AfterInstruction(m);
  NoteInstructionRan(cx, run);
  if (run.waitsAfterEach) {
    const WaitEnd end = WaitLineByLine(cx, run);
    if (end != WaitEnd::GoOn) return StepBackAtWait(cx, run, end);
  }
  FollowWithCodeWindow(cx);
  NoteStackHighWater(cx);
  PollKeys(cx);
  if (Commenting(cx) && !cx.session.stopRequested) WaitAfterCommentary(cx, run);
}

// Nobody watches the steps one by one: no view, no tracer, no waits of either mode.
bool RunsUnwatched(const Settings& settings, const RunPorts& ports) {
  return ports.view == nullptr && ports.tracer == nullptr && !settings.lineByLine &&
         !settings.commentary;
}

long long StepsLeft(RunLimits limits, long long steps) {
  if (limits.maxSteps <= 0) return std::numeric_limits<long long>::max();
  return limits.maxSteps - steps;
}

RunEnd EndOf(const Machine& machine) {
  switch (machine.stop) {
    case StopReason::Halted: return RunEnd::Halted;
    case StopReason::Exception: return RunEnd::Exception;
    case StopReason::InputEnded: return RunEnd::InputEnded;
    case StopReason::UserStopped: return RunEnd::UserStopped;
    case StopReason::None: break;
  }
  return RunEnd::StepLimit;
}

// The loop until the machine stops, the user stops it or the steps run out.
// A watched step is a call through a pointer the compiler cannot see through: a
// browser puts a WebAssembly function's optimised code in place only when it is
// next called, so a loop that held its steps inline would run the whole program
// in the quick first compilation, at two thirds of the speed; and the WebAssembly
// optimiser inlines a function called from one place, whatever it is told,
// unless its address is taken.
// The watched steps at full speed may go between the front end's looks
// (QuietSteps).
long long RunSteps(ExecutionContext& cx, RunLimits limits, WatchedRun& run, bool unwatched) {
  void (*volatile const takeStep)(ExecutionContext&, WatchedRun&) = RunStep;
  QuietSteps quiet(cx);
  long long steps = 0;
  while (!TakeStopRequest(cx.session) && StepsLeft(limits, steps) > 0) {
    if (unwatched) {
      const long long left = StepsLeft(limits, steps);
      if (limits.pollSteps > 0) {
        steps += ExecutePredecodedSteps(cx, std::min(left, limits.pollSteps));
        PollKeys(cx);
      } else {
        steps += ExecutePredecodedSteps(cx, left);
        TakeSpeedKey(cx);
      }
    } else {
      takeStep(quiet.ContextFor(run), run);
      ++steps;
    }
  }
  quiet.Flush();
  DrawCodeLine(cx, run.previousPc, false);
  EndHistory(cx, run);
  return steps;
}

}  // namespace

RunResult RunProgram(Session& session, const RunPorts& ports, RunLimits limits) {
  if (!session.source.translated) {
    session.NoteKey(
        ports.dialogs.MessageBox(BoxKind::Error, kTranslateFirst.In(session.settings.language)));
    return {RunEnd::NotTranslated, 0};
  }
  // A watched run keeps what its devices read, to run the same steps again unseen.
  LoggedDevices inputs(ports.devices);
  const RunPorts used =
      ports.stepBack ? RunPorts{ports.dialogs, inputs, ports.view, ports.tracer, ports.stepBack}
                     : ports;
  ExecutionContext cx(session, used);
  StartRun(cx);
  WatchedRun run;
  run.inputs = &inputs;
  StartHistory(cx, run, limits.historySteps);
  RunResult result;
  result.steps = RunSteps(cx, limits, run, RunsUnwatched(session.settings, ports));
  result.end = EndOf(session.machine);
  if (run.history) result.historyBytes = run.history->BytesHeld();
  // Esc also closes an exception box or a number entry; the run then says it ended early.
  if (session.stopRequested) {
    session.NoteKey(
        ports.dialogs.MessageBox(BoxKind::Error, kNotFinished.In(session.settings.language)));
  }
  return result;
}

}  // namespace varpu
