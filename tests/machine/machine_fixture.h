#pragma once
// A fresh machine and a recorder; Step executes one instruction placed at PC.

#include <gtest/gtest.h>

#include <initializer_list>

#include "machine/recorder.h"
#include "machine/session.h"

namespace varpu::testing {

class MachineTest : public ::testing::Test {
 protected:
  Session session;
  Recorder screen;
  Machine& m = session.machine;
  MachineWord* R = session.machine.registers.data();

  void Step(MachineWord word) {
    m.memory[static_cast<std::size_t>(m.pc)] = word;
    ExecuteInstruction(session, screen.Ports());
  }
  // A translated program at address 0, its stack starting above the code.
  void Program(std::initializer_list<MachineWord> words, int initialSP = 50) {
    std::size_t a = 0;
    for (const MachineWord w : words) m.memory[a++] = w;
    session.source.translated = true;
    session.source.lastLine = static_cast<int>(a) - 1;
    m.initialSP = initialSP;
  }
  // A new machine and an empty record, for the next row of a table.
  void Fresh() {
    session = Session{};
    screen.calls.clear();
  }
  // The exception boxes shown so far.
  std::vector<std::string> Exceptions() const { return screen.Only("msg error"); }
};

}  // namespace varpu::testing
