#pragma once
// One program line into at most one instruction word, and the directives DC, DS, EQU.

#include <string_view>

#include "assembler/assembler_texts.h"
#include "assembler/line_context.h"

namespace varpu {

// True when the operation is DC, DS or EQU; the line is then complete. hasLabel
// tells whether label is a label or the operation token itself.
bool HandleDirective(LineContext& ctx, bool hasLabel, std::string_view label);

// The message for an EQU line that has no label to define.

}  // namespace varpu
