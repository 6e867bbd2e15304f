#pragma once
// Executing MERI-4 instructions and running a translated program.

#include <string>

#include "machine/session.h"
#include "machine/user_interface.h"

namespace varpu {

// Exactly one instruction at PC, with its display. Sets runStopped on HALT or an exception.
void ExecuteInstruction(Session& session, MachineScreen& screen);

// "Suorita koodi": refuses with "Käännä ensin." unless translated; otherwise runs
// from address 0 until HALT, an exception, or Esc / the right button.
void RunProgram(Session& session, MachineScreen& screen);

// The listing text of address a (without leading blanks, comment and trailing
// blanks) followed by " --> " and the decoded fields of memory[a].
std::string InstructionText(const Machine& machine, const SourceStore& store, int address);

// A note shown only in commentary mode: a white box with text in the menu colour.
// The closing key goes into lastKey.
void CommentMessage(Session& session, UserInterface& ui, const std::string& text);

}  // namespace varpu
