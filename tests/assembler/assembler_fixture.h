#pragma once
// A fresh session, symbol table and recorder per test, and program text loaded
// as from a file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "assembler/line_context.h"
#include "assembler_recorder.h"
#include "files/program_loader.h"
#include "machine/instruction.h"
#include "machine/int_text.h"

namespace varpu::testing {

// Error boxes are red with white text.
inline std::string ErrorBox(int line, const std::string& message) {
  return "msg error Rivi " + IntToText(line) + ": " + message;
}
// Commentary notes are white with text in the menu colour (blue by default).
inline std::string NoteBox(const std::string& text) { return "msg note " + text; }

class AssemblerTest : public ::testing::Test {
 protected:
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& session = *owned;
  SymbolTable symbols;
  AssemblerRecorder screen;

  // As loading a file does, from lines written here.
  void Load(const std::vector<std::string>& lines) {
    LoadProgramLines(lines, session);
    symbols.Clear();
  }

  bool Assemble() { return AssembleProgram(session, symbols, screen.Ports()); }

  LineContext Context(int pass = 1, int lineNo = 0) {
    return LineContext(session, symbols, screen.Ports(), blank_, pass, lineNo);
  }

  const SymbolEntry* Symbol(const std::string& name) const {
    for (const SymbolEntry& entry : symbols.slots) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }

  InstructionFields Fields(int address) const {
    return DecodeInstruction(session.machine.memory[static_cast<std::size_t>(address)]);
  }

  std::vector<std::string> Errors() const { return screen.Only("msg error "); }

 private:
  std::string blank_ = " ";
};

}  // namespace varpu::testing
