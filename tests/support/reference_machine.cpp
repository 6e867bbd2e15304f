#include "support/reference_machine.h"

namespace varpu::reference {

namespace {

constexpr Word kLast = kCells - 1;

bool Valid(Word a) { return a >= 0 && a <= kLast; }
Word Wrap(std::int64_t v) { return static_cast<Word>(static_cast<std::uint32_t>(v)); }
bool Overflows(std::int64_t v) { return v > 2147483647 || v < -2147483647; }
std::size_t At(Word a) { return static_cast<std::size_t>(a); }

// Sign and magnitude of bits 15-0. A word with bit 31 set takes the general rule:
// the remainder of a truncating division by 32768, negated when the quotient is odd.
Word AddressPart(Word word) {
  if (word >= 0) {
    const Word magnitude = word & 0x7FFF;
    return (word & 0x8000) != 0 ? -magnitude : magnitude;
  }
  const Word q = word / 32768;
  const Word r = word % 32768;
  return q % 2 == 0 ? r : -r;
}

class Interpreter {
 public:
  Interpreter(ReferenceMachine& m, ReferenceDevices& d) : m_(m), d_(d) {}

  // One instruction; false when the run ends after it.
  bool Step() {
    if (!Valid(m_.pc)) return Fault(ReferenceFault::BadAddress, m_.pc);
    const Word word = m_.memory[At(m_.pc)];
    ++m_.pc;
    const auto bits = static_cast<std::uint32_t>(word);
    const int op = static_cast<int>(bits >> 24);
    const int fr = static_cast<int>((bits >> 21) & 7u);
    const int mode = static_cast<int>((bits >> 19) & 3u);
    const int ir = static_cast<int>((bits >> 16) & 7u);
    Word v = AddressPart(word);
    if (ir != 0) v = Wrap(std::int64_t{m_.registers[ir]} + v);
    // Mode 1 fetches once, mode 2 twice; modes 0 and 3 take the value as it is.
    const int fetches = mode == 3 ? 0 : mode;
    for (int k = 0; k < fetches; ++k) {
      if (!Valid(v)) return Fault(ReferenceFault::BadAddress, v);
      v = m_.memory[At(v)];
    }
    return Perform(op, fr, ir, v);
  }

  void End(ReferenceRun& run) const {
    run.fault = fault_;
    run.faultAddress = faultAddress_;
    if (fault_ != ReferenceFault::None) {
      run.end = ReferenceEnd::Exception;
    } else if (halted_) {
      run.end = ReferenceEnd::Halted;
    } else if (inputEnded_) {
      run.end = ReferenceEnd::InputEnded;
    }
  }

 private:
  bool Fault(ReferenceFault fault, Word address = 0) {
    fault_ = fault;
    faultAddress_ = address;
    return false;
  }
  void SetFlags(Word r) {
    m_.greater = r > 0;
    m_.equal = r == 0;
    m_.less = r < 0;
  }

  // A write that also replaces the cell's listing text.
  void Store(Word a, Word value) {
    m_.memory[At(a)] = value;
    m_.textReplaced.set(At(a));
    m_.textValue[At(a)] = value;
  }
  // The pointer's increment of a push: above memory the stack overflows, below it
  // the address is bad.
  bool Grow(Word& sp) {
    sp = Wrap(std::int64_t{sp} + 1);
    if (sp > kLast) return Fault(ReferenceFault::StackOverflow);
    if (sp < 0) return Fault(ReferenceFault::BadAddress, sp);
    return true;
  }
  // `into` may be the pointer itself: the decrement then continues from the value read.
  bool Pop(Word& sp, Word& into) {
    if (!Valid(sp)) return Fault(ReferenceFault::BadAddress, sp);
    into = m_.memory[At(sp)];
    sp = Wrap(std::int64_t{sp} - 1);
    return true;
  }
  // Each register is read after the increment, so the pointer pushes its new value.
  bool PushRegisters(Word& sp) {
    for (int i = 0; i <= kSp; ++i) {
      if (!Grow(sp)) return false;
      Store(sp, m_.registers[i]);
    }
    return true;
  }
  bool PopRegisters(Word& sp) {
    for (int i = kSp; i >= 0; --i)
      if (!Pop(sp, m_.registers[i])) return false;
    return true;
  }
  // FP is read after the second increment, which matters when the pointer is FP.
  bool Call(Word& sp, Word target) {
    if (!Grow(sp)) return false;
    Store(sp, m_.pc);
    if (!Grow(sp)) return false;
    Store(sp, m_.registers[kFp]);
    m_.registers[kFp] = sp;
    m_.pc = target;
    return true;
  }
  bool Exit(Word& sp, int count) {
    sp = m_.registers[kFp];
    if (!Pop(sp, m_.registers[kFp]) || !Pop(sp, m_.pc)) return false;
    sp = Wrap(std::int64_t{sp} - count);
    return true;
  }

