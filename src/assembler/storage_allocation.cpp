#include "assembler/storage_allocation.h"

#include <algorithm>
#include <string>

#include "assembler/symbol_operations.h"
#include "machine/executor.h"
#include "machine/int_text.h"

namespace varpu {

namespace {

bool IsAnonymous(const SymbolEntry& entry) { return entry.name == "DS" || entry.name == "DC"; }

int UsedSlots(const SymbolTable& table) { return std::clamp(table.nextFree - 1, 0, kSymbolSlots); }

// Each operand is resolved once, in slot order, before any area has an address.
void ResolveOperands(SymbolTable& symbols, AssemblerScreen& screen) {
  for (int i = 0; i < UsedSlots(symbols); ++i) {
    SymbolEntry& entry = symbols.slots[i];
    if (entry.operandName.empty()) continue;
    const MachineWord value = LookupSymbolValue(symbols, entry.operandName);
    if (entry.size == 0) {
      entry.value = value;
      entry.defined = true;
      screen.RedrawSymbols(symbols);
    } else {
      entry.initialValue = value;
    }
  }
}

// Places the areas in table order from addr upward; returns the first free address.
int PlaceAreas(Session& session, SymbolTable& symbols, AssemblerScreen& screen, int addr) {
  for (int i = 0; i < kSymbolSlots && !symbols.slots[i].name.empty() && addr < kLastAddress; ++i) {
    SymbolEntry& entry = symbols.slots[i];
    if (entry.defined || entry.size <= 0) continue;
    if (!IsAnonymous(entry) && session.settings.commentary) {
      CommentMessage(session, screen, "Tilanvaraus " + entry.name + ":lle mp " + IntToText(addr));
    }
    entry.defined = true;
    entry.value = addr;
    screen.RedrawSymbols(symbols);
    // A larger area keeps whatever its cells held.
    if (entry.size == 1)
      session.machine.memory[static_cast<std::size_t>(addr)] = entry.initialValue;
    addr += entry.size;
  }
  return addr;
}

}  // namespace

void AllocateStorage(Session& session, SymbolTable& symbols, AssemblerScreen& screen) {
  Machine& machine = session.machine;
  ResolveOperands(symbols, screen);
  const int codeWords = std::clamp(machine.pc, 0, kMemorySize);
  const int addr = PlaceAreas(session, symbols, screen, codeWords);
  for (int k = codeWords; k < kMemorySize; ++k) {
    std::string& line = session.source.lines[static_cast<std::size_t>(k)];
    line.clear();
    AppendInt(line, machine.memory[static_cast<std::size_t>(k)]);
  }
  if (addr > kLastAddress) {
    session.lastKey =
        screen.MessageBox(4, 15, "Ohjelmalle varattu muisti ei riit\x84 tilanvaraukseen");
  }
  if (session.settings.commentary)
    CommentMessage(session, screen, "Pino alkaa mp:st\x84 " + IntToText(addr));
  machine.initialSP = addr - 1;
}

}  // namespace varpu
