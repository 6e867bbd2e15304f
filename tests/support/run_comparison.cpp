/*
 * Holds one random program's run on the reference interpreter against its run on each executor
 * path and words the first mismatch. The reference runs once, and its machine, devices and result
 * are kept together; each VARPU run then gets the same program, clock and step limit and is
 * compared with that one outcome. A comparison stops at the first differing value, so an empty
 * string means that the compared state agreed.
 */
#include "support/run_comparison.h"

#include <algorithm>
#include <sstream>

#include "support/varpu_runner.h"

namespace varpu::testing {

namespace {

using reference::ReferenceMachine;
using reference::ReferenceRun;

// What the reference made of the program.
struct ReferenceOutcome {
  ReferenceMachine machine;
  reference::ReferenceDevices devices;
  ReferenceRun run;
};

ReferenceOutcome RunOnReference(const RandomProgram& program, const ComparisonSetting& setting) {
  ReferenceOutcome out;
  out.machine.memory = program.memory;
  // The program gives six values, R0-R5; StartReferenceRun then sets FP and SP and leaves these as
  // copied.
  std::copy(program.registers.begin(), program.registers.end(), out.machine.registers.begin());
  StartReferenceRun(out.machine, program.lastLine, program.initialSP);
  out.devices.input = program.input;
  out.devices.clock = setting.clock;
  out.run = RunReference(out.machine, out.devices, setting.maxSteps);
  return out;
}

// A run without a fault expects an empty message; an overflow expects " POIKKEUS: Ylivuoto!
// Suoritus päättyy.", the leading space included.
std::string ExpectedMessage(const ReferenceRun& run) {
  const std::string text = FaultText(run);
  return text.empty() ? "" : " POIKKEUS: " + text + "! Suoritus päättyy.";
}

// Finds the first difference and words it: what differs, where, and both values.
class Comparison {
 public:
  template <class A, class B>
  bool Differs(const char* what, const A& varpu, const B& ref, int index = -1) {
    if (varpu == ref) return false;
    std::ostringstream text;
    text << what;
    if (index >= 0) text << '[' << index << ']';
    text << ": VARPU " << varpu << ", reference " << ref;
    difference_ = text.str();
    return true;
  }
  // Element by element, so that the first differing index is named.
  template <class A, class B>
  bool DiffersAnywhere(const char* what, const A& varpu, const B& ref) {
    // Equal sizes keep ref[i] in range below. With three numbers printed against two, the text is
    // "size: VARPU 3, reference 2", without the name in `what`.
    if (Differs("size", varpu.size(), ref.size())) return true;
    for (std::size_t i = 0; i < varpu.size(); ++i)
      if (Differs(what, varpu[i], ref[i], static_cast<int>(i))) return true;
    return false;
  }
  const std::string& difference() const { return difference_; }

 private:
  std::string difference_;
};

// The listing starts empty: a stored or pushed value replaces a cell's text by its
// decimal text, and nothing else writes one.
bool ListingDiffers(Comparison& c, const SourceStore& listing, const ReferenceMachine& rm) {
  for (std::size_t a = 0; a < kMemorySize; ++a) {
    const std::string& line = listing.lines[a];
    if (line.empty() && !rm.textReplaced[a]) continue;
    // After a push of -5 the text must be "-5"; text in a cell that the reference did not mark is
    // held against the empty string and so reported.
    const std::string expected = rm.textReplaced[a] ? std::to_string(rm.textValue[a]) : "";
    if (c.Differs("listing", line, expected, static_cast<int>(a))) return true;
  }
  return false;
}

// The first way in which the two runs differ, or nothing.
std::string FirstDifference(const VarpuRun& v, const ReferenceOutcome& r) {
  Comparison c;
  const Machine& m = v.session->machine;
  const ReferenceMachine& rm = r.machine;
  // The || chain stops at the first true call, so its order decides what is reported: when steps
  // and memory both differ, only the steps are named. EndName's result becomes a std::string so
  // that characters are compared, not pointers.
  const bool differs =
      c.Differs("end", v.end, std::string(EndName(r.run.end))) ||
      c.Differs("exception", v.exceptionMessage, ExpectedMessage(r.run)) ||
      c.Differs("steps", v.steps, r.run.steps) || c.Differs("PC", m.pc, rm.pc) ||
      c.Differs("greater", m.flags.greater, rm.greater) ||
      c.Differs("equal", m.flags.equal, rm.equal) || c.Differs("less", m.flags.less, rm.less) ||
      c.Differs("stack high water", m.stackHighWater, rm.stackHighWater) ||
      c.Differs("numbers read", v.taken, r.devices.taken) ||
      c.DiffersAnywhere("printed", v.printed, r.devices.printed) ||
      c.DiffersAnywhere("R", m.registers, rm.registers) ||
      c.DiffersAnywhere("memory", m.memory, rm.memory) || ListingDiffers(c, v.session->source, rm);
  return differs ? c.difference() : std::string();
}

}  // namespace

const char* EndName(reference::ReferenceEnd end) {
  switch (end) {
    case reference::ReferenceEnd::Halted: return "HALT";
    case reference::ReferenceEnd::Exception: return "exception";
    case reference::ReferenceEnd::InputEnded: return "input ended";
    case reference::ReferenceEnd::StepLimit: return "step limit";
  }
  return "?";
}

std::string DifferenceOnAnyPath(const RandomProgram& program, const ComparisonSetting& setting,
                                ReferenceRun& run) {
  const ReferenceOutcome reference = RunOnReference(program, setting);
  // Set before the loop, so that the caller has the reference's result also when a path differs.
  run = reference.run;
  for (const ExecutorPath& path : kExecutorPaths) {
    const std::string difference =
        FirstDifference(RunOnVarpu(program, path, setting.clock, setting.maxSteps), reference);
    if (!difference.empty()) return std::string("the ") + path.name + " path: " + difference;
  }
  return {};
}

}  // namespace varpu::testing
