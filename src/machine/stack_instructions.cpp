#include "machine/stack_instructions.h"

#include "machine/call_sequence.h"
#include "machine/exceptions.h"
#include "machine/step_display.h"

namespace varpu {

namespace {
MachineWord& Cell(ExecutionContext& cx, MachineWord a) {
  return cx.machine.memory[static_cast<std::size_t>(a)];
}
}  // namespace

void Push(ExecutionContext& cx) {
  const int fr = cx.fr();
  DrawRegisterBox(cx, fr, true);
  if (!IncrementStackPointer(cx)) return;
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
  const MachineWord top = cx.R(fr);
  Cell(cx, top) = cx.machine.operand;
  SetCellText(cx, top, cx.machine.operand);
  RefreshCell(cx, top, CellLook::Written);
}

void Pop(ExecutionContext& cx) {
  const int fr = cx.fr();
  const int target = cx.machine.decoded.indexReg;
  MachineWord& sp = cx.R(fr);
  if (!CheckAddress(cx.session, cx.dialogs, sp)) return;
  const MachineWord top = sp;
  DrawRegisterBox(cx, target, true);
  cx.R(target) = Cell(cx, top);
  StepPause(cx);
  DrawRegisterBox(cx, target, false);
  RefreshCell(cx, top, CellLook::Released);
  DrawRegisterBox(cx, fr, true);
  sp = WrapSub(sp, 1);
  StepPause(cx);
  DrawRegisterBox(cx, fr, false);
}

void PushRegisters(ExecutionContext& cx) {
  const int fr = cx.fr();
  MachineWord& sp = cx.R(fr);
  for (int i = 0; i <= kStackPointer; ++i) {
    sp = WrapAdd(sp, 1);
    DrawRegisterBox(cx, fr, true);
    StepPause(cx);
    if (!CheckStackTop(cx)) return;
    Cell(cx, sp) = cx.R(i);
    SetCellText(cx, sp, cx.R(i));
    DrawRegisterBox(cx, i, true);
    StepPause(cx);
    DrawRegisterBox(cx, i, false);
    RefreshCell(cx, sp, CellLook::Written);
  }
}

void PopRegisters(ExecutionContext& cx) {
  const int fr = cx.fr();
  MachineWord& sp = cx.R(fr);
  for (int i = kStackPointer; i >= 0; --i) {
    if (!CheckAddress(cx.session, cx.dialogs, sp)) return;
    DrawRegisterBox(cx, i, true);
    cx.R(i) = Cell(cx, sp);
    StepPause(cx);
    DrawRegisterBox(cx, i, false);
    // When fr is 6 the pop into R6 has just replaced the pointer itself.
    RefreshCell(cx, sp, CellLook::Released);
    sp = WrapSub(sp, 1);
    DrawRegisterBox(cx, fr, true);
  }
}

}  // namespace varpu
