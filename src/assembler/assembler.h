#pragma once
// The two-pass translation of the SourceStore into memory words.

#include "assembler/assembly_view.h"
#include "assembler/symbol_table.h"
#include "machine/session.h"

namespace varpu {

// Empties the table; the caller draws the empty symbol panel.
inline void ClearSymbols(SymbolTable& table) { table.Clear(); }

// Translates one line in the given pass (1 or 2); lineNo names both the SourceStore
// entry and the number shown in messages. Returns true when an error was reported.
bool TranslateLine(Session& session, SymbolTable& symbols, const AssemblyPorts& ports, int lineNo,
                   int pass);

// "Käännä ohjelma" from the point where a program is loaded: runs both passes with
// the storage allocation between them, and always ends with stackHighWater :=
// initialSP. Returns whether the program is translated. After a failed translation
// (session.reloadNeeded) the text no longer matches the file: the caller loads it
// again before the next translation.
bool AssembleProgram(Session& session, SymbolTable& symbols, const AssemblyPorts& ports);

}  // namespace varpu
