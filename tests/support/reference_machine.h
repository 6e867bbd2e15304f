#pragma once
// A second MERI-4 interpreter, written apart from src/machine and sharing none of
// its code, so that the two can be held against each other: the tests compare
// their end states on random programs, the benchmarks time the executor against
// it. It is the plainest loop that still does everything an executed instruction
// does to the machine: the fetch with its address check, the fields decoded, the
// mode's fetches, the opcode's effect and flags, the stack, the call and return
// sequences, the services with a fixed clock, the numbers read and printed, the
// listing texts that stores replace and the stack's high-water mark. It shows
// nothing and explains nothing; a run ends at HALT, at an exception, when the
// input runs out, or at a step limit.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace varpu::reference {

using Word = std::int32_t;

inline constexpr int kCells = 512;  // addresses 0..511
inline constexpr int kSp = 6;       // R6
inline constexpr int kFp = 7;       // R7

struct ReferenceMachine {
  std::array<Word, 8> registers{};
  std::array<Word, kCells> memory{};
  Word pc = 0;
  bool greater = false, equal = false, less = false;
  int stackHighWater = 0;
  // The cells whose listing text a STORE, a push or a call replaced, each with the
  // value written then; READ, TIME and DATE write memory but leave the text.
  std::bitset<kCells> textReplaced;
  std::array<Word, kCells> textValue{};
};

struct ReferenceClock {
  int year = 0, month = 0, day = 0;
  int hours = 0, minutes = 0, seconds = 0;
};

// What the program's devices hold: the numbers IN and READ take in turn, and what
// OUT and WRITE printed.
struct ReferenceDevices {
  std::vector<Word> input;
  std::size_t taken = 0;  // numbers of `input` read so far
  std::vector<Word> printed;
  ReferenceClock clock;
};

enum class ReferenceEnd { Halted, Exception, InputEnded, StepLimit };

enum class ReferenceFault {
  None,
  BadAddress,  // with the address
  Overflow,
  DivisionByZero,
  StackOverflow,
  UnknownOpcode,
  UnknownService,
};

struct ReferenceRun {
  ReferenceEnd end = ReferenceEnd::StepLimit;
  long long steps = 0;  // instructions executed, the one that ended the run included
  ReferenceFault fault = ReferenceFault::None;
  Word faultAddress = 0;
};

// The exception's text as the run's message names it, in UTF-8 ("Ylivuoto",
// "Virheellinen muistiosoite: 512"); empty when the run had none.
std::string FaultText(const ReferenceRun& run);

// The start of a run: FP := lastLine, SP := initialSP, the flags cleared, PC := 0,
// and the high-water mark at the stack's start. R0-R5 and memory stay as they are.
void StartReferenceRun(ReferenceMachine& machine, int lastLine, int initialSP);

// Runs from machine.pc until HALT, an exception, a read that found no number left
// (the run ends there and the read writes nothing), or maxSteps instructions.
ReferenceRun RunReference(ReferenceMachine& machine, ReferenceDevices& devices, long long maxSteps);

}  // namespace varpu::reference
