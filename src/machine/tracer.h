#pragma once
// Sees every executed instruction from outside: batch mode's --trace. A run with a
// tracer builds the commentary sentence of every step, since the trace prints it.

namespace varpu {

struct Machine;
struct SourceStore;

class Tracer {
 public:
  virtual ~Tracer() = default;

  virtual void BeforeInstruction(const Machine& machine, const SourceStore& source) = 0;
  virtual void AfterInstruction(const Machine& machine) = 0;
};

}  // namespace varpu
