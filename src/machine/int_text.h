#pragma once
// Decimal text of a number, as every message and display writes it.

#include <string>

#include "machine/word.h"

namespace varpu {

// n in decimal, "-" before negative values, no spaces; at most 11 characters.
std::string IntToText(MachineWord n);
// Appends the same text without a temporary.
void AppendInt(std::string& out, MachineWord n);

}  // namespace varpu
