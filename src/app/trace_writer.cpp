#include "app/trace_writer.h"

#include "machine/instruction_text.h"
#include "platform/cp437.h"

namespace varpu::app {

void TraceWriter::BeforeInstruction(const Machine& machine, const SourceStore& source) {
  address_ = machine.pc;
  fetched_ = IsValidAddress(machine.pc);
  text_ = fetched_ ? platform::Cp437ToTerminal(InstructionText(machine, source, machine.pc)) : "-";
  before_ = TakeSnapshot(machine);
}

void TraceWriter::AfterInstruction(const Machine& machine) {
  // An instruction that could not be fetched has no commentary of its own; the
  // machine still holds the previous one's.
  const std::string comment = fetched_ ? platform::Cp437ToTerminal(machine.commentText) : "";
  err_ << TraceAddress(address_) << '\t' << text_ << '\t' << (comment.empty() ? "-" : comment)
       << '\t' << ChangesText(before_, machine) << '\n';
}

}  // namespace varpu::app