  // The arithmetic and logic instructions set the flags from the register, also
  // when they overflowed or divided by zero.
  bool Logic(Word& r, Word value) {
    r = value;
    SetFlags(r);
    return true;
  }
  bool Arithmetic(Word& r, std::int64_t exact) {
    Logic(r, Wrap(exact));
    return !Overflows(exact) || Fault(ReferenceFault::Overflow);
  }
  bool Divide(Word& r, Word v, bool remainder) {
    if (v == 0) {
      SetFlags(r);
      return Fault(ReferenceFault::DivisionByZero);
    }
    if (v == -1) return Logic(r, remainder ? 0 : Wrap(-std::int64_t{r}));
    return Logic(r, remainder ? r % v : r / v);
  }
  bool Jump(bool taken, Word target) {
    if (taken) m_.pc = target;
    return true;
  }

  // Without a number left the run ends at this read, and nothing is written.
  bool ReadNumber(Word& number) {
    if (d_.taken == d_.input.size()) {
      inputEnded_ = true;
      return false;
    }
    number = d_.input[d_.taken++];
    return true;
  }
  bool Print(Word value) {
    d_.printed.push_back(value);
    return true;
  }
  // memory[FP - offset]; the parameter's cell must lie in memory.
  bool Parameter(int offset, Word& value) {
    const Word a = Wrap(std::int64_t{m_.registers[kFp]} - offset);
    if (!Valid(a)) return Fault(ReferenceFault::BadAddress, a);
    value = m_.memory[At(a)];
    return true;
  }
  bool Target(int offset, Word& target) {
    if (!Parameter(offset, target)) return false;
    return Valid(target) || Fault(ReferenceFault::BadAddress, target);
  }
  bool Read(Word& sp) {
    Word number = 0;
    Word target = 0;
    if (!ReadNumber(number) || !Target(2, target)) return false;
    m_.memory[At(target)] = number;
    return Exit(sp, 1);
  }
  bool Write(Word& sp) {
    Word value = 0;
    return Parameter(2, value) && Print(value) && Exit(sp, 1);
  }
  // TIME and DATE: memory[memory[FP - 2]] := the first value, then FP - 3 and
  // FP - 4 in turn, each cell read after the writes before it. They are made on a
  // copy of memory first, so that an address outside it writes nothing.
  bool StoreThree(Word& sp, const std::array<Word, 3>& values) {
    std::array<Word, kCells> trial = m_.memory;
    for (std::size_t k = 0; k < values.size(); ++k) {
      const Word cell = Wrap(std::int64_t{m_.registers[kFp]} - 2 - static_cast<int>(k));
      if (!Valid(cell)) return Fault(ReferenceFault::BadAddress, cell);
      const Word target = trial[At(cell)];
      if (!Valid(target)) return Fault(ReferenceFault::BadAddress, target);
      trial[At(target)] = values[k];
    }
    m_.memory = trial;
    return Exit(sp, 3);
  }
  bool Service(Word& sp, Word v) {
    if (!Call(sp, v)) return false;
    const ReferenceClock& c = d_.clock;
    switch (v & 0xFFFF) {
      case 11: halted_ = true; return false;
      case 12: return Read(sp);
      case 13: return Write(sp);
      case 14: return StoreThree(sp, {c.seconds, c.minutes, c.hours});
      case 15: return StoreThree(sp, {c.day, c.month, c.year});
      default: return Fault(ReferenceFault::UnknownService);
    }
  }

