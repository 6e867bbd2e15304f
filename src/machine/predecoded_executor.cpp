#include "machine/predecoded_executor.h"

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

// What the steps of the lean path work on: the machine through one pointer, which
// the loop keeps in a register, the decoded words, and the texts they owe.
struct FastMachine {
  Machine* m;
  PredecodedWord* code;
  PendingTexts* texts;

  MachineWord& R(int k) const { return m->registers[static_cast<std::size_t>(k)]; }
  MachineWord& Cell(MachineWord a) const { return m->memory[static_cast<std::size_t>(a)]; }
  // A word written: its text is owed, and its decoding is stale if it changed.
  void Write(MachineWord a, MachineWord value) const {
    if (Cell(a) != value) code[a].op = FastOp::Stale;
    Cell(a) = value;
    texts->Set(a, value);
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
inline bool Operand(const FastMachine& x, const PredecodedWord& p, MachineWord& v) {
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

inline bool Jump(bool taken, MachineWord target, MachineWord& next) {
  if (taken) next = target;  // checked by the next fetch
  return true;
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
inline bool Call(const FastMachine& x, MachineWord& sp, MachineWord target, MachineWord& next) {
  const MachineWord first = Next(sp), second = Next(first);
  if (!IsValidAddress(first) || !IsValidAddress(second)) return false;
  x.Write(first, next);
  x.Write(second, x.R(kFramePointer));
  sp = second;
  x.R(kFramePointer) = second;
  next = target;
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

// The highest SP of the run that still lies in memory.
inline void NoteHighWater(const FastMachine& x) {
  const MachineWord sp = x.R(kStackPointer);
  if (sp > x.m->stackHighWater && sp <= kLastAddress) x.m->stackHighWater = sp;
}

// What the lean path has in hand between its steps: PC, the flags, and its last
// step with that step's operand (whose fields a full step would leave decoded).
struct Held {
  MachineWord pc = 0;
  HeldFlags flags;
  const PredecodedWord* last = nullptr;
  MachineWord lastOperand = 0;
};

class PredecodedRun {
 public:
  explicit PredecodedRun(ExecutionContext& cx) : cx_(cx), m_(cx.machine) {
    for (std::size_t a = 0; a < code_.size(); ++a) code_[a] = Predecode(m_.memory[a]);
  }

  long long Run(long long budget);

 private:
  bool Stopped() const {
    const unsigned char key = cx_.session.lastKey;
    return m_.runStopped() || key == kEsc || (key >= '0' && key <= '9');
  }
  Held FullStep(Held held);
  void GiveBack(Held held);

  ExecutionContext& cx_;
  Machine& m_;
  PredecodedMemory code_;
  PendingTexts texts_;
  MemoryImage before_;  // the memory before a full step, to see what it wrote
};

// Gives the machine what full steps would have left in it: PC, the flags, the owed
// texts, and the decoded fields and operand of the last step taken here.
void PredecodedRun::GiveBack(Held held) {
  m_.pc = held.pc;
  if (held.flags.known) m_.flags = held.flags.Bits();
  if (texts_.Any()) texts_.WriteInto(cx_);
  if (!held.last) return;
  m_.decoded = DecodeInstruction(held.last->word);
  m_.operand = held.lastOperand;
}

// The step as the watched path takes it; gives back PC and the flags after it.
Held PredecodedRun::FullStep(Held held) {
  GiveBack(held);
  before_ = m_.memory;
  ExecuteStep(cx_);
  NoteStackHighWater(cx_);
  if (before_ != m_.memory) {
    for (std::size_t a = 0; a < before_.size(); ++a)
      if (before_[a] != m_.memory[a]) code_[a].op = FastOp::Stale;
  }
  return {m_.pc, HeldFlags::Of(m_.flags)};
}

// The steps, threaded: each handler ends by taking the next step itself, through a
// table of label addresses (the labels-as-values of GCC and Clang), so that every
// handler's own jump learns what usually follows it. PC, the flags and the last
// step stay in locals, given back to the machine only around a full step and at
// the end; the word at PC is decoded again when it has been written since. One
// short handler per operation, so the function is as long as the instruction set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
long long PredecodedRun::Run(long long budget) {  // NOLINT(readability-function-size)
  if (cx_.session.lastKey == kEsc || m_.runStopped()) return 0;
  static constexpr void* kHandlers[] = {&&full,  &&stale, &&nop,   &&store, &&load, &&add,  &&sub,
                                        &&mul,   &&div,   &&mod,   &&and_,  &&or_,  &&xor_, &&shl,
                                        &&shr,   &&not_,  &&comp,  &&jump,  &&jneg, &&jzer, &&jpos,
                                        &&jnneg, &&jnzer, &&jnpos, &&jles,  &&jequ, &&jgre, &&jnles,
                                        &&jnequ, &&jngre, &&call,  &&exit,  &&push, &&pop};
  static_assert(std::size(kHandlers) == static_cast<std::size_t>(FastOp::Pop) + 1);
  PredecodedWord* const code = code_.data();
  const FastMachine x{&m_, code, &texts_};
  MachineWord pc = m_.pc, lastOperand = 0, v = 0, next = 0;
  HeldFlags flags = HeldFlags::Of(m_.flags);
  const PredecodedWord* last = nullptr;
  PredecodedWord* p = nullptr;
  MachineWord* r = nullptr;
  long long left = budget;  // steps still allowed, the one under way already counted

// The next step: its word, its operand, its handler.
#define VARPU_NEXT_STEP()                             \
  do {                                                \
    if (--left < 0) goto out;                         \
    if (!IsValidAddress(pc)) goto full;               \
    p = &code[pc];                                    \
    next = pc + 1;                                    \
    r = &x.R(p->firstReg);                            \
    goto* kHandlers[static_cast<std::size_t>(p->op)]; \
  } while (0)
// The operand of the step, fetched by its handler (a stale word has none yet).
#define VARPU_OPERAND()                \
  do {                                 \
    if (!Operand(x, *p, v)) goto full; \
  } while (0)
// The step is done, and it wrote no register: on to the next.
#define VARPU_DONE()                      \
  do {                                    \
    pc = next, last = p, lastOperand = v; \
    VARPU_NEXT_STEP();                    \
  } while (0)
// The step is done, and it wrote its first register: SP's high-water mark follows.
#define VARPU_WROTE()                                   \
  do {                                                  \
    if (p->firstReg == kStackPointer) NoteHighWater(x); \
    VARPU_DONE();                                       \
  } while (0)
// A step that went on, or needs the full step.
#define VARPU_DONE_IF(fast) \
  do {                      \
    if (!(fast)) goto full; \
    VARPU_DONE();           \
  } while (0)
#define VARPU_WROTE_IF(fast) \
  do {                       \
    if (!(fast)) goto full;  \
    VARPU_WROTE();           \
  } while (0)

  VARPU_NEXT_STEP();
stale:
  *p = Predecode(x.Cell(pc));
  r = &x.R(p->firstReg);
  goto* kHandlers[static_cast<std::size_t>(p->op)];
nop:
  VARPU_OPERAND();
  VARPU_DONE();
store:
  VARPU_OPERAND();
  VARPU_DONE_IF(Store(x, v, *r));
load:
  VARPU_OPERAND();
  *r = v;
  VARPU_WROTE();
add:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Arithmetic(*r, Add(*r, v), flags));
sub:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Arithmetic(*r, Subtract(*r, v), flags));
mul:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Arithmetic(*r, Multiply(*r, v), flags));
div:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Arithmetic(*r, Divide(*r, v), flags));
mod:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Arithmetic(*r, Remainder(*r, v), flags));
and_:
  VARPU_OPERAND();
  Logic(*r, *r & v, flags);
  VARPU_WROTE();
or_:
  VARPU_OPERAND();
  Logic(*r, *r | v, flags);
  VARPU_WROTE();
xor_:
  VARPU_OPERAND();
  Logic(*r, *r ^ v, flags);
  VARPU_WROTE();
shl:
  VARPU_OPERAND();
  Logic(*r, ShiftLeft(*r, v), flags);
  VARPU_WROTE();
shr:
  VARPU_OPERAND();
  Logic(*r, ShiftRight(*r, v), flags);
  VARPU_WROTE();
not_:
  VARPU_OPERAND();
  Logic(*r, ~*r, flags);
  VARPU_WROTE();
comp:
  VARPU_OPERAND();
  flags.Compare(*r, v);
  VARPU_DONE();
jump:
  VARPU_OPERAND();
  next = v;
  VARPU_DONE();  // a jump target is checked by the next fetch
jneg:
  VARPU_OPERAND();
  Jump(*r < 0, v, next);
  VARPU_DONE();
jzer:
  VARPU_OPERAND();
  Jump(*r == 0, v, next);
  VARPU_DONE();
jpos:
  VARPU_OPERAND();
  Jump(*r > 0, v, next);
  VARPU_DONE();
jnneg:
  VARPU_OPERAND();
  Jump(*r >= 0, v, next);
  VARPU_DONE();
jnzer:
  VARPU_OPERAND();
  Jump(*r != 0, v, next);
  VARPU_DONE();
jnpos:
  VARPU_OPERAND();
  Jump(*r <= 0, v, next);
  VARPU_DONE();
jles:
  VARPU_OPERAND();
  VARPU_DONE_IF(flags.known && Jump(flags.a < flags.b, v, next));
jequ:
  VARPU_OPERAND();
  VARPU_DONE_IF(flags.known && Jump(flags.a == flags.b, v, next));
jgre:
  VARPU_OPERAND();
  VARPU_DONE_IF(flags.known && Jump(flags.a > flags.b, v, next));
jnles:
  VARPU_OPERAND();
  VARPU_DONE_IF(flags.known && Jump(flags.a >= flags.b, v, next));
jnequ:
  VARPU_OPERAND();
  VARPU_DONE_IF(flags.known && Jump(flags.a != flags.b, v, next));
jngre:
  VARPU_OPERAND();
  VARPU_DONE_IF(flags.known && Jump(flags.a <= flags.b, v, next));
call:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Call(x, *r, v, next));
exit:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Exit(x, *r, v & 0xFF, next));
push:
  VARPU_OPERAND();
  VARPU_WROTE_IF(Push(x, *r, v));
pop:  // the target may be SP whatever the pointer is
  VARPU_OPERAND();
  if (!Pop(x, *r, p->indexReg)) goto full;
  NoteHighWater(x);
  VARPU_DONE();
full : {
  const Held after = FullStep({pc, flags, last, lastOperand});
  pc = after.pc, flags = after.flags, last = nullptr;
  if (!Stopped()) VARPU_NEXT_STEP();
  GiveBack({pc, flags, last, lastOperand});
  return budget - left;
}
out:  // the budget is spent
#undef VARPU_WROTE_IF
#undef VARPU_DONE_IF
#undef VARPU_WROTE
#undef VARPU_DONE
#undef VARPU_OPERAND
#undef VARPU_NEXT_STEP
  GiveBack({pc, flags, last, lastOperand});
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
