#include "support/random_program.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace varpu::testing {

namespace {

using Word = std::int32_t;

// SplitMix64: small, fast, and the same sequence on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  // One of the values, each with its weight.
  int Weighted(std::initializer_list<std::pair<int, int>> choices) {
    int total = 0;
    for (const auto& [value, weight] : choices) total += weight;
    int roll = Below(total);
    for (const auto& [value, weight] : choices) {
      if (roll < weight) return value;
      roll -= weight;
    }
    return choices.begin()->first;
  }

 private:
  std::uint64_t state_;
};

// The opcode numbers the generator writes.
enum Op : int {
  NOP = 0,
  STORE = 1,
  LOAD = 2,
  IN = 3,
  OUT = 4,
  ADD = 17,
  SUB = 18,
  MUL = 19,
  DIV = 20,
  MOD = 21,
  AND = 22,
  OR = 23,
  XOR = 24,
  SHL = 25,
  SHR = 26,
  NOT = 27,
  ROL = 28,
  ASL = 30,
  COMP = 31,
  JUMP = 32,
  JNEG = 33,
  JPOS = 35,
  JNGRE = 44,
  CALL = 49,
  EXIT = 50,
  PUSH = 51,
  POP = 52,
  PUSHR = 53,
  POPR = 54,
  SVC = 112,
  IRET = 113,
};
constexpr int kSp = 6;
constexpr int kHalt = 11, kRead = 12, kWrite = 13, kTime = 14, kDate = 15;

Word Encode(int op, int fr, int mode, int ir, int addr) {
  const auto magnitude = static_cast<std::uint32_t>(std::abs(addr)) & 0x7FFFu;
  std::uint32_t word = static_cast<std::uint32_t>(op) << 24 | static_cast<std::uint32_t>(fr) << 21 |
                       static_cast<std::uint32_t>(mode) << 19 |
                       static_cast<std::uint32_t>(ir) << 16 | magnitude;
  if (addr < 0) word |= 0x8000u;
  return static_cast<Word>(word);
}

