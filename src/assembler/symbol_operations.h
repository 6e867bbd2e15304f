#pragma once
// Defining and using names during the passes, and completing the table between them.

#include <optional>
#include <string_view>

#include "assembler/line_context.h"
#include "assembler/symbol_table.h"
#include "machine/word.h"

namespace varpu {

// The value of a name used as an operand (0 while it is undefined).
MachineWord UseSymbol(LineContext& ctx, std::string_view name);
// Gives a label or an EQU name its value.
void DefineSymbol(LineContext& ctx, std::string_view name, MachineWord value);
// Words a DS or DC label reserves: the low 8 bits of value.
void DeclareSymbolSize(LineContext& ctx, std::string_view name, MachineWord value);
void SetSymbolInitial(LineContext& ctx, std::string_view name, MachineWord value);
void SetSymbolOperand(LineContext& ctx, std::string_view name, std::string_view operandName);
// Looks up or enters the label of a DC, DS or EQU line.
void EnterDirectiveLabel(LineContext& ctx, std::string_view name);
// Appends an anonymous data area ("DS" or "DC") at nextFree. With every slot taken
// the area is reported as the table being full and dropped.
void AddStorageEntry(LineContext& ctx, std::string_view kind, MachineWord size,
                     MachineWord initialValue, std::string_view operandName);

// The value field where the slot search stops, without any report.
MachineWord LookupSymbolValue(const SymbolTable& table, std::string_view name);
// CRT, KBD, HALT, READ, WRITE, TIME and DATE.
std::optional<MachineWord> PredefinedValue(std::string_view name);

// Names are significant to their first 8 characters.
inline std::string_view SignificantName(std::string_view name) {
  return name.substr(0, kSymbolNameLength);
}

}  // namespace varpu
