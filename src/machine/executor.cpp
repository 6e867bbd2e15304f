#include "machine/executor.h"

#include "machine/arithmetic.h"
#include "machine/call_sequence.h"
#include "machine/exceptions.h"
#include "machine/opcode_table.h"
#include "machine/operand.h"
#include "machine/register_display.h"
#include "machine/services.h"
#include "machine/stack_instructions.h"

namespace varpu {

namespace {

bool Fetch(ExecutionContext& cx) {
  Machine& m = cx.machine;
  if (!CheckAddress(cx.session, cx.ui, m.pc)) return false;
  m.decoded = DecodeInstruction(m.memory[static_cast<std::size_t>(m.pc)]);
  ++m.pc;
  return true;
}

void Store(ExecutionContext& cx) {
  const MachineWord a = cx.machine.operand;
  if (!CheckAddress(cx.session, cx.ui, a)) return;
  cx.machine.memory[static_cast<std::size_t>(a)] = cx.R(cx.fr());
  SetCellText(cx, a, cx.R(cx.fr()));
  RefreshCell(cx, a, cx.session.settings.menuColor);
}

void Arithmetic(ExecutionContext& cx, ArithmeticResult result) {
  cx.R(cx.fr()) = result.value;
  switch (result.fault) {
    case ArithmeticFault::None: return;
    case ArithmeticFault::Overflow: RaiseException(cx.session, cx.ui, "Ylivuoto"); return;
    case ArithmeticFault::DivisionByZero:
      RaiseException(cx.session, cx.ui, "Nollallajako");
      return;
  }
}

void Logic(ExecutionContext& cx, MachineWord value) { cx.R(cx.fr()) = value; }

void Compare(ExecutionContext& cx) {
  const MachineWord a = cx.R(cx.fr());
  const MachineWord b = cx.machine.operand;
  cx.machine.flags = {a > b, a == b, a < b};
}

void JumpIf(ExecutionContext& cx, bool taken) {
  if (taken) cx.machine.pc = cx.machine.operand;  // checked by the next fetch
}

void Supervisor(ExecutionContext& cx) {
  if (CallSequence(cx)) PerformService(cx);
}

void UnknownOpcode(ExecutionContext& cx) {
  RaiseException(cx.session, cx.ui, "Tuntematon operaatiokoodi");
}

// The effect of the decoded instruction; every enumerator has its case, numbers
// outside the table fall through to the unknown opcode.
void Perform(ExecutionContext& cx) {
  Machine& m = cx.machine;
  MachineWord& r = cx.R(cx.fr());
  const MachineWord v = m.operand;
  const CompareFlags f = m.flags;
  using enum Opcode;
  switch (static_cast<Opcode>(m.decoded.opcode)) {
    case NOP: return;
    case STORE: Store(cx); return;
    case LOAD: r = v; return;
    case IN: InputNumber(cx); return;
    case OUT: OutputNumber(cx); return;
    case ADD: Arithmetic(cx, Add(r, v)); return;
    case SUB: Arithmetic(cx, Subtract(r, v)); return;
    case MUL: Arithmetic(cx, Multiply(r, v)); return;
    case DIV: Arithmetic(cx, Divide(r, v)); return;
    case MOD: Arithmetic(cx, Remainder(r, v)); return;
    case AND: Logic(cx, r & v); return;
    case OR: Logic(cx, r | v); return;
    case XOR: Logic(cx, r ^ v); return;
    case SHL: Logic(cx, ShiftLeft(r, v)); return;
    case SHR: Logic(cx, ShiftRight(r, v)); return;
    case NOT: Logic(cx, ~r); return;
    case COMP: Compare(cx); return;
    case JUMP: JumpIf(cx, true); return;
    case JNEG: JumpIf(cx, r < 0); return;
    case JZER: JumpIf(cx, r == 0); return;
    case JPOS: JumpIf(cx, r > 0); return;
    case JNNEG: JumpIf(cx, r >= 0); return;
    case JNZER: JumpIf(cx, r != 0); return;
    case JNPOS: JumpIf(cx, r <= 0); return;
    case JLES: JumpIf(cx, f.less); return;
    case JEQU: JumpIf(cx, f.equal); return;
    case JGRE: JumpIf(cx, f.greater); return;
    case JNLES: JumpIf(cx, f.equal || f.greater); return;
    case JNEQU: JumpIf(cx, f.less || f.greater); return;
    case JNGRE: JumpIf(cx, f.less || f.equal); return;
    case CALL: CallSequence(cx); return;
    case EXIT: ExitSequence(cx, v & 0xFF); return;
    case PUSH: Push(cx); return;
    case POP: Pop(cx); return;
    case PUSHR: PushRegisters(cx); return;
    case POPR: PopRegisters(cx); return;
    case SVC: Supervisor(cx); return;
    case ROL:
    case ROR:
    case ASL:
    case IRET: UnknownOpcode(cx); return;
  }
  UnknownOpcode(cx);
}

void SetFlagsFromResult(ExecutionContext& cx) {
  const MachineWord r = cx.R(cx.fr());
  cx.machine.flags = {r > 0, r == 0, r < 0};
}

}  // namespace

void ExecuteStep(ExecutionContext& cx) {
  Machine& m = cx.machine;
  // A failed address check ends the step before anything is shown.
  if (!Fetch(cx) || !ComputeOperand(cx)) return;
  const int fr = cx.fr();
  DrawRegisterBox(cx, fr, true);
  ShowCommentary(cx);
  Perform(cx);
  if (SetsFlagsFromResult(m.decoded.opcode)) SetFlagsFromResult(cx);
  DrawRegisterBox(cx, fr, false);
}

void ExecuteInstruction(Session& session, MachineScreen& screen) {
  ExecutionContext cx(session, screen);
  ExecuteStep(cx);
}

}  // namespace varpu
