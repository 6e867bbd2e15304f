#include "machine/predecoded_word.h"

#include "machine/opcode_table.h"

namespace varpu {

namespace {

// The handler of each executed opcode that the lean path carries out itself.
FastOp FastOpOf(int opcode) {
  using enum Opcode;
  switch (static_cast<Opcode>(opcode)) {
    case NOP: return FastOp::Nop;
    case STORE: return FastOp::Store;
    case LOAD: return FastOp::Load;
    case ADD: return FastOp::Add;
    case SUB: return FastOp::Sub;
    case MUL: return FastOp::Mul;
    case DIV: return FastOp::Div;
    case MOD: return FastOp::Mod;
    case AND: return FastOp::And;
    case OR: return FastOp::Or;
    case XOR: return FastOp::Xor;
    case SHL: return FastOp::Shl;
    case SHR: return FastOp::Shr;
    case NOT: return FastOp::Not;
    case COMP: return FastOp::Comp;
    case JUMP: return FastOp::Jump;
    case JNEG: return FastOp::Jneg;
    case JZER: return FastOp::Jzer;
    case JPOS: return FastOp::Jpos;
    case JNNEG: return FastOp::Jnneg;
    case JNZER: return FastOp::Jnzer;
    case JNPOS: return FastOp::Jnpos;
    case JLES: return FastOp::Jles;
    case JEQU: return FastOp::Jequ;
    case JGRE: return FastOp::Jgre;
    case JNLES: return FastOp::Jnles;
    case JNEQU: return FastOp::Jnequ;
    case JNGRE: return FastOp::Jngre;
    case CALL: return FastOp::Call;
    case EXIT: return FastOp::Exit;
    case PUSH: return FastOp::Push;
    case POP: return FastOp::Pop;
    case IN:
    case OUT:
    case PUSHR:
    case POPR:
    case SVC:
    case ROL:
    case ROR:
    case ASL:
    case IRET: return FastOp::Full;
  }
  return FastOp::Full;  // not an opcode of the table
}

// The stack instructions with SP as their pointer.
FastOp OnStackPointer(FastOp op) {
  switch (op) {
    case FastOp::Call: return FastOp::CallSp;
    case FastOp::Exit: return FastOp::ExitSp;
    case FastOp::Push: return FastOp::PushSp;
    case FastOp::Pop: return FastOp::PopSp;
    default: return op;
  }
}

}  // namespace

PredecodedWord Predecode(MachineWord word) {
  const InstructionFields f = DecodeInstruction(word);
  PredecodedWord p;
  p.addrPart = f.addrPart;
  p.fetches = static_cast<std::uint8_t>(f.mode == 3 ? 0 : f.mode);
  p.firstReg = static_cast<std::uint8_t>(f.firstReg);
  p.indexReg = static_cast<std::uint8_t>(f.indexReg);
  p.plain = f.indexReg == 0 && p.fetches == 0;
  p.op = FastOpOf(f.opcode);
  // CALL and EXIT through FP change the pointer they work with; the full step has it.
  if ((p.op == FastOp::Call || p.op == FastOp::Exit) && f.firstReg == kFramePointer)
    p.op = FastOp::Full;
  if (f.firstReg == kStackPointer) p.op = OnStackPointer(p.op);
  return p;
}

}  // namespace varpu
