#pragma once
// A memory word decoded once for the lean path's executor: which handler carries it
// out, how its second operand is found, and its fields. The word it was decoded from
// is kept beside, so that a word written since (by a store, a push, a call or a
// service) is seen at its next fetch and decoded again.

#include <array>
#include <cstdint>

#include "machine/instruction.h"
#include "machine/word.h"

namespace varpu {

// What the lean path does itself; every other step (input and output, PUSHR,
// POPR, SVC, unknown opcodes, CALL and EXIT through FP) takes the full step.
enum class FastOp : std::uint8_t {
  Full,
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
};

// The second operand is the address part plus R[ir] (when ir is not 0), then
// fetched from memory `fetches` times (mode 1 once, mode 2 twice, modes 0 and 3 not).
// Sixteen bytes, so that the decoded word of an address is found by a shift.
struct PredecodedWord {
  MachineWord word = 0;  // the memory word this was decoded from
  std::int32_t addrPart = 0;
  MachineWord indexMask = 0;  // all ones when ir is not 0: R[ir] & indexMask is added
  FastOp op = FastOp::Full;
  std::uint8_t fetches = 0;
  std::uint8_t firstReg = 0, indexReg = 0;
};
static_assert(sizeof(PredecodedWord) == 16);

PredecodedWord Predecode(MachineWord word);

// The decoded words of the whole memory.
using PredecodedMemory = std::array<PredecodedWord, kMemorySize>;

}  // namespace varpu