  bool Perform(int op, int fr, int ir, Word v) {
    Word& r = m_.registers[fr];
    const ReferenceMachine& f = m_;
    switch (op) {
      case 0: return true;
      case 1:
        if (!Valid(v)) return Fault(ReferenceFault::BadAddress, v);
        Store(v, r);
        return true;
      case 2: r = v; return true;
      case 3: return ReadNumber(r);
      case 4: return Print(r);
      case 17: return Arithmetic(r, std::int64_t{r} + v);
      case 18: return Arithmetic(r, std::int64_t{r} - v);
      case 19: return Arithmetic(r, std::int64_t{r} * v);
      case 20: return Divide(r, v, false);
      case 21: return Divide(r, v, true);
      case 22: return Logic(r, r & v);
      case 23: return Logic(r, r | v);
      case 24: return Logic(r, r ^ v);
      case 25: return Logic(r, static_cast<Word>(static_cast<std::uint32_t>(r) << (v & 31)));
      case 26: return Logic(r, static_cast<Word>(static_cast<std::uint32_t>(r) >> (v & 31)));
      case 27: return Logic(r, ~r);
      case 31:
        m_.greater = r > v;
        m_.equal = r == v;
        m_.less = r < v;
        return true;
      case 32: return Jump(true, v);
      case 33: return Jump(r < 0, v);
      case 34: return Jump(r == 0, v);
      case 35: return Jump(r > 0, v);
      case 36: return Jump(r >= 0, v);
      case 37: return Jump(r != 0, v);
      case 38: return Jump(r <= 0, v);
      case 39: return Jump(f.less, v);
      case 40: return Jump(f.equal, v);
      case 41: return Jump(f.greater, v);
      case 42: return Jump(f.equal || f.greater, v);
      case 43: return Jump(f.less || f.greater, v);
      case 44: return Jump(f.less || f.equal, v);
      case 49: return Call(r, v);
      case 50: return Exit(r, v & 0xFF);
      case 51: return Grow(r) && (Store(r, v), true);
      case 52: return Pop(r, m_.registers[ir]);
      case 53: return PushRegisters(r);
      case 54: return PopRegisters(r);
      case 112: return Service(r, v);
      default: return Fault(ReferenceFault::UnknownOpcode);  // ROL, ROR, ASL, IRET and the rest
    }
  }

  ReferenceMachine& m_;
  ReferenceDevices& d_;
  ReferenceFault fault_ = ReferenceFault::None;
  Word faultAddress_ = 0;
  bool halted_ = false;
  bool inputEnded_ = false;
};

void NoteHighWater(ReferenceMachine& m) {
  const Word sp = m.registers[kSp];
  if (sp > m.stackHighWater && sp <= kLast) m.stackHighWater = sp;
}

}  // namespace

std::string FaultText(const ReferenceRun& run) {
  switch (run.fault) {
    case ReferenceFault::None: return {};
    case ReferenceFault::BadAddress:
      return "Virheellinen muistiosoite: " + std::to_string(run.faultAddress);
    case ReferenceFault::Overflow: return "Ylivuoto";
    case ReferenceFault::DivisionByZero: return "Nollallajako";
    case ReferenceFault::StackOverflow: return "Pinon ylivuoto";
    case ReferenceFault::UnknownOpcode: return "Tuntematon operaatiokoodi";
    case ReferenceFault::UnknownService: return "Tuntematon palvelupyyntö";
  }
  return {};
}

void StartReferenceRun(ReferenceMachine& machine, int lastLine, int initialSP) {
  machine.registers[kFp] = lastLine;
  machine.registers[kSp] = initialSP;
  machine.greater = machine.equal = machine.less = false;
  machine.pc = 0;
  machine.stackHighWater = initialSP;
}

ReferenceRun RunReference(ReferenceMachine& machine, ReferenceDevices& devices,
                          long long maxSteps) {
  Interpreter interpreter(machine, devices);
  ReferenceRun run;
  while (run.steps < maxSteps) {
    ++run.steps;
    const bool goesOn = interpreter.Step();
    NoteHighWater(machine);
    if (!goesOn) {
      interpreter.End(run);
      return run;
    }
  }
  return run;
}

}  // namespace varpu::reference
