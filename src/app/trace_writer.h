#pragma once
// Batch mode's --trace: one line per executed instruction on standard error.

#include <ostream>
#include <string>

#include "app/trace_line.h"
#include "machine/tracer.h"

namespace varpu::app {

class TraceWriter final : public Tracer {
 public:
  explicit TraceWriter(std::ostream& err) : err_(err) {}

  void BeforeInstruction(const Machine& machine, const SourceStore& source) override;
  void AfterInstruction(const Machine& machine) override;

 private:
  std::ostream& err_;
  // The instruction being traced, taken before it executes.
  MachineWord address_ = 0;
  bool fetched_ = false;  // the address lay in memory, so the instruction could be fetched
  std::string text_;
  MachineSnapshot before_;
};

}  // namespace varpu::app
