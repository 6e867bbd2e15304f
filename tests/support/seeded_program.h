#pragma once
// A small seeded generator of translated MERI-4 programs for property tests:
// instruction words of every kind (stack frames, services, input and output,
// stores, jumps, faults), operands mostly inside memory, data words after the
// code, and listing texts that are not the numbers' own texts, so that a test sees
// whether a text came back.

#include <random>
#include <string>

#include "machine/instruction.h"
#include "machine/opcode_table.h"
#include "machine/session.h"

namespace varpu::testing {

class SeededProgram {
 public:
  explicit SeededProgram(unsigned seed) : random_(seed) {}

  // Replaces the session's memory and listing with a new program, translated.
  void Into(Session& session) {
    Machine& m = session.machine;
    SourceStore& source = session.source;
    const int length = Between(6, 40);
    const int data = Between(4, 24);
    for (int a = 0; a < kMemorySize; ++a) {
      const auto k = static_cast<std::size_t>(a);
      m.memory[k] = a < length ? Instruction(length) : Between(-3, 3) * (a < length + data ? 7 : 0);
      source.lines[k] = (a < length ? "KOODI " : "DATA ") + std::to_string(a);
    }
    m.registers = {};
    source.translated = true;
    source.lastLine = length - 1;
    m.initialSP = length - 1 + data;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

  MachineWord Instruction(int length) {
    using enum Opcode;
    static constexpr Opcode kOps[] = {
        NOP,  STORE, LOAD,  IN,    OUT,   ADD,  SUB,  MUL,  DIV,  MOD,   AND,   OR,    XOR,
        SHL,  SHR,   NOT,   ROL,   COMP,  JUMP, JNEG, JZER, JPOS, JNNEG, JNZER, JNPOS, JLES,
        JEQU, JGRE,  JNLES, JNEQU, JNGRE, CALL, EXIT, PUSH, POP,  PUSHR, POPR,  SVC};
    constexpr int kCount = static_cast<int>(sizeof kOps / sizeof kOps[0]);
    const Opcode op = Chance(30) ? Stacky() : kOps[Between(0, kCount - 1)];
    const bool jumps = IsJump(op);
    const int fr = IsStack(op) && !Chance(10) ? kStackPointer : Between(0, 7);
    const int mode = jumps ? 0 : Chance(60) ? 0 : Chance(75) ? 1 : 2;
    const int ir = Chance(75) ? 0 : Between(1, 7);
    return EncodeInstruction(static_cast<int>(op), fr, mode, ir, Address(op, length));
  }

  // The stack and the services come often, so that frames build up and come down.
  Opcode Stacky() {
    using enum Opcode;
    static constexpr Opcode kOps[] = {PUSH, POP, PUSHR, POPR, CALL, EXIT, SVC};
    return kOps[Between(0, 6)];
  }
  static bool IsJump(Opcode op) {
    const int code = static_cast<int>(op);
    return code >= static_cast<int>(Opcode::JUMP) && code <= static_cast<int>(Opcode::CALL);
  }
  static bool IsStack(Opcode op) {
    using enum Opcode;
    return op == CALL || op == EXIT || op == PUSH || op == POP || op == PUSHR || op == POPR ||
           op == SVC;
  }

  int Address(Opcode op, int length) {
    if (op == Opcode::SVC) return Chance(90) ? Between(11, 15) : Between(0, 20);
    if (IsJump(op)) return Chance(95) ? Between(0, length - 1) : Between(500, 520);
    if (op == Opcode::EXIT) return Between(0, 3);
    if (Chance(5)) return Chance(50) ? -Between(1, 5) : Between(505, 600);
    return Chance(50) ? Between(-9, 30) : Between(0, kLastAddress);
  }

  std::mt19937 random_;
};

}  // namespace varpu::testing
