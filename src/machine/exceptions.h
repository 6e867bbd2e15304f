#pragma once
// Run-time exceptions of the simulated program: a red message box and the end of the run.

#include <string_view>

#include "machine/session.h"
#include "machine/user_interface.h"

namespace varpu {

// Sets runStopped and shows " POIKKEUS: " + text + "! Suoritus päättyy."; the
// closing key goes into lastKey.
void RaiseException(Session& session, UserInterface& ui, std::string_view text);

// Raises "Virheellinen muistiosoite: " + a; returns false.
bool ReportInvalidAddress(Session& session, UserInterface& ui, MachineWord a);

// True for 0..511; otherwise raises "Virheellinen muistiosoite: " + a. Inline
// because every fetch checks an address.
inline bool CheckAddress(Session& session, UserInterface& ui, MachineWord a) {
  return IsValidAddress(a) || ReportInvalidAddress(session, ui, a);
}

}  // namespace varpu
