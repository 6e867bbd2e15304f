#pragma once
// Run-time exceptions of the simulated program: a red message box and the end of the run.

#include <string_view>

#include "machine/session.h"
#include "machine/user_interface.h"

namespace varpu {

// Sets runStopped and shows " POIKKEUS: " + text + "! Suoritus päättyy."; the
// closing key goes into lastKey.
void RaiseException(Session& session, UserInterface& ui, std::string_view text);

// True for 0..511; otherwise raises "Virheellinen muistiosoite: " + a.
bool CheckAddress(Session& session, UserInterface& ui, MachineWord a);

}  // namespace varpu
