#include "machine/predecoded_executor.h"

#include <array>
#include <iterator>
#include <memory>

#include "common/key_codes.h"
#include "machine/arithmetic.h"
#include "machine/pending_texts.h"
#include "machine/predecoded_word.h"

namespace varpu {

namespace {

// Word arithmetic of the stack pointers, as the full step's.
constexpr MachineWord Next(MachineWord sp) { return WrapAdd(sp, 1); }
constexpr MachineWord Previous(MachineWord sp) { return WrapSub(sp, 1); }

// The comparison flags as the lean path keeps them in hand: as the two numbers
// last compared (an arithmetic result against 0), so that setting them is two
// moves and testing them one comparison. Flags that came from the machine and are
// not those of one comparison (none set, at a run's start) are left in the
// machine, and a jump that tests them takes the full step.
struct HeldFlags {
  MachineWord a = 0, b = 0;
  bool known = false;  // false: the machine's own flags hold

  void Compare(MachineWord x, MachineWord y) { a = x, b = y, known = true; }
  CompareFlags Bits() const { return {a > b, a == b, a < b}; }
  static HeldFlags Of(CompareFlags f) {
    const int set = int{f.greater} + int{f.equal} + int{f.less};
    if (set != 1) return {};
    return {f.greater ? 1 : 0, f.less ? 1 : 0, true};
  }
};

// A memory word as the threaded loop takes it: the address of its handler's label
// and how its second operand is found. Sixteen bytes, so that the entry of an
// address is found by a shift.
struct ThreadedWord {
  const void* handler = nullptr;
  std::int32_t addrPart = 0;
  std::uint8_t firstReg = 0, indexReg = 0, fetches = 0;
  bool plain = true;  // no index register, no fetch: the operand is the address part
};
static_assert(sizeof(ThreadedWord) == 16);

// Memory as threaded words, with one entry past its end whose handler takes the
// full step that a fetch from there needs.
using ThreadedMemory = std::array<ThreadedWord, kMemorySize + 1>;

ThreadedWord Threaded(const PredecodedWord& d, const void* const handlers[]) {
  return {handlers[static_cast<std::size_t>(d.op)],
          d.addrPart,
          d.firstReg,
          d.indexReg,
          d.fetches,
          d.plain};
}

// What the steps of the lean path work on: the machine through one pointer, which
// the loop keeps in a register, the threaded words, and the texts they owe.
struct FastMachine {
  Machine* m;
  ThreadedWord* code;
  PendingTexts* texts;
  const void* stale;  // the handler of a word written since it was decoded

  MachineWord& R(int k) const { return m->registers[static_cast<std::size_t>(k)]; }
  MachineWord& Cell(MachineWord a) const { return m->memory[static_cast<std::size_t>(a)]; }
  // A word written: its text is owed, and its decoding is stale if it changed.
  void Write(MachineWord a, MachineWord value) const {
    if (Cell(a) != value) code[a].handler = stale;
    Cell(a) = value;
    texts->Set(a);
  }
};

// The fetches of the second operand from memory, once or twice; false when one
// would leave memory (the full step raises its exception).
inline bool Fetch(const FastMachine& x, int fetches, MachineWord& v) {
  if (!IsValidAddress(v)) return false;
  v = x.Cell(v);
  if (fetches == 1) return true;
  if (!IsValidAddress(v)) return false;
  v = x.Cell(v);
  return true;
}

// The second operand; false when a fetch would leave memory (the full step raises it).
inline bool Operand(const FastMachine& x, const ThreadedWord& p, MachineWord& v) {
  v = p.addrPart;
  if (p.plain) return true;  // most steps: then nothing waits for a register or a fetch
  if (p.indexReg != 0) v = WrapAdd(v, x.R(p.indexReg));
  return p.fetches == 0 || Fetch(x, p.fetches, v);
}

// An arithmetic result into r, its flags set; false for a fault (the full step raises it).
inline bool Arithmetic(MachineWord& r, ArithmeticResult result, HeldFlags& flags) {
  if (result.fault != ArithmeticFault::None) return false;
  r = result.value;
  flags.Compare(r, 0);
  return true;
}

inline void Logic(MachineWord& r, MachineWord value, HeldFlags& flags) {
  r = value;
  flags.Compare(r, 0);
}

inline bool Store(const FastMachine& x, MachineWord a, MachineWord value) {
  if (!IsValidAddress(a)) return false;
  x.Write(a, value);
  return true;
}

// A push goes on only when the incremented pointer lies in memory.
inline bool Push(const FastMachine& x, MachineWord& sp, MachineWord value) {
  const MachineWord top = Next(sp);
  if (!IsValidAddress(top)) return false;
  sp = top;
  x.Write(top, value);
  return true;
}

// The target is written first: when it is the pointer itself, the decrement
// continues from the popped value, as in the full step.
inline bool Pop(const FastMachine& x, MachineWord& sp, int target) {
  if (!IsValidAddress(sp)) return false;
  x.R(target) = x.Cell(sp);
  sp = Previous(sp);
  return true;
}

// The return address and FP pushed, FP onto the frame; sp is not FP here.
inline bool Call(const FastMachine& x, MachineWord& sp, MachineWord returnAddress) {
  const MachineWord first = Next(sp), second = Next(first);
  if (!IsValidAddress(first) || !IsValidAddress(second)) return false;
  x.Write(first, returnAddress);
  x.Write(second, x.R(kFramePointer));
  sp = second;
  x.R(kFramePointer) = second;
  return true;
}

// FP and the return address popped from the frame, then `count` parameters; sp is
// not FP here.
inline bool Exit(const FastMachine& x, MachineWord& sp, MachineWord count, MachineWord& next) {
  const MachineWord frame = x.R(kFramePointer);
  if (!IsValidAddress(frame) || !IsValidAddress(Previous(frame))) return false;
  x.R(kFramePointer) = x.Cell(frame);
  next = x.Cell(Previous(frame));
  sp = WrapSub(Previous(Previous(frame)), count);
  return true;
}

// The highest SP of the run that still lies in memory, held by the loop.
inline void NoteHighWater(MachineWord sp, MachineWord& high) {
  if (sp > high && sp <= kLastAddress) high = sp;
}

// What the lean path has in hand between its steps: PC, the flags, the stack's
// high-water mark, and its last step with that step's operand (whose fields a full
// step would leave decoded).
struct Held {
  MachineWord pc = 0;
  HeldFlags flags;
  MachineWord high = 0;
  const ThreadedWord* last = nullptr;
  MachineWord lastOperand = 0;
};

class PredecodedRun {
 public:
  explicit PredecodedRun(ExecutionContext& cx) : cx_(cx), m_(cx.machine) {}

