#pragma once
// A memory word decoded once for the lean path's executor: which handler carries it
// out, how its second operand is found, and its fields. A word written since (by a
// store, a push, a call or a service) is marked stale and decoded again when it is
// next fetched.

#include <cstdint>

#include "machine/instruction.h"
#include "machine/word.h"

namespace varpu {

// What the lean path does itself; every other step (input and output, PUSHR,
// POPR, SVC, unknown opcodes, CALL and EXIT through FP) takes the full step.
// Stale: the word has been written since it was decoded. The stack instructions
// whose pointer is SP have their own: the lean path keeps SP in hand for them.
enum class FastOp : std::uint8_t {
  Full,
  Stale,
  Nop,
  Store,
  Load,
  Add,
  Sub,
  Mul,
  Div,
  Mod,
  And,
  Or,
  Xor,
  Shl,
  Shr,
  Not,
  Comp,
  Jump,
  Jneg,
  Jzer,
  Jpos,
  Jnneg,
  Jnzer,
  Jnpos,
  Jles,
  Jequ,
  Jgre,
  Jnles,
  Jnequ,
  Jngre,
  Call,
  Exit,
  Push,
  Pop,
  CallSp,
  ExitSp,
  PushSp,
  PopSp,
};

// The second operand is the address part plus R[ir] (when ir is not 0), then
// fetched from memory `fetches` times (mode 1 once, mode 2 twice, modes 0 and 3 not).
struct PredecodedWord {
  std::int32_t addrPart = 0;
  FastOp op = FastOp::Full;
  std::uint8_t fetches = 0;
  std::uint8_t firstReg = 0, indexReg = 0;
  bool plain = true;  // no index register, no fetch: the operand is the address part
};

PredecodedWord Predecode(MachineWord word);

}  // namespace varpu
