/*
 * Interprets machine words directly on the caller's registers, memory and flags. The run loop
 * counts a step and calls Step, which fetches and decodes a word, works out its operand and hands
 * both to the opcode switch. The helpers behind the switch return false when the run must end, and
 * that false travels back to the loop, which then reads the recorded reason. What an instruction
 * changed before it failed stays changed.
 */
#include "yardstick.h"

namespace varpu::bench {

namespace {

using Word = std::int32_t;

bool Valid(Word a) { return a >= 0 && a <= 511; }
// Keeps the low 32 bits: 2147483648 becomes -2147483648.
Word Wrap(std::int64_t v) { return static_cast<Word>(static_cast<std::uint32_t>(v)); }
// The range is symmetric, so a result of -2147483648 counts as an overflow although it fits in a
// word.
bool Overflows(std::int64_t v) { return v > 2147483647 || v < -2147483647; }

// Sign and magnitude of bits 15-0, with the same rule as the machine model for a
// word whose bit 31 is set.
int AddressPart(Word word) {
  // With bit 31 clear, bit 15 is the sign: 0x8005 gives -5.
  const auto bits = static_cast<std::uint32_t>(word);
  if (word >= 0) {
    const int magnitude = static_cast<int>(bits & 0x7FFFu);
    return (bits & 0x8000u) != 0 ? -magnitude : magnitude;
  }
  // Division truncates toward zero, so q and r are zero or negative here. Word -1 gives q 0, r -1
  // and the result -1; word -32769 gives q -1, r -1 and the result 1.
  const Word q = word / 32768;
  const Word r = word % 32768;
  return (q % 2 == 0) ? r : -r;
}

class Interpreter {
 public:
  explicit Interpreter(YardstickMachine& m) : m_(m) {}

  // One instruction; false when the run stops (HALT or an exception).
  bool Step() {
    if (!Valid(m_.pc)) return Stop(YardstickStop::Exception);
    const Word word = m_.memory[static_cast<unsigned>(m_.pc)];
    // Advanced before the instruction is performed, so Call pushes the address of the next
    // instruction and a taken jump simply overwrites it.
    ++m_.pc;
    const auto bits = static_cast<std::uint32_t>(word);
    const int op = static_cast<int>(bits >> 24);
    const int fr = static_cast<int>((bits >> 21) & 7u);
    const int mode = static_cast<int>((bits >> 19) & 3u);
    const int ir = static_cast<int>((bits >> 16) & 7u);
    Word v = AddressPart(word);
    // Index field 0 means no indexing, so register 0 cannot serve as an index.
    if (ir != 0) v = Wrap(std::int64_t{m_.registers[ir]} + v);
    // Mode 1 fetches once, mode 2 twice; modes 0 and 3 take the value as it is.
    const int fetches = mode == 3 ? 0 : mode;
    for (int k = 0; k < fetches; ++k) {
      if (!Valid(v)) return Stop(YardstickStop::Exception);
      v = m_.memory[static_cast<unsigned>(v)];
    }
    return Perform(op, fr, ir, v);
  }

  YardstickStop stop() const { return stop_; }

 private:
  // Returns false so that a helper can record the reason and leave in one expression.
  bool Stop(YardstickStop why) {
    stop_ = why;
    return false;
  }
  // The wrapped result and its flags are stored before the overflow check: 2147483647 + 1 leaves
  // -2147483648 with less set, then stops.
  bool Arithmetic(Word& r, std::int64_t exact) {
    r = Wrap(exact);
    SetFlags(r);
    return !Overflows(exact) || Stop(YardstickStop::Exception);
  }
  bool Logic(Word& r, Word value) {
    r = value;
    SetFlags(r);
    return true;
  }
  void SetFlags(Word r) {
    m_.greater = r > 0;
    m_.equal = r == 0;
    m_.less = r < 0;
  }
  // The target is not checked here; a bad one stops the run at the next fetch.
  bool Jump(bool taken, Word v) {
    if (taken) m_.pc = v;
    return true;
  }
  // The pointer moves before the check, so a push at 511 stops with the pointer at 512.
  bool PushWord(Word& sp, Word value) {
    sp = Wrap(std::int64_t{sp} + 1);
    if (!Valid(sp)) return Stop(YardstickStop::Exception);
    m_.memory[static_cast<unsigned>(sp)] = value;
    return true;
  }
  bool PopWord(Word& sp, Word& value) {
    if (!Valid(sp)) return Stop(YardstickStop::Exception);
    value = m_.memory[static_cast<unsigned>(sp)];
    sp = Wrap(std::int64_t{sp} - 1);
    return true;
  }
  // Leaves the return address below the saved register 7, which then points at that saved value.
  // Parameters pushed earlier start at register 7 minus 2.
  bool Call(Word& sp, Word target) {
    if (!PushWord(sp, m_.pc) || !PushWord(sp, m_.registers[7])) return false;
    m_.registers[7] = sp;
    m_.pc = target;
    return true;
  }
  // Undoes Call and drops count parameters. With one parameter at 10, Call fills 11 and 12; Exit
  // pops both and subtracts 1, leaving the pointer at 9.
  bool Exit(Word& sp, int count) {
    sp = m_.registers[7];
    if (!PopWord(sp, m_.registers[7]) || !PopWord(sp, m_.pc)) return false;
    sp = Wrap(std::int64_t{sp} - count);
    return true;
  }
  bool Divide(Word& r, Word v, bool remainder) {
    if (v == 0) return Stop(YardstickStop::Exception);
    // Dividing -2147483648 by -1 is undefined in C++, so the quotient is a wrapped negation and
    // the remainder 0.
    if (v == -1) return Logic(r, remainder ? 0 : Wrap(-std::int64_t{r}));
    return Logic(r, remainder ? r % v : r / v);
  }
  // The frame is pushed even for HALT, so a full stack turns a HALT into an exception.
  bool Service(Word& sp, Word v) {
    if (!Call(sp, v)) return false;
    // HALT ends the run; the other services talk to the user, which the yardstick has not.
    return Stop((v & 0xFFFF) == 11 ? YardstickStop::Halted : YardstickStop::Exception);
  }

