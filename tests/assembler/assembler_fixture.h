#pragma once
// A fresh session, symbol table and recorder per test, and program text filled in
// the way the loader fills it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "assembler/line_context.h"
#include "assembler_recorder.h"
#include "machine/instruction.h"
#include "machine/int_text.h"

namespace varpu::testing {

// Error boxes are red with white text.
inline std::string ErrorBox(int line, const std::string& message) {
  return "msg 4 15 Rivi " + IntToText(line) + ": " + message;
}
// Commentary notes are white with text in the menu colour (blue by default).
inline std::string NoteBox(const std::string& text) { return "msg 15 1 " + text; }

class AssemblerTest : public ::testing::Test {
 protected:
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& session = *owned;
  SymbolTable symbols;
  AssemblerRecorder screen;

  // As the loader does: at most 39 characters, the statement part upper-cased with
  // its tabs made blanks, one blank appended; later lines show the memory.
  void Load(const std::vector<std::string>& lines) {
    SourceStore& source = session.source;
    for (std::size_t i = 0; i < lines.size() && i < source.lines.size(); ++i) {
      std::string text = lines[i].substr(0, 39);
      for (char& c : text) {
        if (c == ';') break;
        if (c == '\t') c = ' ';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      source.lines[i] = text + " ";
    }
    source.lastLine = static_cast<int>(lines.size()) - 1;
    for (std::size_t k = lines.size(); k < source.lines.size(); ++k)
      source.lines[k] = IntToText(session.machine.memory[k]);
    source.translated = false;
    session.machine.initialSP = source.lastLine;
    symbols.Clear();
  }

  bool Assemble() { return AssembleProgram(session, symbols, screen); }

  LineContext Context(int pass = 1, int lineNo = 0) {
    return LineContext(session, symbols, screen, blank_, pass, lineNo);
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

  std::vector<std::string> Errors() const { return screen.Only("msg 4 15 "); }

 private:
  std::string blank_ = " ";
};

}  // namespace varpu::testing
