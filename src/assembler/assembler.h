#pragma once
// The two-pass translation of the SourceStore into memory words.

#include "assembler/assembler_screen.h"
#include "assembler/symbol_table.h"
#include "machine/session.h"

namespace varpu {

// Empties the table; the caller draws the empty symbol panel.
inline void ClearSymbols(SymbolTable& table) { table.Clear(); }

// Translates one line in the given pass (1 or 2); lineNo names both the SourceStore
// entry and the number shown in messages. Returns true when an error was reported.
bool TranslateLine(Session& session, SymbolTable& symbols, AssemblerScreen& screen, int lineNo,
                   int pass);

// "Käännä ohjelma" from the point where a program is loaded: reloads when a former
// translation failed (through AssemblerScreen::ReloadProgram), runs both passes
// with the storage allocation between them, and always ends with
// stackHighWater := initialSP. Returns whether the program is translated.
bool AssembleProgram(Session& session, SymbolTable& symbols, AssemblerScreen& screen);

}  // namespace varpu