  long long Run(long long budget);

 private:
  bool Stopped() const {
    const unsigned char key = cx_.session.lastKey;
    return m_.runStopped() || key == kEsc || (key >= '0' && key <= '9');
  }
  void Decode(MachineWord a, const void* const handlers[]) {
    const auto at = static_cast<std::size_t>(a);
    decodedFrom_[at] = m_.memory[at];
    code_[at] = Threaded(Predecode(m_.memory[at]), handlers);
  }
  Held FullStep(const Held& held);
  void GiveBack(const Held& held);

  ExecutionContext& cx_;
  Machine& m_;
  ThreadedMemory code_;
  std::array<MachineWord, kMemorySize> decodedFrom_{};  // the word each entry was decoded from
  PendingTexts texts_;
  MemoryImage before_;           // the memory before a full step, to see what it wrote
  const void* stale_ = nullptr;  // the handler of a word written since it was decoded
};

// Gives the machine what full steps would have left in it: PC, the flags, the
// high-water mark, the owed texts, and the decoded fields and operand of the last
// step taken here.
void PredecodedRun::GiveBack(const Held& held) {
  m_.pc = held.pc;
  if (held.flags.known) m_.flags = held.flags.Bits();
  m_.stackHighWater = held.high;
  if (texts_.Any()) texts_.WriteInto(cx_);
  if (!held.last) return;
  m_.decoded = DecodeInstruction(decodedFrom_[static_cast<std::size_t>(held.last - code_.data())]);
  m_.operand = held.lastOperand;
}

// The step as the watched path takes it; gives back PC, the flags and the mark
// after it. Every word it wrote is stale.
Held PredecodedRun::FullStep(const Held& held) {
  GiveBack(held);
  before_ = m_.memory;
  ExecuteStep(cx_);
  NoteStackHighWater(cx_);
  if (before_ != m_.memory) {
    for (std::size_t a = 0; a < before_.size(); ++a)
      if (before_[a] != m_.memory[a]) code_[a].handler = stale_;
  }
  return {m_.pc, HeldFlags::Of(m_.flags), m_.stackHighWater};
}

// The steps, threaded: each handler ends by taking the next step itself, jumping to
// the label whose address its word holds (the labels-as-values of GCC and Clang),
// so that every handler's own jump learns what usually follows it. The step under
// way, the next one, the flags and the high-water mark stay in locals, given back
// to the machine only around a full step and at the end; a word written since it
// was decoded is decoded again when it is next fetched. One short handler per
// operation, so the function is as long as the instruction set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
long long PredecodedRun::Run(long long budget) {  // NOLINT(readability-function-size)
  if (cx_.session.lastKey == kEsc || m_.runStopped()) return 0;
  static constexpr const void* kHandlers[] = {
      &&full,  &&stale, &&nop,   &&store, &&load,  &&add,   &&sub,  &&mul,  &&div,
      &&mod,   &&and_,  &&or_,   &&xor_,  &&shl,   &&shr,   &&not_, &&comp, &&jump,
      &&jneg,  &&jzer,  &&jpos,  &&jnneg, &&jnzer, &&jnpos, &&jles, &&jequ, &&jgre,
      &&jnles, &&jnequ, &&jngre, &&call,  &&exit,  &&push,  &&pop};
  static_assert(std::size(kHandlers) == static_cast<std::size_t>(FastOp::Pop) + 1);
  for (MachineWord a = 0; a < kMemorySize; ++a) Decode(a, kHandlers);
  code_[kMemorySize].handler = &&past_end;
  stale_ = &&stale;
  ThreadedWord* const code = code_.data();
  const FastMachine x{&m_, code, &texts_, stale_};
  HeldFlags flags = HeldFlags::Of(m_.flags);
  MachineWord high = m_.stackHighWater;
  const ThreadedWord* last = nullptr;  // the step taken last, for a full step after it
  ThreadedWord* p = nullptr;           // the step under way, or the one taken last
  ThreadedWord* q = nullptr;           // the next step
  MachineWord* r = nullptr;            // the step's first register
  MachineWord v = 0, pc = 0, target = 0;
  long long left = budget;  // steps still allowed, the one under way already counted

// On to the step of entry `to`.
#define VARPU_GO(to)          \
  do {                        \
    q = (to);                 \
    if (--left < 0) goto out; \
    p = q;                    \
    goto * p->handler;        \
  } while (0)
// The step is done: on to the next word.
#define VARPU_NEXT() VARPU_GO(p + 1)
// The step is done: on to address `a`, whose fetch the full step checks when it
// lies outside memory.
#define VARPU_GO_TO(a)                                   \
  do {                                                   \
    target = (a);                                        \
    if (IsValidAddress(target)) VARPU_GO(code + target); \
    goto outside;                                        \
  } while (0)
// The operand of the step, fetched by its handler (a stale word has none yet).
#define VARPU_OPERAND()                \
  do {                                 \
    r = &x.R(p->firstReg);             \
    if (!Operand(x, *p, v)) goto full; \
  } while (0)
// The step wrote its first register: SP's high-water mark follows.
#define VARPU_WROTE()                                          \
  do {                                                         \
    if (p->firstReg == kStackPointer) NoteHighWater(*r, high); \
  } while (0)
// A step that went on, or needs the full step.
#define VARPU_NEEDS(fast)   \
  do {                      \
    if (!(fast)) goto full; \
  } while (0)

  VARPU_GO_TO(m_.pc);
stale:
  Decode(static_cast<MachineWord>(p - code), kHandlers);
  goto * p->handler;
nop:
  VARPU_OPERAND();
  VARPU_NEXT();
store:
  VARPU_OPERAND();
  VARPU_NEEDS(Store(x, v, *r));
  VARPU_NEXT();
load:
  VARPU_OPERAND();
  *r = v;
  VARPU_WROTE();
  VARPU_NEXT();
add:
  VARPU_OPERAND();
  VARPU_NEEDS(Arithmetic(*r, Add(*r, v), flags));
  VARPU_WROTE();
  VARPU_NEXT();
sub:
  VARPU_OPERAND();
  VARPU_NEEDS(Arithmetic(*r, Subtract(*r, v), flags));
  VARPU_WROTE();
  VARPU_NEXT();
mul:
  VARPU_OPERAND();
  VARPU_NEEDS(Arithmetic(*r, Multiply(*r, v), flags));
  VARPU_WROTE();
  VARPU_NEXT();
div:
  VARPU_OPERAND();
  VARPU_NEEDS(Arithmetic(*r, Divide(*r, v), flags));
  VARPU_WROTE();
  VARPU_NEXT();
mod:
  VARPU_OPERAND();
  VARPU_NEEDS(Arithmetic(*r, Remainder(*r, v), flags));
  VARPU_WROTE();
  VARPU_NEXT();
and_:
  VARPU_OPERAND();
  Logic(*r, *r & v, flags);
  VARPU_WROTE();
  VARPU_NEXT();
or_:
  VARPU_OPERAND();
  Logic(*r, *r | v, flags);
  VARPU_WROTE();
  VARPU_NEXT();
xor_:
  VARPU_OPERAND();
  Logic(*r, *r ^ v, flags);
  VARPU_WROTE();
  VARPU_NEXT();
shl:
  VARPU_OPERAND();
  Logic(*r, ShiftLeft(*r, v), flags);
  VARPU_WROTE();
  VARPU_NEXT();
shr:
  VARPU_OPERAND();
  Logic(*r, ShiftRight(*r, v), flags);
  VARPU_WROTE();
  VARPU_NEXT();
not_:
  VARPU_OPERAND();
  Logic(*r, ~*r, flags);
  VARPU_WROTE();
  VARPU_NEXT();
comp:
  VARPU_OPERAND();
  flags.Compare(*r, v);
  VARPU_NEXT();
jump:
  VARPU_OPERAND();
  VARPU_GO_TO(v);
jneg:
  VARPU_OPERAND();
  if (*r < 0) VARPU_GO_TO(v);
  VARPU_NEXT();
jzer:
  VARPU_OPERAND();
  if (*r == 0) VARPU_GO_TO(v);
  VARPU_NEXT();
jpos:
  VARPU_OPERAND();
  if (*r > 0) VARPU_GO_TO(v);
  VARPU_NEXT();
jnneg:
  VARPU_OPERAND();
  if (*r >= 0) VARPU_GO_TO(v);
  VARPU_NEXT();
jnzer:
  VARPU_OPERAND();
  if (*r != 0) VARPU_GO_TO(v);
  VARPU_NEXT();
jnpos:
  VARPU_OPERAND();
  if (*r <= 0) VARPU_GO_TO(v);
  VARPU_NEXT();
jles:
  VARPU_OPERAND();
  VARPU_NEEDS(flags.known);
  if (flags.a < flags.b) VARPU_GO_TO(v);
  VARPU_NEXT();
jequ:
  VARPU_OPERAND();
  VARPU_NEEDS(flags.known);
  if (flags.a == flags.b) VARPU_GO_TO(v);
  VARPU_NEXT();
jgre:
  VARPU_OPERAND();
  VARPU_NEEDS(flags.known);
  if (flags.a > flags.b) VARPU_GO_TO(v);
  VARPU_NEXT();
jnles:
  VARPU_OPERAND();
  VARPU_NEEDS(flags.known);
  if (flags.a >= flags.b) VARPU_GO_TO(v);
  VARPU_NEXT();
jnequ:
  VARPU_OPERAND();
  VARPU_NEEDS(flags.known);
  if (flags.a != flags.b) VARPU_GO_TO(v);
  VARPU_NEXT();
jngre:
  VARPU_OPERAND();
  VARPU_NEEDS(flags.known);
  if (flags.a <= flags.b) VARPU_GO_TO(v);
  VARPU_NEXT();
call:
  VARPU_OPERAND();
  VARPU_NEEDS(Call(x, *r, static_cast<MachineWord>(p - code) + 1));
  VARPU_WROTE();
  VARPU_GO_TO(v);
exit:
  VARPU_OPERAND();
  VARPU_NEEDS(Exit(x, *r, v & 0xFF, target));
  VARPU_WROTE();
  VARPU_GO_TO(target);
push:
  VARPU_OPERAND();
  VARPU_NEEDS(Push(x, *r, v));
  VARPU_WROTE();
  VARPU_NEXT();
pop:
  VARPU_OPERAND();
  VARPU_NEEDS(Pop(x, *r, p->indexReg));
  // Only a pop into SP can raise the mark: a pop from SP leaves it below.
  if (p->indexReg == kStackPointer) NoteHighWater(x.R(kStackPointer), high);
  VARPU_NEXT();
past_end:  // the step after the last word: its fetch is the full step's
  target = kMemorySize;
  p = p - 1;
  last = p;
  goto full_at_target;
outside:  // the next step is fetched from outside memory
  if (--left < 0) {
    pc = target;
    goto out_at_pc;
  }
  last = p;
  goto full_at_target;
full:  // the step under way, which the full step takes from its fetch
  target = static_cast<MachineWord>(p - code);
  last = nullptr;
full_at_target : {
  const Held after = FullStep({target, flags, high, last, v});
  flags = after.flags, high = after.high, p = nullptr;
  if (!Stopped()) VARPU_GO_TO(after.pc);
  GiveBack({after.pc, flags, high, nullptr, v});
  return budget - left;
}
out:  // the budget is spent
  pc = static_cast<MachineWord>(q - code);
out_at_pc:
#undef VARPU_NEEDS
#undef VARPU_WROTE
#undef VARPU_OPERAND
#undef VARPU_GO_TO
#undef VARPU_NEXT
#undef VARPU_GO
  GiveBack({pc, flags, high, p, v});
  return budget;
}
#pragma GCC diagnostic pop

}  // namespace

long long ExecutePredecodedSteps(ExecutionContext& cx, long long budget) {
  // The decoded memory is 10 KB: kept off the stack of whoever runs the program.
  const auto run = std::make_unique<PredecodedRun>(cx);
  return run->Run(budget);
}

}  // namespace varpu