  bool Perform(int op, int fr, int ir, Word v) {
    Word& r = m_.registers[fr];
    switch (op) {
      case 0: return true;
      case 1:
        if (!Valid(v)) return Stop(YardstickStop::Exception);
        m_.memory[static_cast<unsigned>(v)] = r;
        return true;
      case 2: r = v; return true;
      case 17: return Arithmetic(r, std::int64_t{r} + v);
      case 18: return Arithmetic(r, std::int64_t{r} - v);
      case 19: return Arithmetic(r, std::int64_t{r} * v);
      case 20: return Divide(r, v, false) && (SetFlags(r), true);
      case 21: return Divide(r, v, true) && (SetFlags(r), true);
      case 22: return Logic(r, r & v);
      case 23: return Logic(r, r | v);
      case 24: return Logic(r, r ^ v);
      // Only the low five bits of the count matter: 33 shifts by 1.
      case 25: return Logic(r, Wrap(std::int64_t{static_cast<std::uint32_t>(r) << (v & 31)}));
      // The unsigned shift brings in zeros: -1 shifted by 28 gives 15.
      case 26: return Logic(r, static_cast<Word>(static_cast<std::uint32_t>(r) >> (v & 31)));
      case 27: return Logic(r, ~r);
      case 31:
        m_.greater = r > v;
        m_.equal = r == v;
        m_.less = r < v;
        return true;
      case 32: return Jump(true, v);
      // Opcodes 33 to 38 test the register itself, while 39 to 44 test the flags left by an
      // earlier instruction.
      case 33: return Jump(r < 0, v);
      case 34: return Jump(r == 0, v);
      case 35: return Jump(r > 0, v);
      case 36: return Jump(r >= 0, v);
      case 37: return Jump(r != 0, v);
      case 38: return Jump(r <= 0, v);
      case 39: return Jump(m_.less, v);
      case 40: return Jump(m_.equal, v);
      case 41: return Jump(m_.greater, v);
      case 42: return Jump(m_.equal || m_.greater, v);
      case 43: return Jump(m_.less || m_.greater, v);
      case 44: return Jump(m_.less || m_.equal, v);
      case 49: return Call(r, v);
      case 50: return Exit(r, v & 0xFF);
      case 51: return PushWord(r, v);
      case 52: return PopWord(r, m_.registers[ir]);
      case 53:
        for (int i = 0; i <= 6; ++i)
          if (!PushWord(r, m_.registers[i])) return false;
        return true;
      // Register 6 comes off first because opcode 53 pushes it last.
      case 54:
        for (int i = 6; i >= 0; --i)
          if (!PopWord(r, m_.registers[i])) return false;
        return true;
      case 112: return Service(r, v);
      default: return Stop(YardstickStop::Exception);  // IN, OUT and unknown opcodes
    }
  }

  YardstickMachine& m_;
  YardstickStop stop_ = YardstickStop::StepLimit;
};

}  // namespace

// A limit of 0 executes nothing. A stop on the last permitted step is reported with its own
// reason, not as StepLimit.
YardstickRun RunYardstick(YardstickMachine& machine, long long maxSteps) {
  Interpreter interpreter(machine);
  YardstickRun run;
  while (run.steps < maxSteps) {
    ++run.steps;
    if (!interpreter.Step()) {
      run.stop = interpreter.stop();
      return run;
    }
  }
  return run;
}

}  // namespace varpu::bench
