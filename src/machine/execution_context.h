#pragma once
// What every part of an executed instruction works on: the session's state and the
// screen that shows it. Built once per step (or per run) on the stack.

#include <cstdint>

#include "machine/session.h"
#include "machine/user_interface.h"

namespace varpu {

// Word arithmetic wraps modulo 2^32, without the undefined behaviour of signed overflow.
constexpr MachineWord WrapAdd(MachineWord a, MachineWord b) {
  return static_cast<MachineWord>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr MachineWord WrapSub(MachineWord a, MachineWord b) {
  return static_cast<MachineWord>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

struct ExecutionContext {
  ExecutionContext(Session& s, MachineScreen& sc)
      : session(s), screen(sc), machine(s.machine),
        commentWanted(s.settings.commentary || sc.WantsCommentText()) {}

  Session& session;
  MachineScreen& screen;
  Machine& machine;
  bool commentWanted;  // false: nobody reads the commentary, so it is not built

  MachineWord& R(int k) { return machine.registers[static_cast<unsigned>(k) & 7u]; }
  MachineWord& FP() { return machine.registers[kFramePointer]; }
  int fr() const { return machine.decoded.firstReg; }
};

}  // namespace varpu
