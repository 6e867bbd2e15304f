#include "machine/call_sequence.h"

#include <algorithm>

#include "machine/exceptions.h"
#include "machine/machine_texts.h"
#include "machine/step_display.h"

namespace varpu {

using namespace machine_texts;

namespace {

void Store(ExecutionContext& cx, MachineWord a, MachineWord v) {
  cx.machine.memory[static_cast<std::size_t>(a)] = v;
  SetCellText(cx, a, v);
}

// The released look for a from high down to low + 1, within memory only, so a
// wild pointer never makes a long loop.
void ReleaseCells(ExecutionContext& cx, MachineWord high, MachineWord low) {
  const MachineWord top = std::min<MachineWord>(high, kLastAddress);
  const MachineWord bottom = std::max<MachineWord>(low, -1);
  for (MachineWord a = top; a > bottom; --a) RefreshCell(cx, a, CellLook::Released);
}

}  // namespace

bool CheckStackTop(ExecutionContext& cx) {
  const MachineWord top = cx.R(cx.fr());
  if (top > kLastAddress) {
    RaiseException(cx.session, cx.dialogs, kStackOverflow);
    return false;
  }
  return CheckAddress(cx.session, cx.dialogs, top);
}

bool IncrementStackPointer(ExecutionContext& cx) {
  MachineWord& sp = cx.R(cx.fr());
  sp = WrapAdd(sp, 1);
  return CheckStackTop(cx);
}

bool CallSequence(ExecutionContext& cx) {
  const int fr = cx.fr();
  MachineWord& sp = cx.R(fr);
  DrawRegisterBox(cx, fr, true);
  if (!IncrementStackPointer(cx)) return false;
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
  Store(cx, sp, cx.machine.pc);
  RefreshCell(cx, sp, CellLook::Written);

  DrawRegisterBox(cx, fr, true);
  if (!IncrementStackPointer(cx)) return false;
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
  Store(cx, sp, cx.FP());

  DrawRegisterBox(cx, kFramePointer, true);
  cx.FP() = sp;
  StepPause(cx);
  DrawRegisterBox(cx, kFramePointer, false);
  cx.machine.pc = cx.machine.operand;
  RefreshCell(cx, sp, CellLook::Written);
  return true;
}

void ExitSequence(ExecutionContext& cx, int count) {
  const int fr = cx.fr();
  MachineWord& sp = cx.R(fr);
  Machine& m = cx.machine;
  MachineWord old = sp;
  DrawRegisterBox(cx, fr, true);
  sp = cx.FP();
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
  ReleaseCells(cx, old, sp);

  if (!CheckAddress(cx.session, cx.dialogs, sp)) return;
  DrawRegisterBox(cx, kFramePointer, true);
  cx.FP() = m.memory[static_cast<std::size_t>(sp)];
  StepPause(cx);
  DrawRegisterBox(cx, kFramePointer, false);

  DrawRegisterBox(cx, fr, true);
  sp = WrapSub(sp, 1);
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
  RefreshCell(cx, WrapAdd(sp, 1), CellLook::Released);

  if (!CheckAddress(cx.session, cx.dialogs, sp)) return;
  m.pc = m.memory[static_cast<std::size_t>(sp)];

  DrawRegisterBox(cx, fr, true);
  sp = WrapSub(sp, 1);
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
  StepPause(cx);
  RefreshCell(cx, WrapAdd(sp, 1), CellLook::Released);

  DrawRegisterBox(cx, fr, true);
  old = sp;
  sp = WrapSub(sp, count);
  DrawRegisterBox(cx, fr, false);
  StepPause(cx);
  ReleaseCells(cx, old, sp);
}

}  // namespace varpu