// Lays out one program. No call takes two arguments that each draw a number: the
// order in which a call's arguments are evaluated differs between compilers, and
// the programs must not.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}

  RandomProgram Make() {
    PlanLayout();
    FillData();
    while (pc_ < codeLength_) Fragment();
    if (rng_.Chance(70)) program_.memory[static_cast<std::size_t>(codeLength_ - 1)] = Halt();
    FillRegistersAndInput();
    return program_;
  }

 private:
  // Code from 0, the data after it, the stack after the data, as translation lays
  // them out. The data begins with cells that point at data, then cells that point
  // at code, then plain values.
  void PlanLayout() {
    codeLength_ = rng_.Weighted(
        {{rng_.Between(8, 60), 60}, {rng_.Between(61, 200), 30}, {rng_.Between(201, 420), 10}});
    dataStart_ = codeLength_;
    dataLength_ = rng_.Between(3, 30);
    pointers_ = 1 + dataLength_ / 4;
    codePointers_ = 1 + dataLength_ / 6;
    program_.lastLine = rng_.Chance(95) ? codeLength_ - 1 : rng_.Between(-1, 511);
    const int stackStart = dataStart_ + dataLength_;
    program_.initialSP = rng_.Chance(95) ? stackStart - 1 : rng_.Between(-3, 520);
    // Now and then the words a previous run left above the data.
    if (rng_.Chance(10))
      for (int a = stackStart; a < 512; ++a)
        program_.memory[static_cast<std::size_t>(a)] = DataWord();
  }

  void FillData() {
    for (int k = 0; k < dataLength_; ++k) {
      Word word = 0;
      if (k < pointers_) {
        word = rng_.Chance(92) ? Cell(0, dataLength_) : DataWord();
      } else if (k < pointers_ + codePointers_) {
        word = CodeAddress();
      } else {
        word = DataWord();
      }
      program_.memory[static_cast<std::size_t>(dataStart_ + k)] = word;
    }
  }

  void FillRegistersAndInput() {
    for (Word& r : program_.registers) r = rng_.Chance(85) ? rng_.Between(-5, 20) : BigValue();
    const int count = rng_.Chance(80) ? rng_.Between(8, 16) : rng_.Between(0, 3);
    for (int k = 0; k < count; ++k)
      program_.input.push_back(rng_.Chance(80) ? rng_.Between(-50, 500) : BigValue());
  }

  // --- values and addresses ---
  Word BigValue() {
    return static_cast<Word>(rng_.Weighted(
        {{2147483647, 2}, {-2147483647 - 1, 2}, {65536, 2}, {32768, 1}, {-1, 1}, {1 << 30, 1}}));
  }
  Word DataWord() {
    switch (rng_.Weighted({{0, 35}, {1, 30}, {2, 10}, {3, 10}, {4, 15}})) {
      case 0: return rng_.Between(-10, 100);
      case 1: return rng_.Chance(60) ? DataAddress() : CodeAddress();
      case 2: return BigValue();
      case 3: return Instruction();
      default: return 0;
    }
  }
  // Near the jump more often than not, so that loops form.
  int JumpTarget() {
    if (!rng_.Chance(50)) return CodeAddress();
    const int target = pc_ + rng_.Between(-8, 8);
    return target < 0 || target >= codeLength_ ? CodeAddress() : target;
  }
  int CodeAddress() {
    if (rng_.Chance(95)) return rng_.Below(codeLength_);
    return rng_.Chance(50) ? rng_.Between(codeLength_, 511) : rng_.Between(-3, 600);
  }
  // Data cell k..k+count-1.
  int Cell(int k, int count) { return dataStart_ + k + rng_.Below(count); }
  int Wild() { return rng_.Chance(80) ? rng_.Below(512) : rng_.Between(-5, 560); }
  int DataAddress() { return rng_.Chance(94) ? Cell(0, dataLength_) : Wild(); }
  int PointerAddress() { return rng_.Chance(90) ? Cell(0, pointers_) : DataAddress(); }
  int CodePointerAddress() {
    return rng_.Chance(90) ? Cell(pointers_, codePointers_) : DataAddress();
  }
  int SmallValue() {
    if (rng_.Chance(90)) return rng_.Between(-8, 40);
    return rng_.Chance(50) ? 32767 : -32767;
  }

  // --- registers ---
  // R0-R5, avoiding a loop's counter while a loop is being written.
  int DataRegister() {
    int r = rng_.Chance(95) ? rng_.Below(6) : rng_.Between(6, 7);
    if (r == counter_) r = (r + 1) % 6;
    return r;
  }
  // Mostly SP; sometimes FP or another register as the pointer.
  int StackRegister() {
    const int roll = rng_.Below(100);
    return roll < 85 ? kSp : roll < 92 ? 7 : rng_.Below(6);
  }
  int IndexRegister() { return rng_.Chance(80) ? rng_.Between(1, 5) : rng_.Between(6, 7); }

  // --- one instruction word ---
  // An instruction whose second operand is a value: immediate, direct, indexed,
  // register, indirect, or an odd mode.
  Word Ordinary(int op, int fr) {
    switch (rng_.Weighted({{0, 45}, {1, 25}, {2, 8}, {3, 8}, {4, 8}, {5, 3}, {6, 1}})) {
      case 0: return Encode(op, fr, 0, 0, SmallValue());
      case 1: return Encode(op, fr, 1, 0, DataAddress());
      case 2: {
        const int ir = IndexRegister();
        return Encode(op, fr, 1, ir, dataStart_ + rng_.Below(4));
      }
      case 3: return Encode(op, fr, 0, rng_.Between(1, 7), 0);
      case 4: return Encode(op, fr, 2, 0, PointerAddress());
      case 5: {
        const int ir = rng_.Below(8);
        return Encode(op, fr, 3, ir, rng_.Between(-600, 600));
      }
      default: return Encode(op, fr, 1, 0, rng_.Between(-600, 600));
    }
  }
  // STORE, the jumps and CALL: an address, mostly written directly.
  Word Addressed(int op, int fr, int target) {
    switch (rng_.Weighted({{0, 80}, {1, 12}, {2, 8}})) {
      case 0: return Encode(op, fr, 0, 0, target);
      case 1:  // through a cell that holds the address
        return Encode(op, fr, 1, 0, op == STORE ? PointerAddress() : CodePointerAddress());
      default: {
        const int ir = IndexRegister();
        return Encode(op, fr, 0, ir, rng_.Between(-4, 40));
      }
    }
  }
  Word Halt() { return Encode(SVC, kSp, 0, 0, kHalt); }

  // Groups of opcodes stand for one of their members, drawn second.
  int Opcode() {
    constexpr int kLogic = -1, kShift = -2, kJump = -3, kUnexecuted = -4;
    const int op = rng_.Weighted(
        {{LOAD, 14}, {STORE, 10},      {ADD, 8},    {SUB, 6},  {MUL, 3},   {DIV, 3},
         {MOD, 2},   {kLogic, 3},      {kShift, 2}, {NOT, 1},  {COMP, 6},  {kJump, 10},
         {IN, 3},    {OUT, 3},         {PUSH, 3},   {POP, 3},  {PUSHR, 1}, {POPR, 1},
         {NOP, 2},   {kUnexecuted, 1}, {EXIT, 1},   {CALL, 2}, {SVC, 2}});
    switch (op) {
      case kLogic: return rng_.Between(AND, XOR);
      case kShift: return rng_.Between(SHL, SHR);
      case kJump: return rng_.Between(JUMP, JNGRE);
      case kUnexecuted: return rng_.Weighted({{ROL, 1}, {ASL, 1}, {IRET, 1}, {200, 1}});
      default: return op;
    }
  }
  Word Instruction() {
    const int op = Opcode();
    if (op == CALL || (op >= JUMP && op <= JNGRE)) {
      const int fr = op == CALL ? StackRegister() : DataRegister();
      return Addressed(op, fr, JumpTarget());
    }
    const bool stack = (op >= EXIT && op <= POPR) || op == SVC;
    const int fr = stack ? StackRegister() : DataRegister();
    switch (op) {
      case STORE: return Addressed(op, fr, rng_.Chance(80) ? DataAddress() : CodeAddress());
      case IN: return Encode(IN, fr, 0, 0, 1);
      case OUT: return Encode(OUT, fr, 0, 0, 0);
      case POP: return Encode(POP, fr, 0, DataRegister(), 0);
      case PUSHR:
      case POPR: return Encode(op, fr, 0, 0, 0);
      case EXIT: return Encode(EXIT, fr, 0, 0, rng_.Between(0, 3));
      case SVC: return Encode(SVC, fr, 0, 0, Service());
      default: return Ordinary(op, fr);
    }
  }
  int Service() {
    constexpr int kOther = -1;
    const int service = rng_.Weighted(
        {{kHalt, 10}, {kRead, 25}, {kWrite, 25}, {kTime, 15}, {kDate, 15}, {kOther, 10}});
    if (service != kOther) return service;
    return rng_.Chance(75) ? rng_.Below(20) : 65536 + kWrite;  // the low 16 bits choose
  }

  // --- fragments of code ---
  void Emit(Word word) {
    if (pc_ < codeLength_) program_.memory[static_cast<std::size_t>(pc_++)] = word;
  }

  void Fragment() {
    switch (rng_.Weighted(
        {{0, 40}, {1, 10}, {2, 8}, {3, 8}, {4, 10}, {5, 8}, {6, 6}, {7, 5}, {8, 2}, {9, 2}})) {
      case 0: Emit(Instruction()); return;
      case 1: CountedLoop(); return;
      case 2: Subroutine(); return;
      case 3: CallWithParameters(); return;
      case 4: ServiceWithParameters(); return;
      case 5: StackPair(); return;
      case 6: StoreIntoCode(); return;
      case 7:
        Emit(rng_.Chance(50) ? Encode(IN, DataRegister(), 0, 0, 1)
                             : Encode(OUT, DataRegister(), 0, 0, 0));
        return;
      case 8: Emit(static_cast<Word>(rng_.Next())); return;
      default: Emit(Halt()); return;
    }
  }

  // LOAD Rk, =n; a few instructions; SUB Rk, =1; JPOS Rk, back to the body.
  void CountedLoop() {
    const int k = rng_.Below(6);
    Emit(Encode(LOAD, k, 0, 0, rng_.Between(1, 12)));
    const int body = pc_;
    counter_ = k;
    for (int n = rng_.Between(1, 4); n > 0; --n) Emit(Instruction());
    counter_ = -1;
    Emit(Encode(SUB, k, 0, 0, 1));
    Emit(Encode(JPOS, k, 0, 0, body));
  }

  // JUMP over; the body; EXIT SP, =count. Later calls may come here.
  void Subroutine() {
    const int jump = pc_;
    Emit(0);
    subroutines_.push_back(pc_);
    for (int n = rng_.Between(1, 4); n > 0; --n) Emit(Instruction());
    const int sp = StackRegister();
    Emit(Encode(EXIT, sp, 0, 0, rng_.Between(0, 2)));
    if (jump < codeLength_)
      program_.memory[static_cast<std::size_t>(jump)] = Encode(JUMP, 0, 0, 0, pc_);
  }

  void CallWithParameters() {
    for (int n = rng_.Between(0, 2); n > 0; --n) Emit(Ordinary(PUSH, kSp));
    const bool known = !subroutines_.empty() && rng_.Chance(70);
    const int target = known ? subroutines_[static_cast<std::size_t>(
                                   rng_.Below(static_cast<int>(subroutines_.size())))]
                             : CodeAddress();
    Emit(Addressed(CALL, StackRegister(), target));
  }

  // The parameters a service takes, pushed as it expects them (mostly), then the SVC.
  void ServiceWithParameters() {
    const int service = Service();
    int parameters =
        service == kRead || service == kWrite ? 1 : (service == kTime || service == kDate ? 3 : 0);
    if (rng_.Chance(10)) parameters = rng_.Below(4);
    for (int n = 0; n < parameters; ++n) {
      const bool value = service == kWrite && rng_.Chance(50);
      Emit(value ? Ordinary(PUSH, kSp) : Encode(PUSH, kSp, 0, 0, DataAddress()));
    }
    Emit(Encode(SVC, rng_.Chance(90) ? kSp : StackRegister(), 0, 0, service));
  }

  void StackPair() {
    const int sp = StackRegister();
    const bool registers = rng_.Chance(40);
    Emit(registers ? Encode(PUSHR, sp, 0, 0, 0) : Ordinary(PUSH, sp));
    for (int n = rng_.Between(0, 2); n > 0; --n) Emit(Instruction());
    Emit(registers ? Encode(POPR, sp, 0, 0, 0) : Encode(POP, sp, 0, DataRegister(), 0));
  }

  // LOAD Rk from a cell that holds an instruction, then STORE Rk over a code word.
  void StoreIntoCode() {
    const int cell = dataStart_ + rng_.Below(dataLength_);
    program_.memory[static_cast<std::size_t>(cell)] = rng_.Chance(80) ? Instruction() : Halt();
    const int k = DataRegister();
    Emit(Encode(LOAD, k, 1, 0, cell));
    const bool ahead = pc_ < codeLength_ && rng_.Chance(70);  // over code still to run
    Emit(Encode(STORE, k, 0, 0, ahead ? rng_.Between(pc_, codeLength_ - 1) : CodeAddress()));
  }

  Random rng_;
  RandomProgram program_;
  int codeLength_ = 0, dataStart_ = 0, dataLength_ = 0, pointers_ = 0, codePointers_ = 0;
  int pc_ = 0;
  int counter_ = -1;  // the register a loop being written counts with
  std::vector<int> subroutines_;
};

// Spreads consecutive indexes of one series far apart in the generator's state.
std::uint64_t ProgramSeed(std::uint64_t seed, std::uint64_t index) {
  Random mix(seed * 0x9E3779B97F4A7C15ull + index);
  mix.Next();
  return mix.Next();
}

}  // namespace

RandomProgram MakeRandomProgram(std::uint64_t seed, std::uint64_t index) {
  return Generator(ProgramSeed(seed, index)).Make();
}

}  // namespace varpu::testing
